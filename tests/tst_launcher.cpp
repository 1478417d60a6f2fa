// The tool launcher: search order, remembered locations, the "Program not
// found" answers and the argument list a started program receives.
#include <QDesktopServices>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include "debuglog.h"
#include "dialoganswerer.h"
#include "platform.h"
#include "recordingscript.h"
#include "testenv.h"
#include "urlrecorder.h"
#include "tooltable.h"
#include "videoconverter.h"

// Drives the window's external-tool launcher through a private-access class and checks where it
// looks, what it saves and what a started program receives. Each test gets fresh temporary
// folders, installed as the system root and the application folder, and place() uses them to lay
// out scripts at install locations. A DialogAnswerer queues answers to the boxes the launcher
// opens, a DebugLog captures the [ExternalTool] lines and a UrlRecorder catches opened links. Each
// launch is then judged by the recording helpers, which wait for a script's received arguments or
// confirm it never ran, and by the saved key + "_path" settings.
class VideoConverterTestAccess
{
public:
    // Calls the private two-argument launcher directly, so tests reach search, saving and dialogs
    // without going through any menu.
    static void launch(VideoConverter &window, const QString &key, const QStringList &args)
    {
        window.launchExternalTool(key, args);
    }
    // Returns the private candidate list for a key; candidateToolPaths shows it lists only
    // existing files, in search order, and starts nothing.
    static QStringList candidates(const VideoConverter &window, const QString &key)
    {
        return window.candidateToolPaths(key);
    }
};

// Opens a fresh QSettings with the window's organisation and application names on each call, so it
// reads what the window wrote; an absent key gives an empty string.
static QString stored(const QString &key)
{
    QSettings store(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
    return store.value(key).toString();
}

// Writes a value the way a saved tool location looks, under a key made of the tool key followed by
// "_path".
static void remember(const QString &key, const QString &value)
{
    QSettings store(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
    store.setValue(key, value);
}

// %1 is the tool key; programNotFoundAnswers compares the whole box text with this after arg(key),
// so any wording change in the window must be mirrored here.
static const QString notFoundText = QStringLiteral(
    "%1 was not found in standard locations.\n\nWould you like to locate the executable manually?\n\n(You only need "
    "to do this once \u2014 path will be saved.)");
// Text of the information box that follows when no program ends up started, also filled with the
// tool key.
static const QString notAvailableText =
    QStringLiteral("%1 could not be launched.\nYou can try again later or set the path manually from Settings.");

class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void autoFoundInSearchOrder_data();
    void autoFoundInSearchOrder();
    void rememberedLocationServesWithoutSearch();
    void staleRememberedLocationIsSearchedAgain();
    void staleRememberedLocationStaysWhenNothingFound();
    void programNotFoundAnswers_data();
    void programNotFoundAnswers();
    void manuallyLocatedProgramServesLaterCalls();
    void keysAreCaseSensitive();
    void startedProgramReceivesExactlyTheArguments_data();
    void startedProgramReceivesExactlyTheArguments();
    void oneArgumentFormPassesNoArguments();
    void candidateToolPaths();

private:
    // Turns "@app/x", "~/x" and "/x" into paths below the test folders.
    QString place(const QString &spec) const;

    // Owned per test: created in init, and deleted in cleanup only after the system-root override
    // is cleared.
    QTemporaryDir *root = nullptr;
    // Installed as the application folder by init, so "@app/" specs land here.
    QTemporaryDir *appDir = nullptr;
    // A new window per test, built after the overrides are set so its searches resolve against the
    // temporary folders.
    VideoConverter *window = nullptr;
    // Receives every https and file URL opened through QDesktopServices; programNotFoundAnswers
    // compares its list with the expected download page.
    UrlRecorder urls;
};

void TestLauncher::initTestCase()
{
    testenv::markFirstRunDone();
    // Routes both schemes to the open slot of urls for the whole run, so a download answer is
    // recorded instead of launching a browser; cleanupTestCase removes the handlers.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
}

void TestLauncher::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestLauncher::init()
{
    // Settings are wiped and the first-run marker set again before the window is built, so no
    // saved tool path leaks between tests and the constructor skips its first-run set-up.
    testenv::clearSettings();
    testenv::markFirstRunDone();
    root = new QTemporaryDir;
    appDir = new QTemporaryDir;
    // Both overrides must be in place before the window is constructed, since its searches use
    // them.
    tooltable::setSystemRootForTesting(root->path());
    platform::setApplicationDirForTesting(appDir->path());
    urls.urls.clear();
    window = new VideoConverter;
    testenv::settle();
}

void TestLauncher::cleanup()
{
    delete window;
    window = nullptr;
    // "~/" specs write into the real test home, not a temporary folder, so these folders are
    // removed by hand; otherwise a home copy left behind would win the search in later tests.
    QDir(testenv::home() + QStringLiteral("/.local/bin")).removeRecursively();
    QDir(testenv::home() + QStringLiteral("/.local/share/flatpak")).removeRecursively();
    // Overrides are cleared before the folders they point at are deleted.
    tooltable::setSystemRootForTesting(QString());
    platform::setApplicationDirForTesting(QString());
    delete root;
    delete appDir;
    root = appDir = nullptr;
}

// Maps a spec to a real path: "@app/ffmpeg" keeps its slash after mid(4) and becomes appDir +
// "/ffmpeg"; "~/.local/bin/x" becomes home + "/.local/bin/x"; anything else, such as
// "/usr/bin/vlc", gets the temporary system root in front.
QString TestLauncher::place(const QString &spec) const
{
    if (spec.startsWith(QLatin1String("@app/")))
        return appDir->path() + spec.mid(4);
    if (spec.startsWith(QLatin1String("~/")))
        return testenv::home() + spec.mid(1);
    return root->path() + spec;
}

void TestLauncher::autoFoundInSearchOrder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expected");

    // Each row lists where scripts are installed and which one the search must pick; expected uses
    // the same spec form, so it is expanded through place() too.
    QTest::newRow("vlc only in the second location")
        << "vlc" << QStringList{"/usr/local/bin/vlc"} << "/usr/local/bin/vlc";
    QTest::newRow("vlc in two locations: the first wins")
        << "vlc" << QStringList{"/snap/bin/vlc", "/usr/bin/vlc"} << "/usr/bin/vlc";
    QTest::newRow("vlc as a user flatpak")
        << "vlc" << QStringList{"~/.local/share/flatpak/exports/bin/org.videolan.VLC"}
        << "~/.local/share/flatpak/exports/bin/org.videolan.VLC";
    QTest::newRow("shotcut: the home folder copy wins")
        << "shotcut" << QStringList{"/usr/bin/shotcut", "~/.local/bin/shotcut"} << "~/.local/bin/shotcut";
    QTest::newRow("gimp in its second location, which the set-up skips")
        << "gimp" << QStringList{"/usr/local/bin/gimp"} << "/usr/local/bin/gimp";
    QTest::newRow("ffmpeg beside the executable") << "ffmpeg" << QStringList{"@app/ffmpeg"} << "@app/ffmpeg";
    QTest::newRow("ffprobe beside the executable") << "ffprobe" << QStringList{"@app/ffprobe"} << "@app/ffprobe";
}

