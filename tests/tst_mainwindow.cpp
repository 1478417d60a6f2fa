// The main window object: its state after construction, its meta-object, the
// connections the constructor makes, its settings and its destruction.
#include <QAction>
#include <QCheckBox>
#include <QLCDNumber>
#include <QMenu>
#include <QMetaMethod>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QSystemTrayIcon>

#include "batchconverterdialog.h"
#include "dialoganswerer.h"
#include "testenv.h"
#include "ui_videoconverter.h"
#include "videoconverter.h"

// Checks the main window from outside through an access class that reads private members and can
// plant a process as the running conversion. The tests cover the state right after construction,
// the meta-object's own method list and casts, that each connection the constructor makes exists
// exactly once, the tray, settings round trips and how destruction treats a running process.
// Connection counts come from QObject's protected receivers(), read through ReceiverView. rows()
// disconnects each expected connection in turn, so what remains on each action can then be
// compared with a bare form built from the same Ui class.
class VideoConverterTestAccess
{
public:
    static Ui_VideoConverter *ui(VideoConverter &w) { return w.ui; }
    static QSettings *settings(VideoConverter &w) { return w.settings; }
    static QString currentLanguage(VideoConverter &w) { return w.currentLanguage; }
    static QString videoPlayer(VideoConverter &w) { return w.videoPlayer; }
    static QString languageOverride(VideoConverter &w) { return w.languageOverride; }
    static BatchConverterDialog *batchDialog(VideoConverter &w) { return w.batchDialog; }
    static QSystemTrayIcon *trayIcon(VideoConverter &w) { return w.trayIcon; }
    static QMenu *trayMenu(VideoConverter &w) { return w.trayMenu; }
    // Plants a process pointer without marking a conversion as running or connecting its signals.
    static void setConversionProcess(VideoConverter &w, QProcess *p) { w.conversionProcess = p; }
    // Makes p look like the running conversion: it sets the pointer and the running flag and
    // connects finished to conversionFinished, which destroyEndsRunningProcess needs before
    // deleting the window.
    static void watchAsConversion(VideoConverter &w, QProcess *p)
    {
        w.conversionProcess = p;
        w.conversionRunning = true;
        QObject::connect(p, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &w,
                         &VideoConverter::conversionFinished);
    }
    // Sets the format that saveSettings writes under videoFormat, without going through the format
    // actions.
    static void setOutputFormat(VideoConverter &w, const QString &f) { w.outputFormat = f; }

    // Removes the connection from sender's signal to the window's member slot
    // and reports how many such connections there were.
    template <typename Signal, typename Slot>
    static int disconnectCount(QObject *sender, Signal signal, VideoConverter *w, Slot slot);

    static int rows(VideoConverter &w);
};

// QObject::receivers is protected; read it through a derived view.
class ReceiverView : public QObject
{
public:
    // Counts receivers of a SIGNAL()-style string, which must carry the leading signal code; the
    // cast only serves to reach the protected receivers(), and ReceiverView adds no members of its
    // own.
    static int count(const QObject *object, const char *signal)
    {
        return static_cast<const ReceiverView *>(object)->receivers(signal);
    }
};

template <typename Signal, typename Slot>
int VideoConverterTestAccess::disconnectCount(QObject *sender, Signal signal, VideoConverter *w, Slot slot)
{
    // Builds the string SIGNAL() would give: QSIGNAL_CODE is 2, so for QAction::triggered the
    // result reads "2triggered(bool)".
    const QMetaMethod method = QMetaMethod::fromSignal(signal);
    const QByteArray signature = QByteArray::number(QSIGNAL_CODE) + method.methodSignature();
    const int before = ReceiverView::count(sender, signature.constData());
    // The sender is cast to the class declaring the signal so the typed disconnect overload is
    // chosen; a failed disconnect means no such connection existed, reported as zero.
    if (!QObject::disconnect(static_cast<typename QtPrivate::FunctionPointer<Signal>::Object *>(sender), signal, w,
                             slot))
        return 0;
    // Disconnect removes every matching connection at once, so the drop in receivers is how many
    // there were: 2 before and 0 after reports 2, a duplicate.
    return before - ReceiverView::count(sender, signature.constData());
}

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void stateAfterConstruction();
    void interfaceSwitchesToEnglishOnceLoopRuns();
    void metaObjectOrder();
    void metaCast();
    void everyConnectionMadeOnce();
    void sliderHandlersListenOnlyAfterSetup();
    void trayBuilt();
    void firstRunMarker();
    void loadSettingsDefaultsAndStoredValues();
    void saveSettingsWritesKeys();
    void setDefaultsByName();
    void destroyWithoutProcess();
    void destroyEndsRunningProcess_data();
    void destroyEndsRunningProcess();
    void openBatchDialogStates();
};

