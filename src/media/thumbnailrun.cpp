/*
 * Builds the names, encoder arguments and checks of a thumbnail run without any window. The folder
 * sits beside the video, images are numbered upward from thumb_00001.png, and a run is judged by
 * comparing the first image's existence, time and size before and after it. The time limit is a
 * file-level value that tests can change.
 */
#include "thumbnailrun.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace media {

// The default run limit of 70 000 ms, i.e. 70 s of wall time.
static int runLimitMs = 70000;

static QString firstImageName()
{
    // Must match the first name the thumb_%05d pattern produces, whose numbering starts at 1.
    return QStringLiteral("thumb_00001.png");
}

QString thumbnailFolderFor(const QString &videoPath)
{
    return QFileInfo(videoPath).absolutePath() + QDir::separator() + QStringLiteral("thumbnails");
}

QString thumbnailPatternIn(const QString &folder)
{
    // %05d is left for the encoder to fill with five-digit numbers; only the separators are
    // converted.
    return QDir::toNativeSeparators(folder + QDir::separator() + QStringLiteral("thumb_%05d.png"));
}

QStringList thumbnailArguments(int startSeconds, const QString &inputPath, const QString &outputPattern)
{
    // -ss before -i seeks the input before decoding, and -y lets a run overwrite the images of
    // earlier runs.
    return {QStringLiteral("-ss"), QString::number(startSeconds),
            QStringLiteral("-i"),  QDir::toNativeSeparators(inputPath),
            QStringLiteral("-t"),  QStringLiteral("70"),
            QStringLiteral("-vf"), QStringLiteral("fps=1"),
            QStringLiteral("-y"),  outputPattern};
}

QString thumbnailToOpenBeside(const QString &videoPath)
{
    return thumbnailToOpenIn(thumbnailFolderFor(videoPath));
}

QString thumbnailToOpenIn(const QString &folder)
{
    return folder + QDir::separator() + QStringLiteral("thumb_00011.png");
}

int thumbnailRunLimitMs()
{
    return runLimitMs;
}

void setThumbnailRunLimitMsForTesting(int milliseconds)
{
    runLimitMs = milliseconds;
}

ImageStamp firstThumbnailStamp(const QString &folder)
{
    const QFileInfo image(QDir(folder).filePath(firstImageName()));
    ImageStamp stamp;
    stamp.exists = image.exists();
    if (stamp.exists) {
        stamp.modified = image.lastModified();
        stamp.size = image.size();
    }
    return stamp;
}

bool thumbnailsWritten(const ImageStamp &before, const ImageStamp &after)
{
    if (!after.exists)
        return false;
    // With no earlier image, any new one counts; with one, an unchanged time and size means the
    // old file was left alone.
    return !before.exists || after.modified != before.modified || after.size != before.size;
}

QString lastMessageLine(const QByteArray &standardError)
{
    // Splitting on CR as well as LF also breaks up the encoder's carriage-return progress updates,
    // so the line returned may be a progress line.
    const QStringList lines =
        QString::fromUtf8(standardError).split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString text = line->trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

} // namespace media
