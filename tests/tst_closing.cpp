// Closing the main window while nothing, a conversion or a batch runs, the
// tray's way back, and quitting with an encoder still running.
#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>

#include <signal.h>

#include "batchconverterdialog.h"
#include "dialoganswerer.h"
#include "systemtray.h"
#include "testenv.h"
#include "videoconverter.h"

// Gives the tests direct reach into VideoConverter's conversion state, batch dialog and tray menu.
// A test can then make the window see a conversion in progress by pointing it at any QProcess.
class VideoConverterTestAccess
{
public:
    static void setConversionRunning(VideoConverter &w, bool running) { w.conversionRunning = running; }
    static bool conversionRunning(VideoConverter &w) { return w.conversionRunning; }
    static void setConversionProcess(VideoConverter &w, QProcess *p) { w.conversionProcess = p; }
    static QProcess *conversionProcess(VideoConverter &w) { return w.conversionProcess; }
    static void setOutputFilePath(VideoConverter &w, const QString &path) { w.outputFilePath = path; }
    static BatchConverterDialog *batchDialog(VideoConverter &w) { return w.batchDialog; }
    static QMenu *trayMenu(VideoConverter &w) { return w.trayMenu; }
};
using A = VideoConverterTestAccess;

// One tray notification as passed to the observer installed in initTestCase, kept so its title,
// text, icon and display time can be checked.
struct TrayMessage
{
    QString title;
    QString text;
    QSystemTrayIcon::MessageIcon kind;
    int msecs;
};

// Translates in the VideoConverter context, so expected strings match what the window shows in
// whatever language is loaded.
static QString vcText(const char *source)
{
    return QCoreApplication::translate("VideoConverter", source);
}

// These must match the window's source strings exactly, because vcText looks them up by this text
// before comparing.
static const char conversionText[] = "A conversion is in progress. What would you like to do?";
static const char batchText[] = "A batch conversion is running.\n\nYes = continue in background (hide window)\n"
                                "No  = show batch dialog so you can stop it";
static const char trayText[] = "Conversion continues in background.\nClick the tray icon to reopen.";

class TestClosing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void closesAtOnceWithoutWork_data();
    void closesAtOnceWithoutWork();
    void conversionQuestion_data();
    void conversionQuestion();
    void stopConversionAndExit();
    void batchQuestion_data();
    void batchQuestion();
    void conversionAskedBeforeBatch();
    void quitDuringConversionEndsEncoder_data();
    void quitDuringConversionEndsEncoder();

private:
    QProcess *startEncoder(VideoConverter &window);
    // Every tray message since init cleared the list, appended by the observer lambda set in
    // initTestCase.
    QList<TrayMessage> messages;
};

void TestClosing::initTestCase()
{
    testenv::markFirstRunDone();
    // Registered so the QSignalSpy on QProcess::finished can store its ExitStatus argument.
    qRegisterMetaType<QProcess::ExitStatus>();
    // The observer stays installed for the whole run, so init clears messages before each test
    // instead.
    systemtray::setMessageObserverForTesting(
        [this](const QString &title, const QString &text, QSystemTrayIcon::MessageIcon kind, int msecs) {
            messages.append({title, text, kind, msecs});
        });
}

void TestClosing::init()
{
    messages.clear();
}

void TestClosing::cleanup()
{
    // Tests that force tray availability would otherwise carry it into the next test; nullopt
    // drops the forced value.
    systemtray::setAvailableForTesting(std::nullopt);
}

// An encoder that runs until it is told to stop, as a conversion's would.
QProcess *TestClosing::startEncoder(VideoConverter &window)
{
    // Parented to the window, so deleting the window deletes this QProcess too.
    auto *encoder = new QProcess(&window);
    // -re reads the endless lavfi test source at its real 5 fps, and -f null discards the output.
    // The process therefore keeps running until it is stopped, instead of finishing a file.
    encoder->start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                              QStringLiteral("-re"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                              QStringLiteral("-i"), QStringLiteral("testsrc=size=64x48:rate=5"),
                                              QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    // Returns null if ffmpeg has not started within five seconds, and the window is then left
    // untouched; callers turn the null into a failed QVERIFY.
    if (!encoder->waitForStarted(5000))
        return nullptr;
    // Setting both the process and the running flag is what makes the window see a conversion in
    // progress.
    A::setConversionProcess(window, encoder);
    A::setConversionRunning(window, true);
    return encoder;
}

// Runs the event loop as the program does; true when it ended by itself.
static bool runEventLoop(const std::function<void()> &action)
{
    bool timedOut = false;
    // The action is queued with a zero timer so that a quit it causes reaches a running loop. Run
    // before exec(), it would have no loop to end, and exec() would then wait for the watchdog.
    QTimer::singleShot(0, action);
    // After ten seconds the watchdog ends the loop with code 1 and flags the timeout, so a window
    // that never quits fails the test instead of hanging it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&timedOut]() {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(10000);
    const int result = QCoreApplication::exec();
    // Only an exit with code 0 and no timeout counts as the loop ending by itself.
    return !timedOut && result == 0;
}

void TestClosing::closesAtOnceWithoutWork_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("window closed") << false;
    QTest::newRow("Exit in the menu") << true;
}

