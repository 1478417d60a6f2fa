// Video players and the default player.
#include "videoconverter.h"

void VideoConverter::openInputVideo() {}
void VideoConverter::playConvertedVideo() {}
void VideoConverter::playSelectedVideo() {}
void VideoConverter::playInMPV() {}
void VideoConverter::playInCelluloid() {}
void VideoConverter::playInVLC() {}
void VideoConverter::playInSMPlayer() {}
void VideoConverter::selectCelluloid() {}
void VideoConverter::selectVLC() {}
void VideoConverter::selectMPV() {}
void VideoConverter::selectSMPlayer() {}
void VideoConverter::setDefaultVideoPlayer(QString) {}
