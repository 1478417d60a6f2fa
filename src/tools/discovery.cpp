// Choosing a custom default player among the installed video applications.
#include "videoconverter.h"

void VideoConverter::selectCustomPlayer() {}
