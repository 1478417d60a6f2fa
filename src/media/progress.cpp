// Progress, completion and stop of a single conversion.
#include "videoconverter.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include "encoderoutcome.h"
#include "platform.h"
#include "progressparse.h"
#include "thumbnails_p.h"
#include "ui_videoconverter.h"

// The desktop's handler first; the platform's file manager only when that fails.
static void openFolder(const QString &folder, const char *openedLine, const char *fallbackLine)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        qDebug() << openedLine << folder;
        return;
    }
    // Fire and forget: whether the file manager started is not checked, and the fallback line is
    // logged either way.
    QProcess::startDetached(platform::fileManagerProgram(), {QDir::toNativeSeparators(folder)});
    qDebug() << fallbackLine << folder;
}

// Called for every standard-error chunk of the running encoder; the chunk goes to the
// write-failure watch before parsing, so chunks without a time still count toward the final
// verdict.
void VideoConverter::updateProgress()
{
    if (!conversionProcess)
        return;
    const QByteArray chunk = conversionProcess->readAllStandardError();
    encoder::noteStandardError(conversionProcess, chunk);
    const qint64 elapsedUs = progressparse::elapsedUsFromChunk(chunk);
    // This chunk holds no time, so the bar keeps its value.
    if (elapsedUs < 0)
        return;
    const int percent = progressparse::percentOf(elapsedUs, totalDurationUs);
    // -1 means the duration is unknown; past the end the bar stops at 100.
    if (percent >= 0)
        ui->conversionprogressBar->setValue(percent);
}

void VideoConverter::logOutput()
{
    if (conversionProcess)
        conversionProcess->readAllStandardOutput();
}

// Judges the ended run by its exit status, its exit code and the write-failure lines collected in
// updateProgress, shows the result, then releases the process.
void VideoConverter::conversionFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // Dropping every connection first keeps late signals from reaching updateProgress while the
    // modal dialogs below run their own event loops.
    if (conversionProcess)
        disconnect(conversionProcess, nullptr, this, nullptr);

    // Read before deleteLater below, because the lines live in a child of the process.
    const QStringList writeErrors = encoder::writeErrorLines(conversionProcess);
    if (encoder::succeeded(exitStatus, exitCode, writeErrors)) {
        QMessageBox done(this);
        done.setIcon(QMessageBox::NoIcon);
        done.setWindowTitle(tr("Success"));
        done.setText(tr("Video conversion completed!"));
        done.setStandardButtons(QMessageBox::Ok);
        done.exec();

        conversionRunning = false;
        ui->stopButton->setEnabled(false);

        if (outputFilePath.isEmpty()) {
            QMessageBox::warning(this, tr("Error"), tr("No output directory available."));
        } else {
            const QString folder = QFileInfo(outputFilePath).absolutePath();
            QMessageBox question(this);
            question.setIcon(QMessageBox::NoIcon);
            question.setWindowTitle(tr("Open Directory"));
            question.setText(tr("Would you like to open the output directory?"));
            question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            question.button(QMessageBox::Yes)->setText(tr("Yes"));
            question.button(QMessageBox::No)->setText(tr("No"));
            question.setDefaultButton(QMessageBox::Yes);
            if (question.exec() == QMessageBox::Yes)
                openFolder(folder, "Opened output directory:", "Fallback opened directory:");
        }
        ui->conversionprogressBar->setValue(100);
    } else {
        QMessageBox failed(this);
        failed.setIcon(QMessageBox::Critical);
        failed.setWindowTitle(tr("Conversion Failed"));
        failed.setText(tr("Conversion failed.\n\nPlease check your input and try again."));
        failed.setStandardButtons(QMessageBox::Ok);
        failed.exec();

        ui->conversionprogressBar->setValue(0);
        ui->stopButton->setEnabled(false);
    }

    if (conversionProcess) {
        // deleteLater rather than delete, because this slot runs from the process's own finished
        // signal.
        conversionProcess->deleteLater();
        conversionProcess = nullptr;
    }
    conversionRunning = false;
}

// Ends the run without a verdict: the process is cut off and released, and the user is offered the
// output folder either way.
void VideoConverter::stopConversion()
{
    // A waiting thumbnail run holds the process member and alone ends it.
    if (conversionProcess && !thumbnailRunWaiting(this)) {
        // A stopped run never reaches conversionFinished.
        disconnect(conversionProcess, nullptr, this, nullptr);
        if (conversionProcess->state() == QProcess::Running) {
            // terminate asks the encoder to end; if it has not ended after 3 seconds, it is
            // killed.
            conversionProcess->terminate();
            if (!conversionProcess->waitForFinished(3000))
                conversionProcess->kill();
        }
        conversionProcess->deleteLater();
        conversionProcess = nullptr;
    }

    // The output file's folder comes first; outputDirectory is used only when no output file is
    // set.
    QString folder;
    if (!outputFilePath.isEmpty())
        folder = QFileInfo(outputFilePath).absolutePath();
    else if (!outputDirectory.isEmpty())
        folder = outputDirectory;

    if (folder.isEmpty()) {
        QMessageBox::warning(this, tr("Error"), tr("No output directory selected."));
    } else if (QMessageBox::question(this, tr("Open Output Directory?"),
                                     tr("Would you like to open the output directory to manage files?"),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        openFolder(folder, "Opened directory:", "Fallback open directory:");
    }

    ui->stopButton->setEnabled(false);
    conversionRunning = false;
}