using A = VideoConverterTestAccess;

// Each test starts from empty settings with the first-run marker set, so constructors skip
// first-run set-up unless a test clears the marker again.
void TestMainWindow::init()
{
    testenv::clearSettings();
    testenv::markFirstRunDone();
}

// Checks defaults before any event runs: slider ranges and values, the LCDs they feed, an empty
// status bar, a disabled stop button, a hidden batch dialog, and the settings object's owner,
// names, format and scope.
void TestMainWindow::stateAfterConstruction()
{
    VideoConverter w;
    Ui_VideoConverter *ui = A::ui(w);
    QCOMPARE(ui->crfSlider->minimum(), 0);
    QCOMPARE(ui->crfSlider->maximum(), 51);
    QCOMPARE(ui->crfSlider->value(), 23);
    QCOMPARE(ui->bitrateSlider->minimum(), 0);
    QCOMPARE(ui->bitrateSlider->maximum(), 100);
    QCOMPARE(ui->bitrateSlider->value(), 20);
    QCOMPARE(ui->crflcdNumber->intValue(), 23);
    // The bitrate LCD shows 5000 for the starting slider value 20.
    QCOMPARE(ui->bitratelcdNumber->intValue(), 5000);
    QCOMPARE(ui->thumblcdNumber->intValue(), 0);
    QVERIFY(ui->statusbar->currentMessage().isEmpty());
    QVERIFY(!ui->stopButton->isEnabled());
    QCOMPARE(A::currentLanguage(w), QStringLiteral("en"));
    QVERIFY(A::batchDialog(w));
    QVERIFY(!A::batchDialog(w)->isVisible());
    QCOMPARE(A::batchDialog(w)->parent(), &w);
    QCOMPARE(A::settings(w)->parent(), &w);
    QCOMPARE(A::settings(w)->organizationName(), QStringLiteral("OstrelinLtd"));
    QCOMPARE(A::settings(w)->applicationName(), QStringLiteral("Quillora"));
    QCOMPARE(A::settings(w)->format(), QSettings::NativeFormat);
    QCOMPARE(A::settings(w)->scope(), QSettings::UserScope);
}

void TestMainWindow::interfaceSwitchesToEnglishOnceLoopRuns()
{
    VideoConverter w;
    // QPointer turns null once the dialog is deleted, which is how the test sees it being rebuilt.
    QPointer<BatchConverterDialog> first = A::batchDialog(w);
    QCOMPARE(w.windowTitle(), QStringLiteral("Quillora 2.0")); // the locale's (English) catalogue
    QTRY_VERIFY(first.isNull());                               // the queued switch rebuilt the batch dialog
    QCOMPARE(w.windowTitle(), QStringLiteral("Quillora 2.0"));
    // After the switch, texts come from the English catalogue, including an editor entry whose
    // object name differs from its text and a language entry named in its own language.
    QCOMPARE(A::ui(w)->actionOpen_in_Kdenlive_2->text(), QStringLiteral("Open a video editor"));
    QCOMPARE(A::ui(w)->actionFinnish_2->text(), QStringLiteral("Suomi"));
    QCOMPARE(A::ui(w)->action8000_8Mbps->text(), QStringLiteral("8000k(8Mbps)"));
    QCOMPARE(A::ui(w)->actionSwedish->text(), QStringLiteral("Swedish"));
    QCOMPARE(A::currentLanguage(w), QStringLiteral("en"));
    QVERIFY(!A::batchDialog(w)->isVisible());
}

