// Finding, remembering and starting external programs by tool key.
#include "videoconverter.h"

void VideoConverter::launchExternalTool(QString, QStringList) {}
QStringList VideoConverter::candidateToolPaths(const QString &) const
{
    return QStringList();
}
