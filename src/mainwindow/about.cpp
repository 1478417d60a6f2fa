// The About and Credits boxes and the help document and web page.
#include "videoconverter.h"

void VideoConverter::actionAbout() {}
void VideoConverter::actionCredits() {}
void VideoConverter::actionHelp_pdf() {}
void VideoConverter::actionHelp_from_web() {}
