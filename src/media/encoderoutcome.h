// How an encoder run ended. ffmpeg can end normally with exit code 0 although
// writing or closing its output failed (a disk that fills while the trailer is
// written); such a run has failed all the same. The few standard-error lines
// that report it are kept per process while the run goes on.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace encoder {

// Collects, from standard-error text arriving in arbitrary chunks, the lines
// that report a failed write of the output. Memory stays bounded whatever the
// run prints.
class WriteErrorLines
{
public:
    void feed(const QByteArray &chunk);
    void finish();
    QStringList lines() const { return kept; }

private:
    void takeLine(const QByteArray &line);

    QByteArray tail;
    QStringList kept;
};

// True when the line is ffmpeg's report that writing or closing an output failed.
bool reportsWriteFailure(const QString &line);

// The run succeeded: it exited normally with code 0 and reported no failed write.
bool succeeded(QProcess::ExitStatus status, int exitCode, const QStringList &writeErrorLines);

// For a run that has ended and whose standard error was read at its end.
bool succeeded(const QProcess &process, const QByteArray &standardError);

// Per-process collection for runs that read standard error as it arrives: feed
// each chunk read from the process, then ask at the end.
void noteStandardError(QProcess *process, const QByteArray &chunk);
QStringList writeErrorLines(QProcess *process);
// Before a process object starts its next run: the last run's lines are not its.
void forgetStandardError(QProcess *process);

} // namespace encoder
