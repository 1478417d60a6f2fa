// The batch window's form, construction, list and option slots.
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTemporaryDir>

#include "batchconverterdialog.h"
#include "batchlist.h"
#include "dialoganswerer.h"
#include "freespace.h"
#include "testenv.h"
#include "ui_batchconverterdialog.h"
#include "urlrecorder.h"

// Reaches private members of BatchConverterDialog. References let tests set outputDir, videoFiles
// and outputFormat directly, while encodingArgs is returned as a copy.
class BatchConverterDialogTestAccess
{
public:
    static Ui_BatchConverterDialog *ui(BatchConverterDialog &d) { return d.ui; }
    static QString &outputDir(BatchConverterDialog &d) { return d.outputDir; }
    static QStringList &videoFiles(BatchConverterDialog &d) { return d.videoFiles; }
    static QString &outputFormat(BatchConverterDialog &d) { return d.outputFormat; }
    static QStringList encodingArgs(BatchConverterDialog &d) { return d.encodingArgs; }
    static QProcess *process(BatchConverterDialog &d) { return d.process; }
};
using Access = BatchConverterDialogTestAccess;

// The arguments of the quality profile, which the dialog selects on construction.
static const QStringList qualityArgs{"-c:v", "libx264", "-crf", "23", "-b:v", "8000k", "-c:a", "aac", "-b:a", "192k"};

// Texts of the list's items in row order; an empty list gives an empty result.
static QStringList itemTexts(QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Creates or truncates the file and then sets its size, failing if either step fails. Growing a
// file with resize writes no data, so large sizes use little real space where the file system
// supports sparse files.
static bool touch(const QString &path, qint64 size = 0)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Each test builds its own dialog or bare form, so no state carries over between rows.
class TestBatchDialog : public QObject
{
    Q_OBJECT
private slots:
    void formWidgets_data();
    void formWidgets();
    void formTexts_data();
    void formTexts();
    void formSetup();
    void formRetranslationChangesNoState();
    void slotsInOrder();
    void construction();
    void buttonsOpenTheirDialogs_data();
    void buttonsOpenTheirDialogs();
    void windowButtons_data();
    void windowButtons();
    void profiles_data();
    void profiles();
    void addVideo();
    void removeVideo();
    void addWholeDirectory();
    void clearList();
    void acceptChecksFreeSpace_data();
    void acceptChecksFreeSpace();
    void acceptOnARealFolder();
    void listStaysDuringRun();
    void chooseOutputFormat();
    void chooseDestination();
    void openDestination();
    void startNeedsAnAcceptedList();
    void retranslation();
};

void TestBatchDialog::formWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("videolistWidget") << "videolistWidget"
                                     << "QListWidget" << QRect(70, 40, 651, 241);
    QTest::newRow("addconvideopushButton") << "addconvideopushButton"
                                           << "QPushButton" << QRect(60, 440, 89, 27);
    QTest::newRow("removeconvideopushButton") << "removeconvideopushButton"
                                              << "QPushButton" << QRect(150, 440, 111, 27);
    QTest::newRow("acceptconvideolistpushButton") << "acceptconvideolistpushButton"
                                                  << "QPushButton" << QRect(430, 480, 151, 27);
    QTest::newRow("cancelconvlistpushButton") << "cancelconvlistpushButton"
                                              << "QPushButton" << QRect(530, 510, 111, 27);
    QTest::newRow("optimizespeedradioButton") << "optimizespeedradioButton"
                                              << "QRadioButton" << QRect(360, 370, 161, 20);
    QTest::newRow("optimizequalityradioButton") << "optimizequalityradioButton"
                                                << "QRadioButton" << QRect(540, 370, 191, 20);
    QTest::newRow("optimizesizeradioButton") << "optimizesizeradioButton"
                                             << "QRadioButton" << QRect(150, 370, 181, 20);
    QTest::newRow("k4screencheckBox") << "k4screencheckBox"
                                      << "QCheckBox" << QRect(20, 370, 101, 20);
    QTest::newRow("startconvbatchpushButton") << "startconvbatchpushButton"
                                              << "QPushButton" << QRect(590, 480, 111, 27);
    QTest::newRow("pausebatchconvpushButton") << "pausebatchconvpushButton"
                                              << "QPushButton" << QRect(700, 440, 131, 27);
    QTest::newRow("stopvidbatchconvpushButton") << "stopvidbatchconvpushButton"
                                                << "QPushButton" << QRect(660, 510, 151, 31);
    QTest::newRow("batchconversionprogressBar") << "batchconversionprogressBar"
                                                << "QProgressBar" << QRect(80, 320, 651, 31);
    QTest::newRow("tosameformatcheckBox") << "tosameformatcheckBox"
                                          << "QCheckBox" << QRect(150, 410, 381, 21);
    QTest::newRow("chooseformatpushButton") << "chooseformatpushButton"
                                            << "QPushButton" << QRect(540, 410, 161, 27);
    QTest::newRow("choosedestinationdirpushButton") << "choosedestinationdirpushButton"
                                                    << "QPushButton" << QRect(60, 480, 201, 27);
    QTest::newRow("minimizelistwindowpushButton") << "minimizelistwindowpushButton"
                                                  << "QPushButton" << QRect(510, 440, 181, 27);
    QTest::newRow("clearlistpushButton") << "clearlistpushButton"
                                         << "QPushButton" << QRect(410, 440, 91, 27);
    QTest::newRow("addwholedirectorypushButton") << "addwholedirectorypushButton"
                                                 << "QPushButton" << QRect(270, 440, 131, 27);
    QTest::newRow("opendestinationdirpushButton") << "opendestinationdirpushButton"
                                                  << "QPushButton" << QRect(270, 480, 141, 27);
    QTest::newRow("processingvideolabel") << "processingvideolabel"
                                          << "QLabel" << QRect(80, 290, 311, 16);
    QTest::newRow("processingvideoprogressBar") << "processingvideoprogressBar"
                                                << "QProgressBar" << QRect(420, 290, 301, 23);
}