void TestLauncher::autoFoundInSearchOrder()
{
    QFETCH(QString, key);
    QFETCH(QStringList, installed);
    QFETCH(QString, expected);
    // Every listed location gets a script, but only the expected one may run.
    for (const QString &spec : installed)
        QVERIFY(recording::writeScript(place(spec)));
    const QString expectedPath = place(expected);
    // The blank inside the path checks that it arrives as one argument.
    const QStringList args{QStringLiteral("/videos/my clip.mp4")};

    DialogAnswerer answerer;
    DebugLog log;
    VideoConverterTestAccess::launch(*window, key, args);

    QStringList received;
    QVERIFY(recording::waitForArguments(expectedPath, &received));
    QCOMPARE(received, args);
    // A found location is saved under key + "_path", so a later call takes the saved-path branch
    // instead of searching again.
    QCOMPARE(stored(key + QStringLiteral("_path")), expectedPath);
    // Exactly one launcher line is expected: the auto-found message with the key and the full
    // path.
    QCOMPARE(log.linesStartingWith(QStringLiteral("[ExternalTool]")),
             QStringList{QStringLiteral("[ExternalTool] Auto-found \"%1\" at \"%2\"").arg(key, expectedPath)});
    // Locations that lost the search must not have run.
    for (const QString &spec : installed) {
        if (place(spec) != expectedPath)
            QVERIFY(recording::staysUnstarted(place(spec), 0));
    }
    answerer.verify();
}

