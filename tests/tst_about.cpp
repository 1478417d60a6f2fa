// The About and Credits boxes, the help document beside the executable and
// the help web page. What the desktop is asked to open is recorded by URL
// handlers; a recording xdg-open first in PATH keeps any real program from
// starting should the tests run on a desktop platform.
#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QUrl>

#include "dialoganswerer.h"
#include "platform.h"
#include "testenv.h"
#include "urlrecorder.h"
#include "videoconverter.h"

// Compared character for character with the box text, markup included.
static const char aboutText[] = "<b>Quillora</b><br>Version: 2.0<br><br>"
                                "A video converter and preparation tool made by the Quillora project.<br><br>"
                                "Visit<br><a href=\"https://quillora.example.org\">https://quillora.example.org</a>"
                                " for updates.";

// Shared across the whole case: recorder catches file and https URLs, fakeBin holds the recording
// xdg-open script and its log, and workingFolder holds the decoy help file.
class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void aboutBox_data();
    void aboutBox();
    void credits();
    void helpDocument_data();
    void helpDocument();
    void helpWebPage_data();
    void helpWebPage();

private:
    QStringList opened() const;
    void setOpenerWorks(bool works);
    void trigger(VideoConverter &window, const char *action);

    UrlRecorder recorder;
    QTemporaryDir fakeBin;
    QTemporaryDir workingFolder;
    QString openLog;
    QString savedWorkingFolder;
};

QStringList TestAbout::opened() const
{
    QStringList all = recorder.texts();
    QFile log(openLog);
    if (log.open(QIODevice::ReadOnly))
        all << QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return all;
}

// Without a handler and with the stand-in not executable nothing can open a
// URL, on the offscreen platform and on a desktop alike.
void TestAbout::setOpenerWorks(bool works)
{
    // Only file URLs (the help document) and https URLs (the web page) are redirected; a new
    // handler for a scheme replaces the old one.
    for (const QString &scheme : {QStringLiteral("file"), QStringLiteral("https")}) {
        if (works)
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");
        else
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // The script stays in place; only the owner's execute bit decides whether running it through
    // PATH can succeed.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (works)
        permissions |= QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(fakeBin.filePath(QStringLiteral("xdg-open")), permissions));
}

void TestAbout::trigger(VideoConverter &window, const char *action)
{
    // The action is looked up by object name and triggered at once, so an answer for any box its
    // slot opens must already be queued.
    window.findChild<QAction *>(QString::fromLatin1(action))->trigger();
}

void TestAbout::initTestCase()
{
    // Without this, a new window would show the first-run set-up dialogs, which no test answers.
    testenv::markFirstRunDone();
    openLog = fakeBin.filePath(QStringLiteral("opened.log"));
    QFile script(fakeBin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + openLog.toUtf8() + "'\n");
    script.close();
    setOpenerWorks(true);
    qputenv("PATH", fakeBin.path().toUtf8() + ':' + qgetenv("PATH"));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");

    // A decoy in the working folder, which must never be the one opened.
    QFile decoy(workingFolder.filePath(QStringLiteral("Quillora_Help.pdf")));
    QVERIFY(decoy.open(QIODevice::WriteOnly));
    decoy.write("%PDF-1.4 decoy\n");
    decoy.close();
    // The working folder is the decoy's folder for the whole case, so a document opened by
    // relative name would be the decoy; cleanupTestCase() restores the old folder.
    savedWorkingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingFolder.path()));
}

void TestAbout::cleanupTestCase()
{
    QDir::setCurrent(savedWorkingFolder);
}

void TestAbout::init()
{
    // Each test starts with an empty log, an empty recorder and a working opener, whatever the
    // previous row left.
    QFile::remove(openLog);
    recorder.urls.clear();
    setOpenerWorks(true);
}

void TestAbout::cleanup()
{
    // Drops the program-folder override that the "missing beside the executable" row sets.
    platform::setApplicationDirForTesting(QString());
}

void TestAbout::aboutBox_data()
{
    // The slot is invoked by name on the window. The box text is expected in the same English
    // after every switch, while the expected title goes through the current translator.
    QTest::addColumn<QString>("switchSlot");
    QTest::newRow("English") << "switchToEnglish";
    QTest::newRow("Finnish") << "switchToFinnish";
    QTest::newRow("Swedish") << "switchToSwedish";
}