void TestMainWindow::metaObjectOrder()
{
    // Only the class's own methods are compared, from methodOffset on, so inherited QMainWindow
    // methods are left out; the list follows declaration order, so reordering or renaming any
    // method fails the test.
    const QMetaObject *mo = &VideoConverter::staticMetaObject;
    QCOMPARE(QByteArray(mo->className()), QByteArray("VideoConverter"));
    QCOMPARE(mo->superClass(), &QMainWindow::staticMetaObject);
    const QList<QByteArray> expected = {
        "languageChanged(QString)",
        "convertSelected()",
        "selectInputFile()",
        "selectOutputFile()",
        "openInputVideo()",
        "playConvertedVideo()",
        "playSelectedVideo()",
        "updateProgress()",
        "logOutput()",
        "conversionFinished(int,QProcess::ExitStatus)",
        "stopConversion()",
        "stopExtractionAfterTimeout()",
        "setStandardQuality()",
        "setMediumQuality()",
        "setHighQuality()",
        "setOriginalQuality()",
        "setBitrate5000k()",
        "setBitrate3000k()",
        "setBitrate8000k()",
        "updateBitrateFromMenu()",
        "updateQualityFromMenu()",
        "setOutputFormatMP4()",
        "setOutputFormatMKV()",
        "setOutputFormatWebM()",
        "setOutputFormatOGV()",
        "setOutputFormatMOV()",
        "setOutputFormatAVI()",
        "setOutputFormatWMV()",
        "extractThumbnails()",
        "chooseBestThumbnail()",
        "deleteUnusedThumbnails()",
        "setThumbnailStartTime(int)",
        "playInMPV()",
        "playInCelluloid()",
        "playInVLC()",
        "playInSMPlayer()",
        "selectCelluloid()",
        "selectVLC()",
        "selectMPV()",
        "selectSMPlayer()",
        "selectCustomPlayer()",
        "setDefaultVideoPlayer(QString)",
        "launchExternalTool(QString,QStringList)",
        "launchExternalTool(QString)",
        "setupExternalTools()",
        "openBatchDialog()",
        "startVideoCapture()",
        "handleImportSubtitles()",
        "embedSubtitlesFile()",
        "extractEmbeddedSubtitles()",
        "actionOpen_in_Gnome_subtitles()",
        "openGimp()",
        "actionOpen_in_Kdenlive()",
        "openPicture_viewer()",
        "onRemoveSubtitles()",
        "actionOpen_Flameshot()",
        "actionCapture_with_recordmydesktop()",
        "actionCapture_with_simplescreenrecorder()",
        "switchToFinnish()",
        "switchToEnglish()",
        "switchToSwedish()",
        "switchLanguage(QString)",
        "openOutputDirectory()",
        "setDefaults()",
        "setDefaultVideoDir()",
        "toggle4KScreen(bool)",
        "exitApp()",
        "actionAbout()",
        "actionCredits()",
        "actionHelp_pdf()",
        "actionHelp_from_web()",
        "actionGenerate_Subtitles_with_Whisper()",
        "on_actionHelp_text_triggered()",
    };
    QList<QByteArray> actual;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod method = mo->method(i);
        actual << method.methodSignature();
        // The first own method must be the signal; every later one must have private access.
        if (i == mo->methodOffset())
            QCOMPARE(method.methodType(), QMetaMethod::Signal);
        else
            QCOMPARE(method.access(), QMetaMethod::Private);
    }
    QCOMPARE(actual, expected);
    // The one-argument launchExternalTool is the clone moc makes for a default argument, which is
    // why it directly follows the two-argument form.
    const int cloned = mo->indexOfMethod("launchExternalTool(QString)");
    QVERIFY(mo->method(cloned).attributes() & QMetaMethod::Cloned);
    // Equal counts mean the class declares no properties of its own.
    QCOMPARE(mo->propertyCount(), mo->propertyOffset());
}

void TestMainWindow::metaCast()
{
    VideoConverter w;
    // qt_metacast gives the object for its own class name and the QMainWindow base pointer for
    // that name, and null for a null name or an unrelated class.
    QCOMPARE(w.qt_metacast("VideoConverter"), static_cast<void *>(&w));
    QCOMPARE(w.qt_metacast("QMainWindow"), static_cast<void *>(static_cast<QMainWindow *>(&w)));
    QCOMPARE(w.qt_metacast(nullptr), nullptr);
    QCOMPARE(w.qt_metacast("QDialog"), nullptr);
}

