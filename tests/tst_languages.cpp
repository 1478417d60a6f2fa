// Interface languages: the translators' lookup order, the switch to English
// once the event loop runs, and what every switch rebuilds.
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTranslator>

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "batchconverterdialog.h"
#include "freespace.h"
#include "mediafixtures.h"
#include "testenv.h"
#include "ui_batchconverterdialog.h"
#include "ui_videoconverter.h"
#include "videoconverter.h"

class BatchConverterDialogTestAccess
{
public:
    static Ui_BatchConverterDialog *ui(BatchConverterDialog &d) { return d.ui; }
    // Returns a reference, so the test can point the batch output at its temporary directory by
    // assigning to it.
    static QString &outputDir(BatchConverterDialog &d) { return d.outputDir; }
    static QProcess *process(BatchConverterDialog &d) { return d.process; }
};

class VideoConverterTestAccess
{
public:
    static Ui_VideoConverter *ui(VideoConverter &w) { return w.ui; }
    static QString currentLanguage(VideoConverter &w) { return w.currentLanguage; }
    static BatchConverterDialog *batchDialog(VideoConverter &w) { return w.batchDialog; }
    static QTranslator *translator(VideoConverter &w) { return w.translator; }
    static QMenu *trayMenu(VideoConverter &w) { return w.trayMenu; }
};
using A = VideoConverterTestAccess;

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void startsInEnglish();
    void lookupFallsThroughToFinnishThenSource();
    void missingCatalogueChangesNothing();
    void switchSlots_data();
    void switchSlots();
    void sameLanguageAgainRebuilds();
    void switchEndsARunningBatch();
    void visibleBatchDialogIsRetranslated();
    void trayEntriesKeepStartUpLanguage();

private:
    // The test keeps this translator for its whole run. QCoreApplication keeps only a pointer to
    // an installed translator, so the translator must stay alive until cleanupTestCase removes it.
    QTranslator finnish;
};

void TestLanguages::initTestCase()
{
    // As at start-up: the Finnish catalogue beneath the window's own.
    QVERIFY(finnish.load(QStringLiteral(":/translations/video_converter_fi.qm")));
    // Qt searches the most recently installed translator first. The window's own catalogue,
    // installed later, is therefore tried before this Finnish one.
    QCoreApplication::installTranslator(&finnish);
}

void TestLanguages::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&finnish);
}

void TestLanguages::init()
{
    // Runs before every test function, not only once.
    testenv::markFirstRunDone();
}

void TestLanguages::startsInEnglish()
{
    VideoConverter w;
    // The window already reports "en" at this point, but languageChanged arrives only once the
    // event loop runs. QTRY_COMPARE spins events until the count reaches 1.
    QSignalSpy changed(&w, &VideoConverter::languageChanged);
    QCOMPARE(A::currentLanguage(w), QStringLiteral("en"));
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("en"));
    Ui_VideoConverter *ui = A::ui(w);
    QCOMPARE(w.windowTitle(), QStringLiteral("Quillora 2.0"));
    QCOMPARE(ui->menuSettings->title(), QStringLiteral("Settings"));
    QCOMPARE(ui->actionView_selected_video->text(), QStringLiteral("View video you choose"));
    QCOMPARE(ui->actionOpen_in_Gnome_subtitles->text(), QStringLiteral("Open in a subtitles editor"));
    QCOMPARE(ui->actionOpen_Flameshot->text(), QStringLiteral("Take a Screenshot"));
    QCOMPARE(ui->actionInstall_Software->text(), QStringLiteral("Install Software"));
    QCOMPARE(ui->actionSetupExternalTools->text(), QStringLiteral("Setup External Tools..."));
}

void TestLanguages::lookupFallsThroughToFinnishThenSource()
{
    VideoConverter w;
    // Waits for the deferred start-up switch to finish, so the spy created next counts only the
    // switch to "zz".
    QTRY_VERIFY(A::translator(w) && A::currentLanguage(w) == QLatin1String("en"));
    QSignalSpy changed(&w, &VideoConverter::languageChanged);
    // switchLanguage is invoked by name with one QString argument, and the call returns false if
    // no matching invokable exists.
    QVERIFY(QMetaObject::invokeMethod(&w, "switchLanguage", Q_ARG(QString, QStringLiteral("zz"))));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(A::currentLanguage(w), QStringLiteral("zz"));
    Ui_VideoConverter *ui = A::ui(w);
    QCOMPARE(ui->menuMenu->title(), QStringLiteral("ZZ Menu"));       // the window's catalogue
    QCOMPARE(ui->menuSettings->title(), QStringLiteral("Asetukset")); // unfinished there: Finnish
    QCOMPARE(ui->actionSwedish->text(), QStringLiteral("Swedish"));   // nowhere: the source text
}

void TestLanguages::missingCatalogueChangesNothing()
{
    VideoConverter w;
    // Waiting for the start-up title first makes the later count of zero meaningful. With no
    // catalogue for "de", nothing is emitted, the language stays "en" and a translator is still
    // present.
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Quillora 2.0"));
    QSignalSpy changed(&w, &VideoConverter::languageChanged);
    QVERIFY(QMetaObject::invokeMethod(&w, "switchLanguage", Q_ARG(QString, QStringLiteral("de"))));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(A::currentLanguage(w), QStringLiteral("en"));
    QVERIFY(A::translator(w));
}

// Each row gives the menu action to trigger, the language code it sets, the window title it gives
// and the title of the main menu. The Swedish title lacks the version suffix, so the title comes
// from the translation.
void TestLanguages::switchSlots_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Finnish") << "actionFinnish_2"
                             << "fi"
                             << "Quillora 2.0"
                             << "Valikko";
    QTest::newRow("Swedish") << "actionSwedish"
                             << "sv"
                             << "Quillora"
                             << "Meny";
    QTest::newRow("English") << "actionEnglish_2"
                             << "en"
                             << "Quillora 2.0"
                             << "Menu";
}

