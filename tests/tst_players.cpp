// Video players: the default player, the fixed players, "View selected
// video" and the choice of the default player.
#include <QAction>
#include <QDesktopServices>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include "debuglog.h"
#include "dialoganswerer.h"
#include "recordingscript.h"
#include "testenv.h"
#include "urlrecorder.h"
#include "tooltable.h"
#include "videoconverter.h"

// Tests drive the video-player slots of VideoConverter: opening the input or converted video with
// the default player, the fixed per-tool player slots, "View selected video", and choosing and
// storing the default player. VideoConverterTestAccess writes the window's path and player fields
// and calls its members directly. Each test gets cleared settings, a temporary directory installed
// as the tool table's system root, and a new window. Players are recording scripts whose received
// arguments the recording helpers wait for, and "file" URLs sent to the desktop handler land in
// UrlRecorder. DialogAnswerer answers boxes and file dialogs in queued order and records what was
// shown, while DebugLog captures log lines.
class VideoConverterTestAccess
{
public:
    static void setPaths(VideoConverter &window, const QString &input, const QString &output)
    {
        window.inputFilePath = input;
        window.outputFilePath = output;
    }
    static void setVideoPlayer(VideoConverter &window, const QString &player) { window.videoPlayer = player; }
    // invokeMethod with DirectConnection runs the named slot synchronously, so its effects are
    // visible on return. QVERIFY records a failure if no slot of that name exists.
    static void invoke(VideoConverter &window, const char *slot)
    {
        QVERIFY(QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection));
    }
    static void setDefaultVideoPlayer(VideoConverter &window, const QString &player)
    {
        window.setDefaultVideoPlayer(player);
    }
};

// The returned store is heap-allocated, and callers wrap it in QScopedPointer. Deleting it at the
// end of the statement makes QSettings write the value out before the window reads it.
static QSettings *openStore()
{
    return new QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
}

class TestPlayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void defaultPlayerOpensVideo_data();
    void defaultPlayerOpensVideo();
    void missingVideoBoxes_data();
    void missingVideoBoxes();
    void celluloidWithoutVideoGetsOneEmptyArgument();
    void fixedPlayers_data();
    void fixedPlayers();
    void playSelectedVideo();
    void playSelectedVideoWithoutPlayer();
    void choosingTheDefaultPlayer_data();
    void choosingTheDefaultPlayer();

private:
    // A recording script remembered as the executable of a tool key.
    QString rememberedTool(const QString &key);
    // The root path has no trailing slash, so every path passed here must begin with "/".
    QString place(const QString &path) const { return root->path() + path; }

    // root and window are rebuilt in init and deleted in cleanup for every test function and data
    // row.
    QTemporaryDir *root = nullptr;
    VideoConverter *window = nullptr;
    // urls lives for the whole test case because it is the registered "file" URL handler.
    UrlRecorder urls;
};

void TestPlayers::initTestCase()
{
    // With this handler set, QDesktopServices::openUrl for a local file calls the recorder's open
    // slot instead of launching an application.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
}

void TestPlayers::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Settings are cleared and the tool table is pointed at the temporary root before the window is
// constructed. The new window therefore starts from an empty store and only finds tools written
// under the root.
void TestPlayers::init()
{
    testenv::clearSettings();
    testenv::markFirstRunDone();
    root = new QTemporaryDir;
    tooltable::setSystemRootForTesting(root->path());
    urls.urls.clear();
    window = new VideoConverter;
    testenv::settle();
}

void TestPlayers::cleanup()
{
    // Teardown runs in reverse of init: the window goes first, then the system-root override, then
    // the directory.
    delete window;
    window = nullptr;
    tooltable::setSystemRootForTesting(QString());
    delete root;
    root = nullptr;
}

// Writes a recording script at /opt/<key> under the root and stores its path as "<key>_path", so
// the window resolves that tool key to the script.
QString TestPlayers::rememberedTool(const QString &key)
{
    const QString program = place(QStringLiteral("/opt/") + key);
    recording::writeScript(program);
    QScopedPointer<QSettings>(openStore())->setValue(key + QStringLiteral("_path"), program);
    return program;
}

