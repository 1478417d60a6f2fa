// The two bitrate slider scales: positions 0..100 to kbit/s and back.
#pragma once

namespace bitratescale {
int sliderToKbps(int position, bool is4K);
int kbpsToSlider(int kbps, bool is4K);

// Where the slider goes, and what the display shows, when the 4K box changes.
struct Rescale
{
    int position;
    int kbps;
};
// position is the slider's position on the scale in force before the change;
// nowOn is the box's new state.
Rescale rescaleFor4K(int position, bool nowOn);
} // namespace bitratescale