void TestAbout::aboutBox()
{
    QFETCH(QString, switchSlot);
    VideoConverter window;
    // Lets the window's queued start-up work run before the language slot is invoked.
    QCoreApplication::processEvents();
    QVERIFY(QMetaObject::invokeMethod(&window, switchSlot.toLatin1().constData()));

    Qt::TextFormat format = Qt::PlainText;
    Qt::TextInteractionFlags interaction;
    QSize iconSize;
    DialogAnswerer answerer;
    // Reads what the DialogAnswerer summary lacks (format, interaction, icon size), then closes
    // the box with its OK button.
    answerer.handle([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        format = box->textFormat();
        interaction = box->textInteractionFlags();
        iconSize = box->iconPixmap().size();
        box->button(QMessageBox::Ok)->click();
    });
    trigger(window, "actionAbout");
    answerer.verify();

    const DialogAnswerer::Seen about = answerer.last();
    QCOMPARE(about.kind, QStringLiteral("QMessageBox"));
    QCOMPARE(about.title, QCoreApplication::translate("VideoConverter", "About Quillora"));
    QCOMPARE(about.text, QString::fromUtf8(aboutText));
    QCOMPARE(about.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(format, Qt::RichText);
    // TextBrowserInteraction makes the link clickable, yet opened() must stay empty because
    // showing the box opens nothing.
    QCOMPARE(interaction, Qt::TextInteractionFlags(Qt::TextBrowserInteraction));
    QCOMPARE(iconSize, QSize(64, 64));
    QVERIFY(opened().isEmpty());
}

void TestAbout::credits()
{
    VideoConverter window;
    QCoreApplication::processEvents();
    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    trigger(window, "actionCredits");
    answerer.verify();
    QCOMPARE(answerer.last().title, QStringLiteral("Credits"));
    QCOMPARE(answerer.last().text, QStringLiteral("The Quillora project"));
    QCOMPARE(answerer.last().buttons, QStringList{QStringLiteral("OK")});
}

void TestAbout::helpDocument_data()
{
    QTest::addColumn<bool>("besideExecutable");
    QTest::addColumn<bool>("openerWorks");
    QTest::addColumn<QString>("warning");

    // An empty warning means success: no box is answered and the file URL of the executable's copy
    // must be opened.
    QTest::newRow("opened beside the executable") << true << true << "";
    QTest::newRow("missing beside the executable") << false << true << "Help file 'Quillora_Help.pdf' not found!";
    QTest::newRow("nothing opens it") << true << false << "Failed to open the help PDF!";
}

void TestAbout::helpDocument()
{
    QFETCH(bool, besideExecutable);
    QFETCH(bool, openerWorks);
    QFETCH(QString, warning);

    // The build puts the document beside the programs, test programs included.
    const QString document = QCoreApplication::applicationDirPath() + QStringLiteral("/Quillora_Help.pdf");
    QFile built(document);
    QVERIFY(built.open(QIODevice::ReadOnly));
    QCOMPARE(built.read(5), QByteArray("%PDF-"));

    QTemporaryDir emptyProgramFolder;
    // An empty program folder makes the document missing, while the decoy in the working folder is
    // still present and must not be used.
    if (!besideExecutable)
        platform::setApplicationDirForTesting(emptyProgramFolder.path());
    setOpenerWorks(openerWorks);

    VideoConverter window;
    QCoreApplication::processEvents();
    DialogAnswerer answerer;
    if (!warning.isEmpty())
        answerer.press(QMessageBox::Ok);
    trigger(window, "actionHelp_pdf");
    answerer.verify();

    if (warning.isEmpty()) {
        QTRY_COMPARE(opened(), QStringList{QUrl::fromLocalFile(document).toString()});
    } else {
        QCOMPARE(answerer.last().title, QStringLiteral("Error"));
        QCOMPARE(answerer.last().text, warning);
        QCOMPARE(answerer.last().icon, int(QMessageBox::Warning));
        QCOMPARE(answerer.last().buttons, QStringList{QStringLiteral("OK")});
        QTest::qWait(100);
        QVERIFY(opened().isEmpty());
    }
}

void TestAbout::helpWebPage_data()
{
    QTest::addColumn<bool>("openerWorks");
    QTest::newRow("opened") << true;
    QTest::newRow("nothing opens it") << false;
}

void TestAbout::helpWebPage()
{
    QFETCH(bool, openerWorks);
    setOpenerWorks(openerWorks);

    VideoConverter window;
    QCoreApplication::processEvents();
    DialogAnswerer answerer;
    if (!openerWorks)
        answerer.press(QMessageBox::Ok);
    trigger(window, "actionHelp_from_web");
    answerer.verify();

    if (openerWorks) {
        // Expects exactly one page under the site that the About box links to.
        QTRY_COMPARE(opened(), QStringList{QStringLiteral("https://quillora.example.org/index.php/home")});
    } else {
        QCOMPARE(answerer.last().title, QStringLiteral("Error"));
        QCOMPARE(answerer.last().text, QStringLiteral("Failed to open the help website!"));
        QCOMPARE(answerer.last().icon, int(QMessageBox::Warning));
    }
}

QUILLORA_TEST_MAIN(TestAbout)
#include "tst_about.moc"
