// The two bitrate slider scales: positions 0..100 to kbit/s and back.
#pragma once

namespace bitratescale {
int sliderToKbps(int position, bool is4K);
int kbpsToSlider(int kbps, bool is4K);
} // namespace bitratescale
