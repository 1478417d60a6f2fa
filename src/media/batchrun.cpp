/*
 * Stateless helpers for a batch run: they build the ffprobe and ffmpeg argument lists and the
 * output and playlist paths, parse the probed duration and the encoder's progress, and detect an
 * output that would overwrite an input. The dialog calls outputPath, durationProbeArguments and
 * encoderArguments for each entry, progressPercent on each standard-error chunk, and the playlist
 * helpers once the run ends. Apart from one cached regular expression, nothing keeps state.
 */
#include "batchrun.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace batchrun {

QString formatFor(const QString &entry, bool sameFormat, const QString &outputFormat)
{
    // Same-format mode takes the entry's suffix lowercased, so clip.MTS maps to mts.
    return sameFormat ? QFileInfo(entry).suffix().toLower() : outputFormat;
}

QString outputPath(const QString &outputDir, const QString &entry, const QString &format)
{
    return outputDir + QLatin1Char('/') + QFileInfo(entry).baseName() + QStringLiteral("_batch.") + format;
}

QString commonFolder(const QStringList &entries)
{
    QSet<QString> folders;
    for (const QString &entry : entries)
        folders.insert(QFileInfo(entry).absolutePath());
    // Inputs spread over two or more folders, or an empty list, give an empty path.
    return folders.size() == 1 ? *folders.cbegin() : QString();
}

QStringList profileArguments(Profile profile, bool scaleTo4K)
{
    QStringList args;
    switch (profile) {
    case Profile::Size:
        args << "-c:v"
             << "libx264"
             << "-crf"
             << "28"
             << "-b:v"
             << "2000k"
             << "-c:a"
             << "aac";
        break;
    case Profile::Speed:
        args << "-c:v"
             << "libx264"
             << "-preset"
             << "ultrafast"
             << "-crf"
             << "23"
             << "-c:a"
             << "aac";
        break;
    case Profile::Quality:
        args << "-c:v"
             << "libx264"
             << "-crf"
             << "23"
             << "-b:v"
             << "8000k"
             << "-c:a"
             << "aac"
             << "-b:a"
             << "192k";
        break;
    }
    // The scale filter lives only in these arguments; ogv and webm outputs never use them, so
    // those outputs are not scaled.
    if (scaleTo4K)
        args << "-vf"
             << "scale=3840:2160";
    return args;
}

QStringList encoderArguments(const QString &entry, const QString &format, const QStringList &encodingArgs,
                             const QString &outputFile)
{
    // -y overwrites an existing output without a prompt.
    QStringList args{"-y", "-i", entry};
    if (format == QLatin1String("ogv"))
        args << "-c:v"
             << "libtheora"
             << "-c:a"
             << "libvorbis"
             << "-q:v"
             << "7";
    else if (format == QLatin1String("webm"))
        args << "-c:v"
             << "libvpx-vp9"
             << "-b:v"
             << "0"
             << "-crf"
             << "28"
             << "-cpu-used"
             << "1"
             << "-c:a"
             << "libopus";
    else
        args << encodingArgs;
    // 0:a? makes the audio map optional so inputs without audio still convert; the progress report
    // goes to standard error, where the dialog reads it.
    args << "-map"
         << "0:v"
         << "-map"
         << "0:a?"
         << "-progress"
         << "pipe:2" << outputFile;
    return args;
}

QStringList durationProbeArguments(const QString &entry)
{
    return {"-v", "error", "-show_entries", "format=duration", "-of", "default=noprint_wrappers=1:nokey=1", entry};
}

qint64 durationUs(const QByteArray &proberOutput)
{
    // Seconds become microseconds: 12.5 gives 12500000, and output that is not a number gives 0.
    return qint64(proberOutput.trimmed().toDouble() * 1000000);
}

int progressPercent(const QString &chunk, qint64 totalDurationUs)
{
    static const QRegularExpression field(QStringLiteral("out_time_ms=(\\d+)"));
    const QRegularExpressionMatch match = field.match(chunk);
    if (!match.hasMatch() || totalDurationUs <= 0)
        return -1;
    const qint64 outTimeUs = match.captured(1).toLongLong();
    // The field is compared with a microsecond total: 6250000 of 12500000 gives 50, and values
    // past the total are capped at 100.
    return int(qMin<qint64>(outTimeUs * 100 / totalDurationUs, 100));
}

bool outputIsAnInput(const QString &outputFile, const QStringList &entries)
{
    // Only an existing output can be an input; compare the files themselves,
    // whatever spelling or link leads to them.
    const QString output = QFileInfo(outputFile).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so a fresh output never counts as
    // an input.
    if (output.isEmpty())
        return false;
    for (const QString &entry : entries) {
        if (QFileInfo(entry).canonicalFilePath() == output)
            return true;
    }
    return false;
}

QStringList playlistNames(const QStringList &entries, bool sameFormat, const QString &outputFormat)
{
    QStringList names;
    for (const QString &entry : entries)
        names << QFileInfo(entry).baseName() + QStringLiteral("_batch.") + formatFor(entry, sameFormat, outputFormat);
    return names;
}

QString playlistPath(const QString &outputDir)
{
    return outputDir + QLatin1Char('/') + QFileInfo(outputDir).fileName() + QStringLiteral("_playlist.m3u");
}

} // namespace batchrun