// Every widget sits directly on the dialog at its place, and stays there when
// the dialog is resized.
void TestBatchDialog::formWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QDialog dialog;
    Ui_BatchConverterDialog ui;
    ui.setupUi(&dialog);
    // Shrinking the dialog below its form size would move or resize widgets managed by a layout,
    // so the unchanged geometry shows fixed placement.
    dialog.resize(400, 300);

    // Looking only at direct children fails the row if the widget sits inside a container.
    auto *widget = dialog.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->geometry(), geometry);
}

void TestBatchDialog::formTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("add") << "addconvideopushButton"
                         << "Add";
    QTest::newRow("remove") << "removeconvideopushButton"
                            << "Remove";
    QTest::newRow("accept") << "acceptconvideolistpushButton"
                            << "Accept Batch list";
    QTest::newRow("cancel") << "cancelconvlistpushButton"
                            << "Cancel";
    QTest::newRow("speed") << "optimizespeedradioButton"
                           << "Optimize conv speed";
    QTest::newRow("quality") << "optimizequalityradioButton"
                             << "Optimize for good quality";
    QTest::newRow("size") << "optimizesizeradioButton"
                          << "Optimize for small size";
    QTest::newRow("4K") << "k4screencheckBox"
                        << "4K Screen";
    QTest::newRow("start") << "startconvbatchpushButton"
                           << "Start";
    QTest::newRow("pause") << "pausebatchconvpushButton"
                           << "Pause";
    QTest::newRow("stop") << "stopvidbatchconvpushButton"
                          << "STOP";
    QTest::newRow("same format") << "tosameformatcheckBox"
                                 << "To the same video format as the video to be converted is";
    QTest::newRow("format") << "chooseformatpushButton"
                            << "Choose video format";
    QTest::newRow("destination") << "choosedestinationdirpushButton"
                                 << "Choose destination directory";
    QTest::newRow("minimize") << "minimizelistwindowpushButton"
                              << "Minimize List window";
    QTest::newRow("clear") << "clearlistpushButton"
                           << "Clear list";
    QTest::newRow("whole dir") << "addwholedirectorypushButton"
                               << "Add whole dir";
    QTest::newRow("open dest") << "opendestinationdirpushButton"
                               << "Open dest dir";
    QTest::newRow("label") << "processingvideolabel"
                           << "Processing video:";
}

void TestBatchDialog::formTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QDialog dialog;
    Ui_BatchConverterDialog ui;
    ui.setupUi(&dialog);
    QWidget *widget = dialog.findChild<QWidget *>(name);
    QVERIFY(widget);
    // The text property serves buttons, check boxes and the label alike, so one row layout covers
    // them all.
    QCOMPARE(widget->property("text").toString(), text);
}

