// How the encoder and prober runs of the main window start and when a run
// counts as a success.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace media {

// Starts a program read-write and closes its standard input at once, so the
// encoder can never sit on its "Overwrite? [y/N]" question.
void startWithClosedInput(QProcess &process, const QString &program, const QStringList &arguments);

// An encoder run that has ended succeeded when it exited normally with code 0.
bool encoderRunSucceeded(int exitCode, QProcess::ExitStatus exitStatus);

} // namespace media
