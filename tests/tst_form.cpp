// The main window's form as setupUi builds it: menus, entries, actions, texts,
// central widgets and their properties.
#include <QAction>
#include <QCheckBox>
#include <QLCDNumber>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

#include "testenv.h"
#include "ui_videoconverter.h"

// init builds a fresh window and form before every test function and cleanup frees them after it,
// so a resize or slider value set in one test never reaches the next.
class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowSettings();
    void menuBarOrder();
    void menuEntries_data();
    void menuEntries();
    void unplacedActionsAreInNoMenu();
    void actionTexts_data();
    void actionTexts();
    void toolTipsAndIconTexts();
    void centralWidgets_data();
    void centralWidgets();
    void widgetProperties();
    void retranslateIsIdempotent();
    void existingObjectNameIsKept();

private:
    // Parent of every widget, menu and action that setupUi creates, so deleting it frees them all.
    QMainWindow *window = nullptr;
    // Holds the named pointers into the window's children that setupUi fills in; tests reach
    // widgets through it.
    Ui_VideoConverter *ui = nullptr;
};

void TestForm::init()
{
    window = new QMainWindow;
    ui = new Ui_VideoConverter;
    // setupUi needs a constructed window, and every test reads the form only after this call.
    ui->setupUi(window);
}

void TestForm::cleanup()
{
    delete ui;
    delete window;
    // Both pointers are reset so no freed address is left in the fields between tests.
    ui = nullptr;
    window = nullptr;
}

void TestForm::windowSettings()
{
    QCOMPARE(window->objectName(), QStringLiteral("VideoConverter"));
    QCOMPARE(window->size(), QSize(901, 582));
    // The form sets an English language, Finland region locale on the window, compared as a whole
    // QLocale.
    QCOMPARE(window->locale(), QLocale(QLocale::English, QLocale::Finland));
    // "defaultvalue" is a dynamic property on the window; the test expects 23.
    QCOMPARE(window->property("defaultvalue"), QVariant(23));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quillora"));
    QCOMPARE(window->centralWidget(), ui->centralwidget);
    QCOMPARE(window->menuBar(), ui->menubar);
    QCOMPARE(window->statusBar(), ui->statusbar);
    // The menu bar spans the full window width, 901, at height 21.
    QCOMPARE(ui->menubar->geometry(), QRect(0, 0, 901, 21));
    QVERIFY(ui->statusbar->currentMessage().isEmpty());
    // 121 actions are direct children of the window; unplacedActionsAreInNoMenu splits this same
    // set into 71 in no menu and the rest in menus.
    QCOMPARE(window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly).size(), 121);
}

// Turns a menu into its ordered entry names so the structure can be compared as a list: "-" for a
// separator, the submenu's object name for an entry that opens one, otherwise the action's object
// name.
static QStringList entriesOf(const QMenu *menu)
{
    QStringList entries;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (action->menu())
            entries << action->menu()->objectName();
        else
            entries << action->objectName();
    }
    return entries;
}

void TestForm::menuBarOrder()
{
    QStringList bar;
    // Every menu bar entry is expected to open a menu; an entry without one would make menu()
    // return null here.
    for (QAction *action : ui->menubar->actions())
        bar << action->menu()->objectName();
    QCOMPARE(bar,
             (QStringList{"menuMenu", "menuVideo_Quality", "menuSelect_Bitrate", "menuSelect_Videos", "menuHelp",
                          "menuThumbnails", "menuOutput_format_2", "menuSubtitles", "menuBatch", "menuVideo_capture"}));
}

