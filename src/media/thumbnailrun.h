// The pieces of a thumbnail run that need no window: the folder and file
// names, the encoder's arguments, the run's time limit and how to tell that a
// run wrote images.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace media {

// "<the video's folder><native separator>thumbnails".
QString thumbnailFolderFor(const QString &videoPath);

// The encoder's numbered output pattern in that folder, with native separators.
QString thumbnailPatternIn(const QString &folder);

// The encoder's arguments: at most 70 seconds of video from the start second,
// one image a second.
QStringList thumbnailArguments(int startSeconds, const QString &inputPath, const QString &outputPattern);

// The eleventh image of a run beside the video, and in a chosen folder.
QString thumbnailToOpenBeside(const QString &videoPath);
QString thumbnailToOpenIn(const QString &folder);

// How long a run may take before it is stopped, in milliseconds.
int thumbnailRunLimitMs();
void setThumbnailRunLimitMsForTesting(int milliseconds);

// The first image of a run as found before and after it.
struct ImageStamp
{
    bool exists = false;
    QDateTime modified;
    qint64 size = -1;
};
ImageStamp firstThumbnailStamp(const QString &folder);

// A run that ended without (re)writing the first image wrote none at all.
bool thumbnailsWritten(const ImageStamp &before, const ImageStamp &after);

// The last line of the encoder's standard error with any text on it.
QString lastMessageLine(const QByteArray &standardError);

} // namespace media