// Each row gives the slot to invoke and whether the video is set as the input or as the output. It
// also gives the stored defaultPlayer value (empty for none), what should start, and the player
// name expected in the log.
void TestPlayers::defaultPlayerOpensVideo_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("input");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("loggedPlayer");

    // "started": a launcher key, "@exec" for the stored executable, "" for the desktop handler.
    QTest::newRow("input, nothing stored: the launcher's vlc")
        << QByteArray("openInputVideo") << true << QString() << "vlc"
        << "vlc";
    QTest::newRow("output, nothing stored: the launcher's vlc")
        << QByteArray("playConvertedVideo") << false << QString() << "vlc"
        << "vlc";
    // Storing "default" sends the video to the desktop URL handler instead of starting a program.
    QTest::newRow("input, desktop handler") << QByteArray("openInputVideo") << true << "default"
                                            << ""
                                            << "default";
    QTest::newRow("output, desktop handler") << QByteArray("playConvertedVideo") << false << "default"
                                             << ""
                                             << "default";
    QTest::newRow("input, stored executable") << QByteArray("openInputVideo") << true << "@exec"
                                              << "@exec"
                                              << "@exec";
    QTest::newRow("output, stored executable") << QByteArray("playConvertedVideo") << false << "@exec"
                                               << "@exec"
                                               << "@exec";
    // A stored tool key starts the executable remembered for that key.
    QTest::newRow("input, another tool key") << QByteArray("openInputVideo") << true << "mpv"
                                             << "mpv"
                                             << "mpv";
}

void TestPlayers::defaultPlayerOpensVideo()
{
    QFETCH(QByteArray, slot);
    QFETCH(bool, input);
    QFETCH(QString, stored);
    QFETCH(QString, started);
    QFETCH(QString, loggedPlayer);
    // The executable's path contains a space and the video is never written, so the test checks
    // that the path arrives as one unchanged argument and that the file need not exist.
    const QString executable = place(QStringLiteral("/usr/local/bin/my player"));
    QVERIFY(recording::writeScript(executable));
    if (stored == QLatin1String("@exec"))
        stored = executable;
    if (loggedPlayer == QLatin1String("@exec"))
        loggedPlayer = executable;
    // Rows with nothing stored leave the store empty, so the window falls back to the launcher's
    // own choice.
    if (!stored.isEmpty())
        QScopedPointer<QSettings>(openStore())->setValue(QStringLiteral("defaultPlayer"), stored);
    QString program;
    // program is the script to wait on: the stored executable, a remembered tool, or empty when
    // the desktop handler must be used.
    if (started == QLatin1String("@exec"))
        program = executable;
    else if (!started.isEmpty())
        program = rememberedTool(started);

    const QString video = root->path() + QStringLiteral("/videos/summer trip.mp4");
    if (input)
        VideoConverterTestAccess::setPaths(*window, video, QString());
    else
        VideoConverterTestAccess::setPaths(*window, root->path() + QStringLiteral("/in.mp4"), video);

    DialogAnswerer answerer;
    DebugLog log;
    VideoConverterTestAccess::invoke(*window, slot.constData());

    // The desktop-handler case needs exactly one file URL and an executable that never runs.
    // Otherwise the program must receive the video as its only argument and no URL may be opened.
    if (program.isEmpty()) {
        QCOMPARE(urls.urls, QList<QUrl>{QUrl::fromLocalFile(video)});
        QVERIFY(recording::staysUnstarted(executable));
    } else {
        QStringList received;
        QVERIFY(recording::waitForArguments(program, &received));
        QCOMPARE(received, QStringList{video});
        QVERIFY(urls.urls.isEmpty());
    }
    // The expected log line names input or output, the player as stored or resolved, and the video
    // path.
    const QString line = QStringLiteral("Opened %1 video with player: \"%2\" file: \"%3\"")
                             .arg(input ? QStringLiteral("input") : QStringLiteral("output"), loggedPlayer, video);
    QVERIFY2(log.lines().contains(line), qPrintable(log.lines().join(QLatin1Char('\n'))));
    answerer.verify();
}