void TestForm::menuEntries_data()
{
    QTest::addColumn<QString>("menu");
    // parent is the object name of the menu's QObject parent, so nesting is checked as well, e.g.
    // menuSettings under menuMenu.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entries");
    // The top menu starts with the Settings submenu, holds two separators in a row and ends with
    // the Tools submenu.
    QTest::newRow("Menu") << "menuMenu"
                          << "menubar"
                          << "Menu"
                          << QStringList{"menuSettings",
                                         "-",
                                         "-",
                                         "actionExit",
                                         "actionOpen_input_video",
                                         "actionView_converted_video",
                                         "actionView_selected_video",
                                         "menuTools"};
    QTest::newRow("Settings") << "menuSettings"
                              << "menuMenu"
                              << "Settings"
                              << QStringList{"actionSave_Settings", "menuSet_default_video_Viewer_app",
                                             "menuGUI_Language", "actionSetupExternalTools",
                                             "actionResetExternalTools"};
    QTest::newRow("Viewer app") << "menuSet_default_video_Viewer_app"
                                << "menuSettings"
                                << "Set default video Viewer app"
                                << QStringList{"actionCelluloid", "actionVLC_media_player", "actionMpv_video_player",
                                               "actionSMPlayer", "actionCustom_3"};
    QTest::newRow("GUI Language") << "menuGUI_Language"
                                  << "menuSettings"
                                  << "GUI Language"
                                  << QStringList{"actionEnglish_2", "actionFinnish_2", "actionSwedish"};
    QTest::newRow("Tools") << "menuTools"
                           << "menuMenu"
                           << "Tools" << QStringList{"actionOpen_in_Kdenlive_2", "actionOpen_Flameshot"};
    QTest::newRow("Video Quality") << "menuVideo_Quality"
                                   << "menubar"
                                   << "Video Quality"
                                   << QStringList{"actionStandard_CRF_36", "actionMedium_CRF_29", "actionHigh_CRF_24",
                                                  "-", "actionOriginal_CRF_0"};
    QTest::newRow("Select Bitrate") << "menuSelect_Bitrate"
                                    << "menubar"
                                    << "Select Bitrate"
                                    << QStringList{"action5000k_5Mbps", "action3000k_3Mbps", "action8000_8Mbps"};
    QTest::newRow("Select Videos") << "menuSelect_Videos"
                                   << "menubar"
                                   << "Select Videos"
                                   << QStringList{"actionactionSelectInput", "actionactionSelectOutput_2"};
    QTest::newRow("Help") << "menuHelp"
                          << "menubar"
                          << "Help"
                          << QStringList{"actionAbout", "actionCredits", "actionHelp_text", "actionHelp_from_web"};
    QTest::newRow("Thumbnails") << "menuThumbnails"
                                << "menubar"
                                << "Thumbnails"
                                << QStringList{"actionExtractThumbnails_", "actionOpenGIMP",
                                               "actionOpen_Picture_viewer"};
    QTest::newRow("Output format") << "menuOutput_format_2"
                                   << "menubar"
                                   << "Output format"
                                   << QStringList{"actionmp4_3", "actionwebm_3", "actionogv_2", "actionavi_2",
                                                  "actionmkv_3", "actionmov_2",  "actionwmv_2"};
    QTest::newRow("Subtitles") << "menuSubtitles"
                               << "menubar"
                               << "Subtitles"
                               << QStringList{
                                      "actionOpen_in_Gnome_subtitles",    "actionGenerate_Subtitles_with_Whisper",
                                      "actionImport_Subtitles_file",      "actionEmbed_Subtitles_file",
                                      "actionExtract_Embedded_Subtitles", "actionRemove_Subtitles"};
    QTest::newRow("Batch") << "menuBatch"
                           << "menubar"
                           << "Batch" << QStringList{"actionBatch_processing"};
    QTest::newRow("Video capture") << "menuVideo_capture"
                                   << "menubar"
                                   << "Video capture"
                                   << QStringList{"actionStart_video_capture", "actionCapture_with_recordmydesktop",
                                                  "actionCapture_with_simplescreenrecorder"};
}

void TestForm::menuEntries()
{
    QFETCH(QString, menu);
    QFETCH(QString, parent);
    QFETCH(QString, title);
    QFETCH(QStringList, entries);
    // findChild searches recursively from the window, so menus nested two levels down, such as the
    // viewer app menu, are still found.
    auto *object = window->findChild<QMenu *>(menu);
    QVERIFY(object);
    QCOMPARE(object->parent()->objectName(), parent);
    QCOMPARE(object->title(), title);
    QCOMPARE(entriesOf(object), entries);
    // Every entry of every listed menu, including entries that open submenus, must be plain: not
    // checkable, no shortcut and enabled.
    for (QAction *action : object->actions()) {
        QVERIFY(!action->isCheckable());
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(action->isEnabled());
    }
}