void TestClosing::closesAtOnceWithoutWork()
{
    QFETCH(bool, fromMenu);
    VideoConverter window;
    window.show();
    QCoreApplication::processEvents();

    DialogAnswerer answerer;
    // Closing runs inside the loop because closing the last window, or triggering actionExit, is
    // expected to end the event loop.
    const bool ended = runEventLoop([&window, fromMenu]() {
        if (fromMenu)
            window.findChild<QAction *>(QStringLiteral("actionExit"))->trigger();
        else
            window.close();
    });
    QVERIFY2(ended, "the event loop went on after the window closed");
    QVERIFY(window.isHidden());
    answerer.verify();
    QVERIFY(messages.isEmpty());
}

void TestClosing::conversionQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<bool>("inBackground");

    // The answer is a button's source text, or Escape or close for dismissing the box without a
    // button; inBackground says whether the window should leave the screen.
    QTest::newRow("finish in background, tray") << "Let it finish in background" << true << true;
    QTest::newRow("finish in background, no tray") << "Let it finish in background" << false << true;
    QTest::newRow("Cancel") << "Cancel" << true << false;
    QTest::newRow("Escape") << "Escape" << true << false;
    QTest::newRow("box closed") << "close" << false << false;
}

void TestClosing::conversionQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, trayAvailable);
    QFETCH(bool, inBackground);
    // Forces whether a system tray counts as available, which decides below whether backgrounding
    // hides or minimises the window.
    systemtray::setAvailableForTesting(trayAvailable);

    VideoConverter window;
    window.show();
    QCoreApplication::processEvents();
    QProcess *encoder = startEncoder(window);
    QVERIFY(encoder);

    DialogAnswerer answerer;
    // The answer is queued before close() because the question appears during that call.
    if (answer == QLatin1String("Escape"))
        answerer.escape();
    else if (answer == QLatin1String("close"))
        answerer.handle([](QWidget *box) { box->close(); });
    else
        answerer.press(vcText(answer.toUtf8().constData()));
    // close() returns false in every row, because even backgrounding keeps the window alive.
    QVERIFY(!window.close());
    answerer.verify();

    const DialogAnswerer::Seen question = answerer.last();
    QCOMPARE(question.kind, QStringLiteral("QMessageBox"));
    QCOMPARE(question.title, vcText("Conversion in Progress"));
    QCOMPARE(question.text, vcText(conversionText));
    QCOMPARE(question.icon, int(QMessageBox::NoIcon));
    // The box lays its buttons out by role; what each one does is checked below.
    QStringList buttons = question.buttons;
    buttons.sort();
    QStringList expectedButtons{vcText("Let it finish in background"), vcText("Stop conversion and exit"),
                                vcText("Cancel")};
    expectedButtons.sort();
    QCOMPARE(buttons, expectedButtons);

    // The conversion goes on whatever was chosen.
    QCOMPARE(encoder->state(), QProcess::Running);
    QVERIFY(A::conversionRunning(window));

    // Cancel, Escape and closing the box all leave the window shown, not minimised, and with no
    // message.
    if (!inBackground) {
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        QVERIFY(messages.isEmpty());
        return;
    }

    // Backgrounding must not leave the window flagged to be deleted on close.
    QVERIFY(!window.testAttribute(Qt::WA_DeleteOnClose));
    if (trayAvailable) {
        QVERIFY(window.isHidden());
    } else {
        // Without a tray the taskbar is the only way back.
        QVERIFY(window.isVisible());
        QVERIFY(window.isMinimized());
    }
    // Exactly one information message of five seconds is expected, with or without a tray.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).title, vcText("Quillora"));
    QCOMPARE(messages.at(0).text, vcText(trayText));
    QCOMPARE(messages.at(0).kind, QSystemTrayIcon::Information);
    QCOMPARE(messages.at(0).msecs, 5000);

    // The tray's show entry brings the window back in its normal size.
    A::trayMenu(window)->actions().first()->trigger();
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
}

void TestClosing::stopConversionAndExit()
{
    // Gives the output path a real folder, which is removed when the test ends.
    QTemporaryDir outputFolder;
    VideoConverter window;
    window.show();
    QCoreApplication::processEvents();
    QProcess *encoder = startEncoder(window);
    QVERIFY(encoder);
    A::setOutputFilePath(window, outputFolder.filePath(QStringLiteral("clip-optimized.mp4")));
    QSignalSpy finished(encoder, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));

    // Stopping asks its own folder question before the window closes.
    DialogAnswerer answerer;
    // Two answers in order: stop at the conversion question, then No to opening the output folder.
    answerer.press(vcText("Stop conversion and exit")).press(QMessageBox::No);
    QVERIFY(window.close());
    answerer.verify();

    QCOMPARE(answerer.titles(), QStringList({vcText("Conversion in Progress"), vcText("Open Output Directory?")}));
    // finished has already fired once when close() returns, so the encoder was stopped and waited
    // for before the window closed.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!A::conversionRunning(window));
    QVERIFY(!A::conversionProcess(window));
    QVERIFY(window.isHidden());
}

