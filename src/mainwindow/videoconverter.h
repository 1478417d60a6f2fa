// The main window: every user action of the program runs through this class.
// Its members are defined in files by concern under src/mainwindow, src/media
// and src/tools.
#pragma once

#include <QMainWindow>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "screenpreset.h"

// Forward declarations are enough because the class uses these types only through pointers and
// references, so including this header does not pull in their headers.
class QCloseEvent;
class QMenu;
class QSettings;
class QSystemTrayIcon;
class QTimer;
class QTranslator;
class BatchConverterDialog;
class helpDialog;
class Ui_VideoConverter;

// Every slot is private, so outside code reaches them only through signal connections or the
// friend test class declared at the end.
class VideoConverter : public QMainWindow
{
    Q_OBJECT

public:
    explicit VideoConverter(QWidget *parent = nullptr);
    // Declared with override, so the base destructor is virtual and deleting the window through a
    // QMainWindow pointer reaches this one.
    ~VideoConverter() override;

signals:
    void languageChanged(QString language);

private slots:
    void convertSelected();
    void selectInputFile();
    void selectOutputFile();
    void openInputVideo();
    void playConvertedVideo();
    void playSelectedVideo();
    void updateProgress();
    void logOutput();
    // Its parameters match the QProcess::finished signal that carries exit code and exit status,
    // so it can be connected to that signal directly.
    void conversionFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void stopConversion();
    void stopExtractionAfterTimeout();
    void setStandardQuality();
    void setMediumQuality();
    void setHighQuality();
    void setOriginalQuality();
    void setBitrate5000k();
    void setBitrate3000k();
    void setBitrate8000k();
    void updateBitrateFromMenu();
    void updateQualityFromMenu();
    void setOutputFormatMP4();
    void setOutputFormatMKV();
    void setOutputFormatWebM();
    void setOutputFormatOGV();
    void setOutputFormatMOV();
    void setOutputFormatAVI();
    void setOutputFormatWMV();
    void extractThumbnails();
    void chooseBestThumbnail();
    void deleteUnusedThumbnails();
    void setThumbnailStartTime(int value);
    void playInMPV();
    void playInCelluloid();
    void playInVLC();
    void playInSMPlayer();
    void selectCelluloid();
    void selectVLC();
    void selectMPV();
    void selectSMPlayer();
    void selectCustomPlayer();
    void setDefaultVideoPlayer(QString player);
    // The argument list defaults to empty, so a tool can be launched by its name alone.
    void launchExternalTool(const QString &toolName, const QStringList &args = QStringList());
    void setupExternalTools();
    void openBatchDialog();
    void startVideoCapture();
    void handleImportSubtitles();
    void embedSubtitlesFile();
    void extractEmbeddedSubtitles();
    void actionOpen_in_Gnome_subtitles();
    void openGimp();
    void actionOpen_in_Kdenlive();
    void openPicture_viewer();
    void onRemoveSubtitles();
    void actionOpen_Flameshot();
    void actionCapture_with_recordmydesktop();
    void actionCapture_with_simplescreenrecorder();
    void switchToFinnish();
    void switchToEnglish();
    void switchToSwedish();
    void switchLanguage(QString langCode);
    void openOutputDirectory();
    void setDefaults();
    void setDefaultVideoDir();
    void toggle4KScreen(bool checked);
    void exitApp();
    void actionAbout();
    void actionCredits();
    void actionHelp_pdf();
    void actionHelp_from_web();
    void actionGenerate_Subtitles_with_Whisper();
    void on_actionHelp_text_triggered();

protected:
    // Qt calls this when the window is asked to close; accepting or ignoring the event decides
    // whether it actually closes.
    void closeEvent(QCloseEvent *event) override;

private:
    void loadSettings();
    void saveSettings();
    void retranslateAll();
    QString sanitizeFileName(const QString &fileName);
    // Const, unlike the path helpers around it, so it cannot change the window's members and only
    // reads them.
    QString currentVideoPath() const;
    QString ensureOutputDirectoryPath(const QString &videoPath);
    QString findThumbnailPath(const QString &videoPath);
    // Both the bitrate-to-slider and slider-to-bitrate mappings take the 4K flag as well as the
    // value, so callers must pass the current mode to each.
    int mapBitrateToSlider(int kbps, bool is4K);
    int mapSliderToBitrate(int position, bool is4K);
    QStringList candidateToolPaths(const QString &toolName) const;
    ScreenPreset configureScreenPresets(int screenIndex);

    Ui_VideoConverter *ui;
    QString languageOverride;
    QString currentLanguage;
    // Settings, translator, tray, menu and dialogs are held as raw pointers; nothing in this
    // header creates or frees them.
    QSettings *settings;
    QTranslator *translator;
    QSystemTrayIcon *trayIcon;
    QMenu *trayMenu;
    helpDialog *helpTextDialog;
    BatchConverterDialog *batchDialog;
    QProcess *conversionProcess;
    bool conversionRunning;
    QString inputFilePath;
    QString outputFilePath;
    QString outputDirectory;
    QString lastPlayDirectory;
    QString outputFormat;
    qint64 totalDurationUs;
    int defaultCrf;
    int defaultBitrateKbps;
    QString importedSubtitlePath;
    QTimer *thumbnailTimer;
    int thumbnailStartSeconds;
    QString videoPlayer;

    // Friendship gives the test access class the same reach as a member, including the private
    // slots and fields.
    friend class VideoConverterTestAccess;
};
