// What differs between the Windows desktop the program was made for and the
// Linux desktop it also runs on: executable names and the folder beside the
// executable where the encoder is looked for.
#pragma once

#include <QString>

namespace platform {

// True on Windows.
bool isWindows();

// A program file name for a bare name: "ffmpeg" gives "ffmpeg.exe" on Windows
// and "ffmpeg" elsewhere.
QString executableFileName(const QString &baseName);

// The encoder's file name beside the executable.
QString encoderFileName();

// The folder of the running executable. Tests may point it elsewhere.
QString applicationDir();
void setApplicationDirForTesting(const QString &folder);

// The file manager used when the desktop's handler cannot open a folder.
QString fileManagerProgram();

} // namespace platform