void TestClosing::batchQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<bool>("batchMinimised");

    // batchMinimised checks that answering No also restores a minimised batch dialog to normal
    // size.
    QTest::newRow("Yes, tray") << "Yes" << true << false;
    QTest::newRow("Yes, no tray") << "Yes" << false << false;
    QTest::newRow("No") << "No" << true << false;
    QTest::newRow("No, batch window minimised") << "No" << true << true;
    // Escape takes the same branch as No below: the window stays and the batch dialog is shown.
    QTest::newRow("Escape") << "Escape" << false << true;
}

void TestClosing::batchQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, trayAvailable);
    QFETCH(bool, batchMinimised);
    systemtray::setAvailableForTesting(trayAvailable);

    VideoConverter window;
    window.show();
    QCoreApplication::processEvents();
    BatchConverterDialog *batch = A::batchDialog(window);
    // Marks the batch as running without starting one.
    batch->processing = true;
    if (batchMinimised)
        batch->showMinimized();

    DialogAnswerer answerer;
    if (answer == QLatin1String("Escape"))
        answerer.escape();
    else
        answerer.press(answer == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No);
    QVERIFY(!window.close());
    answerer.verify();

    const DialogAnswerer::Seen question = answerer.last();
    QCOMPARE(question.title, vcText("Batch Running"));
    QCOMPARE(question.text, vcText(batchText));
    QCOMPARE(question.icon, int(QMessageBox::Question));
    QCOMPARE(question.buttons.size(), 2);
    QVERIFY(messages.isEmpty());
    // No answer stops the batch.
    QVERIFY(batch->processing);

    if (answer == QLatin1String("Yes")) {
        // Yes hides the main window when a tray exists and otherwise minimises it, and in both
        // cases hides the batch dialog.
        QVERIFY(trayAvailable ? window.isHidden() : window.isMinimized());
        QVERIFY(!batch->isVisible());
    } else {
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        QVERIFY(batch->isVisible());
        QVERIFY(!batch->isMinimized());
    }
}

void TestClosing::conversionAskedBeforeBatch()
{
    VideoConverter window;
    window.show();
    QCoreApplication::processEvents();
    QProcess *encoder = startEncoder(window);
    QVERIFY(encoder);
    // Both a conversion and a batch are running. The conversion question comes first, and Cancel
    // ends the close there, so the batch question never shows and the batch dialog stays hidden.
    A::batchDialog(window)->processing = true;

    DialogAnswerer answerer;
    answerer.press(vcText("Cancel"));
    QVERIFY(!window.close());
    answerer.verify();
    QCOMPARE(answerer.titles(), QStringList{vcText("Conversion in Progress")});
    QVERIFY(!A::batchDialog(window)->isVisible());
}

void TestClosing::quitDuringConversionEndsEncoder_data()
{
    QTest::addColumn<bool>("fromTray");
    QTest::newRow("tray's exit entry") << true;
    QTest::newRow("exitApp") << false;
}

void TestClosing::quitDuringConversionEndsEncoder()
{
    QFETCH(bool, fromTray);
    // Made on the heap so its deletion can be timed after the loop has ended.
    auto *window = new VideoConverter;
    window->show();
    QCoreApplication::processEvents();
    QProcess *encoder = startEncoder(*window);
    QVERIFY(encoder);
    // The pid is kept for the final check, since the QProcess is deleted along with the window.
    const qint64 pid = encoder->processId();
    QSignalSpy finished(encoder, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));

    DialogAnswerer answerer;
    // The tray's last menu action is taken as its exit entry. Both ways are expected to end the
    // loop even with the encoder running.
    const bool ended = runEventLoop([window, fromTray]() {
        if (fromTray)
            A::trayMenu(*window)->actions().last()->trigger();
        else
            QMetaObject::invokeMethod(window, "exitApp");
    });
    QVERIFY(ended);
    answerer.verify();
    // Quitting ends only the event loop; the encoder is still running until the window is deleted.
    QCOMPARE(encoder->state(), QProcess::Running);

    // The window's destructor asks the encoder to end, well before it would
    // resort to killing it.
    QElapsedTimer clock;
    clock.start();
    delete window;
    QVERIFY(clock.elapsed() < 4000);
    QCOMPARE(finished.count(), 1);
    // kill with signal 0 only tests whether the pid exists, so -1 here means the encoder has ended
    // and been reaped.
    QCOMPARE(::kill(pid_t(pid), 0), -1);
}

QUILLORA_TEST_MAIN(TestClosing)
#include "tst_closing.moc"
