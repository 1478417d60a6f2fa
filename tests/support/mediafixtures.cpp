/*
 * Runs the real ffmpeg and ffprobe synchronously through QProcess. makeClip and probe build
 * argument lists and hand them to run, which waits for the exit code and collects the output.
 * durationOf reads one probed value as a number.
 */
#include "mediafixtures.h"

#include <QProcess>

namespace media {

int run(const QString &program, const QStringList &arguments, QString *out, QString *err, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    // Starting has its own 10 s limit, separate from timeoutMs.
    if (!process.waitForStarted(10000))
        return -1;
    // Closing standard input means a program that reads it sees the end of input instead of
    // waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        // On timeout the process is killed and reaped, and out and err are left untouched.
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (out)
        *out = QString::fromUtf8(process.readAllStandardOutput());
    if (err)
        *err = QString::fromUtf8(process.readAllStandardError());
    // A crash gives -1 even though output was collected.
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

bool makeClip(const QString &path, double seconds, int width, int height, bool withAudio)
{
    const QString length = QString::number(seconds);
    QStringList args{QStringLiteral("-v"),
                     QStringLiteral("error"),
                     QStringLiteral("-y"),
                     QStringLiteral("-f"),
                     QStringLiteral("lavfi"),
                     QStringLiteral("-i"),
                     QStringLiteral("testsrc=duration=%1:size=%2x%3:rate=25").arg(length).arg(width).arg(height)};
    if (withAudio)
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=440:duration=%1").arg(length);
    args << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-t") << length << path;
    QString err;
    const int code = run(QStringLiteral("ffmpeg"), args, nullptr, &err);
    if (code != 0)
        qWarning("makeClip failed: %s", qPrintable(err));
    return code == 0;
}

QString probe(const QString &path, const QString &entries, const QString &streams)
{
    QStringList args{QStringLiteral("-v"), QStringLiteral("error")};
    if (!streams.isEmpty())
        args << QStringLiteral("-select_streams") << streams;
    // nokey and noprint_wrappers leave only bare values, one per line; trimmed() then removes the
    // final newline.
    args << QStringLiteral("-show_entries") << entries << QStringLiteral("-of")
         << QStringLiteral("default=noprint_wrappers=1:nokey=1") << path;
    QString out;
    if (run(QStringLiteral("ffprobe"), args, &out) != 0)
        return QString();
    return out.trimmed();
}

double durationOf(const QString &path)
{
    bool ok = false;
    const double value = probe(path, QStringLiteral("format=duration")).toDouble(&ok);
    return ok ? value : -1.0;
}

} // namespace media
