// The first-run tool set-up, its menu run and the reset of remembered tools.
#include <QAbstractButton>
#include <QAction>
#include <QSettings>
#include <QTemporaryDir>

#include "debuglog.h"
#include "dialoganswerer.h"
#include "platform.h"
#include "recordingscript.h"
#include "testenv.h"
#include "tooltable.h"
#include "videoconverter.h"

// Tests the external-tool set-up of the VideoConverter window, both when it runs at start-up and
// when it runs from its menu action, and the reset that forgets tools. Each test writes scripted
// tools under a temporary system root or the test home and preloads "_path" keys into the settings
// store. It then queues in a DialogAnswerer the answer each message box and file dialog should
// get, before triggering an action or building the window. Afterwards it compares the dialogs
// seen, the log lines and the keys left in the store. The expected lists ask for the keys in
// setupKeys order.
static const QStringList setupKeys{"vlc", "gimp", "subtitleedit", "shotcut", "sharex", "irfanview", "obs"};

// Each call opens a new settings object on the same organization and application pair. The caller
// owns it and wraps it in QScopedPointer, so it is destroyed, and thus synced, before the next
// reader opens the store.
static QSettings *openStore()
{
    return new QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
}

// Gives every key ending in "_path" as "key=value", sorted, so it matches expected lists written
// alphabetically. The match is case-sensitive and on the end only, so "gimp_PATH" and
// "vlc_path_old" are left out, while a grouped key such as "Tools/obs_path" is included.
static QStringList storedPaths()
{
    QScopedPointer<QSettings> store(openStore());
    QStringList paths;
    for (const QString &key : store->allKeys()) {
        if (key.endsWith(QLatin1String("_path")))
            paths << key + QLatin1Char('=') + store->value(key).toString();
    }
    paths.sort();
    return paths;
}

class TestToolSetup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setupPass_data();
    void setupPass();
    void dialogsOfAToolNotFound();
    void logLinesOfEachCase();
    void firstRunRunsBeforeTheWindowAndSetsTheMarker();
    void markerPresentMeansNoSetup();
    void resetRemovesOnlyPathKeysAndTheMarker();
    void afterResetTheNextStartRunsTheSetup();

private:
    QString place(const QString &spec) const;
    // Answers one whole set-up: the keys in `asked` get the not-found box and
    // the file dialog, filled from `chosen` ("key=spec") or cancelled.
    void expectSetup(DialogAnswerer &answerer, const QStringList &asked, const QStringList &chosen) const;
    VideoConverter *newWindow();

    // Passed to tooltable::setSystemRootForTesting, so absolute specs such as "/usr/bin/vlc" are
    // created beneath it. It exists only between init and cleanup, and place() needs it.
    QTemporaryDir *root = nullptr;
    // Set by newWindow without deleting any earlier window, so a test that builds a second window
    // must delete the first itself.
    VideoConverter *window = nullptr;
};

void TestToolSetup::init()
{
    // Settings are cleared first so no first-run marker or remembered path leaks in from an
    // earlier test.
    testenv::clearSettings();
    root = new QTemporaryDir;
    // The root must be set before any window is built, because building one may already start the
    // tool search.
    tooltable::setSystemRootForTesting(root->path());
}

void TestToolSetup::cleanup()
{
    delete window;
    window = nullptr;
    // Tools placed with "~/" land in the shared test home, not in the temporary root, so they are
    // removed here or later tests would still see them.
    QDir(testenv::home() + QStringLiteral("/.local/bin")).removeRecursively();
    tooltable::setSystemRootForTesting(QString());
    delete root;
    root = nullptr;
}

// Maps a spec to a real path: "~/.local/bin/shotcut" becomes home + "/.local/bin/shotcut" (mid(1)
// keeps the slash), and "/usr/bin/vlc" becomes root + "/usr/bin/vlc".
QString TestToolSetup::place(const QString &spec) const
{
    if (spec.startsWith(QLatin1String("~/")))
        return testenv::home() + spec.mid(1);
    return root->path() + spec;
}