// The saved path wins even though a copy also sits where the search would find it, and the
// launcher logs its saved-path line instead of an auto-found line.
void TestLauncher::rememberedLocationServesWithoutSearch()
{
    const QString chosen = place(QStringLiteral("/opt/player/vlc"));
    QVERIFY(recording::writeScript(chosen));
    QVERIFY(recording::writeScript(place(QStringLiteral("/usr/bin/vlc"))));
    remember(QStringLiteral("vlc_path"), chosen);

    DialogAnswerer answerer;
    DebugLog log;
    VideoConverterTestAccess::launch(*window, QStringLiteral("vlc"), {QStringLiteral("a.mp4")});

    QStringList received;
    QVERIFY(recording::waitForArguments(chosen, &received));
    QCOMPARE(received, QStringList{QStringLiteral("a.mp4")});
    QCOMPARE(log.linesStartingWith(QStringLiteral("[ExternalTool]")),
             QStringList{QStringLiteral("[ExternalTool] Using saved path for \"vlc\" : \"%1\"").arg(chosen)});
    QVERIFY(recording::staysUnstarted(place(QStringLiteral("/usr/bin/vlc"))));
    // Using the saved path leaves it unchanged.
    QCOMPARE(stored(QStringLiteral("vlc_path")), chosen);
    answerer.verify();
}

void TestLauncher::staleRememberedLocationIsSearchedAgain()
{
    // The saved path names a file that was never written, so the launcher has to fall back to
    // searching.
    remember(QStringLiteral("vlc_path"), place(QStringLiteral("/gone/vlc")));
    const QString installed = place(QStringLiteral("/usr/bin/vlc"));
    QVERIFY(recording::writeScript(installed));

    DialogAnswerer answerer;
    DebugLog log;
    VideoConverterTestAccess::launch(*window, QStringLiteral("vlc"), {});

    QStringList received;
    QVERIFY(recording::waitForArguments(installed, &received));
    QCOMPARE(received, QStringList());
    // The found location replaces the missing one in settings.
    QCOMPARE(stored(QStringLiteral("vlc_path")), installed);
    QCOMPARE(log.linesStartingWith(QStringLiteral("[ExternalTool]")),
             QStringList{QStringLiteral("[ExternalTool] Auto-found \"vlc\" at \"%1\"").arg(installed)});
    answerer.verify();
}

void TestLauncher::staleRememberedLocationStaysWhenNothingFound()
{
    const QString stale = place(QStringLiteral("/gone/vlc"));
    remember(QStringLiteral("vlc_path"), stale);

    DialogAnswerer answerer;
    // Answers are used in order: Cancel for the not-found box, then Ok for the not-available box
    // that follows.
    answerer.press(QStringLiteral("Cancel")).press(QMessageBox::Ok);
    VideoConverterTestAccess::launch(*window, QStringLiteral("vlc"), {});

    QCOMPARE(answerer.titles(), (QStringList{QStringLiteral("Program not found"), QStringLiteral("Not available")}));
    // When nothing is found and the user cancels, the missing saved path is kept, not erased.
    QCOMPARE(stored(QStringLiteral("vlc_path")), stale);
    answerer.verify();
}

void TestLauncher::programNotFoundAnswers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QString>("openedUrl");
    QTest::addColumn<bool>("started");

    // A logLine holding %1 is filled with the program's path in the test; an empty logLine or
    // openedUrl means no log line or no opened link is expected.
    QTest::newRow("locate manually, file chosen")
        << "kdenlive"
        << "Locate manually" << true << "[ExternalTool] User selected \"kdenlive\" at \"%1\""
        << "" << true;
    QTest::newRow("locate manually, dialog cancelled") << "kdenlive"
                                                       << "Locate manually" << false << ""
                                                       << "" << false;
    QTest::newRow("download page of gimp")
        << "gimp"
        << "Download from website" << false
        << "[ExternalTool] Opened download page for \"gimp\" : \"https://www.gimp.org/downloads/\""
        << "https://www.gimp.org/downloads/" << false;
    QTest::newRow("download page of vlc")
        << "vlc"
        << "Download from website" << false
        << "[ExternalTool] Opened download page for \"vlc\" : \"https://www.videolan.org/vlc/\""
        << "https://www.videolan.org/vlc/" << false;
    // A key without a download page still offers the website button; choosing it only logs that
    // there is none and opens no URL.
    QTest::newRow("ffmpeg has no download page")
        << "ffmpeg"
        << "Download from website" << false << "[ExternalTool] No download URL for \"ffmpeg\""
        << "" << false;
    QTest::newRow("cancel") << "mpv"
                            << "Cancel" << false << "[ExternalTool] User canceled for \"mpv\""
                            << "" << false;
    QTest::newRow("escape counts as cancel") << "celluloid"
                                             << "Escape" << false << "[ExternalTool] User canceled for \"celluloid\""
                                             << "" << false;
}