void TestBatchDialog::formSetup()
{
    QDialog dialog;
    Ui_BatchConverterDialog ui;
    ui.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("BatchConverterDialog"));
    // The form's designed size and locale, unchanged because nothing shows or resizes the dialog.
    QCOMPARE(dialog.size(), QSize(878, 566));
    QCOMPARE(dialog.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Quillora - Batch conversion"));

    QStringList order;
    // Widget children appear in creation order, which also decides default tab order and which
    // widget is drawn on top.
    for (QObject *child : dialog.children()) {
        if (child->isWidgetType())
            order << child->objectName();
    }
    QCOMPARE(order, (QStringList{"videolistWidget",
                                 "addconvideopushButton",
                                 "removeconvideopushButton",
                                 "acceptconvideolistpushButton",
                                 "cancelconvlistpushButton",
                                 "optimizespeedradioButton",
                                 "optimizequalityradioButton",
                                 "optimizesizeradioButton",
                                 "k4screencheckBox",
                                 "startconvbatchpushButton",
                                 "pausebatchconvpushButton",
                                 "stopvidbatchconvpushButton",
                                 "batchconversionprogressBar",
                                 "tosameformatcheckBox",
                                 "chooseformatpushButton",
                                 "choosedestinationdirpushButton",
                                 "minimizelistwindowpushButton",
                                 "clearlistpushButton",
                                 "addwholedirectorypushButton",
                                 "opendestinationdirpushButton",
                                 "processingvideolabel",
                                 "processingvideoprogressBar"}));

    // The form starts the overall bar at 24; construction() shows that the dialog class resets it
    // to 0.
    QCOMPARE(ui.batchconversionprogressBar->value(), 24);
    QCOMPARE(ui.processingvideoprogressBar->value(), 0);
    for (QProgressBar *bar : {ui.batchconversionprogressBar, ui.processingvideoprogressBar}) {
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
    }
    QCOMPARE(ui.processingvideolabel->styleSheet(), QStringLiteral("font: 75 14pt \"Bitstream Charter\";"));
    QCOMPARE(ui.videolistWidget->count(), 0);
    // All five option buttons start unchecked in the bare form; only the dialog class checks the
    // quality radio.
    for (QAbstractButton *button :
         {static_cast<QAbstractButton *>(ui.optimizespeedradioButton),
          static_cast<QAbstractButton *>(ui.optimizequalityradioButton),
          static_cast<QAbstractButton *>(ui.optimizesizeradioButton),
          static_cast<QAbstractButton *>(ui.k4screencheckBox), static_cast<QAbstractButton *>(ui.tosameformatcheckBox)})
        QVERIFY(!button->isChecked());

    // setupUi names the dialog only when it has no name yet.
    QDialog named;
    named.setObjectName(QStringLiteral("mine"));
    Ui_BatchConverterDialog namedUi;
    namedUi.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("mine"));
}

void TestBatchDialog::formRetranslationChangesNoState()
{
    QDialog dialog;
    Ui_BatchConverterDialog ui;
    ui.setupUi(&dialog);
    ui.videolistWidget->addItem(QStringLiteral("/v/a.mp4"));
    ui.k4screencheckBox->setChecked(true);
    ui.optimizesizeradioButton->setChecked(true);
    ui.processingvideoprogressBar->setValue(40);
    ui.processingvideolabel->setText(QStringLiteral("Stopped"));
    dialog.setWindowTitle(QStringLiteral("other"));
    // Run twice to show that repeated retranslation is stable. Texts return to the form's English,
    // while items, checks and values set earlier are kept, including the bar's 24.
    ui.retranslateUi(&dialog);
    ui.retranslateUi(&dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Quillora - Batch conversion"));
    QCOMPARE(ui.processingvideolabel->text(), QStringLiteral("Processing video:"));
    QCOMPARE(ui.startconvbatchpushButton->text(), QStringLiteral("Start"));
    QCOMPARE(itemTexts(ui.videolistWidget), QStringList{"/v/a.mp4"});
    QVERIFY(ui.k4screencheckBox->isChecked());
    QVERIFY(ui.optimizesizeradioButton->isChecked());
    QCOMPARE(ui.processingvideoprogressBar->value(), 40);
    QCOMPARE(ui.batchconversionprogressBar->value(), 24);
}

void TestBatchDialog::slotsInOrder()
{
    const QMetaObject &meta = BatchConverterDialog::staticMetaObject;
    QStringList methods;
    // Starting at methodOffset skips QDialog's members. Every own method must be a slot, with no
    // signals or invokables, and they are compared in declaration order.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        QCOMPARE(meta.method(i).methodType(), QMetaMethod::Slot);
        methods << QString::fromLatin1(meta.method(i).methodSignature());
    }
    QCOMPARE(methods,
             (QStringList{"addVideo()", "removeVideo()", "startBatch()", "chooseDestinationDir()", "acceptVideoList()",
                          "minimizeBatchConverterDialog()", "updateEncodingSettings()", "toggle4KScreen(bool)",
                          "chooseOutputFormat()", "pauseBatch()", "cancelBatch()", "stopBatch()",
                          "processFinished(int,QProcess::ExitStatus)", "processError(QProcess::ProcessError)",
                          "addWholeDirectory()", "clearList()", "openDestinationDir()", "updateProgress()"}));
    // No own properties, and QDialog is the direct base.
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
    QCOMPARE(meta.superClass(), &QDialog::staticMetaObject);
}

