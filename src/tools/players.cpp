// Video players and the default player.
#include "videoconverter.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QUrl>

#include <functional>

#include "platform.h"
#include "tooltable.h"

namespace {

// "defaultPlayer" holds "default", a tool key, or the path of an executable
// that existed when it was chosen; only the last carries a folder.
bool isExecutablePath(const QString &player)
{
    // On Windows, fromNativeSeparators turns backslashes into '/', so "C:\Tools\p.exe" counts as a
    // path. "default" and a bare tool key have no '/' and do not count.
    return QDir::fromNativeSeparators(player).contains(QLatin1Char('/'));
}

QString storedDefaultPlayer()
{
    QSettings store(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
    // When nothing has been stored, the fallback is a tool key, which reaches the launcher rather
    // than being run directly.
    return store.value(QStringLiteral("defaultPlayer"), QStringLiteral("vlc")).toString();
}

// Opens a video with the stored default player and returns that player: the
// desktop's handler, an executable of its own, or a tool for the launcher.
QString openWithDefaultPlayer(const QString &video,
                              const std::function<void(const QString &, const QStringList &)> &launchTool)
{
    // The branch follows the stored value's form. "default" goes to the desktop's URL handler as a
    // file URL. A value with a folder runs directly with the native-separator path. Anything else
    // is treated as a tool key.
    const QString player = storedDefaultPlayer();
    const QStringList args{QDir::toNativeSeparators(video)};
    if (player == QLatin1String("default"))
        QDesktopServices::openUrl(QUrl::fromLocalFile(video));
    else if (isExecutablePath(player))
        QProcess::startDetached(player, args);
    else
        launchTool(player, args);
    return player;
}

} // namespace

void VideoConverter::openInputVideo()
{
    if (inputFilePath.isEmpty()) {
        QMessageBox::information(this, tr("No file"), tr("No input video selected yet."), QMessageBox::Ok);
        return;
    }
    // Both open actions share this helper and pass the launcher in through a lambda, so the helper
    // needs no access to the window.
    const QString player = openWithDefaultPlayer(
        inputFilePath, [this](const QString &tool, const QStringList &args) { launchExternalTool(tool, args); });
    qDebug() << "Opened input video with player:" << player << "file:" << inputFilePath;
}

void VideoConverter::playConvertedVideo()
{
    if (outputFilePath.isEmpty()) {
        QMessageBox::information(this, tr("No file"), tr("No converted video yet. Convert first."), QMessageBox::Ok);
        return;
    }
    const QString player = openWithDefaultPlayer(
        outputFilePath, [this](const QString &tool, const QStringList &args) { launchExternalTool(tool, args); });
    qDebug() << "Opened output video with player:" << player << "file:" << outputFilePath;
}

void VideoConverter::playSelectedVideo()
{
    const QString startFolder = lastPlayDirectory.isEmpty() ? QDir::homePath() : lastPlayDirectory;
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Select Video to Play"), startFolder,
                                     tr("Video Files (*.mp4 *.mkv *.avi *.mov *.webm *.ogv *.wmv);;All Files (*)"));
    if (file.isEmpty())
        return;
    // The folder is remembered before the player test, so the next dialog opens there even when
    // this attempt stops for want of a player.
    lastPlayDirectory = QFileInfo(file).absolutePath();

    // This uses the window's videoPlayer member as a tool key, not the stored defaultPlayer
    // setting.
    if (videoPlayer.isEmpty()) {
        QMessageBox::warning(this, tr("No Player Selected"),
                             tr("You have not set a default video player yet.\nGo to Custom → Select Video Player "
                                "and choose one first."),
                             QMessageBox::Ok);
        return;
    }
    launchExternalTool(videoPlayer, QStringList{QDir::toNativeSeparators(file)});
    qDebug() << "Playing video with player:" << videoPlayer << "file:" << file;
}

void VideoConverter::playInMPV()
{
    const QString video = currentVideoPath();
    // The empty-path notice keeps the player from being started without a file.
    if (video.isEmpty()) {
        QMessageBox::information(this, tr("No file"), tr("No video to play."), QMessageBox::Ok);
        return;
    }
    launchExternalTool(QStringLiteral("mpv"), QStringList{QDir::toNativeSeparators(video)});
    qDebug() << "Launched MPV with file:" << video;
}

void VideoConverter::playInCelluloid()
{
    // No test for a missing video: the player then gets one empty argument.
    const QString video = currentVideoPath();
    launchExternalTool(QStringLiteral("celluloid"), QStringList{QDir::toNativeSeparators(video)});
}

void VideoConverter::playInVLC()
{
    const QString video = currentVideoPath();
    if (video.isEmpty()) {
        QMessageBox::information(this, tr("No file"), tr("No video to play."), QMessageBox::Ok);
        return;
    }
    launchExternalTool(QStringLiteral("vlc"), QStringList{QDir::toNativeSeparators(video)});
}

void VideoConverter::playInSMPlayer()
{
    const QString video = currentVideoPath();
    if (video.isEmpty()) {
        QMessageBox::information(this, tr("No file"), tr("No video to play."), QMessageBox::Ok);
        return;
    }
    launchExternalTool(QStringLiteral("smplayer"), QStringList{QDir::toNativeSeparators(video)});
    qDebug() << "Launched SMPlayer with file:" << video;
}

// The select actions only hand a key to setDefaultVideoPlayer, which resolves and stores it.
void VideoConverter::selectCelluloid()
{
    setDefaultVideoPlayer(QStringLiteral("celluloid"));
}

void VideoConverter::selectVLC()
{
    setDefaultVideoPlayer(QStringLiteral("vlc"));
}

void VideoConverter::selectMPV()
{
    setDefaultVideoPlayer(QStringLiteral("mpv"));
}

void VideoConverter::selectSMPlayer()
{
    setDefaultVideoPlayer(QStringLiteral("smplayer"));
}

// Maps a choice to a stored value. The four fixed keys get the tool table's fixed path, and
// "custom" asks for an executable. Any other text, such as a command from desktop discovery, is
// kept as given.
void VideoConverter::setDefaultVideoPlayer(QString player)
{
    QString value = player;
    if (player == QLatin1String("vlc") || player == QLatin1String("mpv") || player == QLatin1String("smplayer")) {
        value = tooltable::fixedPlayerPath(player);
    } else if (player == QLatin1String("celluloid")) {
        QMessageBox::information(this, tr("Info"), tr("Celluloid is Linux-only. Using VLC instead."), QMessageBox::Ok);
        value = tooltable::fixedPlayerPath(player);
    } else if (player == QLatin1String("custom")) {
        const QString filter = platform::isWindows() ? tr("Executables (*.exe)") : tr("Executables (*)");
        const QString chosen = QFileDialog::getOpenFileName(this, tr("Select Custom Player"), QDir::homePath(), filter);
        if (!chosen.isEmpty())
            value = chosen;
    }

    // Only a value naming an existing file survives. A canceled custom pick (still "custom"), a
    // fixed path that is not installed, or a bare command not found as a file all become
    // "default". The stored value is therefore either "default" or an existing path.
    if (!QFile::exists(value))
        value = QStringLiteral("default");

    QSettings store(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
    store.setValue(QStringLiteral("defaultPlayer"), value);

    // The confirmation shows only the file name of the stored path.
    if (value == QLatin1String("default"))
        QMessageBox::information(this, tr("Player Set"), tr("Using system default player."), QMessageBox::Ok);
    else
        QMessageBox::information(this, tr("Player Set"),
                                 tr("Default player set to: %1").arg(QFileInfo(value).fileName()), QMessageBox::Ok);
}