// Answers are queued in dialog order: for each asked key an OK press and then a file or a cancel,
// and at the end one OK. If a key appears twice in `chosen`, the last pair wins. Example: asked
// {"gimp"}, chosen {"gimp=/home/me/notes.txt"} queues Ok, fillFile(root + "/home/me/notes.txt"),
// Ok.
void TestToolSetup::expectSetup(DialogAnswerer &answerer, const QStringList &asked, const QStringList &chosen) const
{
    for (const QString &key : asked) {
        answerer.press(QMessageBox::Ok);
        QString file;
        for (const QString &pair : chosen) {
            if (pair.section(QLatin1Char('='), 0, 0) == key)
                file = place(pair.section(QLatin1Char('='), 1));
        }
        if (file.isEmpty())
            answerer.cancel();
        else
            answerer.fillFile(file);
    }
    // The closing box is answered even when `asked` is empty, in which case this is the only
    // answer queued.
    answerer.press(QMessageBox::Ok);
}

// Tests inspect the answerer right after this returns, so dialogs raised while the window is built
// must be handled by the time testenv::settle returns.
VideoConverter *TestToolSetup::newWindow()
{
    window = new VideoConverter;
    testenv::settle();
    return window;
}

// `installed` specs get a script written. `remembered` pairs are preloaded as key_path. `chosen`
// fills file dialogs. `asked` is the expected order of file dialogs, and `expectedPaths` the
// sorted stored paths afterwards.
void TestToolSetup::setupPass_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("remembered");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("expectedPaths");

    QTest::newRow("nothing installed, every dialog cancelled")
        << QStringList() << QStringList() << QStringList() << setupKeys << QStringList();
    // mid(1) drops "vlc" only, so the six other keys are still asked.
    QTest::newRow("vlc only in its second location is found")
        << QStringList{"/usr/local/bin/vlc"} << QStringList() << QStringList() << QStringList(setupKeys.mid(1))
        << QStringList{"vlc_path=/usr/local/bin/vlc"};
    // gimp under /usr/local/bin is asked for, while vlc there is found, so the places searched
    // differ from tool to tool.
    QTest::newRow("gimp outside the set-up's one location is asked for")
        << QStringList{"/usr/local/bin/gimp", "/usr/bin/obs"} << QStringList() << QStringList()
        << QStringList{"vlc", "gimp", "subtitleedit", "shotcut", "sharex", "irfanview"}
        << QStringList{"obs_path=/usr/bin/obs"};
    QTest::newRow("shotcut only in the system folder is asked for")
        << QStringList{"/usr/bin/shotcut"} << QStringList() << QStringList() << setupKeys << QStringList();
    QTest::newRow("shotcut in the home folder is found")
        << QStringList{"~/.local/bin/shotcut"} << QStringList() << QStringList()
        << QStringList{"vlc", "gimp", "subtitleedit", "sharex", "irfanview", "obs"}
        << QStringList{"shotcut_path=~/.local/bin/shotcut"};
    QTest::newRow("first candidate wins")
        << QStringList{"/usr/bin/vlc", "/snap/bin/vlc"} << QStringList() << QStringList()
        << QStringList(setupKeys.mid(1)) << QStringList{"vlc_path=/usr/bin/vlc"};
    // Every key remembers the same existing file, so nothing is asked and /usr/bin/vlc does not
    // replace vlc's entry.
    QTest::newRow("remembered locations are kept, not replaced")
        << QStringList{"/opt/vlc", "/usr/bin/vlc"}
        << QStringList{"vlc=/opt/vlc",    "gimp=/opt/vlc",      "subtitleedit=/opt/vlc", "shotcut=/opt/vlc",
                       "sharex=/opt/vlc", "irfanview=/opt/vlc", "obs=/opt/vlc"}
        << QStringList() << QStringList()
        << QStringList{"gimp_path=/opt/vlc",   "irfanview_path=/opt/vlc", "obs_path=/opt/vlc",
                       "sharex_path=/opt/vlc", "shotcut_path=/opt/vlc",   "subtitleedit_path=/opt/vlc",
                       "vlc_path=/opt/vlc"};
    // vlc's stale path is replaced by the search result, while obs, whose dialog is cancelled,
    // keeps its old value in the expected list.
    QTest::newRow("a stale remembered location is searched and asked again")
        << QStringList{"/usr/bin/vlc"} << QStringList{"vlc=/gone/vlc", "obs=/gone/obs"} << QStringList()
        << QStringList(setupKeys.mid(1)) << QStringList{"obs_path=/gone/obs", "vlc_path=/usr/bin/vlc"};
    QTest::newRow("chosen files are stored without a test")
        << QStringList{"/home/me/notes.txt"} << QStringList() << QStringList{"gimp=/home/me/notes.txt"} << setupKeys
        << QStringList{"gimp_path=/home/me/notes.txt"};
}