void TestLauncher::programNotFoundAnswers()
{
    QFETCH(QString, key);
    QFETCH(QString, answer);
    QFETCH(bool, chooseFile);
    QFETCH(QString, logLine);
    QFETCH(QString, openedUrl);
    QFETCH(bool, started);
    // The program sits in a folder that is not a search location, so the launch reaches the
    // not-found box and only a manual pick can find it.
    const QString program = place(QStringLiteral("/home/someone/bin/") + key);
    QVERIFY(recording::writeScript(program));

    DialogAnswerer answerer;
    // Answers are queued in the order boxes appear: the choice in the not-found box, then the file
    // dialog's answer, then Ok for the not-available box when nothing runs.
    if (answer == QLatin1String("Escape"))
        answerer.escape();
    else
        answerer.press(answer);
    if (answer == QLatin1String("Locate manually")) {
        if (chooseFile)
            answerer.fillFile(program);
        else
            answerer.cancel();
    }
    if (!started)
        answerer.press(QMessageBox::Ok);

    DebugLog log;
    VideoConverterTestAccess::launch(*window, key, {QStringLiteral("clip.mkv")});

    const QList<DialogAnswerer::Seen> seen = answerer.seen();
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.first().kind, QStringLiteral("QMessageBox"));
    QCOMPARE(seen.first().title, QStringLiteral("Program not found"));
    QCOMPARE(seen.first().text, notFoundText.arg(key));
    QCOMPARE(seen.first().icon, int(QMessageBox::NoIcon));
    // Sorted so the check ignores the order of buttons in the box.
    QStringList buttons = seen.first().buttons;
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Cancel", "Download from website", "Locate manually"}));
    if (answer == QLatin1String("Locate manually")) {
        // The second dialog is the file picker, titled with the key; its recorded text, the folder
        // it opens in, must be /usr/bin.
        QCOMPARE(seen.at(1).kind, QStringLiteral("QFileDialog"));
        QCOMPARE(seen.at(1).title, QStringLiteral("Select %1 executable").arg(key));
        QCOMPARE(seen.at(1).text, QStringLiteral("/usr/bin"));
    }
    if (!started) {
        QCOMPARE(seen.last().title, QStringLiteral("Not available"));
        QCOMPARE(seen.last().text, notAvailableText.arg(key));
        QCOMPARE(seen.last().icon, int(QMessageBox::Information));
    }

    // Only the manual-pick row carries %1, since its log names the chosen path.
    if (logLine.contains(QLatin1String("%1")))
        logLine = logLine.arg(program);
    const QStringList expectedLog = logLine.isEmpty() ? QStringList() : QStringList{logLine};
    QCOMPARE(log.linesStartingWith(QStringLiteral("[ExternalTool]")), expectedLog);
    QCOMPARE(urls.urls, openedUrl.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(openedUrl)});
    // A path is saved only when a program was started; every other answer leaves the key unset.
    QCOMPARE(stored(key + QStringLiteral("_path")), started ? program : QString());
    if (started) {
        QStringList received;
        QVERIFY(recording::waitForArguments(program, &received));
        QCOMPARE(received, QStringList{QStringLiteral("clip.mkv")});
    } else {
        QVERIFY(recording::staysUnstarted(program));
    }
    answerer.verify();
}

// After a manual pick, the next call for the same key goes straight to the saved path with no
// dialog.
void TestLauncher::manuallyLocatedProgramServesLaterCalls()
{
    const QString program = place(QStringLiteral("/opt/kdenlive/kdenlive"));
    QVERIFY(recording::writeScript(program));
    {
        DialogAnswerer answerer;
        answerer.press(QStringLiteral("Locate manually")).fillFile(program);
        VideoConverterTestAccess::launch(*window, QStringLiteral("kdenlive"), {});
        answerer.verify();
    }
    QStringList received;
    QVERIFY(recording::waitForArguments(program, &received));
    // Deletes the first run's argument record, so the next wait can only succeed on the second
    // call's record.
    QFile::remove(recording::argumentsFile(program));

    DialogAnswerer answerer;
    DebugLog log;
    VideoConverterTestAccess::launch(*window, QStringLiteral("kdenlive"), {QStringLiteral("b.mp4")});
    QVERIFY(recording::waitForArguments(program, &received));
    QCOMPARE(received, QStringList{QStringLiteral("b.mp4")});
    QCOMPARE(log.linesStartingWith(QStringLiteral("[ExternalTool]")),
             QStringList{QStringLiteral("[ExternalTool] Using saved path for \"kdenlive\" : \"%1\"").arg(program)});
    answerer.verify();
}

