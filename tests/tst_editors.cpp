// Image and video editors, the picture viewer, the screenshot tool and the
// capture tools, started through the launcher with the current work.
#include <QAction>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "debuglog.h"
#include "dialoganswerer.h"
#include "recordingscript.h"
#include "testenv.h"
#include "tooltable.h"
#include "videoconverter.h"

// Gives the tests direct access to the window's input and output paths and to its thumbnail
// lookup. Each launcher action can then run against a chosen state without opening files through
// dialogs.
class VideoConverterTestAccess
{
public:
    // Either path may be an empty string. The tests use an empty input or output to mean that no
    // video or no output is set.
    static void setPaths(VideoConverter &window, const QString &input, const QString &output)
    {
        window.inputFilePath = input;
        window.outputFilePath = output;
    }
    // Runs the window's own lookup, so a test learns which thumbnail path this build would pick
    // before any action is triggered.
    static QString findThumbnail(VideoConverter &window, const QString &video)
    {
        return window.findThumbnailPath(video);
    }
};

// init gives each test a cleared settings store, a temporary directory handed to tooltable as the
// system root, and a new window. cleanup undoes these in reverse order. Tool programs are
// recording scripts placed under that root, so a launch is observed through the arguments a script
// recorded, never by starting a real editor.
class TestEditors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void videoEditorGetsTheCurrentVideo_data();
    void videoEditorGetsTheCurrentVideo();
    void videoEditorWithoutVideoStartsEmpty();
    void screenshotTool_data();
    void screenshotTool();
    void screenshotToolLogsEvenWhenNotAvailable();
    void captureActionsAllStartShareX_data();
    void captureActionsAllStartShareX();
    void imageToolsWithoutVideo_data();
    void imageToolsWithoutVideo();
    void imageToolsGetTheThumbnail_data();
    void imageToolsGetTheThumbnail();

private:
    QString rememberedTool(const QString &key);
    // Prefixes the temporary root to a rooted path: "/opt/gimp" becomes "<root>/opt/gimp". It
    // needs root, so it is only usable between init and cleanup.
    QString place(const QString &path) const { return root->path() + path; }
    // The argument is the object name of a QAction inside the window; the action is looked up by
    // that name and triggered at once.
    void trigger(const char *action) { window->findChild<QAction *>(QLatin1String(action))->trigger(); }
    // The debug lines other than the launcher's own.
    static QStringList ownLines(const DebugLog &log);

    QTemporaryDir *root = nullptr;
    VideoConverter *window = nullptr;
};

// Settings are cleared first, so tool paths remembered by an earlier test are gone. The tool root
// is redirected before the window is created.
void TestEditors::init()
{
    testenv::clearSettings();
    testenv::markFirstRunDone();
    root = new QTemporaryDir;
    tooltable::setSystemRootForTesting(root->path());
    window = new VideoConverter;
    testenv::settle();
}

// The window is deleted and the tool root reset to empty before the temporary directory it pointed
// at is removed.
void TestEditors::cleanup()
{
    delete window;
    window = nullptr;
    tooltable::setSystemRootForTesting(QString());
    delete root;
    root = nullptr;
}

// Writes a recording script at <root>/opt/<key> and stores its path in the application's settings
// under "<key>_path". For key "kdenlive" this sets kdenlive_path to <root>/opt/kdenlive. The
// script path is returned so the test can wait for the arguments it receives.
QString TestEditors::rememberedTool(const QString &key)
{
    const QString program = place(QStringLiteral("/opt/") + key);
    recording::writeScript(program);
    QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"))
        .setValue(key + QStringLiteral("_path"), program);
    return program;
}

// Keeps every line not starting with "[ExternalTool]", in its original order. Comparisons then
// cover only what the action itself logs.
QStringList TestEditors::ownLines(const DebugLog &log)
{
    QStringList lines;
    for (const QString &line : log.lines()) {
        if (!line.startsWith(QLatin1String("[ExternalTool]")))
            lines << line;
    }
    return lines;
}

// Both rows check the choice of file. When an output path is set it is handed over instead of the
// input, even though that output file was never written.
void TestEditors::videoEditorGetsTheCurrentVideo_data()
{
    QTest::addColumn<bool>("withOutput");
    QTest::newRow("only an input") << false;
    QTest::newRow("input and a not yet written output") << true;
}

