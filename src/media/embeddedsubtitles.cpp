// Listing, extracting and removing the subtitle streams inside a video.
#include "videoconverter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include "encoderoutcome.h"
#include "encoderrun.h"
#include "subtitlestreams.h"

// Probes a chosen video for subtitle streams, lets the user pick one stream or all of them, and
// extracts each picked stream to an SRT file through its own blocking encoder run, asking for a
// target each time.
void VideoConverter::extractEmbeddedSubtitles()
{
    const QString videoPath =
        QFileDialog::getOpenFileName(this, tr("Select Video to Probe for Subtitles"), QDir::homePath(),
                                     tr("Video Files (*.mp4 *.mkv *.avi *.mov *.ts *.webm);;All Files (*)"));
    if (videoPath.isEmpty())
        return;

    const QFileInfo video(videoPath);
    if (!video.exists() || !video.isFile()) {
        QMessageBox::warning(this, tr("Extract Subtitles"),
                             tr("The video “%1” does not exist or is not a file.").arg(videoPath));
        return;
    }

    QProcess probe;
    media::startWithClosedInput(probe, QStringLiteral("ffprobe"), media::subtitleListingArguments(videoPath));
    // A probe that times out or exits with a non-zero code shows whatever it wrote to standard
    // error.
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
        QMessageBox::critical(this, tr("Extract Subtitles"),
                              tr("Failed to probe file:\n%1").arg(QString::fromUtf8(probe.readAllStandardError())));
        return;
    }

    const QList<media::SubtitleStream> streams = media::parseSubtitleStreams(probe.readAllStandardOutput());
    if (streams.isEmpty()) {
        QMessageBox::information(this, tr("Extract Subtitles"),
                                 tr("No embedded subtitle streams found in “%1”.").arg(video.fileName()));
        return;
    }

    const QString allStreams = tr("Extract ALL streams");
    // subtitlePickerItems fills the template's four placeholders for each stream; allStreams is
    // passed along so that the choice can be recognised later.
    const QStringList items = media::subtitlePickerItems(tr("Stream %1 [%2] — %3 %4"), allStreams, streams);
    bool chosen = false;
    const QString choice = QInputDialog::getItem(
        this, tr("Choose Subtitle Stream"), tr("Select the subtitle stream to extract:"), items, 0, false, &chosen);
    // Cancel, or an empty choice, ends the whole action before any file is written.
    if (!chosen || choice.isEmpty())
        return;

    // Each index gets its own save dialog; cancelling one skips that stream and moves on to the
    // next.
    for (const int streamIndex : media::chosenSubtitleStreams(choice, items, allStreams, streams)) {
        const QString targetPath = QFileDialog::getSaveFileName(this, tr("Save Stream %1 As").arg(streamIndex),
                                                                media::subtitleExtractionTarget(videoPath, streamIndex),
                                                                tr("SubRip Subtitle (*.srt)"));
        if (targetPath.isEmpty())
            continue;

        // The save dialog has had the user confirm replacing an existing target.
        const bool overwrite = media::extractionReplacesTarget(videoPath, targetPath);
        QProcess encoder;
        media::startWithClosedInput(encoder, QStringLiteral("ffmpeg"),
                                    media::subtitleExtractionArguments(videoPath, streamIndex, targetPath, overwrite));
        // Waits without a time limit, so the window stays blocked until the extraction ends.
        const bool ended = encoder.waitForFinished(-1);
        const QByteArray errors = encoder.readAllStandardError();
        // A normal exit with code 0 is not enough: this overload also reads the collected standard
        // error and fails the run when it reports a failed write or close of the output.
        if (!ended || !encoder::succeeded(encoder, errors)) {
            QMessageBox::critical(
                this, tr("Extract Subtitles"),
                tr("Failed to extract stream %1:\n%2").arg(streamIndex).arg(QString::fromUtf8(errors)));
        } else {
            QMessageBox::information(this, tr("Extract Subtitles"),
                                     tr("Stream %1 extracted to:\n%2").arg(streamIndex).arg(targetPath));
        }
    }
}

// Writes a copy without subtitles at the path subtitleFreeCopyPath gives, through one encoder run
// that is given 30 seconds.
void VideoConverter::onRemoveSubtitles()
{
    const QString videoPath =
        QFileDialog::getOpenFileName(this, tr("Select Video"), QString(), tr("Videos (*.mp4 *.mkv *.avi)"));
    if (videoPath.isEmpty())
        return;

    const QString copyPath = media::subtitleFreeCopyPath(videoPath);
    QProcess encoder;
    media::startWithClosedInput(encoder, QStringLiteral("ffmpeg"),
                                media::subtitleRemovalArguments(videoPath, copyPath));
    // On timeout the local QProcess is destroyed on return, which kills the encoder that is still
    // running.
    if (!encoder.waitForFinished(30000)) {
        QMessageBox::warning(this, tr("Error"), tr("Failed to remove subtitles: ") + encoder.errorString());
        return;
    }
    const QByteArray errors = encoder.readAllStandardError();
    // Same rule as extraction: standard error is read once after the end and checked for write
    // failures as well as the exit code.
    if (!encoder::succeeded(encoder, errors)) {
        QMessageBox::warning(this, tr("Error"), tr("FFmpeg error: ") + QString::fromUtf8(errors));
        return;
    }
    QMessageBox::information(this, tr("Success"), tr("Subtitles removed. Output: ") + copyPath);
}