// The installed names differ in case from the keys, so each key gets the not-found box and then
// the not-available box, nothing runs and nothing is saved under either spelling.
void TestLauncher::keysAreCaseSensitive()
{
    QVERIFY(recording::writeScript(place(QStringLiteral("/usr/bin/vlc"))));
    QVERIFY(recording::writeScript(place(QStringLiteral("@app/FFMPEG"))));

    DialogAnswerer answerer;
    // Two Cancel-then-Ok pairs, one for each launch, in call order.
    answerer.press(QStringLiteral("Cancel")).press(QMessageBox::Ok);
    answerer.press(QStringLiteral("Cancel")).press(QMessageBox::Ok);
    VideoConverterTestAccess::launch(*window, QStringLiteral("VLC"), {});
    VideoConverterTestAccess::launch(*window, QStringLiteral("FFmpeg"), {});

    QCOMPARE(answerer.titles(),
             (QStringList{"Program not found", "Not available", "Program not found", "Not available"}));
    QVERIFY(recording::staysUnstarted(place(QStringLiteral("/usr/bin/vlc"))));
    QCOMPARE(stored(QStringLiteral("VLC_path")), QString());
    QCOMPARE(stored(QStringLiteral("vlc_path")), QString());
    answerer.verify();
}

void TestLauncher::startedProgramReceivesExactlyTheArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("none") << QStringList();
    QTest::newRow("one empty string") << QStringList{QString()};
    QTest::newRow("a path with blanks") << QStringList{"/home/user/My Videos/holiday clip.mp4"};
    // Each string must come back unchanged, so the arguments reach the program directly and no
    // shell expands them.
    QTest::newRow("shell characters stay literal") << QStringList{"a;b", "$(touch x)", "it's \"quoted\"", "*"};
    QTest::newRow("non-ASCII") << QStringList{"/videos/Kesä – \u00e5r.mkv"};
}

void TestLauncher::startedProgramReceivesExactlyTheArguments()
{
    QFETCH(QStringList, args);
    const QString program = place(QStringLiteral("/usr/bin/vlc"));
    QVERIFY(recording::writeScript(program));

    VideoConverterTestAccess::launch(*window, QStringLiteral("vlc"), args);
    QStringList received;
    QVERIFY(recording::waitForArguments(program, &received));
    QCOMPARE(received, args);
}

void TestLauncher::oneArgumentFormPassesNoArguments()
{
    const QString program = place(QStringLiteral("/usr/bin/gimp"));
    QVERIFY(recording::writeScript(program));
    // Invoking by name with one argument selects the one-argument launchExternalTool, which the
    // meta-object lists as a clone of the two-argument form.
    QVERIFY(QMetaObject::invokeMethod(window, "launchExternalTool", Q_ARG(QString, QStringLiteral("gimp"))));
    // Pre-filled so an empty result can only come from a real recording.
    QStringList received{QStringLiteral("not run")};
    QVERIFY(recording::waitForArguments(program, &received));
    QCOMPARE(received, QStringList());
}

void TestLauncher::candidateToolPaths()
{
    // Several keys get scripts in several locations, while mpv gets none.
    for (const QString &spec :
         {"/usr/bin/vlc", "/snap/bin/vlc", "@app/vlc", "/usr/bin/shotcut", "@app/kdenlive", "~/.local/bin/shotcut"})
        QVERIFY(recording::writeScript(place(spec)));
    // Saving a path for vlc does not move that location ahead: the order checked below still
    // starts with the application folder.
    remember(QStringLiteral("vlc_path"), place(QStringLiteral("/usr/bin/vlc")));

    // For vlc the application folder comes first, then /usr/bin, then /snap/bin.
    QCOMPARE(VideoConverterTestAccess::candidates(*window, QStringLiteral("vlc")),
             (QStringList{place("@app/vlc"), place("/usr/bin/vlc"), place("/snap/bin/vlc")}));
    QCOMPARE(VideoConverterTestAccess::candidates(*window, QStringLiteral("shotcut")),
             (QStringList{place("~/.local/bin/shotcut"), place("/usr/bin/shotcut")}));
    QCOMPARE(VideoConverterTestAccess::candidates(*window, QStringLiteral("kdenlive")),
             QStringList{place("@app/kdenlive")});
    // A key with no installed copy gives an empty list, and so does a known key in the wrong case.
    QCOMPARE(VideoConverterTestAccess::candidates(*window, QStringLiteral("mpv")), QStringList());
    QCOMPARE(VideoConverterTestAccess::candidates(*window, QStringLiteral("VLC")), QStringList());

    // The query starts nothing and writes nothing.
    QVERIFY(recording::staysUnstarted(place("/usr/bin/vlc")));
    QCOMPARE(stored(QStringLiteral("kdenlive_path")), QString());
}

QUILLORA_TEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
