// Opening the help window from the Help menu.
#include "videoconverter.h"

#include "helpdialog.h"

void VideoConverter::on_actionHelp_text_triggered()
{
    if (!helpTextDialog)
        helpTextDialog = new helpDialog(currentLanguage, this);
    helpTextDialog->exec();
}
