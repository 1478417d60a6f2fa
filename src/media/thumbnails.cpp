// Extracting still frames into the thumbnails folder beside the video.
#include "videoconverter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <memory>

#include "encoderoutcome.h"
#include "encoderrun.h"
#include "platform.h"
#include "thumbnailrun.h"
#include "thumbnails_p.h"
#include "ui_videoconverter.h"

namespace {

// Windows whose thumbnail run is under way; the run's slot returns only when
// it has ended, and everything the window does meanwhile happens inside it.
QSet<const QObject *> windowsRunningThumbnails;

// Registers the window for its own lifetime, so every return out of extractThumbnails clears the
// mark; copies are deleted because a copy's destructor would clear the mark while the original
// still lives.
class ThumbnailRunMark
{
public:
    explicit ThumbnailRunMark(const QObject *window) : window(window) { windowsRunningThumbnails.insert(window); }
    ~ThumbnailRunMark() { windowsRunningThumbnails.remove(window); }
    ThumbnailRunMark(const ThumbnailRunMark &) = delete;
    ThumbnailRunMark &operator=(const ThumbnailRunMark &) = delete;

private:
    const QObject *window;
};

// Ends a running encoder: a polite request first, then force.
void endEncoder(QProcess *encoder)
{
    // Terminate asks the process to end; kill follows only when five seconds pass without it
    // finishing and the QPointer shows the object still exists.
    QPointer<QProcess> process(encoder);
    process->terminate();
    if (!process->waitForFinished(5000) && process)
        process->kill();
}

} // namespace

// True only while a ThumbnailRunMark for the window is alive, which is from the mark's creation
// until extractThumbnails returns.
bool thumbnailRunWaiting(const QObject *window)
{
    return windowsRunningThumbnails.contains(window);
}

void VideoConverter::stopExtractionAfterTimeout()
{
    // Ends whatever conversionProcess holds, which during a thumbnail run is that run's encoder;
    // the timeout is reported only when something was running, and thumbnailTimer is stopped
    // either way.
    if (conversionProcess && conversionProcess->state() == QProcess::Running) {
        endEncoder(conversionProcess);
        QMessageBox::information(this, tr("Stopped"), tr("Thumbnail extraction stopped after timeout."));
    }
    if (thumbnailTimer)
        thumbnailTimer->stop();
}