// Disconnects every expected connection in turn and counts the rows whose count is not exactly
// one: zero means the constructor never made it, two or more means it was made twice. Rows are
// numbered in order, and the function-object rows are skipped by bumping row, so a warning's
// number points at one check. None of these connections remain on the window afterwards.
int VideoConverterTestAccess::rows(VideoConverter &w)
{
    Ui_VideoConverter *u = w.ui;
    VideoConverter *v = &w;
    int failures = 0;
    int row = 0;
    auto check = [&](int count) {
        ++row;
        if (count != 1) {
            ++failures;
            qWarning("connection row %d: %d connections", row, count);
        }
    };
    using T = decltype(&QAction::triggered);
    const T t = &QAction::triggered;
    const auto c = &QAbstractButton::clicked;
    check(disconnectCount(u->actionSetupExternalTools, t, v, &VideoConverter::setupExternalTools));
    ++row; // row 2 is a function object: checked by its receiver count below
    check(disconnectCount(u->actionSelect_input_video, t, v, &VideoConverter::selectInputFile));
    check(disconnectCount(u->select_Input_pushButton, c, v, &VideoConverter::selectInputFile));
    check(disconnectCount(u->select_output_pushButton, c, v, &VideoConverter::selectOutputFile));
    check(disconnectCount(u->actionOpen_input_video, t, v, &VideoConverter::openInputVideo));
    check(disconnectCount(u->actionView_converted_video, t, v, &VideoConverter::playConvertedVideo));
    check(disconnectCount(u->actionView_selected_video, t, v, &VideoConverter::playSelectedVideo));
    check(disconnectCount(u->actionCelluloid, t, v, &VideoConverter::selectCelluloid));
    check(disconnectCount(u->actionVLC_media_player, t, v, &VideoConverter::selectVLC));
    check(disconnectCount(u->actionMpv_video_player, t, v, &VideoConverter::selectMPV));
    check(disconnectCount(u->actionSMPlayer, t, v, &VideoConverter::selectSMPlayer));
    check(disconnectCount(u->actionCustom_3, t, v, &VideoConverter::selectCustomPlayer));
    check(disconnectCount(u->actionwebm_3, t, v, &VideoConverter::setOutputFormatWebM));
    check(disconnectCount(u->actionmkv_3, t, v, &VideoConverter::setOutputFormatMKV));
    check(disconnectCount(u->actionmp4_3, t, v, &VideoConverter::setOutputFormatMP4));
    check(disconnectCount(u->actionogv_2, t, v, &VideoConverter::setOutputFormatOGV));
    check(disconnectCount(u->actionmov_2, t, v, &VideoConverter::setOutputFormatMOV));
    check(disconnectCount(u->actionavi_2, t, v, &VideoConverter::setOutputFormatAVI));
    check(disconnectCount(u->actionwmv_2, t, v, &VideoConverter::setOutputFormatWMV));
    check(disconnectCount(u->actionStandard_CRF_36, t, v, &VideoConverter::setStandardQuality));
    check(disconnectCount(u->actionMedium_CRF_29, t, v, &VideoConverter::setMediumQuality));
    check(disconnectCount(u->actionHigh_CRF_24, t, v, &VideoConverter::setHighQuality));
    check(disconnectCount(u->actionOriginal_CRF_0, t, v, &VideoConverter::setOriginalQuality));
    check(disconnectCount(u->action5000k_5Mbps, t, v, &VideoConverter::setBitrate5000k));
    check(disconnectCount(u->action3000k_3Mbps, t, v, &VideoConverter::setBitrate3000k));
    check(disconnectCount(u->action8000_8Mbps, t, v, &VideoConverter::setBitrate8000k));
    check(disconnectCount(u->actionExtractThumbnails_, t, v, &VideoConverter::extractThumbnails));
    check(disconnectCount(u->actionOpenGIMP, t, v, &VideoConverter::openGimp));
    check(disconnectCount(u->actionOpen_Picture_viewer, t, v, &VideoConverter::openPicture_viewer));
    check(disconnectCount(u->actionChoose_best, t, v, &VideoConverter::chooseBestThumbnail));
    check(disconnectCount(u->actionDelete_not_used, t, v, &VideoConverter::deleteUnusedThumbnails));
    check(disconnectCount(u->actionOpen_output_directory, t, v, &VideoConverter::openOutputDirectory));
    check(disconnectCount(u->actionImport_Subtitles_file, t, v, &VideoConverter::handleImportSubtitles));
    check(disconnectCount(u->actionEmbed_Subtitles_file, t, v, &VideoConverter::embedSubtitlesFile));
    check(disconnectCount(u->actionExtract_Embedded_Subtitles, t, v, &VideoConverter::extractEmbeddedSubtitles));
    check(disconnectCount(u->actionRemove_Subtitles, t, v, &VideoConverter::onRemoveSubtitles));
    // The exit action is checked against QWidget::close rather than a slot of the window.
    check(disconnectCount(u->actionExit, t, v, &QWidget::close));
    check(disconnectCount(u->actionSelect_custom_directory, t, v, &VideoConverter::setDefaultVideoDir));
    check(disconnectCount(u->actionSave_Settings, t, v, &VideoConverter::saveSettings));
    check(disconnectCount(u->actionLoad_from_default_conf_file, t, v, &VideoConverter::loadSettings));
    check(disconnectCount(u->actionactionSelectInput, t, v, &VideoConverter::selectInputFile));
    check(disconnectCount(u->actionactionSelectOutput_2, t, v, &VideoConverter::selectOutputFile));
    // Two actions share extractThumbnails, so each is checked with its own row.
    check(disconnectCount(u->actionConvert_selected, t, v, &VideoConverter::extractThumbnails));
    check(disconnectCount(u->actionAbout, t, v, &VideoConverter::actionAbout));
    check(disconnectCount(u->actionCredits, t, v, &VideoConverter::actionCredits));
    check(disconnectCount(u->actionHelp_pdf, t, v, &VideoConverter::actionHelp_pdf));
    check(disconnectCount(u->actionHelp_from_web, t, v, &VideoConverter::actionHelp_from_web));
    check(disconnectCount(u->stopButton, c, v, &VideoConverter::stopConversion));
    check(disconnectCount(u->actionGenerate_Subtitles_with_Whisper, t, v,
                          &VideoConverter::actionGenerate_Subtitles_with_Whisper));
    check(disconnectCount(u->actionStart_video_capture, t, v, &VideoConverter::startVideoCapture));
    check(disconnectCount(u->actionOpen_in_Kdenlive_2, t, v, &VideoConverter::actionOpen_in_Kdenlive));
    check(disconnectCount(u->actionOpen_in_Gnome_subtitles, t, v, &VideoConverter::actionOpen_in_Gnome_subtitles));
    check(disconnectCount(u->actionOpen_Flameshot, t, v, &VideoConverter::actionOpen_Flameshot));
    check(disconnectCount(u->actionCapture_with_recordmydesktop, t, v,
                          &VideoConverter::actionCapture_with_recordmydesktop));
    check(disconnectCount(u->actionCapture_with_simplescreenrecorder, t, v,
                          &VideoConverter::actionCapture_with_simplescreenrecorder));
    check(disconnectCount(u->actionEnglish_2, t, v, &VideoConverter::switchToEnglish));
    check(disconnectCount(u->actionFinnish_2, t, v, &VideoConverter::switchToFinnish));
    check(disconnectCount(u->actionSwedish, t, v, &VideoConverter::switchToSwedish));
    row += 3; // rows 60 to 62 are function objects on the sliders
    check(disconnectCount(u->ConvertSelectedButton, c, v, &VideoConverter::convertSelected));
    check(disconnectCount(u->actionBatch_processing, t, v, &VideoConverter::openBatchDialog));
    check(disconnectCount(u->K4ScreencheckBox, &QCheckBox::stateChanged, v, &VideoConverter::toggle4KScreen));
    // The bitrate actions were already checked against their setters; each also has one connection
    // to updateBitrateFromMenu, counted separately because the slot differs.
    check(disconnectCount(u->actionStandard_CRF_34, t, v, &VideoConverter::updateQualityFromMenu));
    check(disconnectCount(u->actionMedium_CRF_28, t, v, &VideoConverter::updateQualityFromMenu));
    check(disconnectCount(u->actionHigh_CRF_23, t, v, &VideoConverter::updateQualityFromMenu));
    check(disconnectCount(u->actionOriginal, t, v, &VideoConverter::updateQualityFromMenu));
    check(disconnectCount(u->action5000k_5Mbps, t, v, &VideoConverter::updateBitrateFromMenu));
    check(disconnectCount(u->action3000k_3Mbps, t, v, &VideoConverter::updateBitrateFromMenu));
    check(disconnectCount(u->action8000_8Mbps, t, v, &VideoConverter::updateBitrateFromMenu));
    return failures;
}