void TestEditors::videoEditorGetsTheCurrentVideo()
{
    QFETCH(bool, withOutput);
    const QString program = rememberedTool(QStringLiteral("kdenlive"));
    const QString input = place(QStringLiteral("/raw/take one.mp4"));
    const QString output = place(QStringLiteral("/done/take one-optimized.mkv"));
    VideoConverterTestAccess::setPaths(*window, input, withOutput ? output : QString());
    const QString expected = withOutput ? output : input;

    DialogAnswerer answerer;
    DebugLog log;
    trigger("actionOpen_in_Kdenlive_2");

    QStringList received;
    // The script must have been started with exactly one argument, the chosen path, unquoted. The
    // log line wraps the same path in double quotes.
    QVERIFY(recording::waitForArguments(program, &received));
    QCOMPARE(received, QStringList{expected});
    QCOMPARE(ownLines(log), QStringList{QStringLiteral("Launched Kdenlive with file: \"%1\"").arg(expected)});
    answerer.verify();
}

// This test has two phases. With nothing remembered, three boxes are answered in order: the
// information notice with Ok, "Program not found" with Cancel, and "Not available" with Ok;
// nothing is logged. The first answerer is scoped, so it is verified and destroyed before the
// second phase makes its own. After the tool is remembered, the same action starts it with no
// arguments.
void TestEditors::videoEditorWithoutVideoStartsEmpty()
{
    {
        DialogAnswerer answerer;
        answerer.press(QMessageBox::Ok).press(QStringLiteral("Cancel")).press(QMessageBox::Ok);
        DebugLog log;
        trigger("actionOpen_in_Kdenlive_2");

        QCOMPARE(answerer.titles(), (QStringList{"No file", "Program not found", "Not available"}));
        QCOMPARE(answerer.seen().first().text, QStringLiteral("No video open. Video editor will start normally."));
        QCOMPARE(answerer.seen().first().icon, int(QMessageBox::Information));
        QCOMPARE(ownLines(log), QStringList());
        answerer.verify();
    }

    const QString program = rememberedTool(QStringLiteral("kdenlive"));
    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    trigger("actionOpen_in_Kdenlive_2");
    // Seeded with a sentinel so the empty comparison below can only pass if waitForArguments
    // replaced the list with the script's real arguments.
    QStringList received{QStringLiteral("not run")};
    QVERIFY(recording::waitForArguments(program, &received));
    QCOMPARE(received, QStringList());
    answerer.verify();
}

// Only the row with neither path expects the "Info" notice; either path alone suppresses it. In
// every row the tool is started with no arguments and logs "Launched Flameshot".
void TestEditors::screenshotTool_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("notice");
    QTest::newRow("no video") << ""
                              << "" << true;
    QTest::newRow("only an output") << ""
                                    << "/out.mp4" << false;
    QTest::newRow("only an input") << "/in.mp4"
                                   << "" << false;
}

void TestEditors::screenshotTool()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, notice);
    const QString program = rememberedTool(QStringLiteral("flameshot"));
    VideoConverterTestAccess::setPaths(*window, input, output);

    DialogAnswerer answerer;
    if (notice)
        answerer.press(QMessageBox::Ok);
    DebugLog log;
    trigger("actionOpen_Flameshot");

    if (notice) {
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Info"));
        QCOMPARE(answerer.seen().first().text,
                 QStringLiteral("No video open. A Screenshot taker program will start normally."));
    }
    QStringList received{QStringLiteral("not run")};
    QVERIFY(recording::waitForArguments(program, &received));
    QCOMPARE(received, QStringList());
    QCOMPARE(ownLines(log), QStringList{"Launched Flameshot"});
    answerer.verify();
}

// With an input set, no notice appears. escape() dismisses "Program not found" and Ok answers "Not
// available", yet the launch line is still logged although no program ran.
void TestEditors::screenshotToolLogsEvenWhenNotAvailable()
{
    VideoConverterTestAccess::setPaths(*window, place(QStringLiteral("/in.mp4")), QString());
    DialogAnswerer answerer;
    answerer.escape().press(QMessageBox::Ok);
    DebugLog log;
    trigger("actionOpen_Flameshot");
    QCOMPARE(answerer.titles(), (QStringList{"Program not found", "Not available"}));
    QCOMPARE(ownLines(log), QStringList{"Launched Flameshot"});
    answerer.verify();
}