void TestBatchDialog::construction()
{
    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Quillora - Batch conversion"));
    // The default destination is the home folder, which the next check confirms is the isolated
    // one.
    QCOMPARE(Access::outputDir(dialog), QDir::homePath());
    QCOMPARE(QDir::homePath(), testenv::home());
    QCOMPARE(Access::outputFormat(dialog), QStringLiteral("mp4"));
    QVERIFY(Access::videoFiles(dialog).isEmpty());
    QVERIFY(!dialog.processing);
    QVERIFY(ui->optimizequalityradioButton->isChecked());
    // The quality radio is checked and its arguments are already built, with no click needed.
    QCOMPARE(Access::encodingArgs(dialog), qualityArgs);
    QCOMPARE(ui->batchconversionprogressBar->value(), 0);
    QCOMPARE(ui->processingvideoprogressBar->value(), 0);
    // The converter process is a child of the dialog and keeps stdout and stderr apart.
    QCOMPARE(Access::process(dialog)->parent(), &dialog);
    QCOMPARE(Access::process(dialog)->processChannelMode(), QProcess::SeparateChannels);
}

// Each button reaches its slot exactly once: one click, one dialog.
void TestBatchDialog::buttonsOpenTheirDialogs_data()
{
    // Start with nothing accepted warns "No Files". Accept toward a missing folder warns "Space
    // Warning" even with an empty list, because the free space there cannot be told.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("add") << "addconvideopushButton"
                         << "Add Video";
    QTest::newRow("whole dir") << "addwholedirectorypushButton"
                               << "Add Directory";
    QTest::newRow("destination") << "choosedestinationdirpushButton"
                                 << "Choose Output Directory";
    QTest::newRow("format") << "chooseformatpushButton"
                            << "Output Format";
    QTest::newRow("start") << "startconvbatchpushButton"
                           << "No Files";
    QTest::newRow("accept") << "acceptconvideolistpushButton"
                            << "Space Warning";
}

void TestBatchDialog::buttonsOpenTheirDialogs()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    BatchConverterDialog dialog;
    // A folder that does not exist makes Accept's space check fail.
    Access::outputDir(dialog) = testenv::home() + QStringLiteral("/no such folder");
    DialogAnswerer answerer;
    answerer.cancel();
    dialog.findChild<QPushButton *>(button)->click();
    // A single cancel is queued, so a slot reached twice would open a second box that nobody
    // answers; titles() and verify() would catch it.
    QVERIFY(answerer.waitUntilDone());
    QCOMPARE(answerer.titles(), QStringList{title});
    answerer.verify();
}

void TestBatchDialog::windowButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("minimized");
    // Minimize always minimises. Cancel minimises only when no run is going; during a run it
    // leaves the window as it was. The window stays visible in every row.
    QTest::newRow("minimize") << "minimizelistwindowpushButton" << false << true;
    QTest::newRow("minimize during a run") << "minimizelistwindowpushButton" << true << true;
    QTest::newRow("cancel") << "cancelconvlistpushButton" << false << true;
    QTest::newRow("cancel during a run") << "cancelconvlistpushButton" << true << false;
}

void TestBatchDialog::windowButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, running);
    QFETCH(bool, minimized);
    BatchConverterDialog dialog;
    dialog.show();
    // The public flag fakes a run without starting a process and is cleared again before the
    // dialog goes.
    dialog.processing = running;
    dialog.findChild<QPushButton *>(button)->click();
    QCOMPARE(dialog.isMinimized(), minimized);
    QVERIFY(dialog.isVisible());
    dialog.processing = false;
}

void TestBatchDialog::profiles_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("scaleTo4K");
    QTest::addColumn<QStringList>("expected");
    // The 4K box appends a scale filter to the chosen profile. For example, "size 4K" expects the
    // eight size arguments followed by -vf scale=3840:2160.
    const QStringList size{"-c:v", "libx264", "-crf", "28", "-b:v", "2000k", "-c:a", "aac"};
    const QStringList speed{"-c:v", "libx264", "-preset", "ultrafast", "-crf", "23", "-c:a", "aac"};
    const QStringList scale{"-vf", "scale=3840:2160"};
    QTest::newRow("size") << "optimizesizeradioButton" << false << size;
    QTest::newRow("speed") << "optimizespeedradioButton" << false << speed;
    QTest::newRow("quality") << "optimizequalityradioButton" << false << qualityArgs;
    QTest::newRow("size 4K") << "optimizesizeradioButton" << true << size + scale;
    QTest::newRow("quality 4K") << "optimizequalityradioButton" << true << qualityArgs + scale;
}