void TestToolSetup::setupPass()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, remembered);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, expectedPaths);
    // The marker is set so building the window starts no set-up, and the menu action is the only
    // run.
    testenv::markFirstRunDone();
    for (const QString &spec : installed)
        QVERIFY(recording::writeScript(place(spec)));
    {
        QScopedPointer<QSettings> store(openStore());
        for (const QString &pair : remembered)
            store->setValue(pair.section(QLatin1Char('='), 0, 0) + QStringLiteral("_path"),
                            place(pair.section(QLatin1Char('='), 1)));
    }
    newWindow();

    DialogAnswerer answerer;
    expectSetup(answerer, asked, chosen);
    // The results are checked straight after trigger, so the test relies on the whole set-up
    // finishing inside it.
    window->findChild<QAction *>(QStringLiteral("actionSetupExternalTools"))->trigger();

    QStringList askedFor;
    for (const DialogAnswerer::Seen &seen : answerer.seen()) {
        // The key is recovered from the title format checked in dialogsOfAToolNotFound: the text
        // before ':' with the fixed prefix dropped, "Valitse gimp:n …" → "Valitse gimp" → "gimp".
        if (seen.kind == QLatin1String("QFileDialog"))
            askedFor << seen.title.section(QLatin1Char(':'), 0, 0).mid(QStringLiteral("Valitse ").size());
    }
    QCOMPARE(askedFor, asked);
    QCOMPARE(answerer.seen().last().title, QStringLiteral("Asetus valmis"));
    QStringList expected;
    // Expected specs go through place() exactly as the stored values did, so "~/" entries compare
    // as home paths.
    for (const QString &pair : expectedPaths)
        expected << pair.section(QLatin1Char('='), 0, 0) + QLatin1Char('=') + place(pair.section(QLatin1Char('='), 1));
    QCOMPARE(storedPaths(), expected);
    for (const QString &spec : installed)
        QVERIFY(recording::staysUnstarted(place(spec), 0));
    // A menu run never sets the first-run marker; here it was set beforehand.
    answerer.verify();
}

void TestToolSetup::dialogsOfAToolNotFound()
{
    testenv::markFirstRunDone();
    newWindow();
    DialogAnswerer answerer;
    expectSetup(answerer, setupKeys, {});
    window->findChild<QAction *>(QStringLiteral("actionSetupExternalTools"))->trigger();

    const QList<DialogAnswerer::Seen> seen = answerer.seen();
    // Seven keys, each with a box and a file dialog, plus the closing box: 7 × 2 + 1 = 15.
    QCOMPARE(seen.size(), 15);
    for (int i = 0; i < setupKeys.size(); ++i) {
        // Even indexes hold the boxes and odd ones the file dialogs, so each key occupies the pair
        // 2i, 2i+1.
        const DialogAnswerer::Seen &box = seen.at(2 * i);
        QCOMPARE(box.kind, QStringLiteral("QMessageBox"));
        QCOMPARE(box.title, QStringLiteral("Asetus tarvitaan"));
        QCOMPARE(box.text, QStringLiteral("%1:ta ei löytynyt automaattisesti.\n\nValitse ohjelman .exe-tiedosto.")
                               .arg(setupKeys.at(i)));
        QCOMPARE(box.icon, int(QMessageBox::Information));
        QCOMPARE(box.buttons, QStringList{"OK"});
        const DialogAnswerer::Seen &dialog = seen.at(2 * i + 1);
        QCOMPARE(dialog.kind, QStringLiteral("QFileDialog"));
        QCOMPARE(dialog.title, QStringLiteral("Valitse %1:n suoritettava tiedosto").arg(setupKeys.at(i)));
        QCOMPARE(dialog.text, QStringLiteral("/usr/bin"));
        QCOMPARE(dialog.items, QStringList{"Suoritettavat tiedostot (*)"});
    }
    QCOMPARE(seen.last().title, QStringLiteral("Asetus valmis"));
    QCOMPARE(seen.last().text,
             QStringLiteral("Ulkoisten ohjelmien polut on nyt asetettu.\nVoit muuttaa niitä myöhemmin asetuksista."));
    QCOMPARE(seen.last().icon, int(QMessageBox::Information));
    answerer.verify();
}

