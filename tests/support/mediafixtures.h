// Small media files made with the real encoder, and probes of the results.
#pragma once

#include <QString>
#include <QStringList>

namespace media {

// Runs a program to its end (no shell); returns its exit code, -1 when it
// could not start or crashed. Standard output and error are returned through
// the optional pointers.
int run(const QString &program, const QStringList &arguments, QString *out = nullptr, QString *err = nullptr,
        int timeoutMs = 120000);

// Writes a test-pattern clip with a sine tone (when withAudio) of the given
// length and size. The container follows the file's suffix.
bool makeClip(const QString &path, double seconds, int width = 320, int height = 240, bool withAudio = true);

// The value of one ffprobe field ("format=format_name", "stream=codec_name" with
// a stream selector such as "v:0") of a file; empty on failure.
QString probe(const QString &path, const QString &entries, const QString &streams = QString());

// Duration in seconds according to ffprobe; negative on failure.
double durationOf(const QString &path);

} // namespace media
