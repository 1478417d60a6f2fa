/*
 * Builds the ffprobe and ffmpeg argument lists for a single conversion and reads the probe's
 * answer; convertSelected calls probeArguments, durationUsFromProbe and encoderArguments in that
 * order.
 */
#include "conversionargs.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace conversionargs {

QStringList probeArguments(const QString &inputPath)
{
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-show_entries"),
            QStringLiteral("format=duration"),
            QStringLiteral("-of"),
            QStringLiteral("default=noprint_wrappers=1:nokey=1"),
            inputPath};
}

qint64 durationUsFromProbe(const QByteArray &probeOutput)
{
    const double seconds = probeOutput.trimmed().toDouble();
    // "inf" or "nan" would not fit the integer.
    if (!std::isfinite(seconds))
        return 0;
    // Truncates: "12.3456789" gives 12345678.
    return static_cast<qint64>(seconds * 1000000.0);
}

int clampCrf(int crf, const QString &format)
{
    // Example: 70 becomes 63 for webm, stays 70 for ogv, and becomes 51 for mp4 or any other
    // format.
    if (format == QLatin1String("webm"))
        return std::clamp(crf, 4, 63);
    if (format == QLatin1String("ogv"))
        return crf;
    return std::clamp(crf, 0, 51);
}

QStringList encoderArguments(const QString &inputPath, const QString &outputPath, const QString &format, int crf,
                             int bitrateKbps)
{
    const QString bitrate = QStringLiteral("%1k").arg(bitrateKbps);
    const QString quality = QString::number(clampCrf(crf, format));
    // The input comes first, so the codec options that follow apply to the output.
    QStringList args{QStringLiteral("-i"), inputPath};
    if (format == QLatin1String("webm")) {
        args << QStringLiteral("-c:v") << QStringLiteral("libvpx") << QStringLiteral("-c:a")
             << QStringLiteral("libvorbis") << QStringLiteral("-b:v") << bitrate << QStringLiteral("-crf") << quality
             << QStringLiteral("-threads") << QStringLiteral("4");
    } else if (format == QLatin1String("ogv")) {
        args << QStringLiteral("-c:v") << QStringLiteral("libtheora") << QStringLiteral("-c:a")
             << QStringLiteral("libvorbis") << QStringLiteral("-b:v") << bitrate << QStringLiteral("-threads")
             << QStringLiteral("4");
    } else {
        args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-c:a") << QStringLiteral("aac")
             << QStringLiteral("-b:v") << bitrate << QStringLiteral("-crf") << quality << QStringLiteral("-b:a")
             << QStringLiteral("256k") << QStringLiteral("-threads") << QStringLiteral("4");
    }
    // -progress pipe:2 puts the progress lines on standard error, which updateProgress reads; -y
    // overwrites without asking, which is why convertSelected first rejects an output that is the
    // input itself.
    args << QStringLiteral("-preset") << QStringLiteral("medium") << QStringLiteral("-progress")
         << QStringLiteral("pipe:2") << QStringLiteral("-y") << outputPath;
    return args;
}

} // namespace conversionargs
