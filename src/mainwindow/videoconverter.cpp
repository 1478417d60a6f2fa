// Construction and destruction of the main window, and the connections that
// join the form's actions, buttons and sliders to the window's slots.
#include "videoconverter.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTranslator>

#include "batchconverterdialog.h"
#include "helpdialog.h"
#include "mainwindow_p.h"
#include "ui_videoconverter.h"

// The order of steps matters. The settings store comes first, because first-run setup and
// loadSettings read it. The form comes before every ui access. The slider values are set before
// their listeners are connected, the tray is built next, and the form is translated last.
VideoConverter::VideoConverter(QWidget *parent)
    : QMainWindow(parent), ui(new Ui_VideoConverter), currentLanguage(QStringLiteral("en")), settings(nullptr),
      translator(nullptr), trayIcon(nullptr), trayMenu(nullptr), helpTextDialog(nullptr), batchDialog(nullptr),
      conversionProcess(nullptr), conversionRunning(false), totalDurationUs(0), defaultCrf(23),
      defaultBitrateKbps(5000), thumbnailTimer(new QTimer(this)), thumbnailStartSeconds(0)
{
    // loadSettings creates a store only when this pointer is null, so it reuses this one.
    settings = new QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"), this);
    qDebug() << "Constructor start - parent = " << parent;

    // setupUi creates every ui widget and action, and each connect below depends on them.
    ui->setupUi(this);

    connect(ui->actionSetupExternalTools, &QAction::triggered, this, &VideoConverter::setupExternalTools);
    // resetExternalTools is a free function taking a parent and the store, so a lambda adapts it
    // to the action's signal.
    auto onResetExternalTools = [this]() { resetExternalTools(this, settings); };
    connect(ui->actionResetExternalTools, &QAction::triggered, this, onResetExternalTools);

    // The setup dialog runs only when the marker key is absent. The marker is written once
    // setupExternalTools returns, whatever happened inside it.
    if (!settings->contains(QStringLiteral("external_tools_setup_done"))) {
        setupExternalTools();
        settings->setValue(QStringLiteral("external_tools_setup_done"), true);
    }
    qDebug() << "setupUi done";

    loadSettings();

    // This is the first batch dialog, and it stays hidden until the Batch menu is used. Each
    // language switch replaces it.
    batchDialog = new BatchConverterDialog(this);
    batchDialog->hide();

    // A system locale of "fi_FI", for example, gives "fi". That translation is tried first and
    // English second; if neither loads, the translator object remains but is not installed.
    const QString systemLanguage = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    translator = new QTranslator(this);
    if (translator->load(QStringLiteral(":/translations/video_converter_%1.qm").arg(systemLanguage)))
        QCoreApplication::installTranslator(translator);
    else if (translator->load(QStringLiteral(":/translations/video_converter_en.qm")))
        QCoreApplication::installTranslator(translator);

    // The menu actions and buttons connect straight to their slots. Where an action has two
    // connections, both slots run on each trigger, in the order they were connected.
    connect(ui->actionSelect_input_video, &QAction::triggered, this, &VideoConverter::selectInputFile);
    connect(ui->select_Input_pushButton, &QPushButton::clicked, this, &VideoConverter::selectInputFile);
    connect(ui->select_output_pushButton, &QPushButton::clicked, this, &VideoConverter::selectOutputFile);
    connect(ui->actionOpen_input_video, &QAction::triggered, this, &VideoConverter::openInputVideo);
    connect(ui->actionView_converted_video, &QAction::triggered, this, &VideoConverter::playConvertedVideo);
    connect(ui->actionView_selected_video, &QAction::triggered, this, &VideoConverter::playSelectedVideo);
    connect(ui->actionCelluloid, &QAction::triggered, this, &VideoConverter::selectCelluloid);
    connect(ui->actionVLC_media_player, &QAction::triggered, this, &VideoConverter::selectVLC);
    connect(ui->actionMpv_video_player, &QAction::triggered, this, &VideoConverter::selectMPV);
    connect(ui->actionSMPlayer, &QAction::triggered, this, &VideoConverter::selectSMPlayer);
    connect(ui->actionCustom_3, &QAction::triggered, this, &VideoConverter::selectCustomPlayer);
    connect(ui->actionwebm_3, &QAction::triggered, this, &VideoConverter::setOutputFormatWebM);
    connect(ui->actionmkv_3, &QAction::triggered, this, &VideoConverter::setOutputFormatMKV);
    connect(ui->actionmp4_3, &QAction::triggered, this, &VideoConverter::setOutputFormatMP4);
    connect(ui->actionogv_2, &QAction::triggered, this, &VideoConverter::setOutputFormatOGV);
    connect(ui->actionmov_2, &QAction::triggered, this, &VideoConverter::setOutputFormatMOV);
    connect(ui->actionavi_2, &QAction::triggered, this, &VideoConverter::setOutputFormatAVI);
    connect(ui->actionwmv_2, &QAction::triggered, this, &VideoConverter::setOutputFormatWMV);
    connect(ui->actionStandard_CRF_36, &QAction::triggered, this, &VideoConverter::setStandardQuality);
    connect(ui->actionMedium_CRF_29, &QAction::triggered, this, &VideoConverter::setMediumQuality);
    connect(ui->actionHigh_CRF_24, &QAction::triggered, this, &VideoConverter::setHighQuality);
    connect(ui->actionOriginal_CRF_0, &QAction::triggered, this, &VideoConverter::setOriginalQuality);
    // These three bitrate actions are connected again below to updateBitrateFromMenu, so each
    // trigger runs this slot first and that one second.
    connect(ui->action5000k_5Mbps, &QAction::triggered, this, &VideoConverter::setBitrate5000k);
    connect(ui->action3000k_3Mbps, &QAction::triggered, this, &VideoConverter::setBitrate3000k);
    connect(ui->action8000_8Mbps, &QAction::triggered, this, &VideoConverter::setBitrate8000k);
    connect(ui->actionExtractThumbnails_, &QAction::triggered, this, &VideoConverter::extractThumbnails);
    connect(ui->actionOpenGIMP, &QAction::triggered, this, &VideoConverter::openGimp);
    connect(ui->actionOpen_Picture_viewer, &QAction::triggered, this, &VideoConverter::openPicture_viewer);
    connect(ui->actionChoose_best, &QAction::triggered, this, &VideoConverter::chooseBestThumbnail);
    connect(ui->actionDelete_not_used, &QAction::triggered, this, &VideoConverter::deleteUnusedThumbnails);
    connect(ui->actionOpen_output_directory, &QAction::triggered, this, &VideoConverter::openOutputDirectory);
    connect(ui->actionImport_Subtitles_file, &QAction::triggered, this, &VideoConverter::handleImportSubtitles);
    connect(ui->actionEmbed_Subtitles_file, &QAction::triggered, this, &VideoConverter::embedSubtitlesFile);
    connect(ui->actionExtract_Embedded_Subtitles, &QAction::triggered, this, &VideoConverter::extractEmbeddedSubtitles);
    connect(ui->actionRemove_Subtitles, &QAction::triggered, this, &VideoConverter::onRemoveSubtitles);
    // Exit goes through close, so closeEvent's prompts about running work still apply.
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionSelect_custom_directory, &QAction::triggered, this, &VideoConverter::setDefaultVideoDir);
    connect(ui->actionSave_Settings, &QAction::triggered, this, &VideoConverter::saveSettings);
    connect(ui->actionLoad_from_default_conf_file, &QAction::triggered, this, &VideoConverter::loadSettings);
    connect(ui->actionactionSelectInput, &QAction::triggered, this, &VideoConverter::selectInputFile);
    connect(ui->actionactionSelectOutput_2, &QAction::triggered, this, &VideoConverter::selectOutputFile);
    connect(ui->actionConvert_selected, &QAction::triggered, this, &VideoConverter::extractThumbnails);
    connect(ui->actionAbout, &QAction::triggered, this, &VideoConverter::actionAbout);
    connect(ui->actionCredits, &QAction::triggered, this, &VideoConverter::actionCredits);
    connect(ui->actionHelp_pdf, &QAction::triggered, this, &VideoConverter::actionHelp_pdf);
    connect(ui->actionHelp_from_web, &QAction::triggered, this, &VideoConverter::actionHelp_from_web);
    connect(ui->stopButton, &QPushButton::clicked, this, &VideoConverter::stopConversion);
    connect(ui->actionGenerate_Subtitles_with_Whisper, &QAction::triggered, this,
            &VideoConverter::actionGenerate_Subtitles_with_Whisper);
    connect(ui->actionStart_video_capture, &QAction::triggered, this, &VideoConverter::startVideoCapture);
    connect(ui->actionOpen_in_Kdenlive_2, &QAction::triggered, this, &VideoConverter::actionOpen_in_Kdenlive);
    connect(ui->actionOpen_in_Gnome_subtitles, &QAction::triggered, this,
            &VideoConverter::actionOpen_in_Gnome_subtitles);
    connect(ui->actionOpen_Flameshot, &QAction::triggered, this, &VideoConverter::actionOpen_Flameshot);
    connect(ui->actionCapture_with_recordmydesktop, &QAction::triggered, this,
            &VideoConverter::actionCapture_with_recordmydesktop);
    connect(ui->actionCapture_with_simplescreenrecorder, &QAction::triggered, this,
            &VideoConverter::actionCapture_with_simplescreenrecorder);
    connect(ui->actionEnglish_2, &QAction::triggered, this, &VideoConverter::switchToEnglish);
    connect(ui->actionFinnish_2, &QAction::triggered, this, &VideoConverter::switchToFinnish);
    connect(ui->actionSwedish, &QAction::triggered, this, &VideoConverter::switchToSwedish);

    // The sliders get their running ranges before anything listens to them, so
    // the number displays keep the form's values and the status bar stays empty.
    ui->crfSlider->setRange(0, 51);
    // CRF runs from 0 to 51, and the start value is the default CRF of 23.
    ui->crfSlider->setValue(defaultCrf);
    ui->bitrateSlider->setRange(0, 100);
    // The position is computed on the non-4K scale, which matches the 4K box's state as the form
    // leaves it.
    ui->bitrateSlider->setValue(mapBitrateToSlider(defaultBitrateKbps, false));

    // A zero-delay single shot runs switchToEnglish once the event loop starts, after
    // construction. The interface therefore ends up in English whatever system translation was
    // loaded above, and the batch dialog is rebuilt at that point.
    QTimer::singleShot(0, this, &VideoConverter::switchToEnglish);

    // Each listener updates its number display and leaves a status message that stays until
    // another one replaces it, because the timeout is 0.
    auto onCrfSliderChanged = [this](int value) {
        ui->crflcdNumber->display(value);
        ui->statusbar->showMessage(QStringLiteral("CRF: %1").arg(value), 0);
    };
    auto onBitrateSliderChanged = [this](int value) {
        // The display shows the mapped rate in kbit/s rather than the slider position, and the
        // scale follows the 4K box at the moment the slider moves.
        const int kbps = mapSliderToBitrate(value, ui->K4ScreencheckBox->isChecked());
        ui->bitratelcdNumber->display(kbps);
        ui->statusbar->showMessage(QStringLiteral("Bitrate: %1k").arg(kbps), 0);
    };
    auto onThumbnailSliderChanged = [this](int value) {
        ui->thumblcdNumber->display(value);
        ui->statusbar->showMessage(QStringLiteral("Thumbnail Start: %1s").arg(value), 0);
    };
    connect(ui->crfSlider, &QSlider::valueChanged, this, onCrfSliderChanged);
    connect(ui->bitrateSlider, &QSlider::valueChanged, this, onBitrateSliderChanged);
    connect(ui->thumbnailSlider, &QSlider::valueChanged, this, onThumbnailSliderChanged);
    connect(ui->ConvertSelectedButton, &QPushButton::clicked, this, &VideoConverter::convertSelected);
    connect(ui->actionBatch_processing, &QAction::triggered, this, &VideoConverter::openBatchDialog);
    // The state arrives as an int; every state but unchecked (0) reads as true.
    connect(ui->K4ScreencheckBox, &QCheckBox::stateChanged, this, &VideoConverter::toggle4KScreen);
    // These four actions are distinct from the CRF actions connected above, and all four share one
    // slot.
    connect(ui->actionStandard_CRF_34, &QAction::triggered, this, &VideoConverter::updateQualityFromMenu);
    connect(ui->actionMedium_CRF_28, &QAction::triggered, this, &VideoConverter::updateQualityFromMenu);
    connect(ui->actionHigh_CRF_23, &QAction::triggered, this, &VideoConverter::updateQualityFromMenu);
    connect(ui->actionOriginal, &QAction::triggered, this, &VideoConverter::updateQualityFromMenu);
    connect(ui->action5000k_5Mbps, &QAction::triggered, this, &VideoConverter::updateBitrateFromMenu);
    connect(ui->action3000k_3Mbps, &QAction::triggered, this, &VideoConverter::updateBitrateFromMenu);
    connect(ui->action8000_8Mbps, &QAction::triggered, this, &VideoConverter::updateBitrateFromMenu);

    // The tray icon is created even on desktops without a tray. closeEvent only checks that it is
    // visible before showing a notice.
    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setIcon(QIcon(QStringLiteral(":/icon.png")));
    trayIcon->setToolTip(QStringLiteral("Quillora"));
    trayIcon->setVisible(true);
    trayMenu = new QMenu(this);
    // These entry texts are translated once here with the translator installed above;
    // retranslateAll does not change them later.
    QAction *showEntry = new QAction(tr("Show Quillora"), this);
    QAction *exitEntry = new QAction(tr("Exit"), this);
    trayMenu->addAction(showEntry);
    trayMenu->addSeparator();
    trayMenu->addAction(exitEntry);
    auto onTrayShow = [this]() {
        showNormal();
        raise();
        activateWindow();
    };
    // Only a plain click restores the window; the context menu handles the entries, and other
    // activation reasons are ignored.
    auto onTrayIconActivated = [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason != QSystemTrayIcon::Trigger)
            return;
        showNormal();
        raise();
        activateWindow();
    };
    connect(showEntry, &QAction::triggered, this, onTrayShow);
    // The tray's Exit entry is connected to the application's quit, not to this window's close.
    connect(exitEntry, &QAction::triggered, qApp, &QCoreApplication::quit);
    connect(trayIcon, &QSystemTrayIcon::activated, this, onTrayIconActivated);
    trayIcon->setContextMenu(trayMenu);
    trayIcon->setVisible(true);

    // At this point both dialogs are hidden, so only the form is retranslated.
    retranslateAll();
    qDebug() << "Constructor end - all checks passed";
}

