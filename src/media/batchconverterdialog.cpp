// The batch window: its list and options, and the run that converts the
// accepted list one entry after another.
#include "batchconverterdialog.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextStream>
#include <QUrl>

#include "batchlist.h"
#include "batchrun.h"
#include "encoderoutcome.h"
#include "ui_batchconverterdialog.h"

// Makes sure an encoder has ended, killing it after the grace period, so its
// end can never be taken for the end of a later run's entry.
static void endEncoder(QProcess *encoder, int graceMs)
{
    // An encoder that never started or has already ended needs nothing, so it is neither waited on
    // nor killed.
    if (encoder->state() == QProcess::NotRunning)
        return;
    // A zero grace period skips the wait: startBatch passes 0 to kill a leftover at once, while
    // pauseBatch passes 3000 after its polite terminate.
    if (graceMs > 0 && encoder->waitForFinished(graceMs))
        return;
    encoder->kill();
    // The bounded wait lets the kill complete and the finished signal be delivered now; each
    // caller has processing false at this point, so processFinished drops that signal instead of
    // counting a converted entry.
    encoder->waitForFinished(3000);
}

BatchConverterDialog::BatchConverterDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui_BatchConverterDialog), process(nullptr), outputDir(), processing(false), videoFiles(),
      currentIndex(0), outputFormat(QStringLiteral("mp4")), encodingArgs(), currentOutputFile(), totalDurationUs(0)
{
    ui->setupUi(this);

    process = new QProcess(this);
    // Standard error is read on its own because encoderArguments sends the encoder's progress
    // report there, and updateProgress reads only that channel.
    process->setProcessChannelMode(QProcess::SeparateChannels);

    connect(ui->addconvideopushButton, &QPushButton::clicked, this, &BatchConverterDialog::addVideo);
    connect(ui->removeconvideopushButton, &QPushButton::clicked, this, &BatchConverterDialog::removeVideo);
    connect(ui->startconvbatchpushButton, &QPushButton::clicked, this, &BatchConverterDialog::startBatch);
    connect(ui->choosedestinationdirpushButton, &QPushButton::clicked, this,
            &BatchConverterDialog::chooseDestinationDir);
    connect(ui->acceptconvideolistpushButton, &QPushButton::clicked, this, &BatchConverterDialog::acceptVideoList);
    connect(ui->minimizelistwindowpushButton, &QPushButton::clicked, this,
            &BatchConverterDialog::minimizeBatchConverterDialog);
    connect(ui->pausebatchconvpushButton, &QPushButton::clicked, this, &BatchConverterDialog::pauseBatch);
    connect(ui->cancelconvlistpushButton, &QPushButton::clicked, this, &BatchConverterDialog::cancelBatch);
    connect(ui->stopvidbatchconvpushButton, &QPushButton::clicked, this, &BatchConverterDialog::stopBatch);
    connect(ui->chooseformatpushButton, &QPushButton::clicked, this, &BatchConverterDialog::chooseOutputFormat);
    connect(ui->optimizesizeradioButton, &QRadioButton::clicked, this, &BatchConverterDialog::updateEncodingSettings);
    connect(ui->optimizespeedradioButton, &QRadioButton::clicked, this, &BatchConverterDialog::updateEncodingSettings);
    connect(ui->optimizequalityradioButton, &QRadioButton::clicked, this,
            &BatchConverterDialog::updateEncodingSettings);
    connect(ui->k4screencheckBox, &QCheckBox::toggled, this, &BatchConverterDialog::toggle4KScreen);
    connect(ui->addwholedirectorypushButton, &QPushButton::clicked, this, &BatchConverterDialog::addWholeDirectory);
    connect(ui->clearlistpushButton, &QPushButton::clicked, this, &BatchConverterDialog::clearList);
    connect(ui->opendestinationdirpushButton, &QPushButton::clicked, this, &BatchConverterDialog::openDestinationDir);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &BatchConverterDialog::processFinished);
    connect(process, &QProcess::errorOccurred, this, &BatchConverterDialog::processError);
    connect(process, &QProcess::readyReadStandardError, this, &BatchConverterDialog::updateProgress);
    connect(process, &QProcess::readyReadStandardOutput, this, []() {});

    // Home is also the value startBatch treats as an untouched destination when deciding whether
    // to write beside the inputs.
    outputDir = QDir::homePath();
    ui->optimizequalityradioButton->setChecked(true);
    ui->batchconversionprogressBar->setValue(0);
    ui->processingvideoprogressBar->setValue(0);
    // Builds encodingArgs for the checked quality profile now, so a batch started without touching
    // the options still has encoder arguments.
    updateEncodingSettings();
}

