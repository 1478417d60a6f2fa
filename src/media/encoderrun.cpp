/*
 * Starts a process read-write and closes its input at once, leaving its output channels open for
 * reading.
 */
#include "encoderrun.h"

namespace media {

void startWithClosedInput(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.start(program, arguments, QIODevice::ReadWrite);
    process.closeWriteChannel();
}

} // namespace media