void TestForm::unplacedActionsAreInNoMenu()
{
    // Collects every action shown by any menu at any depth, since findChildren searches
    // recursively.
    QSet<QAction *> placed;
    for (QMenu *menu : window->findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            placed.insert(action);
    QStringList unplaced;
    // Only direct children of the window are tested, the same set counted in windowSettings.
    for (QAction *action : window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        if (!placed.contains(action))
            unplaced << action->objectName();
    // 71 of the 121 actions appear in no menu.
    QCOMPARE(unplaced.size(), 71);
    // Each of these names must be among the unplaced actions; QVERIFY2 reports the name that is
    // missing.
    for (const char *name : {"actionStandard_CRF_34", "actionOriginal", "actionHelp_pdf", "actionConvert_selected",
                             "actionSelect_input_video", "actionOpen_output_directory", "actionChoose_best",
                             "actionDelete_not_used", "actionLoad_from_default_conf_file",
                             "actionSelect_custom_directory", "SelectVideos", "actionRemove_subtitles"})
        QVERIFY2(unplaced.contains(QLatin1String(name)), name);
    // "actionRemove_Subtitles" sits in the Subtitles menu while "actionRemove_subtitles" above
    // does not; the two names differ only in the case of one letter.
    QVERIFY(!unplaced.contains(QStringLiteral("actionRemove_Subtitles")));
    // The actions are children of the window, but none is added to its action list.
    QVERIFY(window->actions().isEmpty());
}

void TestForm::actionTexts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    // Pairs an object name with its expected text; the name also labels the data row, which is why
    // it is kept as a char pointer.
    const QList<QPair<const char *, QString>> rows = {
        {"actionExit", "Exit"},
        {"actionOpen_input_video", "View input video"},
        {"actionView_selected_video", "View selected video"},
        {"actionVLC_media_player", "VLC-media player"},
        {"actionMpv_video_player", "mpv-Media player"},
        {"actionCustom_3", "Custom"},
        {"actionSetupExternalTools", "Setup External Tools..."},
        {"actionSwedish", "Swedish"},
        {"actionOpen_in_Kdenlive_2", "Open Kdenlive"},
        {"actionStandard_CRF_36", "Standard (CRF 34)"},
        {"actionMedium_CRF_29", "Medium (CRF 28)"},
        {"actionHigh_CRF_24", "High (CRF 23)"},
        {"actionOriginal_CRF_0", "Original (CRF 0)"},
        {"action8000_8Mbps", "8000(8Mbps)"},
        {"actionactionSelectOutput_2", "Select Output"},
        {"actionGenerate_Subtitles_with_Whisper", "Generate Subtitles with Lantrel"},
        {"actionCapture_with_simplescreenrecorder", "Capture with simplescreenrecorder"},
        // placed in no menu: the object name read as words unless given
        {"actionSelect_Quality", "Select Quality"},
        {"actionOpen_in_Kino", "Open in Kino"},
        {"action350x197", "350x197"},
        {"actionVideodownloader_from_Mint_flatpak", "Videodownloader from Mint flatpak"},
        {"actionCustom", "Custom quality"},
        {"actionCustom_2", "Custom site"},
        {"actionSelect_custom_directory", "Select input file"},
        {"actionHelp_pdf", "Help.pdf"},
        {"actionOpen_user_s_Home_directory", QString::fromUtf8("Open user\u00b4s Home directory")},
        {"actionStandard_CRF_35", "mp4"},
        {"actionDelete_not_used", "Trash not chosen"},
        {"actionCancelThumbnails_", "Cancel thumbnail creation"},
        {"SelectVideos", "Select Videos"},
        {"actionactionSelectOutput", "actionSelectOutput"},
        {"actionDefaultLanguage", "DefaultLanguage"},
        {"actionlanguageSystemDefault", "languageSystemDefault"},
        {"actionLanguageSystemDefault", "LanguageSystemDefault"},
        {"actionRemove_subtitles", "Remove subtitles"},
        {"actionInstall_Software", "Install Software"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
}

void TestForm::actionTexts()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    auto *object = window->findChild<QAction *>(action);
    QVERIFY(object);
    // The comparison is exact, so case, punctuation and spacing all count.
    QCOMPARE(object->text(), text);
}

void TestForm::toolTipsAndIconTexts()
{
    // The tooltip matches the text this action gets in actionTexts.
    QCOMPARE(ui->actionOpen_in_Kdenlive_2->toolTip(), QStringLiteral("Open Kdenlive"));
    QCOMPARE(ui->actionExtractThumbnails_->iconText(), QStringLiteral("Extract thumbnails"));
    QCOMPARE(ui->actionExtractThumbnails_->toolTip(), QStringLiteral("Extract thumbnals"));
    // Icon text and tooltip are set apart from the text and compared exactly, down to the two
    // spaces in this icon text.
    QCOMPARE(ui->actionactionSelectOutput->iconText(), QStringLiteral("Select  Output"));
    QCOMPARE(ui->actionactionSelectOutput->toolTip(), QStringLiteral("Select Output"));
}

void TestForm::centralWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // Geometry is in the central widget's coordinates, as set by the form.
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("progress") << "conversionprogressBar"
                              << "QProgressBar" << QRect(170, 370, 481, 31);
    QTest::newRow("quality label") << "labelVideo_quality"
                                   << "QLabel" << QRect(160, 60, 531, 31);
    QTest::newRow("progress label") << "label_2_Conversion_progress"
                                    << "QLabel" << QRect(250, 330, 331, 21);
    QTest::newRow("thumb label") << "label_3_Thumbnail_extraction"
                                 << "QLabel" << QRect(170, 420, 321, 21);
    QTest::newRow("bitrate label") << "label_4_Bitrate"
                                   << "QLabel" << QRect(310, 160, 191, 31);
    QTest::newRow("4K") << "K4ScreencheckBox"
                        << "QCheckBox" << QRect(20, 210, 131, 20);
    QTest::newRow("convert") << "ConvertSelectedButton"
                             << "QPushButton" << QRect(220, 260, 361, 41);
    QTest::newRow("crf") << "crfSlider"
                         << "QSlider" << QRect(160, 90, 481, 51);
    QTest::newRow("bitrate") << "bitrateSlider"
                             << "QSlider" << QRect(160, 200, 491, 51);
    QTest::newRow("thumbnail") << "thumbnailSlider"
                               << "QSlider" << QRect(180, 460, 471, 41);
    QTest::newRow("crf lcd") << "crflcdNumber"
                             << "QLCDNumber" << QRect(660, 100, 101, 23);
    QTest::newRow("bitrate lcd") << "bitratelcdNumber"
                                 << "QLCDNumber" << QRect(650, 210, 131, 23);
    QTest::newRow("thumb lcd") << "thumblcdNumber"
                               << "QLCDNumber" << QRect(670, 470, 111, 23);
    QTest::newRow("stop") << "stopButton"
                          << "QPushButton" << QRect(680, 370, 101, 31);
    QTest::newRow("input") << "select_Input_pushButton"
                           << "QPushButton" << QRect(160, 20, 181, 27);
    QTest::newRow("output") << "select_output_pushButton"
                            << "QPushButton" << QRect(360, 20, 181, 27);
}

void TestForm::centralWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    // Only direct children of the central widget are searched, so each widget must sit straight
    // under it, not inside a container.
    auto *widget = ui->centralwidget->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(widget);
    // The exact class name is compared, so a subclass of the listed class would fail.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->geometry(), geometry);
    // Every listed widget starts enabled except stopButton.
    QCOMPARE(widget->isEnabled(), name != QLatin1String("stopButton"));
    // The same geometry is required after the window is resized to 1400x900.
    window->resize(1400, 900);
    QCOMPARE(widget->geometry(), geometry);
}