// The encoder process is handled first, while its signals can still reach this window's slots.
VideoConverter::~VideoConverter()
{
    if (conversionProcess) {
        // The window is going away: an encoder ended here is no result to report.
        conversionProcess->disconnect(this);
        // A running encoder is asked to stop, given up to 5 seconds, then killed; an encoder that
        // has already finished is just deleted.
        if (conversionProcess->state() == QProcess::Running) {
            conversionProcess->terminate();
            if (!conversionProcess->waitForFinished(5000))
                conversionProcess->kill();
        }
        delete conversionProcess;
        conversionProcess = nullptr;
    }
    if (thumbnailTimer) {
        thumbnailTimer->stop();
        // Deleting a child object removes it from the window's children, so the base destructor
        // does not delete it a second time. The same holds for the other children deleted below.
        delete thumbnailTimer;
        thumbnailTimer = nullptr;
    }
    if (translator) {
        // The translator is removed from the application before it is deleted, so the application
        // is left holding no deleted translator.
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    delete trayIcon;
    trayIcon = nullptr;
    delete trayMenu;
    trayMenu = nullptr;
    delete helpTextDialog;
    helpTextDialog = nullptr;
    delete settings;
    settings = nullptr;
    delete batchDialog;
    batchDialog = nullptr;
    // The form is deleted last, after every dialog that was made with this window as parent.
    delete ui;
    ui = nullptr;
    qDebug() << "Destructor called - all resources cleaned";
}
