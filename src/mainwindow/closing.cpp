// Closing the window and quitting.
#include "videoconverter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include "batchconverterdialog.h"
#include "systemtray.h"

// The checks run in order: a single conversion, then a batch run, then nothing running. The window
// closes directly only in the last case.
void VideoConverter::closeEvent(QCloseEvent *event)
{
    if (conversionRunning) {
        QMessageBox box(this);
        box.setWindowTitle(tr("Conversion in Progress"));
        box.setText(tr("A conversion is in progress. What would you like to do?"));
        box.addButton(tr("Let it finish in background"), QMessageBox::AcceptRole);
        box.addButton(tr("Stop conversion and exit"), QMessageBox::DestructiveRole);
        box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        // With buttons of its own the box answers with the clicked button's
        // position; Escape and its close button mean Cancel.
        const int choice = box.exec();
        // Choice 0 is the first button added, "Let it finish in background"; choice 1 is the
        // stop-and-exit button.
        if (choice == 0) {
            // Clearing delete-on-close keeps the window object alive while it is put away. The
            // window owns the running encoder process and deletes it in its destructor.
            setAttribute(Qt::WA_DeleteOnClose, false);
            systemtray::putAway(this);
            // The notice is shown only when there is a visible tray icon; without one, putAway has
            // minimised the window instead.
            if (trayIcon && trayIcon->isVisible())
                systemtray::showMessage(trayIcon, tr("Quillora"),
                                        tr("Conversion continues in background.\nClick the tray icon to reopen."),
                                        QSystemTrayIcon::Information, 5000);
            event->ignore();
        } else if (choice == 1) {
            // The encoder is stopped before the close is accepted.
            stopConversion();
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }

    // The batch check applies only when no single conversion is running, because that branch has
    // already returned.
    if (batchDialog && batchDialog->processing) {
        // Any answer except Yes brings the batch window forward, including dismissing the box.
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("Batch Running"),
            tr("A batch conversion is running.\n\nYes = continue in background (hide window)\nNo  = show batch "
               "dialog so you can stop it"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer == QMessageBox::Yes) {
            systemtray::putAway(this);
        } else {
            batchDialog->showNormal();
            batchDialog->raise();
            batchDialog->activateWindow();
        }
        // The close is refused after either answer, so the batch keeps running.
        event->ignore();
        return;
    }

    event->accept();
}

void VideoConverter::exitApp()
{
    // Ends the event loop with exit code 0.
    QCoreApplication::quit();
}
