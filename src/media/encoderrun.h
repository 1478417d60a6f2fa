// How the encoder and prober runs of the main window start.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace media {

// Starts a program read-write and closes its standard input at once, so the
// encoder can never sit on its "Overwrite? [y/N]" question.
void startWithClosedInput(QProcess &process, const QString &program, const QStringList &arguments);

} // namespace media
