// Progress, completion and stop of a single conversion.
#include "videoconverter.h"

void VideoConverter::updateProgress() {}
void VideoConverter::logOutput() {}
void VideoConverter::conversionFinished(int, QProcess::ExitStatus) {}
void VideoConverter::stopConversion() {}
