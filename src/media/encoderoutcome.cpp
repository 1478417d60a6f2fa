/*
 * Finds the lines of ffmpeg's standard error that report a failed output write, either from one
 * finished block or chunk by chunk; the chunked state lives in a child object of the QProcess, so
 * callers need no extra member.
 */
#include "encoderoutcome.h"

#include <QObject>

namespace encoder {

// Lives as a child of the encoder process, so it ends with the process.
class WriteErrorWatch : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    WriteErrorLines lines;
};

namespace {
// At most 16 reports and a 4096-byte partial line are held, whatever the run prints.
constexpr int maxKeptLines = 16;
constexpr int maxLineLength = 4096;

WriteErrorWatch *watchOf(QProcess *process, bool create)
{
    auto *watch = process->findChild<WriteErrorWatch *>(QString(), Qt::FindDirectChildrenOnly);
    if (!watch && create)
        watch = new WriteErrorWatch(process);
    return watch;
}
} // namespace

bool reportsWriteFailure(const QString &line)
{
    return line.startsWith(QLatin1String("Error writing trailer of ")) ||
           line.startsWith(QLatin1String("Error closing file "));
}

void WriteErrorLines::takeLine(const QByteArray &line)
{
    const QString text = QString::fromUtf8(line).trimmed();
    // Trimming removes carriage returns and blanks; the empty line between "\r" and "\n" matches
    // neither prefix and is dropped.
    if (kept.size() < maxKeptLines && reportsWriteFailure(text))
        kept << text;
}

void WriteErrorLines::feed(const QByteArray &chunk)
{
    // Example: "Error closing fi" followed by "le out.mp4\n" is joined in tail into one line
    // before it is judged.
    tail += chunk;
    int start = 0;
    for (int i = 0; i < tail.size(); ++i) {
        const char c = tail.at(i);
        if (c == '\n' || c == '\r') {
            takeLine(tail.mid(start, i - start));
            start = i + 1;
        }
    }
    // Only the unfinished last line stays for the next chunk.
    tail.remove(0, start);
    // A line this long is no report of ours; drop it rather than grow.
    if (tail.size() > maxLineLength)
        tail.clear();
}

void WriteErrorLines::finish()
{
    if (!tail.isEmpty())
        takeLine(tail);
    tail.clear();
}

bool succeeded(QProcess::ExitStatus status, int exitCode, const QStringList &writeErrorLines)
{
    return status == QProcess::NormalExit && exitCode == 0 && writeErrorLines.isEmpty();
}

bool succeeded(const QProcess &process, const QByteArray &standardError)
{
    WriteErrorLines lines;
    lines.feed(standardError);
    lines.finish();
    return succeeded(process.exitStatus(), process.exitCode(), lines.lines());
}

void noteStandardError(QProcess *process, const QByteArray &chunk)
{
    if (process)
        watchOf(process, true)->lines.feed(chunk);
}

QStringList writeErrorLines(QProcess *process)
{
    WriteErrorWatch *watch = process ? watchOf(process, false) : nullptr;
    if (!watch)
        return QStringList();
    // finish takes a last line that has no newline, so the result is complete once the process has
    // ended; a process that was never fed returns an empty list.
    watch->lines.finish();
    return watch->lines.lines();
}

void forgetStandardError(QProcess *process)
{
    if (process)
        delete watchOf(process, false);
}

} // namespace encoder

#include "encoderoutcome.moc"