// Each slot runs with no output set and the row's input, expecting a single information box titled
// "No file" with the row's text.
void TestPlayers::missingVideoBoxes_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("inputSet");
    QTest::addColumn<QString>("text");

    QTest::newRow("view input") << QByteArray("openInputVideo") << false << "No input video selected yet.";
    QTest::newRow("view converted, input set")
        << QByteArray("playConvertedVideo") << true << "No converted video yet. Convert first.";
    QTest::newRow("mpv") << QByteArray("playInMPV") << false << "No video to play.";
    QTest::newRow("vlc") << QByteArray("playInVLC") << false << "No video to play.";
    QTest::newRow("smplayer") << QByteArray("playInSMPlayer") << false << "No video to play.";
}

void TestPlayers::missingVideoBoxes()
{
    QFETCH(QByteArray, slot);
    QFETCH(bool, inputSet);
    QFETCH(QString, text);
    // All three tools are remembered first, so the test proves the box replaces any launch; each
    // script must stay unstarted for 100 ms.
    const QStringList programs{rememberedTool("vlc"), rememberedTool("mpv"), rememberedTool("smplayer")};
    VideoConverterTestAccess::setPaths(*window, inputSet ? place(QStringLiteral("/in.mp4")) : QString(), QString());

    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    VideoConverterTestAccess::invoke(*window, slot.constData());

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("No file"));
    QCOMPARE(answerer.seen().first().text, text);
    QCOMPARE(answerer.seen().first().icon, int(QMessageBox::Information));
    for (const QString &program : programs)
        QVERIFY(recording::staysUnstarted(program, 100));
    answerer.verify();
}

// With neither input nor output set, playInCelluloid still launches its player, passing one empty
// argument instead of showing the no-video box.
void TestPlayers::celluloidWithoutVideoGetsOneEmptyArgument()
{
    const QString program = rememberedTool(QStringLiteral("celluloid"));
    DialogAnswerer answerer;
    VideoConverterTestAccess::invoke(*window, "playInCelluloid");
    QStringList received;
    QVERIFY(recording::waitForArguments(program, &received));
    QCOMPARE(received, QStringList{QString()});
    answerer.verify();
}

// Each row gives the slot, its tool key, whether an output path is also set, and the expected log
// prefix. The prefix is empty where the slot logs nothing of its own.
void TestPlayers::fixedPlayers_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("withOutput");
    QTest::addColumn<QString>("logPrefix");

    QTest::newRow("mpv, input only") << QByteArray("playInMPV") << "mpv" << false << "Launched MPV with file:";
    QTest::newRow("mpv, output wins") << QByteArray("playInMPV") << "mpv" << true << "Launched MPV with file:";
    QTest::newRow("smplayer") << QByteArray("playInSMPlayer") << "smplayer" << true << "Launched SMPlayer with file:";
    QTest::newRow("vlc") << QByteArray("playInVLC") << "vlc" << false << "";
    QTest::newRow("celluloid") << QByteArray("playInCelluloid") << "celluloid" << true << "";
}

void TestPlayers::fixedPlayers()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, key);
    QFETCH(bool, withOutput);
    QFETCH(QString, logPrefix);
    const QString program = rememberedTool(key);
    // Both names hold spaces and the output is never written, so the player gets the output path
    // whenever it is set, even before conversion, as a single argument.
    const QString input = place(QStringLiteral("/in put.mkv"));
    const QString output = place(QStringLiteral("/out/not yet written.webm"));
    VideoConverterTestAccess::setPaths(*window, input, withOutput ? output : QString());
    const QString expected = withOutput ? output : input;

    DialogAnswerer answerer;
    DebugLog log;
    VideoConverterTestAccess::invoke(*window, slot.constData());

    QStringList received;
    QVERIFY(recording::waitForArguments(program, &received));
    QCOMPARE(received, QStringList{expected});
    QStringList ownLines;
    // Lines starting with "[ExternalTool]" are dropped, leaving only the slot's own lines for
    // comparison.
    for (const QString &line : log.lines()) {
        if (!line.startsWith(QLatin1String("[ExternalTool]")))
            ownLines << line;
    }
    QCOMPARE(ownLines,
             logPrefix.isEmpty() ? QStringList() : QStringList{logPrefix + QStringLiteral(" \"%1\"").arg(expected)});
    answerer.verify();
}