void TestForm::widgetProperties()
{
    // The CRF slider spans 0..51, the same range clampCrf keeps for the x264 formats in
    // tst_encodercommands.cpp.
    QCOMPARE(ui->crfSlider->minimum(), 0);
    QCOMPARE(ui->crfSlider->maximum(), 51);
    QCOMPARE(ui->crfSlider->value(), 0);
    QCOMPARE(ui->crfSlider->tickInterval(), 5);
    QCOMPARE(ui->crfSlider->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(ui->crfSlider->orientation(), Qt::Horizontal);
    QCOMPARE(ui->bitrateSlider->minimum(), -1);
    QCOMPARE(ui->bitrateSlider->maximum(), 100);
    QCOMPARE(ui->bitrateSlider->value(), 50);
    QCOMPARE(ui->bitrateSlider->pageStep(), 5);
    QCOMPARE(ui->bitrateSlider->tickInterval(), 10);
    QCOMPARE(ui->thumbnailSlider->minimum(), 0);
    QCOMPARE(ui->thumbnailSlider->maximum(), 600);
    QCOMPARE(ui->thumbnailSlider->value(), 0);
    QCOMPARE(ui->thumbnailSlider->tickInterval(), 10);
    QCOMPARE(ui->crflcdNumber->digitCount(), 3);
    // The CRF LCD starts at 23, the window's defaultvalue property, while the slider itself starts
    // at 0.
    QCOMPARE(ui->crflcdNumber->intValue(), 23);
    QCOMPARE(ui->bitratelcdNumber->digitCount(), 6);
    // QLCDNumber::value() returns a double, hence 5000.0.
    QCOMPARE(ui->bitratelcdNumber->value(), 5000.0);
    QCOMPARE(ui->thumblcdNumber->digitCount(), 4);
    QCOMPARE(ui->thumblcdNumber->intValue(), 0);
    const QString gradient = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0, 0, 0, 255), "
        "stop:1 rgba(255, 255, 255, 255));");
    // All three LCDs must hold the same stylesheet string, character for character.
    for (QLCDNumber *lcd : {ui->crflcdNumber, ui->bitratelcdNumber, ui->thumblcdNumber})
        QCOMPARE(lcd->styleSheet(), gradient);
    QCOMPARE(ui->conversionprogressBar->value(), 0);
    QVERIFY(!ui->K4ScreencheckBox->isChecked());
    // The accessible name differs from the object name "K4ScreencheckBox" and is checked on its
    // own.
    QCOMPARE(ui->K4ScreencheckBox->accessibleName(), QStringLiteral("4KCheckBox"));
    QCOMPARE(ui->K4ScreencheckBox->text(), QStringLiteral("4K Screen"));
    // The stop button starts disabled and is not the default button.
    QVERIFY(!ui->stopButton->isEnabled());
    QVERIFY(!ui->stopButton->isDefault());
    QCOMPARE(ui->stopButton->text(), QStringLiteral("STOP"));
    QCOMPARE(ui->ConvertSelectedButton->text(), QStringLiteral("Convert Selected video"));
    QCOMPARE(ui->select_Input_pushButton->text(), QStringLiteral("Select Input Video"));
    QCOMPARE(ui->select_output_pushButton->text(), QStringLiteral("Select Output Directory"));
    QCOMPARE(ui->label_3_Thumbnail_extraction->text(), QStringLiteral("Thumbnail extraction start time in sec"));
    // Labels hold rich text, so the whole HTML is compared, not only the visible words.
    QCOMPARE(ui->labelVideo_quality->text(),
             QStringLiteral("<html><head/><body><p><span style=\" font-size:12pt;\">Video quality 0 original (big "
                            "file) 51 very compressed (tiny file)</span></p><p><br/></p></body></html>"));
    QCOMPARE(ui->label_4_Bitrate->text(),
             QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:14pt; "
                            "vertical-align:sub;\">Bitrate</span></p></body></html>"));
}

void TestForm::retranslateIsIdempotent()
{
    // A value other than the initial 0 shows whether retranslateUi touches widget state.
    ui->crfSlider->setValue(30);
    // Two calls in a row must change only texts: the slider value, the stop button's state and the
    // titles stay as before.
    ui->retranslateUi(window);
    ui->retranslateUi(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quillora"));
    QCOMPARE(ui->crfSlider->value(), 30);
    QVERIFY(!ui->stopButton->isEnabled());
    QVERIFY(!ui->stopButton->isDefault());
    QCOMPARE(ui->menuVideo_Quality->title(), QStringLiteral("Video Quality"));
}

void TestForm::existingObjectNameIsKept()
{
    QMainWindow named;
    named.setObjectName(QStringLiteral("mine"));
    Ui_VideoConverter form;
    // setupUi is expected to keep a name the window already has instead of setting
    // "VideoConverter".
    form.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("mine"));
}

QUILLORA_TEST_MAIN(TestForm)
#include "tst_form.moc"