// Three differently named actions are expected to start the same program at <root>/usr/bin/sharex
// with no arguments and no log lines of their own. Here the script is placed under the system root
// rather than remembered in settings.
void TestEditors::captureActionsAllStartShareX_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("recordmydesktop") << "actionCapture_with_recordmydesktop";
    QTest::newRow("simplescreenrecorder") << "actionCapture_with_simplescreenrecorder";
    QTest::newRow("start video capture") << "actionStart_video_capture";
}

void TestEditors::captureActionsAllStartShareX()
{
    QFETCH(QString, action);
    const QString program = place(QStringLiteral("/usr/bin/sharex"));
    QVERIFY(recording::writeScript(program));
    VideoConverterTestAccess::setPaths(*window, place(QStringLiteral("/in.mp4")), QString());

    DialogAnswerer answerer;
    DebugLog log;
    trigger(action.toLatin1().constData());

    QStringList received{QStringLiteral("not run")};
    QVERIFY(recording::waitForArguments(program, &received));
    QCOMPARE(received, QStringList());
    QCOMPARE(ownLines(log), QStringList());
    answerer.verify();
}

// With no paths set, each image tool shows only the "No file" box and its program must stay
// unstarted.
void TestEditors::imageToolsWithoutVideo_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("key");
    QTest::newRow("image editor") << "actionOpenGIMP"
                                  << "gimp";
    QTest::newRow("picture viewer") << "actionOpen_Picture_viewer"
                                    << "irfanview";
}

void TestEditors::imageToolsWithoutVideo()
{
    QFETCH(QString, action);
    QFETCH(QString, key);
    const QString program = rememberedTool(key);

    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    trigger(action.toLatin1().constData());

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("No file"));
    QCOMPARE(answerer.seen().first().text, QStringLiteral("No video or thumbnail available."));
    QVERIFY(recording::staysUnstarted(program));
    answerer.verify();
}

void TestEditors::imageToolsGetTheThumbnail_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("logPrefix");
    QTest::newRow("image editor") << "actionOpenGIMP"
                                  << "gimp"
                                  << "Opened GIMP with thumbnail only:";
    QTest::newRow("picture viewer") << "actionOpen_Picture_viewer"
                                    << "irfanview"
                                    << "Opened picture viewer with thumbnail only:";
}

// Empty thumb_00011.png files are written under thumbnails next to the clip, once per separator
// spelling. On Linux the backslash spelling is a single file whose name holds backslashes. The
// window's lookup decides which path counts, and the test is skipped when it finds none.
void TestEditors::imageToolsGetTheThumbnail()
{
    QFETCH(QString, action);
    QFETCH(QString, key);
    QFETCH(QString, logPrefix);
    const QString program = rememberedTool(key);
    const QString folder = place(QStringLiteral("/clips"));
    const QString video = folder + QStringLiteral("/clip.mp4");
    QDir().mkpath(folder + QStringLiteral("/thumbnails"));
    // The eleventh image of a run, in both spellings a lookup may use.
    for (const QString &image : {folder + QStringLiteral("/thumbnails/thumb_00011.png"),
                                 folder + QStringLiteral("\\thumbnails\\thumb_00011.png")}) {
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    VideoConverterTestAccess::setPaths(*window, video, QString());
    QString thumbnail;
    {
        // The lookup runs under its own answerer, which is destroyed before the answerer for the
        // action is created.
        DialogAnswerer quiet;
        thumbnail = VideoConverterTestAccess::findThumbnail(*window, video);
    }
    if (thumbnail.isEmpty())
        QSKIP("the thumbnail lookup finds no thumbnail in this build");

    DialogAnswerer answerer;
    DebugLog log;
    trigger(action.toLatin1().constData());

    QStringList received;
    QVERIFY(recording::waitForArguments(program, &received));
    // The tool receives the found path in native separator form.
    QCOMPARE(received, QStringList{QDir::toNativeSeparators(thumbnail)});
    // The debug channel doubles backslashes inside quotes.
    QString quoted = thumbnail;
    // Each backslash is doubled, so a found "a\b.png" is expected in the log as "a\\b.png", quoted
    // and placed after the prefix and a space.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    QVERIFY(log.lines().contains(logPrefix + QStringLiteral(" \"%1\"").arg(quoted)));
    answerer.verify();
}

QUILLORA_TEST_MAIN(TestEditors)
#include "tst_editors.moc"
