// Listing, extracting and removing the subtitle streams inside a video.
#include "videoconverter.h"

void VideoConverter::extractEmbeddedSubtitles() {}
void VideoConverter::onRemoveSubtitles() {}