// Once rows() has stripped every listed connection, what is left on each action must equal the
// bare form's own count plus the known extras.
void TestMainWindow::everyConnectionMadeOnce()
{
    VideoConverter w;
    Ui_VideoConverter *ui = A::ui(w);
    QCOMPARE(A::rows(w), 0);

    // What remains beyond a bare form's own connections (the menus listen to
    // their actions): the reset action's function object, the help text's
    // by-name connection, and the function objects on the sliders.
    QMainWindow bare;
    Ui_VideoConverter bareUi;
    bareUi.setupUi(&bare);
    const char *triggered = SIGNAL(triggered(bool));
    // Only named direct children are compared, because the bare form is searched by object name.
    for (QAction *action : w.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (action->objectName().isEmpty())
            continue;
        int expected = ReceiverView::count(bare.findChild<QAction *>(action->objectName()), triggered);
        if (action == ui->actionResetExternalTools)
            expected += 1;
        if (action == ui->actionHelp_text)
            expected += 1;
        QVERIFY2(ReceiverView::count(action, triggered) == expected, qPrintable(action->objectName()));
    }
    // Old-style syntax is needed because this by-name connection was made to a slot named by
    // string; the true return shows it existed.
    QVERIFY(QObject::disconnect(ui->actionHelp_text, SIGNAL(triggered()), &w, SLOT(on_actionHelp_text_triggered())));
    // Each slider keeps only its one function object; the checkbox and every central button have
    // nothing left once rows() removed theirs.
    QCOMPARE(ReceiverView::count(ui->crfSlider, SIGNAL(valueChanged(int))), 1);
    QCOMPARE(ReceiverView::count(ui->bitrateSlider, SIGNAL(valueChanged(int))), 1);
    QCOMPARE(ReceiverView::count(ui->thumbnailSlider, SIGNAL(valueChanged(int))), 1);
    QCOMPARE(ReceiverView::count(ui->K4ScreencheckBox, SIGNAL(stateChanged(int))), 0);
    for (QPushButton *button : ui->centralwidget->findChildren<QPushButton *>())
        QVERIFY2(ReceiverView::count(button, SIGNAL(clicked(bool))) == 0, qPrintable(button->objectName()));
}

