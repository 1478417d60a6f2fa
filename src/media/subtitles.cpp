// Subtitle files beside the video and the subtitle editor.
#include "videoconverter.h"

void VideoConverter::handleImportSubtitles() {}
void VideoConverter::embedSubtitlesFile() {}
void VideoConverter::actionOpen_in_Gnome_subtitles() {}
void VideoConverter::actionGenerate_Subtitles_with_Whisper() {}
