// Subtitle files beside the video and the subtitle editor.
#include "videoconverter.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "subtitleeditpaths.h"
#include "subtitlefiles.h"

// Starts Subtitle Edit detached with the arguments; false when it is not
// installed or did not start.
static bool startSubtitleEdit(const QStringList &arguments)
{
    const QString editor = platform::findSubtitleEdit();
    // startDetached lets the editor outlive this application, and its exit is never observed.
    return !editor.isEmpty() && QProcess::startDetached(editor, arguments);
}

static void openSubtitleEditDownloadPage()
{
    QDesktopServices::openUrl(QUrl(platform::subtitleEditDownloadPage()));
}

void VideoConverter::handleImportSubtitles()
{
    // The filter omits .txt, but any file can be picked through All Files, so the suffix check
    // below decides, and it accepts .txt.
    const QString subtitlePath = QFileDialog::getOpenFileName(
        this, tr("Import Subtitles File"), QString(),
        tr("Subtitle Files (*.srt *.sub *.ass *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt );;All Files "
           "(*)"));
    if (subtitlePath.isEmpty())
        return;

    if (!media::isImportableSubtitle(subtitlePath)) {
        QMessageBox::warning(this, tr("Invalid File"),
                             tr("Only .srt, .sub, .ass, .ssa, .psb, .pjs, .pan, .mpl, .scr, .vkt, .lrc, .dks,and .aqt "
                                "subtitle files are supported, and some .txt files "));
        return;
    }
    // The suffix is checked before the video, so an unsupported file is rejected even when no
    // input is selected.
    if (inputFilePath.isEmpty()) {
        QMessageBox::warning(this, tr("No Video Selected"), tr("Please select an input video first."));
        return;
    }

    // The copy goes next to the input video under the subtitle's own name, e.g. input /v/film.mkv
    // and subtitle /d/film.srt give /v/film.srt.
    const QString destination = media::subtitleImportDestination(inputFilePath, subtitlePath);
    // An existing file is never replaced; QFile::copy refuses to overwrite as well, so this check
    // turns that case into a clear message.
    if (QFile::exists(destination)) {
        QMessageBox::warning(this, tr("File Exists"),
                             tr("A subtitle file with the same name already exists in the video directory:\n%1\n\n"
                                "Please rename or remove it before importing.")
                                 .arg(destination));
        return;
    }

    if (QFile::copy(subtitlePath, destination)) {
        // Only a successful copy records importedSubtitlePath; a failed one keeps the previous
        // value.
        importedSubtitlePath = destination;
        QMessageBox::information(this, tr("Subtitles Imported"),
                                 tr("Subtitles file successfully imported:\n%1").arg(destination));
    } else {
        QMessageBox::critical(this, tr("Copy Failed"),
                              tr("Could not copy the subtitle file.\nPlease check file permissions or disk space."));
    }
}

void VideoConverter::embedSubtitlesFile()
{
    QMessageBox::information(this, tr("Info"),
                             tr("Subtitle embedding is not supported in this Windows version yet.\nUse Subtitle Edit "
                                "manually."));
    launchExternalTool(QStringLiteral("subtitleedit"), QStringList());
}

void VideoConverter::actionOpen_in_Gnome_subtitles()
{
    // The output path is preferred over the input, as in currentVideoPath; with neither set, there
    // is no video to edit subtitles for.
    const QString videoPath = !outputFilePath.isEmpty() ? outputFilePath : inputFilePath;
    if (videoPath.isEmpty()) {
        QMessageBox::information(this, tr("No file"), tr("No video file open to edit subtitles for."));
        return;
    }

    const QString subtitlePath = QFileDialog::getOpenFileName(
        this, tr("Select Subtitles File to Edit"), QDir::homePath(),
        tr("Subtitle Files (*.srt *.ass *.sub *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt *.txt)"));
    if (subtitlePath.isEmpty())
        return;

    const QFileInfo subtitle(subtitlePath);
    // The chosen path is checked to be an existing regular file before it is handed to the desktop
    // handler.
    if (!subtitle.exists() || !subtitle.isFile()) {
        QMessageBox::warning(this, tr("Open Subtitles"),
                             tr("The subtitle file “%1” does not exist or is not a regular file.").arg(subtitlePath));
        return;
    }

    // The system's default handler for the subtitle's type gets the first try; Subtitle Edit is
    // started only when that handler fails.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(subtitle.absoluteFilePath()))) {
        qDebug() << "Opened subtitles file with desktop handler:" << subtitlePath;
        return;
    }

    const QString nativeVideoPath = QDir::toNativeSeparators(videoPath);
    // Subtitle Edit receives the video path in native separators, not the subtitle picked above.
    if (startSubtitleEdit(QStringList{nativeVideoPath})) {
        qDebug() << "Subtitle Edit launched with file:" << nativeVideoPath;
        return;
    }
    // Reaching here means neither the desktop handler nor Subtitle Edit started, so the user is
    // sent to the download page.
    QMessageBox::information(this, tr("Not found"), tr("Subtitle Edit not found.\nOpening download page."));
    openSubtitleEditDownloadPage();
}

void VideoConverter::actionGenerate_Subtitles_with_Whisper()
{
    QMessageBox notice;
    notice.setWindowTitle(tr("In Windows this is implemented in Subtitle Edit"));
    notice.setTextFormat(Qt::RichText);
    notice.setIcon(QMessageBox::NoIcon);
    notice.setStandardButtons(QMessageBox::Ok);
    // exec blocks until the notice is dismissed; only then is Subtitle Edit started, without
    // arguments, with the same download-page fallback as the editor action above.
    notice.exec();

    if (startSubtitleEdit(QStringList()))
        return;
    QMessageBox::information(this, tr("Not found"), tr("Subtitle Edit not found.\nOpening download page."));
    openSubtitleEditDownloadPage();
}
