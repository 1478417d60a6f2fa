// Image and video editors, picture viewers, screenshot and capture tools.
#include "videoconverter.h"

#include <QDebug>
#include <QDir>
#include <QMessageBox>

// Both capture actions at the end of this file route here, so they start the same tool key with no
// arguments.
void VideoConverter::startVideoCapture()
{
    launchExternalTool(QStringLiteral("sharex"), QStringList());
}

void VideoConverter::openGimp()
{
    const QString video = currentVideoPath();
    if (video.isEmpty()) {
        QMessageBox::information(this, tr("No file"), tr("No video or thumbnail available."), QMessageBox::Ok);
        return;
    }
    // The thumbnail lookup runs only when a video path exists. An empty thumbnail result ends the
    // action without any message from this method.
    const QString thumbnail = findThumbnailPath(video);
    if (thumbnail.isEmpty())
        return;
    launchExternalTool(QStringLiteral("gimp"), QStringList{QDir::toNativeSeparators(thumbnail)});
    qDebug() << "Opened GIMP with thumbnail only:" << thumbnail;
}

void VideoConverter::actionOpen_in_Kdenlive()
{
    // The converted file is preferred when one exists; otherwise the input file is opened.
    const QString video = outputFilePath.isEmpty() ? inputFilePath : outputFilePath;
    if (!video.isEmpty()) {
        launchExternalTool(QStringLiteral("kdenlive"), QStringList{QDir::toNativeSeparators(video)});
        qDebug() << "Launched Kdenlive with file:" << video;
        return;
    }
    // With neither path set, the editor still starts, with no arguments, after the notice.
    QMessageBox::information(this, tr("No file"), tr("No video open. Video editor will start normally."),
                             QMessageBox::Ok);
    launchExternalTool(QStringLiteral("kdenlive"), QStringList());
}

void VideoConverter::openPicture_viewer()
{
    const QString video = currentVideoPath();
    if (video.isEmpty()) {
        QMessageBox::information(this, tr("No file"), tr("No video or thumbnail available."), QMessageBox::Ok);
        return;
    }
    const QString thumbnail = findThumbnailPath(video);
    if (thumbnail.isEmpty())
        return;
    launchExternalTool(QStringLiteral("irfanview"), QStringList{QDir::toNativeSeparators(thumbnail)});
    qDebug() << "Opened picture viewer with thumbnail only:" << thumbnail;
}

void VideoConverter::actionOpen_Flameshot()
{
    // The notice appears only when no video is open, and the tool starts either way. No file is
    // ever passed to it.
    if (inputFilePath.isEmpty() && outputFilePath.isEmpty())
        QMessageBox::information(this, tr("Info"), tr("No video open. A Screenshot taker program will start normally."),
                                 QMessageBox::Ok);
    launchExternalTool(QStringLiteral("flameshot"), QStringList());
    qDebug() << "Launched Flameshot";
}

void VideoConverter::actionCapture_with_recordmydesktop()
{
    startVideoCapture();
}

void VideoConverter::actionCapture_with_simplescreenrecorder()
{
    startVideoCapture();
}