BatchConverterDialog::~BatchConverterDialog()
{
    // The process object kills a running encoder while it is destroyed; that
    // end must not reach a dialog whose form is already gone.
    disconnect(process, nullptr, this, nullptr);
    delete ui;
    delete process;
}

void BatchConverterDialog::retranslateUi()
{
    ui->retranslateUi(this);
    setWindowTitle(tr("Ostrelin Ltd´s Quillora - Batch Converter"));
}

void BatchConverterDialog::addVideo()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Add Video"), QString(), tr("Video Files (*.mp4 *.ogv *.webm *.mkv *.mov *.wmv *.avi *.MTS)"));
    if (!file.isEmpty())
        ui->videolistWidget->addItem(file);
}

void BatchConverterDialog::removeVideo()
{
    const int row = ui->videolistWidget->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over without deleting it, so it is freed here; the accepted
    // videoFiles keep the old entry until the list is accepted again.
    delete ui->videolistWidget->takeItem(row);
}

void BatchConverterDialog::startBatch()
{
    // The run uses videoFiles, which only acceptVideoList fills; items added to the widget but not
    // accepted, or a list rejected for lack of space, give this warning.
    if (videoFiles.isEmpty()) {
        QMessageBox::warning(this, tr("No Files"), tr("Please add and accept a video list first!"));
        return;
    }
    if (processing)
        return;
    // Runs before processing turns true, so a finished signal from a leftover encoder, such as one
    // a pause could not stop in time, is ignored by processFinished.
    endEncoder(process, 0);

    // Same-format mode with the destination left at home writes beside the inputs when they share
    // one folder: /v/a.mp4 and /v/b.mkv give /v, while /v/a.mp4 and /w/b.mkv leave home in place.
    if (ui->tosameformatcheckBox->isChecked() && outputDir == QDir::homePath()) {
        const QString folder = batchrun::commonFolder(videoFiles);
        if (!folder.isEmpty())
            outputDir = folder;
    }

    processing = true;
    currentIndex = 0;
    // The overall bar gives each entry 100 steps: three entries give a maximum of 300, and
    // updateProgress sets it to currentIndex * 100 plus the entry's percent.
    ui->batchconversionprogressBar->setMaximum(100 * videoFiles.size());
    ui->batchconversionprogressBar->setValue(1);
    ui->processingvideoprogressBar->setValue(0);
    ui->processingvideolabel->setText(tr("Processing: %1").arg(QFileInfo(videoFiles.first()).fileName()));
    // Only the first entry is started here; each later one is started from processFinished after
    // the previous encoder succeeds.
    processNextVideo();
}

void BatchConverterDialog::chooseDestinationDir()
{
    outputDir =
        QFileDialog::getExistingDirectory(this, tr("Choose Output Directory"), outputDir, QFileDialog::ShowDirsOnly);
    // A cancelled folder dialog returns an empty path, so cancelling resets any earlier choice to
    // home rather than keeping it.
    if (outputDir.isEmpty())
        outputDir = QDir::homePath();
}

void BatchConverterDialog::acceptVideoList()
{
    // The run goes by index through the accepted list; it must not change under it.
    if (processing)
        return;
    videoFiles.clear();
    qint64 estimatesSum = 0;
    for (int row = 0; row < ui->videolistWidget->count(); ++row) {
        const QString path = ui->videolistWidget->item(row)->text();
        videoFiles.append(path);
        estimatesSum += estimateOutputSize(path);
    }
    const qint64 required = batchlist::requiredBytes(estimatesSum);
    const qint64 available = batchlist::availableBytes(outputDir);
    // Unknown free space reads as -1 while the requirement is at least 1 GiB, so an unknown
    // destination always fails. Example: estimates of 2 GiB with 2.5 GiB free need 3 GiB, so the
    // warning shows.
    if (!batchlist::enoughSpace(required, available)) {
        QMessageBox::warning(this, tr("Space Warning"),
                             tr("Not enough space on '%1'!\nRequired: %2 MB\nAvailable: %3 MB")
                                 .arg(outputDir, QString::number(batchlist::megabytes(required)),
                                      QString::number(batchlist::megabytes(available))));
        videoFiles.clear();
    }
}