void TestBatchDialog::profiles()
{
    QFETCH(QString, radio);
    QFETCH(bool, scaleTo4K);
    QFETCH(QStringList, expected);
    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    // Clicking speed first means the row's radio is a change from the current choice, even for
    // quality, which starts checked.
    ui->optimizespeedradioButton->click();
    dialog.findChild<QRadioButton *>(radio)->click();
    if (scaleTo4K)
        ui->k4screencheckBox->click();
    QCOMPARE(Access::encodingArgs(dialog), expected);
    if (scaleTo4K) {
        ui->k4screencheckBox->click();
        // Unchecking 4K drops exactly the two scale arguments again.
        QCOMPARE(Access::encodingArgs(dialog), expected.mid(0, expected.size() - 2));
    }
}

void TestBatchDialog::addVideo()
{
    BatchConverterDialog dialog;
    QListWidget *list = Access::ui(dialog)->videolistWidget;
    list->addItem(QStringLiteral("/v/first.mp4"));
    const QString clip = testenv::home() + QStringLiteral("/clip one.MTS");
    QVERIFY(touch(clip));
    DialogAnswerer answerer;
    // Answers are used one per dialog, in order: fill, cancel, fill. The same clip is added twice
    // (duplicates are kept), and the cancelled call adds nothing.
    answerer.fillFile(clip).cancel().fillFile(clip);
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(&dialog, "addVideo");
    QVERIFY(answerer.waitUntilDone());
    // New items go after what the list already holds.
    QCOMPARE(itemTexts(list), (QStringList{"/v/first.mp4", clip, clip}));
    QCOMPARE(answerer.seen().first().kind, QStringLiteral("QFileDialog"));
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Add Video"));
    QCOMPARE(answerer.seen().first().items,
             QStringList{"Video Files (*.mp4 *.ogv *.webm *.mkv *.mov *.wmv *.avi *.MTS)"});
    // Adding only touches the visible list; videoFiles is filled by Accept alone.
    QVERIFY(Access::videoFiles(dialog).isEmpty());
    answerer.verify();
}

void TestBatchDialog::removeVideo()
{
    BatchConverterDialog dialog;
    QListWidget *list = Access::ui(dialog)->videolistWidget;
    list->addItems({"/v/a.mp4", "/v/b.mp4", "/v/c.mp4"});
    FreeSpace room;
    // Accept copies the list into videoFiles; the FreeSpace object lets its space check pass, as
    // the size of three shows.
    Access::ui(dialog)->acceptconvideolistpushButton->click();
    const QStringList accepted = Access::videoFiles(dialog);
    QCOMPARE(accepted.size(), 3);

    // With no current row Remove does nothing; with row 1 it removes only b.mp4.
    list->setCurrentRow(-1);
    Access::ui(dialog)->removeconvideopushButton->click();
    QCOMPARE(list->count(), 3);
    list->setCurrentRow(1);
    Access::ui(dialog)->removeconvideopushButton->click();
    QCOMPARE(itemTexts(list), (QStringList{"/v/a.mp4", "/v/c.mp4"}));
    // Removing from the list leaves the already accepted videoFiles untouched.
    QCOMPARE(Access::videoFiles(dialog), accepted);
}

void TestBatchDialog::addWholeDirectory()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    // Extensions are matched without regard to case (A.MP4 and d.Mts are taken), and c.txt is
    // skipped.
    for (const char *name : {"A.MP4", "b.mkv", "c.txt", "d.Mts"})
        QVERIFY(touch(folder.filePath(QString::fromLatin1(name))));
    BatchConverterDialog dialog;
    QListWidget *list = Access::ui(dialog)->videolistWidget;
    list->addItem(folder.filePath(QStringLiteral("b.mkv")));
    DialogAnswerer answerer;
    answerer.fillFile(dir.path()).cancel();
    QMetaObject::invokeMethod(&dialog, "addWholeDirectory");
    QMetaObject::invokeMethod(&dialog, "addWholeDirectory");
    QVERIFY(answerer.waitUntilDone());
    // The folder's videos are appended after the existing entry, so b.mkv appears twice; the
    // second call is cancelled and adds nothing.
    QCOMPARE(itemTexts(list), (QStringList{folder.filePath("b.mkv"), folder.filePath("A.MP4"), folder.filePath("b.mkv"),
                                           folder.filePath("d.Mts")}));
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Add Directory"));
    // The directory dialog opens at the home folder.
    QCOMPARE(answerer.seen().first().text, QDir::homePath());
    answerer.verify();
}

