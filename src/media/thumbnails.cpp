// Extracting still frames into the thumbnails folder beside the video.
#include "videoconverter.h"

void VideoConverter::stopExtractionAfterTimeout() {}
void VideoConverter::extractThumbnails() {}
void VideoConverter::chooseBestThumbnail() {}
void VideoConverter::deleteUnusedThumbnails() {}
void VideoConverter::setThumbnailStartTime(int value)
{
    thumbnailStartSeconds = value;
}
QString VideoConverter::findThumbnailPath(const QString &)
{
    return QString();
}