// Moving each slider after construction updates its LCD and the status bar, so the handlers are
// live once the constructor returns; bitrate value 51 shows 9840.
void TestMainWindow::sliderHandlersListenOnlyAfterSetup()
{
    VideoConverter w;
    Ui_VideoConverter *ui = A::ui(w);
    ui->crfSlider->setValue(30);
    QCOMPARE(ui->crflcdNumber->intValue(), 30);
    QCOMPARE(ui->statusbar->currentMessage(), QStringLiteral("CRF: 30"));
    ui->bitrateSlider->setValue(51);
    QCOMPARE(ui->bitratelcdNumber->intValue(), 9840);
    QCOMPARE(ui->statusbar->currentMessage(), QStringLiteral("Bitrate: 9840k"));
    ui->thumbnailSlider->setValue(42);
    QCOMPARE(ui->thumblcdNumber->intValue(), 42);
    QCOMPARE(ui->statusbar->currentMessage(), QStringLiteral("Thumbnail Start: 42s"));
}

void TestMainWindow::trayBuilt()
{
    // The tray menu holds two window-owned entries around a separator; the first has no object
    // name and shows a hidden window when triggered. A double click leaves the window hidden while
    // a single click shows it.
    VideoConverter w;
    QSystemTrayIcon *tray = A::trayIcon(w);
    QVERIFY(tray);
    QCOMPARE(tray->parent(), &w);
    QCOMPARE(tray->toolTip(), QStringLiteral("Quillora"));
    QVERIFY(tray->isVisible());
    QVERIFY(!tray->icon().isNull());
    QCOMPARE(tray->contextMenu(), A::trayMenu(w));
    const QList<QAction *> entries = A::trayMenu(w)->actions();
    QCOMPARE(entries.size(), 3);
    QVERIFY(entries.at(1)->isSeparator());
    QCOMPARE(entries.at(0)->parent(), &w);
    QCOMPARE(entries.at(2)->parent(), &w);
    QVERIFY(entries.at(0)->objectName().isEmpty());
    QCOMPARE(entries.at(2)->text(), QStringLiteral("Exit"));

    w.hide();
    entries.at(0)->trigger();
    QVERIFY(w.isVisible());
    w.hide();
    emit tray->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(!w.isVisible());
    emit tray->activated(QSystemTrayIcon::Trigger);
    QVERIFY(w.isVisible());
}

