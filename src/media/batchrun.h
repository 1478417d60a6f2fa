// The rules of one batch entry's conversion: output name, command lines,
// profiles, progress and what counts as success; plus the playlist's lines.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace batchrun {

enum class Profile { Size, Speed, Quality };

// The format an entry is written in: its own suffix in lower case in
// same-format mode, else the chosen format.
QString formatFor(const QString &entry, bool sameFormat, const QString &outputFormat);

// outputDir/base_batch.format, the base name running up to the first dot.
QString outputPath(const QString &outputDir, const QString &entry, const QString &format);

// The one folder that holds every entry; empty when they lie in several.
QString commonFolder(const QStringList &entries);

// The profile's encoder arguments, with the 4K scale appended when asked.
QStringList profileArguments(Profile profile, bool scaleTo4K);

// The encoder's command line for one entry. ogv and webm carry their own
// codec block; every other format takes the profile's arguments.
QStringList encoderArguments(const QString &entry, const QString &format, const QStringList &encodingArgs,
                             const QString &outputFile);

// The prober's command line asking for the container's duration in seconds.
QStringList durationProbeArguments(const QString &entry);

// The prober's output as microseconds, truncated; 0 when it is not a number.
qint64 durationUs(const QByteArray &proberOutput);

// The first out_time_ms value of a chunk of the encoder's error output as a
// percentage of the duration, capped at 100; -1 when the chunk holds none or
// the duration is unknown. ffmpeg 5 fills this field with microseconds, the
// unit of the duration, despite its name.
int progressPercent(const QString &chunk, qint64 totalDurationUs);

// True when writing the output would replace one of the batch's inputs.
bool outputIsAnInput(const QString &outputFile, const QStringList &entries);

// The playlist's lines: the output file name of every entry, in list order.
QStringList playlistNames(const QStringList &entries, bool sameFormat, const QString &outputFormat);

// The playlist's path: named after the destination folder, inside it.
QString playlistPath(const QString &outputDir);

} // namespace batchrun
