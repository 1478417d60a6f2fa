// Choosing the input, the output file, the output format and folders.
#include "videoconverter.h"

void VideoConverter::selectInputFile() {}
void VideoConverter::selectOutputFile() {}
void VideoConverter::setOutputFormatMP4() {}
void VideoConverter::setOutputFormatMKV() {}
void VideoConverter::setOutputFormatWebM() {}
void VideoConverter::setOutputFormatOGV() {}
void VideoConverter::setOutputFormatMOV() {}
void VideoConverter::setOutputFormatAVI() {}
void VideoConverter::setOutputFormatWMV() {}
void VideoConverter::setDefaultVideoDir() {}
void VideoConverter::openOutputDirectory() {}
QString VideoConverter::sanitizeFileName(const QString &fileName)
{
    return fileName;
}
QString VideoConverter::currentVideoPath() const
{
    return outputFilePath.isEmpty() ? inputFilePath : outputFilePath;
}
QString VideoConverter::ensureOutputDirectoryPath(const QString &)
{
    return QString();
}
