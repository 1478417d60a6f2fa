/*
 * Shows one of two built-in HTML help pages in a read-only text box: the Finnish page for the code
 * "fi", and the English page for every other code. retranslateUi sets the title and label and
 * loads the page, both at construction and after each language change. A VideoConverter parent's
 * languageChanged signal feeds updateLanguage, which stores the new code and reloads.
 */
#include "helpdialog.h"

#include <QFile>
#include <QTextStream>

#include "ui_helpdialog.h"
#include "videoconverter.h"

helpDialog::helpDialog(const QString &language, QWidget *parent)
    : QDialog(parent), ui(new Ui_helpDialog), language(language)
{
    ui->setupUi(this);
    // Closing this window never counts towards quitting the application when the last window
    // closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->helptextEdit->setReadOnly(true);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Only a VideoConverter parent is connected; with any other parent the window keeps the
    // language it was created with.
    if (auto *window = qobject_cast<VideoConverter *>(parent))
        connect(window, &VideoConverter::languageChanged, this, &helpDialog::updateLanguage);
    retranslateUi();
}

helpDialog::~helpDialog()
{
    delete ui;
}

void helpDialog::updateLanguage(QString code)
{
    language = code;
    retranslateUi();
}

void helpDialog::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("helpDialog", "Help Ohje text"));
    ui->label->setText(QCoreApplication::translate(
        "helpDialog", "<html><head/><body><p><span style=\" font-size:12pt;\">Help text :</span></p></body></html>"));

    // Every code other than "fi", including "sv", gets the English page.
    const QString page =
        language == QLatin1String("fi") ? QStringLiteral(":/help/Help_fi.html") : QStringLiteral(":/help/Help_en.html");
    QFile file(page);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        ui->helptextEdit->setHtml(in.readAll());
        file.close();
    } else {
        // If the resource cannot be opened, a plain error line replaces the page.
        ui->helptextEdit->setPlainText(QStringLiteral("Error loading help content"));
    }
}