qint64 BatchConverterDialog::estimateOutputSize(const QString &filePath)
{
    // The size profile is read at acceptance, so switching profiles afterwards does not redo the
    // space check; an unreadable file counts as 0 bytes.
    return batchlist::estimatedOutputBytes(QFileInfo(filePath).size(), ui->optimizesizeradioButton->isChecked());
}

void BatchConverterDialog::minimizeBatchConverterDialog()
{
    showMinimized();
}

void BatchConverterDialog::updateEncodingSettings()
{
    encodingArgs.clear();
    batchrun::Profile profile = batchrun::Profile::Quality;
    if (ui->optimizesizeradioButton->isChecked())
        profile = batchrun::Profile::Size;
    else if (ui->optimizespeedradioButton->isChecked())
        profile = batchrun::Profile::Speed;
    encodingArgs = batchrun::profileArguments(profile, ui->k4screencheckBox->isChecked());
}

void BatchConverterDialog::toggle4KScreen(bool checked)
{
    Q_UNUSED(checked)
    updateEncodingSettings();
}

void BatchConverterDialog::chooseOutputFormat()
{
    const QStringList items{"mp4", "ogv", "webm", "mkv", "mov", "wmv", "avi", "MTS"};
    // indexOf gives -1 for a format missing from the list, and qMax turns that into mp4's row; a
    // stored mts, left by choosing MTS and lowercasing it below, is such a case.
    const int current = qMax(0, items.indexOf(outputFormat));
    bool ok = false;
    const QString item =
        QInputDialog::getItem(this, tr("Output Format"), tr("Select output format:"), items, current, false, &ok);
    if (!ok || item.isEmpty())
        return;
    outputFormat = item.toLower();
    // Turning same-format off makes the chosen format apply to every entry instead of each entry's
    // own suffix.
    ui->tosameformatcheckBox->setChecked(false);
}

void BatchConverterDialog::pauseBatch()
{
    if (!processing || process->state() != QProcess::Running)
        return;
    process->terminate();
    // processing turns false before the encoder ends, so its finished or error signal is ignored
    // rather than advancing or failing the batch.
    processing = false;
    // The next Start begins again at the first entry, because startBatch resets currentIndex to 0.
    ui->processingvideolabel->setText(tr("Paused at: %1").arg(QFileInfo(videoFiles.at(currentIndex)).fileName()));
    qDebug() << "Batch paused at file:" << currentIndex;
    // Where the polite request is ignored, the encoder must not convert on
    // unseen and hold the process object busy for the next Start.
    endEncoder(process, 3000);
}

void BatchConverterDialog::cancelBatch()
{
    if (processing)
        return;
    showMinimized();
}

