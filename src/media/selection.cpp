// Choosing the input, the output file, the output format and folders.
#include "videoconverter.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

#include "outputnames.h"

void VideoConverter::selectInputFile()
{
    // An empty path means the dialog was cancelled, which keeps the previous inputFilePath.
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Select Video File"), QDir::homePath(),
        QStringLiteral("Video Files (*.mp4 *.avi *.mkv *.mov *.webm *.ogv *.wmv *.MTS);;All Files (*)"));
    if (path.isEmpty())
        return;
    inputFilePath = path;
    QMessageBox::information(this, tr("Selected File"), tr("Input file selected:\n") + inputFilePath);
}

void VideoConverter::selectOutputFile()
{
    // The proposed name is built from the input path, so an output cannot be chosen before an
    // input.
    if (inputFilePath.isEmpty()) {
        QMessageBox::warning(this, tr("Error"), tr("Please select an input file first!"));
        return;
    }
    // The proposal combines the input path and the current outputFormat; the file type picked in
    // the dialog's filter does not change outputFormat.
    const QString proposal = outputnames::proposedOutputPath(inputFilePath, outputFormat);
    const QString path = QFileDialog::getSaveFileName(this, tr("Select Output File"), proposal,
                                                      QStringLiteral("MP4 Files (*.mp4);;AVI Files (*.avi);;MKV Files "
                                                                     "(*.mkv);;WebM Files (*.webm);;Ogv Files "
                                                                     "(*.ogv);;WMV Files (*.wmv)"));
    if (path.isEmpty())
        return;
    // The dialog's path goes through withFormatSuffix with outputFormat before it is stored, and
    // the message shows that stored result rather than the raw choice.
    outputFilePath = outputnames::withFormatSuffix(path, outputFormat);
    QMessageBox::information(this, tr("Selected File"), tr("Output file set to:\n") + outputFilePath);
}

// Each format setter only records a lower-case suffix; it takes effect at the next
// selectOutputFile, and an already stored outputFilePath is left as it is.
void VideoConverter::setOutputFormatMP4()
{
    outputFormat = QStringLiteral("mp4");
}

void VideoConverter::setOutputFormatMKV()
{
    outputFormat = QStringLiteral("mkv");
}

void VideoConverter::setOutputFormatWebM()
{
    outputFormat = QStringLiteral("webm");
}

void VideoConverter::setOutputFormatOGV()
{
    outputFormat = QStringLiteral("ogv");
}

void VideoConverter::setOutputFormatMOV()
{
    outputFormat = QStringLiteral("mov");
}

void VideoConverter::setOutputFormatAVI()
{
    outputFormat = QStringLiteral("avi");
}

void VideoConverter::setOutputFormatWMV()
{
    outputFormat = QStringLiteral("wmv");
}

void VideoConverter::setDefaultVideoDir()
{
    // Cancelling returns an empty string and keeps the previous outputDirectory.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Video Directory"), QDir::homePath(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    outputDirectory = folder;
    QMessageBox::information(this, tr("Selected Directory"), tr("You selected: ") + outputDirectory);
}

void VideoConverter::openOutputDirectory()
{
    if (outputDirectory.isEmpty()) {
        QMessageBox::warning(this, tr("Error"), tr("No output directory selected."));
        return;
    }
    // The folder is handed to the desktop's file manager as a file URL; a failed open is not
    // reported.
    QDesktopServices::openUrl(QUrl::fromLocalFile(outputDirectory));
}

QString VideoConverter::sanitizeFileName(const QString &fileName)
{
    return outputnames::sanitizedFileName(fileName);
}

QString VideoConverter::currentVideoPath() const
{
    // Prefers the output path once one is chosen, falling back to the input; empty when neither is
    // set.
    return outputFilePath.isEmpty() ? inputFilePath : outputFilePath;
}

QString VideoConverter::ensureOutputDirectoryPath(const QString &videoPath)
{
    // The platform's Movies location is used when it reports one, the home folder otherwise; the
    // per-video folder name from outputnames goes below it.
    QString base = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    const QString folder = base + QDir::separator() + outputnames::perVideoFolderName(videoPath);
    // mkpath also succeeds when the folder already exists, so repeated calls return the same path;
    // on failure the caller gets an empty string after the warning.
    if (QDir().mkpath(folder))
        return folder;
    QMessageBox::warning(this, tr("Directory Error"), tr("Could not create output directory:\n%1").arg(folder));
    return QString();
}
