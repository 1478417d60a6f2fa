/*
 * Converts bitrate slider positions 0..100 to kbit/s and back on two scales, and moves the slider
 * when the 4K box changes; kbpsToSlider truncates, so a round trip can land one step lower.
 */
#include "bitratescale.h"

#include <algorithm>
#include <cstdlib>

namespace bitratescale {

int sliderToKbps(int position, bool is4K)
{
    if (is4K)
        return std::clamp(3000 + 970 * position, 3000, 100000);
    if (position <= 50)
        return std::max(3000 + 100 * position, 3000);
    return std::min(8000 + 1840 * (position - 50), 100000);
}

int kbpsToSlider(int kbps, bool is4K)
{
    if (is4K)
        return std::clamp((kbps - 3000) / 970, 0, 100);
    if (kbps <= 8000)
        return std::clamp((kbps - 3000) / 100, 0, 50);
    return std::min(50 + (kbps - 8000) / 1840, 100);
}

Rescale rescaleFor4K(int position, bool nowOn)
{
    // The old scale is the opposite of nowOn. Example: normal position 50 is 8000, tripled to
    // 24000, which is 4K position 21; switching back, 4K position 21 is 23370, which snaps to
    // 8000, position 50.
    int kbps = sliderToKbps(position, !nowOn);
    if (nowOn) {
        kbps = std::min(3 * kbps, 100000);
        return {kbpsToSlider(kbps, true), kbps};
    }
    // Back on the normal scale the rate snaps to the nearest preset; a tie
    // between 3000 and 5000 goes to 5000.
    int preset = std::abs(kbps - 5000) <= std::abs(kbps - 3000) ? 5000 : 3000;
    if (std::abs(kbps - 8000) < std::abs(kbps - preset))
        preset = 8000;
    return {kbpsToSlider(preset, false), preset};
}

} // namespace bitratescale
