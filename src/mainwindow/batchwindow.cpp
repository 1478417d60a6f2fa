// Bringing the batch window forward from the Batch menu.
#include "videoconverter.h"

#include "batchconverterdialog.h"

void VideoConverter::openBatchDialog()
{
    if (batchDialog->isMinimized()) {
        batchDialog->showNormal();
        batchDialog->raise();
        batchDialog->activateWindow();
    } else if (batchDialog->isVisible()) {
        batchDialog->raise();
        batchDialog->activateWindow();
    } else {
        batchDialog->show();
    }
}
