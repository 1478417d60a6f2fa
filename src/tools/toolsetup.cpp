// First-run detection of external tools and its reset.
#include "videoconverter.h"

#include "mainwindow_p.h"

void VideoConverter::setupExternalTools() {}

void resetExternalTools(QWidget *, QSettings *) {}
