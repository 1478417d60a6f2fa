// Geometry of one screen as remembered for screen capture.
#pragma once

#include <QString>

struct ScreenPreset
{
    QString display;
    int xOffset = 0;
    int width = 0;
    int height = 0;
    QString name;
};
