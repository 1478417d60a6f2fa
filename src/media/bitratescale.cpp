#include "bitratescale.h"

#include <algorithm>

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

} // namespace bitratescale