void VideoConverter::extractThumbnails()
{
    // The wait loop below processes events, so a second click can re-enter this slot while a run
    // is under way; the mark makes that call a no-op.
    if (thumbnailRunWaiting(this)) {
        qDebug() << "Thumbnail extraction already running; request ignored";
        return;
    }
    if (inputFilePath.isEmpty()) {
        QMessageBox::warning(this, tr("Error"), tr("Please select an input file first!"));
        return;
    }
    const QFileInfo input(inputFilePath);
    if (!input.exists() || !input.isFile()) {
        QMessageBox::warning(this, tr("Error"), tr("Input file not found or invalid."));
        return;
    }

    const QString folder = media::thumbnailFolderFor(inputFilePath);
    // mkpath(".") on a QDir for the folder creates it together with any missing parents.
    if (!QDir(folder).exists() && !QDir(folder).mkpath(QStringLiteral("."))) {
        QMessageBox::warning(this, tr("Error"), tr("Could not create thumbnails directory."));
        return;
    }

    const int startSeconds = ui->thumbnailSlider->value();
    const QStringList arguments =
        media::thumbnailArguments(startSeconds, inputFilePath, media::thumbnailPatternIn(folder));

    // The encoder is expected in the application's folder; when it is missing, the run stops
    // before any running conversion is touched.
    const QString encoderPath =
        QDir::toNativeSeparators(platform::applicationDir() + QStringLiteral("/") + platform::encoderFileName());
    if (!QFile::exists(encoderPath)) {
        QMessageBox::warning(this, tr("Error"), tr("ffmpeg not found."));
        return;
    }

    // A running conversion is ended because the run takes over conversionProcess for its own
    // encoder.
    if (conversionProcess && conversionProcess->state() == QProcess::Running)
        endEncoder(conversionProcess);
    // The conversion's completion may have released the process during the wait.
    // If it did not, it never will: the conversion ends here.
    if (conversionProcess) {
        delete conversionProcess;
        conversionProcess = nullptr;
        conversionRunning = false;
        ui->stopButton->setEnabled(false);
    }

    // From here on, every return clears the mark through the destructor.
    const ThumbnailRunMark mark(this);

    // The run holds its own pointers: nothing else may release them behind its back.
    QPointer<QProcess> encoder(new QProcess(this));
    // Storing the encoder in conversionProcess lets stopExtractionAfterTimeout reach it, and the
    // QPointer encoder becomes null if the object is deleted meanwhile.
    conversionProcess = encoder;
    encoder->setWorkingDirectory(platform::applicationDir());
    // Standard error stays on its own channel, where the encoder writes its progress and messages.
    encoder->setProcessChannelMode(QProcess::SeparateChannels);
    // A copy of the encoder's messages, for the run that writes nothing.
    auto errorText = std::make_shared<QByteArray>();
    // This handler is connected before updateProgress, so it runs first on each signal; peek
    // copies the bytes without consuming them, and the read channel is restored for other readers.
    connect(encoder, &QProcess::readyReadStandardError, encoder, [process = encoder.data(), errorText]() {
        const QProcess::ProcessChannel channel = process->readChannel();
        process->setReadChannel(QProcess::StandardError);
        errorText->append(process->peek(process->bytesAvailable()));
        process->setReadChannel(channel);
    });
    connect(encoder, &QProcess::readyReadStandardError, this, &VideoConverter::updateProgress);
    connect(encoder, &QProcess::readyReadStandardOutput, this, &VideoConverter::logOutput);

    // The single-shot timer ends a run that outlasts thumbnailRunLimitMs; the QPointer covers the
    // timer being deleted while the loop spins.
    QPointer<QTimer> runTimer(new QTimer(this));
    runTimer->setSingleShot(true);
    runTimer->setInterval(media::thumbnailRunLimitMs());
    // The encoder QPointer is checked because the object may already be gone when the timer fires.
    auto onThumbnailTimeout = [this, encoder]() {
        if (encoder && encoder->state() == QProcess::Running) {
            endEncoder(encoder);
            QMessageBox::information(this, tr("Stopped"), tr("Thumbnail extraction stopped after timeout."));
        }
        // The run releases its timer itself once the encoder has ended.
    };
    connect(runTimer, &QTimer::timeout, this, onThumbnailTimeout);
    runTimer->start();

    // The stamp is taken before the start, so an image left by an earlier run is not mistaken for
    // new output.
    const media::ImageStamp before = media::firstThumbnailStamp(folder);
    media::startWithClosedInput(*encoder, encoderPath, arguments);
    // If the encoder does not start within five seconds, the timer is stopped and released here,
    // and the encoder object is released at the end.
    if (!encoder->waitForStarted(5000)) {
        QMessageBox::warning(this, tr("Error"), tr("Failed to start FFmpeg: %1").arg(encoder->errorString()));
        if (runTimer) {
            runTimer->stop();
            runTimer->deleteLater();
        }
    } else {
        // Polls every 100 ms while pumping events, so the window stays responsive and the timer
        // can fire; the slot returns only after the encoder has stopped or its object is gone.
        while (encoder && encoder->state() == QProcess::Running) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::msleep(100);
        }
        if (runTimer) {
            runTimer->stop();
            runTimer->deleteLater();
        }

        // exitedWell only picks the message source; success needs encoder::succeeded given the
        // write errors, and also wroteImages.
        const bool exitedWell = encoder && encoder->exitStatus() == QProcess::NormalExit && encoder->exitCode() == 0;
        const QStringList writeErrors = encoder ? encoder::writeErrorLines(encoder) : QStringList();
        const bool ended = encoder && encoder::succeeded(encoder->exitStatus(), encoder->exitCode(), writeErrors);
        const bool wroteImages = media::thumbnailsWritten(before, media::firstThumbnailStamp(folder));
        if (ended && wroteImages) {
            QMessageBox::information(this, tr("Success"), tr("Thumbnails saved to:\n%1").arg(folder));
        } else {
            // An encoder that ends well without writing (all of) its output
            // explains why in its messages, which the progress reader has
            // already taken from the channel.
            const QString message = !encoder                 ? QString()
                                    : !writeErrors.isEmpty() ? writeErrors.join(QLatin1Char('\n'))
                                    : exitedWell             ? media::lastMessageLine(*errorText)
                                                             : QString::fromUtf8(encoder->readAllStandardError());
            // The message comes from the first of these that applies: nothing when the encoder
            // object is gone, the write-error lines, the last text line of the copied standard
            // error after a clean exit, or whatever is still unread otherwise.
            QMessageBox::warning(this, tr("Error"), tr("FFmpeg failed:\n%1").arg(message));
        }
    }

    // The encoder is deleted here, and conversionProcess is cleared only while it still points at
    // this run's encoder, so a process set elsewhere during the loop stays in place.
    if (encoder) {
        if (conversionProcess == encoder)
            conversionProcess = nullptr;
        delete encoder.data();
    }
}

void VideoConverter::chooseBestThumbnail()
{
    QMessageBox::information(this, QStringLiteral("Not Implemented"),
                             QStringLiteral("Choose best thumbnail functionality is not yet implemented."));
}

void VideoConverter::deleteUnusedThumbnails()
{
    QMessageBox::information(this, QStringLiteral("Not Implemented"),
                             QStringLiteral("Delete unused thumbnails functionality is not yet implemented."));
}

void VideoConverter::setThumbnailStartTime(int value)
{
    thumbnailStartSeconds = value;
}

QString VideoConverter::findThumbnailPath(const QString &videoPath)
{
    // The image beside the video is used when it exists; the directory dialog opens only when it
    // is missing.
    const QString besideVideo = media::thumbnailToOpenBeside(videoPath);
    if (QFile::exists(besideVideo))
        return besideVideo;

    // DontResolveSymlinks keeps the folder path as chosen instead of its link target.
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Select Thumbnail Directory"), QFileInfo(videoPath).absolutePath(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Cancelling gives an empty result, as does a chosen folder without the image, the latter
    // after a warning.
    if (folder.isEmpty())
        return QString();

    const QString inFolder = media::thumbnailToOpenIn(folder);
    if (QFile::exists(inFolder))
        return inFolder;
    QMessageBox::warning(this, tr("Error"), tr("Thumbnail not found: %1").arg(inFolder));
    return QString();
}
