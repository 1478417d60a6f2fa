// Remembered geometry of the two screens used for screen capture.
#include "videoconverter.h"

ScreenPreset VideoConverter::configureScreenPresets(int)
{
    return ScreenPreset();
}