void BatchConverterDialog::stopBatch()
{
    if (!processing)
        return;
    // kill ends the encoder at once, and processing turns false so that processFinished and
    // processError ignore its end.
    process->kill();
    processing = false;
    updateProgress();
    ui->processingvideolabel->setText(tr("Stopped"));

    // currentOutputFile names the last entry started, so only that file is offered for deletion;
    // earlier entries finished and are kept.
    if (QFile::exists(currentOutputFile) &&
        QMessageBox::question(this, tr("Delete Unfinished File?"),
                              tr("Delete the last unfinished file?\n%1").arg(currentOutputFile),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        QFile::remove(currentOutputFile);
        qDebug() << "Deleted:" << currentOutputFile;
    }
    if (QMessageBox::question(this, tr("Open Destination?"), tr("Open destination directory to manage files?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(outputDir));
}

void BatchConverterDialog::processFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (!processing)
        return;
    // The outcome is judged from exit status, exit code and the encoder's noted error lines
    // together; one failure stops the whole batch and later entries are not converted.
    if (!encoder::succeeded(exitStatus, exitCode, encoder::writeErrorLines(process))) {
        qDebug() << "FFmpeg failed—exit code:" << exitCode << "status:" << exitStatus;
        processing = false;
        ui->processingvideolabel->setText(tr("Batch Failed"));
        updateProgress();
        return;
    }

    // The index advances before updateProgress, so the overall bar's base counts the finished
    // entry as a full 100.
    ++currentIndex;
    updateProgress();
    ui->processingvideoprogressBar->setValue(0);
    if (currentIndex < videoFiles.size()) {
        ui->processingvideolabel->setText(tr("Processing: %1").arg(QFileInfo(videoFiles.at(currentIndex)).fileName()));
        processNextVideo();
        return;
    }

    processing = false;
    ui->processingvideolabel->setText(tr("Batch Complete"));
    if (videoFiles.isEmpty())
        return;
    if (QMessageBox::question(this, tr("Create Playlist?"),
                              tr("Batch completed! Create a playlist (.m3u) of converted files?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The playlist goes into the destination and is named after that folder, e.g. /o/clips gives
    // /o/clips/clips_playlist.m3u.
    QFile playlist(batchrun::playlistPath(outputDir));
    if (!playlist.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&playlist);
    out.setCodec("UTF-8");
    out.setGenerateByteOrderMark(false);
    // Names are rebuilt from the accepted inputs without a folder, matching outputs written beside
    // the playlist; in same-format mode each entry keeps its own suffix.
    const QStringList names = batchrun::playlistNames(videoFiles, ui->tosameformatcheckBox->isChecked(), outputFormat);
    for (const QString &name : names)
        out << name << "\n";
}

void BatchConverterDialog::processError(QProcess::ProcessError error)
{
    if (!processing)
        return;
    qDebug() << "Process error:" << error << process->errorString();
    processing = false;
    ui->processingvideolabel->setText(tr("Batch Error"));
    updateProgress();
    QMessageBox::warning(this, tr("Batch Error"), tr("FFmpeg failed: %1").arg(process->errorString()));
}

void BatchConverterDialog::addWholeDirectory()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Add Directory"), QDir::homePath(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    // Only files directly inside the folder are added, and only to the widget; they join a run
    // after the list is accepted.
    for (const QString &path : batchlist::videosInFolder(folder))
        ui->videolistWidget->addItem(path);
}

void BatchConverterDialog::clearList()
{
    if (processing)
        return;
    ui->videolistWidget->clear();
    videoFiles.clear();
    ui->batchconversionprogressBar->setValue(0);
    ui->processingvideoprogressBar->setValue(0);
    ui->processingvideolabel->setText(tr("List Cleared"));
}

void BatchConverterDialog::openDestinationDir()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(outputDir));
}

void BatchConverterDialog::updateProgress()
{
    // All waiting standard error is read at once; a chunk may hold several progress blocks, and
    // progressPercent uses the first time value in it.
    const QByteArray bytes = process->readAllStandardError();
    // The bytes are passed on before parsing so that processFinished can later judge the entry by
    // what the encoder reported.
    encoder::noteStandardError(process, bytes);
    const QString chunk = QString::fromUtf8(bytes);
    const int percent = batchrun::progressPercent(chunk, totalDurationUs);
    // A chunk without a time value, or an entry of unknown duration, leaves both bars as they
    // were.
    if (percent < 0)
        return;
    ui->processingvideoprogressBar->setValue(percent);
    // Example: the second of three entries at 40 percent sets the overall bar to 140 of 300.
    ui->batchconversionprogressBar->setValue(currentIndex * 100 + percent);
}

void BatchConverterDialog::processNextVideo()
{
    const QString entry = videoFiles.at(currentIndex);
    if (ui->tosameformatcheckBox->isChecked())
        outputFormat = QFileInfo(entry).suffix().toLower();
    // Example: /v/clip.mkv with destination /o and format mp4 gives /o/clip_batch.mp4; baseName
    // stops at the first dot, so a.b.mkv becomes a_batch.
    currentOutputFile = batchrun::outputPath(outputDir, entry, outputFormat);

    // "-y" would write over an input the batch has still to read (or has
    // just converted): such an entry fails without an encoder.
    if (batchrun::outputIsAnInput(currentOutputFile, videoFiles)) {
        qDebug() << "Output would replace an input:" << currentOutputFile;
        processing = false;
        ui->processingvideolabel->setText(tr("Batch Failed"));
        return;
    }

    {
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"), batchrun::durationProbeArguments(entry), QIODevice::ReadWrite);
        probe.closeWriteChannel();
        // Blocks for up to 30 seconds; if the probe fails or prints no number, the duration
        // becomes 0 and this entry's bars do not move.
        probe.waitForFinished(30000);
        totalDurationUs = batchrun::durationUs(probe.readAllStandardOutput());
    }

    // Error lines from the previous entry are forgotten so this entry's outcome is judged only on
    // its own output.
    encoder::forgetStandardError(process);
    process->start(QStringLiteral("ffmpeg"),
                   batchrun::encoderArguments(entry, outputFormat, encodingArgs, currentOutputFile),
                   QIODevice::ReadWrite);
    // Nothing is ever written to the encoder; an open input would leave an
    // overwrite prompt waiting for ever.
    process->closeWriteChannel();
}