void TestBatchDialog::clearList()
{
    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    ui->videolistWidget->addItems({"/v/a.mp4", "/v/b.mp4"});
    Access::videoFiles(dialog) = QStringList{"/v/a.mp4"};
    ui->batchconversionprogressBar->setValue(50);
    ui->processingvideoprogressBar->setValue(50);
    ui->clearlistpushButton->click();
    QCOMPARE(ui->videolistWidget->count(), 0);
    QVERIFY(Access::videoFiles(dialog).isEmpty());
    QCOMPARE(ui->batchconversionprogressBar->value(), 0);
    QCOMPARE(ui->processingvideoprogressBar->value(), 0);
    // Clear empties both the list and the accepted files, resets both bars and reports the result
    // in the label.
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("List Cleared"));
}

// The figure the check reads is set by the test; -1 is what the storage query
// gives where the free space cannot be told.
void TestBatchDialog::acceptChecksFreeSpace_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<qint64>("fileSize"); // -1: a missing file, -2: an empty list
    QTest::addColumn<qint64>("available");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("requiredMB");
    QTest::addColumn<QString>("availableMB");
    // Required space is 1 GiB (1073741824 bytes, the empty-list rows) plus the profile's estimate.
    // Under the size profile a 1 GB file adds 500000000, giving 1573741824, and the "exactly
    // enough" rows show that an equal figure passes. MB figures are bytes divided by 1048576 and
    // rounded down: 1573741823 gives 1500, and 1073741823 gives 1023. Unknown space (-1) is shown
    // as 0 MB and rejected. The speed row needs the same 1786 MB as quality.
    const qint64 gigabyte = 1000000000;
    QTest::newRow("size profile, one byte short")
        << "optimizesizeradioButton" << gigabyte << qint64(1573741823) << false << "1500"
        << "1500";
    QTest::newRow("size profile, exactly enough")
        << "optimizesizeradioButton" << gigabyte << qint64(1573741824) << true << QString() << QString();
    QTest::newRow("quality profile, one byte short")
        << "optimizequalityradioButton" << gigabyte << qint64(1873741834) << false << "1786"
        << "1786";
    QTest::newRow("quality profile, exactly enough")
        << "optimizequalityradioButton" << gigabyte << qint64(1873741835) << true << QString() << QString();
    QTest::newRow("speed profile, nothing free")
        << "optimizespeedradioButton" << gigabyte << qint64(0) << false << "1786"
        << "0";
    QTest::newRow("quality profile, plenty")
        << "optimizequalityradioButton" << gigabyte << FreeSpace::plenty << true << QString() << QString();
    QTest::newRow("unknown free space") << "optimizequalityradioButton" << gigabyte << qint64(-1) << false << "1786"
                                        << "0";
    QTest::newRow("missing file counts nothing")
        << "optimizesizeradioButton" << qint64(-1) << qint64(1073741823) << false << "1024"
        << "1023";
    QTest::newRow("empty list, 1 GiB free")
        << "optimizesizeradioButton" << qint64(-2) << qint64(1073741824) << true << QString() << QString();
    QTest::newRow("empty list, unknown free space")
        << "optimizesizeradioButton" << qint64(-2) << qint64(-1) << false << "1024"
        << "0";
}