void TestToolSetup::logLinesOfEachCase()
{
    testenv::markFirstRunDone();
    const QString kept = place(QStringLiteral("/opt/vlc/vlc"));
    const QString found = place(QStringLiteral("/usr/bin/gimp"));
    // One tool per outcome: vlc remembered, gimp found in /usr/bin, subtitleedit chosen, and the
    // rest cancelled.
    const QString chosen = place(QStringLiteral("/opt/se/subtitleedit"));
    for (const QString &path : {kept, found, chosen})
        QVERIFY(recording::writeScript(path));
    {
        QScopedPointer<QSettings> store(openStore());
        store->setValue(QStringLiteral("vlc_path"), kept);
    }
    newWindow();

    DialogAnswerer answerer;
    // mid(2) starts at "subtitleedit", because vlc is kept and gimp is found without asking.
    expectSetup(answerer, QStringList(setupKeys.mid(2)), {QStringLiteral("subtitleedit=/opt/se/subtitleedit")});
    DebugLog log;
    window->findChild<QAction *>(QStringLiteral("actionSetupExternalTools"))->trigger();

    // The log keeps setupKeys order, with one line per tool whatever its outcome.
    QCOMPARE(log.lines(), (QStringList{
                              QStringLiteral("\"vlc\" on jo asetettu polkuun: \"%1\"").arg(kept),
                              QStringLiteral("Automaattisesti löydettiin \"gimp\" polusta: \"%1\"").arg(found),
                              QStringLiteral("Käyttäjä valitsi \"subtitleedit\" polusta: \"%1\"").arg(chosen),
                              QStringLiteral("Käyttäjä peruutti \"shotcut\" asetuksen"),
                              QStringLiteral("Käyttäjä peruutti \"sharex\" asetuksen"),
                              QStringLiteral("Käyttäjä peruutti \"irfanview\" asetuksen"),
                              QStringLiteral("Käyttäjä peruutti \"obs\" asetuksen"),
                          }));
    answerer.verify();
}

void TestToolSetup::firstRunRunsBeforeTheWindowAndSetsTheMarker()
{
    QVERIFY(recording::writeScript(place(QStringLiteral("/usr/bin/vlc"))));
    // Starts true so the test fails if the handler never runs. A box with no parent also counts as
    // not shown.
    bool windowShownDuringSetup = true;
    DialogAnswerer answerer;
    answerer.handle([&windowShownDuringSetup](QWidget *box) {
        windowShownDuringSetup = box->parentWidget() && box->parentWidget()->isVisible();
        static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
    });
    // This cancels gimp's file dialog. vlc is found, so gimp's box is the first dialog.
    answerer.cancel();
    expectSetup(answerer, QStringList(setupKeys.mid(2)), {});

    // No marker exists after init, so building the window alone starts the set-up.
    newWindow();

    QCOMPARE(answerer.seen().first().title, QStringLiteral("Asetus tarvitaan"));
    QCOMPARE(answerer.seen().first().text.left(7), QStringLiteral("gimp:ta"));
    QVERIFY(!windowShownDuringSetup);
    QVERIFY(!window->isVisible());
    QScopedPointer<QSettings> store(openStore());
    // After a first run the marker is true, and only the found vlc path is stored, since every
    // dialog was cancelled.
    QCOMPARE(store->value(QStringLiteral("external_tools_setup_done")), QVariant(true));
    QCOMPARE(storedPaths(), QStringList{"vlc_path=" + place(QStringLiteral("/usr/bin/vlc"))});
    answerer.verify();
}

