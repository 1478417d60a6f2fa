/*
 * Answers platform questions from the build's target: whether it is Windows, executable file
 * names, the fallback file manager, and the executable's folder. A test hook can replace that
 * folder through a file-level override.
 */
#include "platform.h"

#include <QCoreApplication>

namespace platform {

// Empty means no override, so passing an empty folder to the test hook restores the real
// executable folder.
static QString applicationDirOverride;

bool isWindows()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

QString executableFileName(const QString &baseName)
{
    // For example, executableFileName("ffmpeg") gives "ffmpeg.exe" on Windows and "ffmpeg"
    // elsewhere.
    return isWindows() ? baseName + QStringLiteral(".exe") : baseName;
}

QString encoderFileName()
{
    return executableFileName(QStringLiteral("ffmpeg"));
}

QString applicationDir()
{
    return applicationDirOverride.isEmpty() ? QCoreApplication::applicationDirPath() : applicationDirOverride;
}

void setApplicationDirForTesting(const QString &folder)
{
    applicationDirOverride = folder;
}

QString fileManagerProgram()
{
    return isWindows() ? QStringLiteral("explorer.exe") : QStringLiteral("xdg-open");
}

} // namespace platform
