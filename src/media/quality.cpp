// Quality and bitrate presets, the 4K scale and the bitrate slider mapping.
#include "videoconverter.h"

#include "bitratescale.h"

int VideoConverter::mapSliderToBitrate(int position, bool is4K)
{
    return bitratescale::sliderToKbps(position, is4K);
}

int VideoConverter::mapBitrateToSlider(int kbps, bool is4K)
{
    return bitratescale::kbpsToSlider(kbps, is4K);
}

void VideoConverter::setStandardQuality() {}
void VideoConverter::setMediumQuality() {}
void VideoConverter::setHighQuality() {}
void VideoConverter::setOriginalQuality() {}
void VideoConverter::setBitrate5000k() {}
void VideoConverter::setBitrate3000k() {}
void VideoConverter::setBitrate8000k() {}
void VideoConverter::updateBitrateFromMenu() {}
void VideoConverter::updateQualityFromMenu() {}
void VideoConverter::toggle4KScreen(bool) {}