void TestLanguages::switchSlots()
{
    QFETCH(QString, action);
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, menu);
    VideoConverter w;
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Quillora 2.0"));
    // QPointer becomes null once the old batch dialog is deleted, which shows that each switch
    // destroys the dialog and builds a new one.
    QPointer<BatchConverterDialog> before = A::batchDialog(w);
    QSignalSpy changed(&w, &VideoConverter::languageChanged);
    w.findChild<QAction *>(action)->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), code);
    QCOMPARE(A::currentLanguage(w), code);
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(A::ui(w)->menuMenu->title(), menu);
    QVERIFY(before.isNull());
    QVERIFY(A::batchDialog(w));
    QVERIFY(!A::batchDialog(w)->isVisible());
    // In all three rows the Swedish entry keeps its source text.
    QCOMPARE(A::ui(w)->actionSwedish->text(), QStringLiteral("Swedish"));
}

// Choosing the current language again still emits once and replaces both the translator and the
// batch dialog. There is no early return for an unchanged language.
void TestLanguages::sameLanguageAgainRebuilds()
{
    VideoConverter w;
    QTRY_COMPARE(A::currentLanguage(w), QStringLiteral("en"));
    QTest::qWait(10);
    QPointer<QTranslator> translator = A::translator(w);
    QPointer<BatchConverterDialog> dialog = A::batchDialog(w);
    QSignalSpy changed(&w, &VideoConverter::languageChanged);
    A::ui(w)->actionEnglish_2->trigger();
    QCOMPARE(changed.count(), 1);
    QVERIFY(translator.isNull());
    QVERIFY(dialog.isNull());
}

void TestLanguages::switchEndsARunningBatch()
{
    QTemporaryDir work;
    const QString clip = work.filePath(QStringLiteral("long.mp4"));
    // The clip gives the batch conversion real work, so the conversion is still running when the
    // language switches.
    QVERIFY(media::makeClip(clip, 60, 640, 480));
    VideoConverter w;
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Quillora 2.0"));
    QTest::qWait(20);
    BatchConverterDialog *dialog = A::batchDialog(w);
    Ui_BatchConverterDialog *ui = BatchConverterDialogTestAccess::ui(*dialog);
    // Writing through the returned reference sends the output into the temporary directory.
    BatchConverterDialogTestAccess::outputDir(*dialog) = work.path();
    ui->videolistWidget->addItem(clip);
    FreeSpace room;
    ui->acceptconvideolistpushButton->click();
    ui->startconvbatchpushButton->click();
    // Waits until the process object exists and is running. Its id is taken now, since after the
    // switch the process object may already be gone.
    QTRY_VERIFY(BatchConverterDialogTestAccess::process(*dialog) &&
                BatchConverterDialogTestAccess::process(*dialog)->state() == QProcess::Running);
    const qint64 pid = BatchConverterDialogTestAccess::process(*dialog)->processId();
    QVERIFY(dialog->processing);

    // Switching mid-conversion leaves a fresh dialog that is not processing, hidden, with an empty
    // list and a Swedish title.
    A::ui(w)->actionSwedish->trigger();
    QVERIFY(A::batchDialog(w) != nullptr);
    QVERIFY(!A::batchDialog(w)->processing);
    QVERIFY(!A::batchDialog(w)->isVisible());
    QCOMPARE(BatchConverterDialogTestAccess::ui(*A::batchDialog(w))->videolistWidget->count(), 0);
    QCOMPARE(A::batchDialog(w)->windowTitle(), QStringLiteral("Quillora - Batchkonvertering"));
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    // On Linux, the /proc status file is gone or shows the zombie state once the converter process
    // has ended, even if it has not been reaped yet.
    QTRY_VERIFY(!status.exists() || (status.open(QIODevice::ReadOnly) && status.readAll().contains("zombie")));
}

void TestLanguages::visibleBatchDialogIsRetranslated()
{
    VideoConverter w;
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Quillora 2.0"));
    QTest::qWait(20);
    // The batch dialog is opened and visible before the switch, to show that the switch hides it.
    A::ui(w)->actionBatch_processing->trigger();
    QVERIFY(A::batchDialog(w)->isVisible());
    QCOMPARE(A::batchDialog(w)->windowTitle(), QStringLiteral("Quillora - Batch conversion"));
    // A switch rebuilds the dialog hidden, in the new language.
    A::ui(w)->actionFinnish_2->trigger();
    QVERIFY(!A::batchDialog(w)->isVisible());
    QCOMPARE(A::batchDialog(w)->windowTitle(), QStringLiteral("Quillora - Erämuunnos"));
    QCOMPARE(BatchConverterDialogTestAccess::ui(*A::batchDialog(w))->startconvbatchpushButton->text(),
             QStringLiteral("Aloita"));
}

void TestLanguages::trayEntriesKeepStartUpLanguage()
{
    VideoConverter w;
    // The actions are taken once, before the switch, and the same pointers are checked again after
    // it.
    const QList<QAction *> entries = A::trayMenu(w)->actions();
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Show Quillora"));
    QCOMPARE(entries.at(2)->text(), QStringLiteral("Exit"));
    A::ui(w)->actionFinnish_2->trigger();
    // The main menu's Exit action is retranslated, while the tray entries keep their start-up
    // text.
    QCOMPARE(A::ui(w)->actionExit->text(), QStringLiteral("Lopeta"));
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Show Quillora"));
    QCOMPARE(entries.at(2)->text(), QStringLiteral("Exit"));
}

QUILLORA_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