// The first call is cancelled and starts nothing. The second picks the video, which the remembered
// player receives. The third is cancelled and only shows that the dialog now opens in the folder
// of the last pick.
void TestPlayers::playSelectedVideo()
{
    const QString program = rememberedTool(QStringLiteral("celluloid"));
    const QString folder = place(QStringLiteral("/clips"));
    const QString video = folder + QStringLiteral("/beach day.ogv");
    // A script is written at the video path only so that a real file exists to choose.
    QVERIFY(recording::writeScript(video));

    DialogAnswerer answerer;
    // Answers are consumed in dialog order: cancel the first file dialog, choose the video in the
    // second, cancel the third.
    answerer.cancel().fillFile(video).cancel();
    DebugLog log;
    VideoConverterTestAccess::invoke(*window, "playSelectedVideo");
    QVERIFY(recording::staysUnstarted(program, 100));
    VideoConverterTestAccess::invoke(*window, "playSelectedVideo");
    QStringList received;
    QVERIFY(recording::waitForArguments(program, &received));
    QCOMPARE(received, QStringList{video});
    VideoConverterTestAccess::invoke(*window, "playSelectedVideo");

    const QList<DialogAnswerer::Seen> seen = answerer.seen();
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.at(0).title, QStringLiteral("Select Video to Play"));
    QCOMPARE(seen.at(0).items,
             (QStringList{"Video Files (*.mp4 *.mkv *.avi *.mov *.webm *.ogv *.wmv)", "All Files (*)"}));
    // For file dialogs, seen.text holds the start directory, which is the home folder until a file
    // has been picked.
    QCOMPARE(seen.at(0).text, testenv::home());
    QCOMPARE(seen.at(1).text, testenv::home());
    QCOMPARE(seen.at(2).text, folder);
    QVERIFY(log.lines().contains(QStringLiteral("Playing video with player: \"celluloid\" file: \"%1\"").arg(video)));
    answerer.verify();
}

// With the player cleared, picking a file shows a warning instead of playing, yet the chosen
// folder is still used by the next dialog.
void TestPlayers::playSelectedVideoWithoutPlayer()
{
    VideoConverterTestAccess::setVideoPlayer(*window, QString());
    const QString folder = place(QStringLiteral("/other"));
    const QString video = folder + QStringLiteral("/a.mp4");
    QVERIFY(recording::writeScript(video));

    DialogAnswerer answerer;
    // The three answers serve, in order, the first file dialog, the warning box, and the second
    // file dialog.
    answerer.fillFile(video).press(QMessageBox::Ok).cancel();
    VideoConverterTestAccess::invoke(*window, "playSelectedVideo");
    VideoConverterTestAccess::invoke(*window, "playSelectedVideo");

    const QList<DialogAnswerer::Seen> seen = answerer.seen();
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.at(1).title, QStringLiteral("No Player Selected"));
    QCOMPARE(seen.at(1).text, QStringLiteral("You have not set a default video player yet.\nGo to Custom \u2192 Select "
                                             "Video Player and choose one first."));
    QCOMPARE(seen.at(1).icon, int(QMessageBox::Warning));
    QCOMPARE(seen.at(2).text, folder);
    answerer.verify();
}

