#include "encoderrun.h"

namespace media {

void startWithClosedInput(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.start(program, arguments, QIODevice::ReadWrite);
    process.closeWriteChannel();
}

bool encoderRunSucceeded(int exitCode, QProcess::ExitStatus exitStatus)
{
    return exitStatus == QProcess::NormalExit && exitCode == 0;
}

} // namespace media
