// Starting a single conversion.
#include "videoconverter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "conversionargs.h"
#include "outputnames.h"
#include "platform.h"
#include "ui_videoconverter.h"

// Validates the request, renames the input when sanitizeFileName changes its name, probes the
// duration, then starts the encoder without waiting for it; updateProgress and conversionFinished
// take over from there, and every early exit clears conversionRunning and the stop button again.
void VideoConverter::convertSelected()
{
    // One encoder at a time: a running conversion, or a thumbnail run holding
    // the process member, is left alone.
    if (conversionRunning || conversionProcess) {
        QMessageBox::warning(this, tr("Error"),
                             tr("The encoder is already running. Please wait until it has finished."));
        return;
    }

    conversionRunning = true;
    ui->stopButton->setEnabled(true);

    // Each failure before the encoder starts goes through here, so the busy flag set above is
    // never left on.
    const auto endRequest = [this](const QString &message) {
        QMessageBox::warning(this, tr("Error"), message);
        conversionRunning = false;
        ui->stopButton->setEnabled(false);
    };

    if (inputFilePath.isEmpty()) {
        endRequest(tr("Please select an input video first!"));
        return;
    }
    if (!QFileInfo::exists(inputFilePath)) {
        endRequest(tr("Input file does not exist: %1").arg(inputFilePath));
        return;
    }
    if (outputFormat.isEmpty()) {
        endRequest(tr("Please select an output format!"));
        return;
    }

    const QFileInfo input(inputFilePath);
    // Only the file name is sanitised and the folder stays the same; when the name does not
    // change, no rename is attempted.
    const QString target = input.absolutePath() + QLatin1Char('/') + sanitizeFileName(input.fileName());
    if (target != inputFilePath) {
        // QFile::rename never replaces an existing file.
        if (!QFile::rename(inputFilePath, target)) {
            endRequest(tr("Failed to rename input file to %1").arg(target));
            return;
        }
        // Later steps, including the output check below, use the renamed path.
        inputFilePath = target;
    }

    // With "-y" the encoder would overwrite the input while reading it.
    if (outputnames::sameExistingFile(inputFilePath, outputFilePath)) {
        endRequest(tr("The output file is the input file itself:\n%1\n\nPlease choose another output file.")
                       .arg(outputFilePath));
        return;
    }

    const int crf = ui->crfSlider->value();
    const int bitrateKbps = mapSliderToBitrate(ui->bitrateSlider->value(), ui->K4ScreencheckBox->isChecked());

    {
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"), conversionargs::probeArguments(inputFilePath));
        probe.closeWriteChannel();
        probe.waitForFinished(30000);
        // A failed or silent probe yields 0, which percentOf treats as an unknown duration, so the
        // bar stays at 0 until the run ends.
        totalDurationUs = conversionargs::durationUsFromProbe(probe.readAllStandardOutput());
    }

    // Native separators for the encoder; crf is clamped for the format inside encoderArguments.
    const QStringList args =
        conversionargs::encoderArguments(QDir::toNativeSeparators(inputFilePath),
                                         QDir::toNativeSeparators(outputFilePath), outputFormat, crf, bitrateKbps);

    const QString encoderPath =
        QDir::toNativeSeparators(platform::applicationDir() + QLatin1Char('/') + platform::encoderFileName());
    if (!QFile::exists(encoderPath)) {
        endRequest(tr("ffmpeg.exe not found in %1").arg(encoderPath));
        return;
    }

    // Parented to the window and kept in conversionProcess until conversionFinished or
    // stopConversion releases it; while it is set, a second start is refused.
    conversionProcess = new QProcess(this);
    conversionProcess->setProcessChannelMode(QProcess::SeparateChannels);
    // Progress arrives on standard error because the arguments send -progress to pipe:2; standard
    // output is only drained.
    connect(conversionProcess, &QProcess::readyReadStandardError, this, &VideoConverter::updateProgress);
    connect(conversionProcess, &QProcess::readyReadStandardOutput, this, &VideoConverter::logOutput);
    connect(conversionProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &VideoConverter::conversionFinished);
    ui->conversionprogressBar->setValue(0);
    conversionProcess->start(QStringLiteral("ffmpeg"), args);
    if (conversionProcess->waitForStarted(5000)) {
        // Nothing is ever written to the encoder; at end of input it can
        // never sit on a question.
        conversionProcess->closeWriteChannel();
        return;
    }
    // The start failed, so no finished signal will come; the process is deleted here and the state
    // is reset by hand.
    QMessageBox::warning(this, tr("Error"), tr("Failed to start conversion: %1").arg(conversionProcess->errorString()));
    delete conversionProcess;
    conversionProcess = nullptr;
    conversionRunning = false;
    ui->stopButton->setEnabled(false);
}
