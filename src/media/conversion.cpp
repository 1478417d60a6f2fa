// Starting a single conversion.
#include "videoconverter.h"

void VideoConverter::convertSelected() {}
