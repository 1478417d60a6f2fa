// Image and video editors, picture viewers, screenshot and capture tools.
#include "videoconverter.h"

void VideoConverter::startVideoCapture() {}
void VideoConverter::openGimp() {}
void VideoConverter::actionOpen_in_Kdenlive() {}
void VideoConverter::openPicture_viewer() {}
void VideoConverter::actionOpen_Flameshot() {}
void VideoConverter::actionCapture_with_recordmydesktop() {}
void VideoConverter::actionCapture_with_simplescreenrecorder() {}