void TestBatchDialog::acceptChecksFreeSpace()
{
    QFETCH(QString, radio);
    QFETCH(qint64, fileSize);
    QFETCH(qint64, available);
    QFETCH(bool, accepted);
    QFETCH(QString, requiredMB);
    QFETCH(QString, availableMB);
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.mp4"));
    // -1 leaves the file absent, so it counts nothing; -2 lists no file at all.
    if (fileSize >= 0)
        QVERIFY(touch(big, fileSize)); // sparse: takes no room
    BatchConverterDialog dialog;
    const QStringList entries = fileSize == -2 ? QStringList() : QStringList{big};
    Access::ui(dialog)->videolistWidget->addItems(entries);
    dialog.findChild<QRadioButton *>(radio)->click();
    const QString destination = dir.filePath(QStringLiteral("out"));
    Access::outputDir(dialog) = destination;
    // Makes the check read this figure and records each folder it was asked about.
    FreeSpace space(available);
    DialogAnswerer answerer;
    if (!accepted)
        answerer.press(QMessageBox::Ok);
    Access::ui(dialog)->acceptconvideolistpushButton->click();
    QVERIFY(answerer.waitUntilDone());
    answerer.verify();
    // The destination itself is queried once, even though the "out" folder has not been created.
    QCOMPARE(space.folders, QStringList{destination});
    if (accepted) {
        QVERIFY(answerer.seen().isEmpty());
        QCOMPARE(Access::videoFiles(dialog), entries);
        return;
    }
    const DialogAnswerer::Seen box = answerer.seen().first();
    QCOMPARE(box.title, QStringLiteral("Space Warning"));
    // The box names the destination and both figures in MB.
    QCOMPARE(box.text, QStringLiteral("Not enough space on '%1'!\nRequired: %2 MB\nAvailable: %3 MB")
                           .arg(destination, requiredMB, availableMB));
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    QCOMPARE(box.buttons, QStringList{"OK"});
    // A rejected check leaves nothing accepted.
    QVERIFY(Access::videoFiles(dialog).isEmpty());
}

void TestBatchDialog::acceptOnARealFolder()
{
    QTemporaryDir dir;
    const QStringList paths{dir.filePath("b.mp4"), dir.filePath("a.mkv")};
    QVERIFY(touch(paths[0], 4096));
    QVERIFY(touch(paths[1], 100000));
    BatchConverterDialog dialog;
    Access::ui(dialog)->videolistWidget->addItems(paths);
    Access::outputDir(dialog) = dir.path();
    // Sums both files' estimates and converts the total into the required bytes, using the same
    // batchlist functions.
    const qint64 required = batchlist::requiredBytes(batchlist::estimatedOutputBytes(4096, false) +
                                                     batchlist::estimatedOutputBytes(100000, false));
    // The storage query itself: a missing folder has no free space to tell.
    QCOMPARE(batchlist::availableBytes(dir.filePath(QStringLiteral("gone"))), qint64(-1));
    const qint64 available = QStorageInfo(dir.path()).bytesAvailable();
    // A negative figure means the free space is unknown, which makes Accept refuse; the row is
    // skipped because its result would not show how the real query behaves.
    if (available < 0)
        QSKIP(qPrintable(QStringLiteral("the free space of %1 cannot be told on this machine: no mount listed in "
                                        "/proc/self/mountinfo holds it (a chroot whose root is a plain folder)")
                             .arg(dir.path())));
    // The outcome depends on this machine's free space, so the expected answer follows the rule
    // the data rows show: accept when available >= required.
    const bool enough = available >= required;
    DialogAnswerer answerer;
    if (!enough)
        answerer.press(QMessageBox::Ok);
    Access::ui(dialog)->acceptconvideolistpushButton->click();
    QVERIFY(answerer.waitUntilDone());
    answerer.verify();
    QCOMPARE(Access::videoFiles(dialog), enough ? paths : QStringList());
}

// While a run goes by index through the accepted list, the list stays.
void TestBatchDialog::listStaysDuringRun()
{
    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    ui->videolistWidget->addItems({"/v/a.mp4", "/v/b.mp4"});
    Access::videoFiles(dialog) = QStringList{"/v/c.mp4"};
    Access::outputDir(dialog) = QDir::tempPath();
    // With the run flag set, no answers are queued, so any dialog opened by Accept, Clear, Start
    // or Pause would go unanswered and fail verify().
    dialog.processing = true;
    DialogAnswerer answerer;
    ui->acceptconvideolistpushButton->click();
    ui->clearlistpushButton->click();
    ui->startconvbatchpushButton->click();
    ui->pausebatchconvpushButton->click();
    // Gives any queued reaction time to run before the checks.
    QTest::qWait(100);
    dialog.processing = false;
    answerer.verify();
    // The accepted list, the visible list and the label are all unchanged.
    QCOMPARE(Access::videoFiles(dialog), QStringList{"/v/c.mp4"});
    QCOMPARE(ui->videolistWidget->count(), 2);
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("Processing video:"));
}

