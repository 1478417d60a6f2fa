// Switching the interface language while the program runs.
#include "videoconverter.h"

#include <QCoreApplication>
#include <QTranslator>

#include "batchconverterdialog.h"
#include "helpdialog.h"
#include "ui_videoconverter.h"

// The old translator is removed and deleted before the new one is loaded. If the file for the code
// does not load, the new translator stays uninstalled, and currentLanguage, the signal and the
// form texts are left unchanged.
void VideoConverter::switchLanguage(QString langCode)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    translator = new QTranslator(this);
    // For example, "sv" gives ":/translations/video_converter_sv.qm".
    const QString path = QStringLiteral(":/translations/video_converter_%1.qm").arg(langCode);
    if (translator->load(path)) {
        QCoreApplication::installTranslator(translator);
        currentLanguage = langCode;
        // The signal is emitted before the form is retranslated; the help window reloads its page
        // when it receives it.
        emit languageChanged(langCode);
        ui->retranslateUi(this);
    }
}

// The batch dialog is rebuilt rather than retranslated: a new dialog carries the
// new language's texts from its own form.
static void replaceBatchDialog(BatchConverterDialog *&dialog, QWidget *parent)
{
    // Closing before deleting lets the dialog react to its close as it normally would.
    if (dialog) {
        dialog->close();
        delete dialog;
    }
    // The replacement has this window as parent and starts hidden, just as the one made in the
    // constructor does.
    dialog = new BatchConverterDialog(parent);
    dialog->hide();
}

void VideoConverter::switchToFinnish()
{
    switchLanguage(QStringLiteral("fi"));
    replaceBatchDialog(batchDialog, this);
    // retranslateAll runs the form's translation again. It skips the new batch dialog, which is
    // still hidden.
    retranslateAll();
}

void VideoConverter::switchToEnglish()
{
    switchLanguage(QStringLiteral("en"));
    replaceBatchDialog(batchDialog, this);
    retranslateAll();
}

void VideoConverter::switchToSwedish()
{
    switchLanguage(QStringLiteral("sv"));
    replaceBatchDialog(batchDialog, this);
    retranslateAll();
}

void VideoConverter::retranslateAll()
{
    ui->retranslateUi(this);
    // Only visible dialogs are updated here; a hidden help window picks up the language through
    // the languageChanged signal instead.
    if (batchDialog && batchDialog->isVisible())
        batchDialog->retranslateUi();
    if (helpTextDialog && helpTextDialog->isVisible())
        helpTextDialog->updateLanguage(currentLanguage);
}