void TestToolSetup::markerPresentMeansNoSetup()
{
    testenv::markFirstRunDone();
    // The answerer exists before the window, so any dialog raised while building it would be
    // recorded.
    DialogAnswerer answerer;
    newWindow();
    QVERIFY(answerer.seen().isEmpty());
    answerer.verify();
}

void TestToolSetup::resetRemovesOnlyPathKeysAndTheMarker()
{
    testenv::markFirstRunDone();
    {
        QScopedPointer<QSettings> store(openStore());
        // Keys that end exactly in "_path" are removed, even those outside setupKeys and in a
        // group. Wrong case, an extra suffix and unrelated keys survive, and the marker goes as
        // well.
        store->setValue(QStringLiteral("vlc_path"), QStringLiteral("/usr/bin/vlc"));
        store->setValue(QStringLiteral("kdenlive_path"), QStringLiteral("/usr/bin/kdenlive"));
        store->setValue(QStringLiteral("ffmpeg_path"), QStringLiteral("/x/ffmpeg"));
        store->setValue(QStringLiteral("Tools/obs_path"), QStringLiteral("/usr/bin/obs"));
        store->setValue(QStringLiteral("gimp_PATH"), QStringLiteral("/usr/bin/gimp"));
        store->setValue(QStringLiteral("vlc_path_old"), QStringLiteral("/old/vlc"));
        store->setValue(QStringLiteral("defaultPlayer"), QStringLiteral("default"));
        store->setValue(QStringLiteral("videoPlayer"), QStringLiteral("mpv"));
        store->setValue(QStringLiteral("LanguageOverride"), QStringLiteral("sv"));
    }
    newWindow();

    DialogAnswerer answerer;
    // The only answer queued is for the confirmation box, so a second dialog would not be
    // answered.
    answerer.press(QMessageBox::Ok);
    window->findChild<QAction *>(QStringLiteral("actionResetExternalTools"))->trigger();

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Reset"));
    QCOMPARE(answerer.seen().first().text, QStringLiteral("Ulkoisten ohjelmien asetukset nollattu."));
    QCOMPARE(answerer.seen().first().icon, int(QMessageBox::Information));
    QScopedPointer<QSettings> store(openStore());
    QStringList keys = store->allKeys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"LanguageOverride", "defaultPlayer", "gimp_PATH", "videoPlayer", "vlc_path_old"}));
    answerer.verify();
}

void TestToolSetup::afterResetTheNextStartRunsTheSetup()
{
    testenv::markFirstRunDone();
    newWindow();
    {
        // Each phase has its own answerer, so each verify covers only that phase's dialogs.
        DialogAnswerer answerer;
        answerer.press(QMessageBox::Ok);
        window->findChild<QAction *>(QStringLiteral("actionResetExternalTools"))->trigger();
        answerer.verify();
    }
    {
        // A menu run after the reset leaves the marker absent.
        DialogAnswerer answerer;
        expectSetup(answerer, setupKeys, {});
        window->findChild<QAction *>(QStringLiteral("actionSetupExternalTools"))->trigger();
        answerer.verify();
    }
    // A menu run does not restore the marker that the reset removed.
    QVERIFY(!QScopedPointer<QSettings>(openStore())->contains(QStringLiteral("external_tools_setup_done")));
    // Deleted here because newWindow would overwrite the pointer without freeing the window.
    delete window;
    window = nullptr;

    DialogAnswerer answerer;
    expectSetup(answerer, setupKeys, {});
    newWindow();
    // With no marker, the new window runs the full first-run set-up, 15 dialogs, and then sets the
    // marker.
    QCOMPARE(answerer.seen().size(), 15);
    QVERIFY(QScopedPointer<QSettings>(openStore())->contains(QStringLiteral("external_tools_setup_done")));
    answerer.verify();
}

QUILLORA_TEST_MAIN(TestToolSetup)
#include "tst_toolsetup.moc"