void TestMainWindow::firstRunMarker()
{
    // Clearing again drops the marker that init set, so this constructor takes the first-run
    // set-up path and must store the marker.
    testenv::clearSettings();
    {
        DialogAnswerer answers; // the tool set-up may ask; every question is dismissed
        VideoConverter w;
    }
    QSettings store(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
    QVERIFY(store.contains(QStringLiteral("external_tools_setup_done")));
    QCOMPARE(store.value(QStringLiteral("external_tools_setup_done")).toBool(), true);
}

void TestMainWindow::loadSettingsDefaultsAndStoredValues()
{
    {
        // With empty settings the player field holds its default name and no language override is
        // set.
        VideoConverter w;
        QCOMPARE(A::videoPlayer(w), QStringLiteral("celluloid"));
        QCOMPARE(A::languageOverride(w), QString());
    }
    {
        QSettings store(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
        store.setValue(QStringLiteral("videoPlayer"), QStringLiteral("mpv"));
        // The integer 42 is read back as the string "42", and the interface language stays "en"
        // regardless.
        store.setValue(QStringLiteral("LanguageOverride"), 42);
    }
    VideoConverter w;
    QCOMPARE(A::videoPlayer(w), QStringLiteral("mpv"));
    QCOMPARE(A::languageOverride(w), QStringLiteral("42"));
    QCOMPARE(A::currentLanguage(w), QStringLiteral("en"));

    // A value written after construction reaches the window only once the load action runs again.
    QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"))
        .setValue(QStringLiteral("videoPlayer"), QStringLiteral("vlc"));
    A::ui(w)->actionLoad_from_default_conf_file->trigger();
    QCOMPARE(A::videoPlayer(w), QStringLiteral("vlc"));
}

void TestMainWindow::saveSettingsWritesKeys()
{
    // A language override saved beforehand must survive the window's own save.
    QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"))
        .setValue(QStringLiteral("LanguageOverride"), QStringLiteral("sv"));
    VideoConverter w;
    DialogAnswerer answers;
    // Ok is queued before each trigger because the save shows an information box.
    answers.press(QMessageBox::Ok);
    A::ui(w)->actionSave_Settings->trigger();
    answers.verify();
    QCOMPARE(answers.last().title, QStringLiteral("Settings Saved"));
    QCOMPARE(answers.last().text, QStringLiteral("Settings have been saved."));
    QCOMPARE(answers.last().icon, int(QMessageBox::Information));
    QSettings store(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
    QCOMPARE(store.value(QStringLiteral("LanguageOverride")).toString(), QStringLiteral("sv"));
    // Before any format is chosen the saved format is empty, and the quality is the slider's 23.
    QCOMPARE(store.value(QStringLiteral("videoFormat")).toString(), QString());
    QCOMPARE(store.value(QStringLiteral("videoQuality")).toInt(), 23);

    // Changing the format field and the slider, then saving again, rewrites both keys.
    A::setOutputFormat(w, QStringLiteral("mkv"));
    A::ui(w)->crfSlider->setValue(30);
    answers.press(QMessageBox::Ok);
    A::ui(w)->actionSave_Settings->trigger();
    answers.verify();
    QCOMPARE(store.value(QStringLiteral("videoFormat")).toString(), QStringLiteral("mkv"));
    QCOMPARE(store.value(QStringLiteral("videoQuality")).toInt(), 30);
    QCOMPARE(store.value(QStringLiteral("LanguageOverride")).toString(), QStringLiteral("sv"));
}

void TestMainWindow::setDefaultsByName()
{
    VideoConverter w;
    // setDefaults is private, so it is reached by name through the meta-object; afterwards the
    // saved format is mp4.
    QVERIFY(QMetaObject::invokeMethod(&w, "setDefaults"));
    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    A::ui(w)->actionSave_Settings->trigger();
    answers.verify();
    QCOMPARE(QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"))
                 .value(QStringLiteral("videoFormat"))
                 .toString(),
             QStringLiteral("mp4"));
}

void TestMainWindow::destroyWithoutProcess()
{
    QElapsedTimer clock;
    clock.start();
    {
        VideoConverter w;
    }
    // Without a process, destruction finishes within two seconds.
    QVERIFY(clock.elapsed() < 2000);
}

void TestMainWindow::destroyEndsRunningProcess_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");
    // Bounds per row: a process that obeys terminate lets the window go quickly, while one that
    // ignores it keeps destruction between 4.5 and 8 seconds.
    QTest::newRow("ends on terminate") << "sleep 30" << 0 << 2000;
    // bash ignores TERM and the background sleep inherits that; wait keeps bash alive until the
    // child ends.
    QTest::newRow("ignores terminate") << "trap '' TERM; sleep 30 & wait; sleep 30" << 4500 << 8000;
}

void TestMainWindow::destroyEndsRunningProcess()
{
    QFETCH(QString, script);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    auto *w = new VideoConverter;
    // Parented to the window, so deleting the window also deletes this QProcess object.
    auto *process = new QProcess(w);
    process->start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script});
    QVERIFY(process->waitForStarted());
    const qint64 pid = process->processId();
    // The pause gives bash time to set its trap before the window can signal it.
    QTest::qWait(200);
    A::watchAsConversion(*w, process);
    DialogAnswerer answers; // an encoder ended by the window's end is no result to report
    QElapsedTimer clock;
    clock.start();
    delete w;
    answers.verify();
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= minMs && took <= maxMs, qPrintable(QString::number(took)));
    // The process must be gone: its /proc status file no longer exists or can no longer be opened.
    QTRY_VERIFY(!QFile::exists(QStringLiteral("/proc/%1/status").arg(pid)) ||
                QFile(QStringLiteral("/proc/%1/status").arg(pid)).open(QIODevice::ReadOnly) == false);
}

// The batch action shows a hidden dialog modelessly, keeps a visible one visible and restores a
// minimised one, reusing the same object each time.
void TestMainWindow::openBatchDialogStates()
{
    VideoConverter w;
    w.show();
    // Waits until a batch dialog exists and is hidden, so the queued language switch has already
    // replaced it and the pointer taken below stays valid.
    QTRY_VERIFY(A::batchDialog(w) && !A::batchDialog(w)->isVisible());
    QTest::qWait(50);
    BatchConverterDialog *dialog = A::batchDialog(w);
    // The marker shows later that the action reused this dialog and did not rebuild it.
    dialog->setProperty("marker", 7);
    QAction *open = A::ui(w)->actionBatch_processing;

    open->trigger(); // hidden: shown, modeless
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    w.activateWindow();
    open->trigger(); // visible: brought forward
    QVERIFY(dialog->isVisible());
    dialog->showMinimized();
    QTRY_VERIFY(dialog->isMinimized());
    open->trigger(); // minimised: restored
    QVERIFY(!dialog->isMinimized());
    QVERIFY(dialog->isVisible());
    QCOMPARE(A::batchDialog(w), dialog);
    QCOMPARE(dialog->property("marker").toInt(), 7);
}

QUILLORA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
