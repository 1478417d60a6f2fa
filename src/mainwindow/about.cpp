// The About and Credits boxes and the help document and web page.
#include "videoconverter.h"

#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QUrl>

#include "platform.h"
#include "productinfo.h"

// The box is built by hand rather than with QMessageBox::about so that it can show rich text with
// a live link and a scaled icon.
void VideoConverter::actionAbout()
{
    const QString site = QString::fromLatin1(productinfo::makerSite);
    // Only the window title goes through tr(); the heading, version line and description stay the
    // same in every language. The %1 is filled twice with the same address, once as the link
    // target and once as its visible text.
    const QString aboutText = QStringLiteral("<b>Quillora</b><br>"
                                             "Version: 2.0<br><br>") +
                              QString::fromUtf8(productinfo::aboutDescription) +
                              QStringLiteral("<br><br>Visit<br><a href=\"%1\">%1</a> for updates.").arg(site);

    QMessageBox box(this);
    box.setWindowTitle(tr("About Quillora"));
    box.setTextFormat(Qt::RichText);
    box.setText(aboutText);
    // This interaction mode makes the link clickable, and the desktop opens it.
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The icon is scaled to fit inside 64x64 pixels, keeping its proportions.
    box.setIconPixmap(
        QPixmap(QStringLiteral(":/icon.png")).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    box.addButton(QMessageBox::Ok);
    box.exec();
}

void VideoConverter::actionCredits()
{
    // creditsName is marked for translation in the VideoConverter context, so tr() here finds its
    // translated text.
    QMessageBox::about(this, tr("Credits"), tr(productinfo::creditsName));
}

void VideoConverter::actionHelp_pdf()
{
    // Beside the executable, whatever the working folder is.
    const QString path = platform::applicationDir() + QStringLiteral("/Quillora_Help.pdf");
    // Checking first gives a missing file its own message instead of the general failure to open.
    if (!QFile::exists(path)) {
        QMessageBox::warning(this, tr("Error"), tr("Help file 'Quillora_Help.pdf' not found!"));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        QMessageBox::warning(this, tr("Error"), tr("Failed to open the help PDF!"));
}

void VideoConverter::actionHelp_from_web()
{
    // Tolerant parsing accepts the stored address even if it has small formatting slips.
    if (!QDesktopServices::openUrl(QUrl(QString::fromLatin1(productinfo::helpWebPage), QUrl::TolerantMode)))
        QMessageBox::warning(this, tr("Error"), tr("Failed to open the help website!"));
}