void TestPlayers::choosingTheDefaultPlayer_data()
{
    QTest::addColumn<QString>("how"); // an action's object name, or "=" and the argument
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("customFile"); // for "custom": the file chosen, empty to cancel
    QTest::addColumn<QString>("expected");   // stored value; paths below the test root start with "/"
    QTest::addColumn<QStringList>("boxes");  // title|text of each box

    const QString usingDefault = QStringLiteral("Player Set|Using system default player.");
    // Action rows trigger the menu action with that object name. A found executable is stored as
    // its full path, and the box shows its file name.
    QTest::newRow("VLC installed") << "actionVLC_media_player" << QStringList{"/usr/bin/vlc"} << ""
                                   << "/usr/bin/vlc" << QStringList{"Player Set|Default player set to: vlc"};
    QTest::newRow("VLC missing") << "actionVLC_media_player" << QStringList() << ""
                                 << "default" << QStringList{usingDefault};
    // This row shows an extra information box before the confirmation, so the test queues one more
    // Ok for it.
    QTest::newRow("Celluloid behaves like VLC")
        << "actionCelluloid" << QStringList{"/usr/bin/vlc", "/usr/bin/celluloid"} << ""
        << "/usr/bin/vlc"
        << QStringList{"Info|Celluloid is Linux-only. Using VLC instead.", "Player Set|Default player set to: vlc"};
    QTest::newRow("mpv installed") << "actionMpv_video_player" << QStringList{"/usr/bin/mpv"} << ""
                                   << "/usr/bin/mpv" << QStringList{"Player Set|Default player set to: mpv"};
    // A script under /usr/local/bin is expected not to count as installed for this action.
    QTest::newRow("SMPlayer missing") << "actionSMPlayer" << QStringList{"/usr/local/bin/smplayer"} << ""
                                      << "default" << QStringList{usingDefault};
    // Keys are matched case-sensitively, so a key in capitals falls back to "default".
    QTest::newRow("a key in capitals matches nothing") << "=VLC" << QStringList{"/usr/bin/vlc"} << ""
                                                       << "default" << QStringList{usingDefault};
    QTest::newRow("custom, dialog cancelled") << "=custom" << QStringList() << ""
                                              << "default" << QStringList{usingDefault};
    QTest::newRow("custom, file chosen") << "=custom" << QStringList{"/opt/players/fancy"} << "/opt/players/fancy"
                                         << "/opt/players/fancy"
                                         << QStringList{"Player Set|Default player set to: fancy"};
    QTest::newRow("an existing executable path")
        << "=/usr/bin/totem" << QStringList{"/usr/bin/totem"} << ""
        << "/usr/bin/totem" << QStringList{"Player Set|Default player set to: totem"};
    // Every failed choice stores "default" and shows the same confirmation box.
    QTest::newRow("a missing path") << "=/usr/bin/gone" << QStringList() << ""
                                    << "default" << QStringList{usingDefault};
}

void TestPlayers::choosingTheDefaultPlayer()
{
    QFETCH(QString, how);
    QFETCH(QStringList, installed);
    QFETCH(QString, customFile);
    QFETCH(QString, expected);
    QFETCH(QStringList, boxes);
    for (const QString &path : installed)
        QVERIFY(recording::writeScript(place(path)));
    // A prior value is stored first, so each row proves the setting is overwritten, including by a
    // fallback to "default".
    QScopedPointer<QSettings>(openStore())->setValue(QStringLiteral("defaultPlayer"), QStringLiteral("previous"));

    DialogAnswerer answerer;
    const bool custom = how == QLatin1String("=custom");
    // Answers must be queued in the order the dialogs appear: the extra information box, then the
    // custom file dialog, then the final confirmation.
    if (boxes.size() > 1)
        answerer.press(QMessageBox::Ok);
    if (custom) {
        if (customFile.isEmpty())
            answerer.cancel();
        else
            answerer.fillFile(place(customFile));
    }
    answerer.press(QMessageBox::Ok);

    // "=" rows call setDefaultVideoPlayer directly, placing a path argument under the temporary
    // root. Other rows trigger the action found by object name, and findChild returns null if no
    // such action exists.
    if (how.startsWith(QLatin1Char('='))) {
        QString argument = how.mid(1);
        if (argument.startsWith(QLatin1Char('/')))
            argument = place(argument);
        VideoConverterTestAccess::setDefaultVideoPlayer(*window, argument);
    } else {
        window->findChild<QAction *>(how)->trigger();
    }

    // Expected values starting with "/" are placed under the root, the same way the installed
    // scripts were.
    QCOMPARE(QScopedPointer<QSettings>(openStore())->value(QStringLiteral("defaultPlayer")).toString(),
             expected.startsWith(QLatin1Char('/')) ? place(expected) : expected);
    QStringList shown;
    // Message boxes are collected as title|text and must all be information boxes. Any other
    // dialog must be the custom-player file dialog, which opens in the home folder with one
    // filter.
    for (const DialogAnswerer::Seen &seen : answerer.seen()) {
        if (seen.kind == QLatin1String("QMessageBox")) {
            shown << seen.title + QLatin1Char('|') + seen.text;
            QCOMPARE(seen.icon, int(QMessageBox::Information));
        } else {
            QCOMPARE(seen.title, QStringLiteral("Select Custom Player"));
            QCOMPARE(seen.text, testenv::home());
            QCOMPARE(seen.items, QStringList{"Executables (*)"});
        }
    }
    QCOMPARE(shown, boxes);
    answerer.verify();
}

QUILLORA_TEST_MAIN(TestPlayers)
#include "tst_players.moc"