void TestBatchDialog::chooseOutputFormat()
{
    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    ui->tosameformatcheckBox->setChecked(true);
    QStringList preselected;
    // Builds a handler that records the item the input dialog preselected, then picks the given
    // item and accepts.
    const auto chooseAfterReading = [&preselected](const QString &item) {
        return [&preselected, item](QWidget *w) {
            auto *input = qobject_cast<QInputDialog *>(w);
            preselected << input->textValue();
            input->setTextValue(item);
            input->accept();
        };
    };
    DialogAnswerer answerer;
    answerer.handle(chooseAfterReading(QStringLiteral("webm")))
        .handle(chooseAfterReading(QStringLiteral("MTS")))
        .handle(chooseAfterReading(QStringLiteral("ogv")))
        .cancel();
    // Four clicks: webm, MTS, ogv, then cancel. Each accepted choice unchecks the same-format box,
    // so it is re-checked after the first to show it is cleared again.
    for (int i = 0; i < 4; ++i) {
        ui->chooseformatpushButton->click();
        if (i == 0) {
            QCOMPARE(Access::outputFormat(dialog), QStringLiteral("webm"));
            QVERIFY(!ui->tosameformatcheckBox->isChecked());
            ui->tosameformatcheckBox->setChecked(true);
        }
        if (i == 1)
            QCOMPARE(Access::outputFormat(dialog), QStringLiteral("mts"));
    }
    QVERIFY(answerer.waitUntilDone());
    answerer.verify();
    // The third click preselects mp4 while the format is mts, which the item list holds only as
    // MTS; the cancelled fourth click records nothing.
    QCOMPARE(preselected, (QStringList{"mp4", "webm", "mp4"}));
    QCOMPARE(Access::outputFormat(dialog), QStringLiteral("ogv"));
    QVERIFY(!ui->tosameformatcheckBox->isChecked());
    const DialogAnswerer::Seen first = answerer.seen().first();
    QCOMPARE(first.title, QStringLiteral("Output Format"));
    QCOMPARE(first.text, QStringLiteral("Select output format:"));
    // The item list keeps MTS in capitals, unlike the other formats.
    QCOMPARE(first.items, (QStringList{"mp4", "ogv", "webm", "mkv", "mov", "wmv", "avi", "MTS"}));
}

void TestBatchDialog::chooseDestination()
{
    QTemporaryDir dir;
    BatchConverterDialog dialog;
    DialogAnswerer answerer;
    answerer.fillFile(dir.path());
    Access::ui(dialog)->choosedestinationdirpushButton->click();
    QVERIFY(answerer.waitUntilDone());
    QCOMPARE(Access::outputDir(dialog), dir.path());

    // A cancelled choice resets the destination to the home folder rather than keeping the
    // previous one, even though the dialog opened at that previous folder.
    answerer.cancel();
    Access::ui(dialog)->choosedestinationdirpushButton->click();
    QVERIFY(answerer.waitUntilDone());
    // The second dialog opened at the folder chosen the first time.
    QCOMPARE(Access::outputDir(dialog), QDir::homePath());
    QCOMPARE(answerer.seen().at(1).title, QStringLiteral("Choose Output Directory"));
    QCOMPARE(answerer.seen().at(1).text, dir.path());
    answerer.verify();
}

void TestBatchDialog::openDestination()
{
    // Only file URLs are redirected; the folder need not exist, and its space must survive the
    // conversion to a local-file URL.
    UrlRecorder recorder{QStringList{QStringLiteral("file")}};
    BatchConverterDialog dialog;
    Access::outputDir(dialog) = QStringLiteral("/videos/out put");
    Access::ui(dialog)->opendestinationdirpushButton->click();
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/videos/out put"))});
}

void TestBatchDialog::startNeedsAnAcceptedList()
{
    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    // The file is listed but not accepted, so videoFiles is still empty.
    ui->videolistWidget->addItem(QStringLiteral("/v/a.mp4"));
    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    ui->startconvbatchpushButton->click();
    QVERIFY(answerer.waitUntilDone());
    answerer.verify();
    const DialogAnswerer::Seen box = answerer.seen().first();
    QCOMPARE(box.title, QStringLiteral("No Files"));
    QCOMPARE(box.text, QStringLiteral("Please add and accept a video list first!"));
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    // The warning alone is shown: no run starts and the label is untouched.
    QVERIFY(!dialog.processing);
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("Processing video:"));
}

void TestBatchDialog::retranslation()
{
    BatchConverterDialog dialog;
    // The dialog's own retranslateUi sets a title different from the form's, changes no button
    // text and keeps the option chosen at construction.
    dialog.retranslateUi();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Ostrelin Ltd\u00b4s Quillora - Batch Converter"));
    QCOMPARE(Access::ui(dialog)->startconvbatchpushButton->text(), QStringLiteral("Start"));
    QVERIFY(Access::ui(dialog)->optimizequalityradioButton->isChecked());
}

QUILLORA_TEST_MAIN(TestBatchDialog)
#include "tst_batchdialog.moc"
