// Video applications found in desktop entries, and the "Custom" choice of
// the default player built on them.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "desktopentries.h"
#include "dialoganswerer.h"
#include "recordingscript.h"
#include "testenv.h"
#include "tooltable.h"
#include "videoconverter.h"

// Writes "folder|file name|content" entries below `base`.
static bool writeEntries(const QString &base, const QStringList &entries)
{
    // Each entry is "folder|file|content"; section 2 without an end takes the rest, so the content
    // may itself hold '|'. For example "a|v.desktop|…" writes base/a/v.desktop. A failed open
    // returns false at once, and any files already written stay in place.
    for (const QString &entry : entries) {
        const QString folder = base + QLatin1Char('/') + entry.section(QLatin1Char('|'), 0, 0);
        QDir().mkpath(folder);
        QFile file(folder + QLatin1Char('/') + entry.section(QLatin1Char('|'), 1, 1));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(entry.section(QLatin1Char('|'), 2).toUtf8());
    }
    return true;
}

// The MimeType line is left out when none is given, which is how the rows below keep entries out
// of the strict pass.
static QString desktopEntry(const QString &name, const QString &exec, const QString &categories,
                            const QString &mimeTypes = QString())
{
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nCategories=%3\n")
                       .arg(name, exec, categories);
    if (!mimeTypes.isEmpty())
        text += QStringLiteral("MimeType=%1\n").arg(mimeTypes);
    return text;
}

// QMap iterates its keys in case-sensitive sorted order, so the expected lists in scan_data are
// written in that order, for example "Both" before "Lower".
static QStringList asPairs(const QMap<QString, QString> &map)
{
    QStringList pairs;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        pairs << it.key() + QLatin1Char('=') + it.value();
    return pairs;
}

// Each test builds a fresh window over temporary folders that stand in for system and XDG
// application folders, answers the dialogs that the Custom action opens, and checks what ends up
// in settings.
class TestDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scan_data();
    void scan();
    void missingFoldersAndOtherFilesAreSkipped();

    void listOffersSortedNamesAndStoresTheCommand();
    void laterFoldersWinAndExcludedNamesGo();
    void looseScanOnlyWhenStrictFindsNothing();
    void cancelledListChangesNothing();
    void nothingFoundFallsBackToAFileDialog_data();
    void nothingFoundFallsBackToAFileDialog();

private:
    // The trigger runs synchronously, so any DialogAnswerer must be set up before this call is
    // made.
    void triggerCustom() { window->findChild<QAction *>(QStringLiteral("actionCustom_3"))->trigger(); }
    // Reads the defaultPlayer key from the settings scope that the tests expect the window to
    // write to.
    static QString storedPlayer()
    {
        return QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"))
            .value(QStringLiteral("defaultPlayer"))
            .toString();
    }

    // Files below root/usr/share and root/usr/local/share play the part of the system application
    // folders.
    QTemporaryDir *root = nullptr;
    // Its path becomes XDG_DATA_DIRS, so applications/ beneath it is scanned as a data folder.
    QTemporaryDir *dataDirs = nullptr;
    VideoConverter *window = nullptr;
};

void TestDiscovery::initTestCase()
{
    testenv::markFirstRunDone();
}

void TestDiscovery::init()
{
    testenv::clearSettings();
    // The first-run marker is set again after the settings are cleared, so that each new window
    // starts past its first run.
    testenv::markFirstRunDone();
    root = new QTemporaryDir;
    dataDirs = new QTemporaryDir;
    // Both the environment and the system root are set before the window is built, in case it
    // reads them while starting.
    qputenv("XDG_DATA_DIRS", dataDirs->path().toLocal8Bit());
    tooltable::setSystemRootForTesting(root->path());
    window = new VideoConverter;
    testenv::settle();
}

void TestDiscovery::cleanup()
{
    // The window goes first, before the temporary folders it may still point at are removed.
    delete window;
    window = nullptr;
    // Entries written below the test home are not in a temporary folder, so they are removed here
    // by hand.
    QDir(testenv::home() + QStringLiteral("/.local/share/applications")).removeRecursively();
    tooltable::setSystemRootForTesting(QString());
    delete root;
    delete dataDirs;
    root = dataDirs = nullptr;
}

void TestDiscovery::scan_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QStringList>("expected");

    // This is a full entry: AudioVideo and video/mp4 satisfy the strict pass, the Exec of the
    // Desktop Action group is ignored, and the localized Name[fi] does not replace Name.
    const QString realVlc = QStringLiteral(
        "[Desktop Entry]\nVersion=1.0\nName=VLC media player\nName[fi]=VLC-mediasoitin\nGenericName=Media player\n"
        "Exec=/usr/bin/vlc --started-from-file %U\nTryExec=/usr/bin/vlc\nIcon=vlc\nTerminal=false\nType=Application\n"
        "Categories=AudioVideo;Player;Recorder;\nMimeType=application/ogg;application/x-ogg;audio/ogg;video/mp4;"
        "video/x-matroska;\nX-KDE-Protocols=ftp,http,https,mms,rtmp,rtsp,sftp,smb\nKeywords=Player;Capture;DVD;\n\n"
        "[Desktop Action play-dvd]\nName=Play DVD\nExec=vlc dvd://\n");

    QTest::newRow("real entry: later list items count")
        << QStringList{"a|vlc.desktop|" + realVlc} << true << QStringList{"VLC media player=/usr/bin/vlc"};
    // Video is a video category, but with no MIME types the strict pass rejects the entry and only
    // the loose pass accepts it.
    QTest::newRow("category Video without MIME types: strict pass")
        << QStringList{"a|v.desktop|" + desktopEntry("Viewer", "viewer", "Video;")} << true << QStringList();
    QTest::newRow("category Video without MIME types: loose pass")
        << QStringList{"a|v.desktop|" + desktopEntry("Viewer", "viewer", "Video;")} << false
        << QStringList{"Viewer=viewer"};
    // "video" matches Video in any case, "VideoPlayer" is not the whole word, "audiovideo" counts
    // even without a trailing ';', and Audio;Player has no video category.
    QTest::newRow("categories compared whole, ignoring case")
        << QStringList{"a|1.desktop|" + desktopEntry("Lower", "lower", "Utility;video;", "video/mp4;"),
                       "a|2.desktop|" + desktopEntry("Longer", "longer", "VideoPlayer;", "video/mp4;"),
                       "a|3.desktop|" + desktopEntry("Both", "both", "audiovideo", "video/ogg"),
                       "a|4.desktop|" + desktopEntry("Audio", "audio", "Audio;Player;", "video/mp4;")}
        << true << QStringList{"Both=both", "Lower=lower"};
    // Video/MP4 is lowered to video/mp4; a list with only audio types fails, and so does a type
    // that only has "video" further along its string.
    QTest::newRow("MIME types compared in lower case")
        << QStringList{"a|1.desktop|" + desktopEntry("Caps", "caps", "Video;", "Audio/ogg;Video/MP4;"),
                       "a|2.desktop|" + desktopEntry("Audio only", "ao", "AudioVideo;", "audio/ogg;"),
                       "a|3.desktop|" + desktopEntry("Inside", "inside", "AudioVideo;", "application/x-video/foo;")}
        << true << QStringList{"Caps=caps"};
    // The command is the first space-separated word after trimming: "vlc", "env", and even
    // "\"/opt/My" with its quote kept, because quotes are not handled.
    QTest::newRow("first word of Exec, field codes dropped")
        << QStringList{"a|1.desktop|" + desktopEntry("VLC", "  vlc   --started-from-file %U  ", "Video;", "video/mp4;"),
                       "a|2.desktop|" + desktopEntry("Quoted", "\"/opt/My Player/run\" %F", "Video;", "video/mp4;"),
                       "a|3.desktop|" + desktopEntry("Env", "env LANG=C mpv %U", "Video;", "video/mp4;")}
        << true << QStringList{"Env=env", "Quoted=\"/opt/My", "VLC=vlc"};
    // "  Spaced  " is trimmed to Spaced, while an empty Name and an Exec of only spaces each drop
    // their entry.
    QTest::newRow("names and commands are trimmed; empty ones skipped")
        << QStringList{"a|1.desktop|" + desktopEntry("  Spaced  ", "spaced", "Video;", "video/mp4;"),
                       "a|2.desktop|" + desktopEntry("", "noname", "Video;", "video/mp4;"),
                       "a|3.desktop|" + desktopEntry("No command", "   ", "Video;", "video/mp4;")}
        << true << QStringList{"Spaced=spaced"};
    // Folder b follows a in the scan list, so its command replaces the one from a for the same
    // name.
    QTest::newRow("same name: the later folder wins")
        << QStringList{"a|p.desktop|" + desktopEntry("Player", "/usr/bin/old", "Video;", "video/mp4;"),
                       "b|p.desktop|" + desktopEntry("Player", "/usr/local/bin/new", "Video;", "video/mp4;")}
        << true << QStringList{"Player=/usr/local/bin/new"};
    // Entries whose command is the given own path or own name are dropped; quillora-helper stays
    // because only the whole word is compared.
    QTest::newRow("the program's own entry is skipped")
        << QStringList{"a|1.desktop|" + desktopEntry("Own path", "/opt/quillora/quillora %f", "Video;", "video/mp4;"),
                       "a|2.desktop|" + desktopEntry("Own name", "quillora", "Video;", "video/mp4;"),
                       "a|3.desktop|" + desktopEntry("Other", "/opt/quillora/quillora-helper", "Video;", "video/mp4;")}
        << true << QStringList{"Other=/opt/quillora/quillora-helper"};
    // Keys under Desktop Action are ignored, so "Main" has no categories and fails even the loose
    // pass; comment lines are skipped and spaces around '=' are trimmed.
    QTest::newRow("only the Desktop Entry group counts")
        << QStringList{"a|1.desktop|[Desktop Action x]\nName=Act\nExec=act\nCategories=Video;\nMimeType=video/mp4;\n"
                       "[Desktop Entry]\nName=Main\nExec=main\n",
                       "a|2.desktop|# comment\n[Desktop Entry]\nName = Spaced keys\nExec = spaced\nCategories = "
                       "Video;\nMimeType = video/mp4;\n"}
        << false << QStringList{"Spaced keys=spaced"};
}

void TestDiscovery::scan()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, strict);
    QFETCH(QStringList, expected);
    QTemporaryDir base;
    QVERIFY(writeEntries(base.path(), entries));
    // Folder b exists only in rows that write to it; in the others it is missing.
    const QStringList folders{base.path() + QStringLiteral("/a"), base.path() + QStringLiteral("/b")};
    const auto found = desktopentries::findVideoApplications(folders, strict, QStringLiteral("/opt/quillora/quillora"),
                                                             QStringLiteral("quillora"));
    QCOMPARE(asPairs(found), expected);
}

void TestDiscovery::missingFoldersAndOtherFilesAreSkipped()
{
    QTemporaryDir base;
    QVERIFY(writeEntries(base.path(), {"a|player.desktop.bak|" + desktopEntry("Backup", "b", "Video;", "video/mp4;"),
                                       "a|player.txt|" + desktopEntry("Text", "t", "Video;", "video/mp4;"),
                                       "a|real.desktop|" + desktopEntry("Real", "r", "Video;", "video/mp4;")}));
    QDir().mkpath(base.path() + QStringLiteral("/a/folder.desktop"));
    const QStringList folders{base.path() + QStringLiteral("/missing"), base.path() + QStringLiteral("/a"),
                              base.path() + QStringLiteral("/a/real.desktop")};
    // The missing folder, the .bak and .txt files, the folder named folder.desktop and the file
    // given as a folder are all expected to add nothing, and the empty own path and name exclude
    // nothing.
    QCOMPARE(asPairs(desktopentries::findVideoApplications(folders, true, QString(), QString())),
             QStringList{"Real=r"});
}

void TestDiscovery::listOffersSortedNamesAndStoresTheCommand()
{
    // The script at root/usr/bin/vlc lets the bare command "vlc" resolve to that full path, which
    // is the value storedPlayer is checked against.
    QVERIFY(recording::writeScript(root->path() + QStringLiteral("/usr/bin/vlc")));
    QVERIFY(writeEntries(
        root->path(),
        {"usr/share/applications|vlc.desktop|" + desktopEntry("VLC media player", "vlc --started-from-file %U",
                                                              "AudioVideo;Player;", "audio/ogg;video/mp4;"),
         "usr/share/applications|mpv.desktop|" + desktopEntry("mpv Media Player",
                                                              "mpv --player-operation-mode=pseudo-gui -- %U",
                                                              "AudioVideo;Video;", "application/ogg;video/webm;"),
         "usr/share/applications|cel.desktop|" +
             desktopEntry("Celluloid", "celluloid %U", "GTK;AudioVideo;", "video/ogg;")}));

    DialogAnswerer answerer;
    // One answer for the list and one for the confirmation box that follows the choice.
    answerer.chooseItem(QStringLiteral("VLC media player")).press(QMessageBox::Ok);
    triggerCustom();

    const DialogAnswerer::Seen list = answerer.seen().first();
    QCOMPARE(list.kind, QStringLiteral("QInputDialog"));
    QCOMPARE(list.title, QStringLiteral("Select Video Player"));
    QCOMPARE(list.text, QStringLiteral("Installed Video\u2010Capable Applications:"));
    // The names are sorted ignoring case; a case-sensitive sort would put VLC before mpv.
    QCOMPARE(list.items, (QStringList{"Celluloid", "mpv Media Player", "VLC media player"}));
    QCOMPARE(answerer.seen().last().title, QStringLiteral("Player Set"));
    // The message names only the command's file name, while the settings keep the full path.
    QCOMPARE(answerer.seen().last().text, QStringLiteral("Default player set to: vlc"));
    QCOMPARE(storedPlayer(), root->path() + QStringLiteral("/usr/bin/vlc"));
    answerer.verify();
}

void TestDiscovery::laterFoldersWinAndExcludedNamesGo()
{
    // Player is defined in four places: the user folder, the XDG data folder, root/usr/share and
    // root/usr/local/share. The expected newPlayer shows that usr/local/share wins over the other
    // three.
    const QString userEntries = testenv::home() + QStringLiteral("/.local/share");
    const QString oldPlayer = root->path() + QStringLiteral("/opt/old/player");
    const QString newPlayer = root->path() + QStringLiteral("/opt/new/player");
    QVERIFY(recording::writeScript(oldPlayer));
    QVERIFY(recording::writeScript(newPlayer));
    const QString mime = QStringLiteral("video/mp4;");
    QVERIFY(writeEntries(userEntries, {"applications|p.desktop|" + desktopEntry("Player", "/opt/user", "Video;", mime),
                                       "applications|s.desktop|" + desktopEntry("Sound", "snd", "AudioVideo;", mime)}));
    QVERIFY(writeEntries(dataDirs->path(),
                         {"applications|p.desktop|" + desktopEntry("Player", "/opt/data", "Video;", mime),
                          "applications|r.desktop|" + desktopEntry("Rhythmbox", "rhythmbox", "AudioVideo;", mime)}));
    QVERIFY(writeEntries(
        root->path(),
        {"usr/share/applications|p.desktop|" + desktopEntry("Player", oldPlayer, "Video;", mime),
         "usr/share/applications|j.desktop|" + desktopEntry("Sound Juicer", "sound-juicer", "AudioVideo;", mime),
         "usr/share/applications|c.desktop|" + desktopEntry("CheeseSM tube", "cheese", "AudioVideo;", mime),
         "usr/local/share/applications|p.desktop|" + desktopEntry("Player", newPlayer, "Video;", mime),
         "usr/local/share/applications|a.desktop|" + desktopEntry("amarok", "amarok", "AudioVideo;", mime)}));

    DialogAnswerer answerer;
    answerer.chooseItem(QStringLiteral("Player")).press(QMessageBox::Ok);
    triggerCustom();

    // Sound, Rhythmbox and CheeseSM tube are expected to be left out, while Sound Juicer and
    // amarok stay; the list is sorted ignoring case.
    QCOMPARE(answerer.seen().first().items, (QStringList{"amarok", "Player", "Sound Juicer"}));
    QCOMPARE(storedPlayer(), newPlayer);
    QCOMPARE(answerer.seen().last().text, QStringLiteral("Default player set to: player"));
    answerer.verify();
}

void TestDiscovery::looseScanOnlyWhenStrictFindsNothing()
{
    // Neither entry has MIME types, so the strict pass finds nothing and the loose pass offers
    // both.
    QVERIFY(writeEntries(root->path(),
                         {"usr/share/applications|a.desktop|" + desktopEntry("Alpha", "alpha", "Video;"),
                          "usr/share/applications|b.desktop|" + desktopEntry("Beta", "beta", "AudioVideo;")}));
    {
        DialogAnswerer answerer;
        answerer.cancel();
        triggerCustom();
        QCOMPARE(answerer.seen().first().items, (QStringList{"Alpha", "Beta"}));
        answerer.verify();
    }
    // Gamma is added next to the earlier files and gives the strict pass a hit, so the loose-only
    // Alpha and Beta drop out of the list.
    QVERIFY(writeEntries(root->path(), {"usr/share/applications|g.desktop|" +
                                        desktopEntry("Gamma", "gamma", "Video;", "video/x-msvideo;")}));
    DialogAnswerer answerer;
    answerer.cancel();
    triggerCustom();
    QCOMPARE(answerer.seen().first().items, QStringList{"Gamma"});
    answerer.verify();
}

void TestDiscovery::cancelledListChangesNothing()
{
    QVERIFY(writeEntries(
        root->path(), {"usr/share/applications|a.desktop|" + desktopEntry("Alpha", "alpha", "Video;", "video/mp4;")}));
    // A preset value shows that cancelling leaves the stored player as it was.
    QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"))
        .setValue(QStringLiteral("defaultPlayer"), QStringLiteral("before"));
    DialogAnswerer answerer;
    answerer.cancel();
    triggerCustom();
    // Only the list dialog appears; no confirmation box follows the cancel.
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(storedPlayer(), QStringLiteral("before"));
    answerer.verify();
}

void TestDiscovery::nothingFoundFallsBackToAFileDialog_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("choose");

    // With an empty root no entries exist, so the file dialog is shown in place of the list.
    QTest::newRow("no entries, file chosen") << QStringList() << true;
    QTest::newRow("no entries, dialog cancelled") << QStringList() << false;
    // The loose pass would find Alpha, but it runs only on an empty strict result.
    QTest::newRow("every strict entry excluded")
        << QStringList{"usr/share/applications|s.desktop|" +
                           desktopEntry("Spotify", "spotify", "AudioVideo;", "video/mp4;"),
                       "usr/share/applications|a.desktop|" + desktopEntry("Alpha", "alpha", "Video;")}
        << false;
}

void TestDiscovery::nothingFoundFallsBackToAFileDialog()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, choose);
    QVERIFY(writeEntries(root->path(), entries));
    // The player lives under root, away from the /usr/bin start folder of the file dialog.
    const QString player = root->path() + QStringLiteral("/home/me/bin/myplayer");
    QVERIFY(recording::writeScript(player));

    DialogAnswerer answerer;
    if (choose)
        answerer.fillFile(player);
    else
        answerer.cancel();
    // Whether a file was chosen or the dialog cancelled, a message box follows and needs an Ok.
    answerer.press(QMessageBox::Ok);
    triggerCustom();

    const QList<DialogAnswerer::Seen> seen = answerer.seen();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(0).kind, QStringLiteral("QFileDialog"));
    QCOMPARE(seen.at(0).title, QStringLiteral("Select Video Player Executable"));
    // For a file dialog the recorded text is its start folder, and the items are its name filters.
    QCOMPARE(seen.at(0).text, QStringLiteral("/usr/bin"));
    QCOMPARE(seen.at(0).items, QStringList{"Executable files (*)"});
    if (choose) {
        QCOMPARE(seen.at(1).title, QStringLiteral("Player Set"));
        QCOMPARE(seen.at(1).text, QStringLiteral("Default player set to: myplayer"));
        QCOMPARE(storedPlayer(), player);
    } else {
        QCOMPARE(seen.at(1).title, QStringLiteral("No Player Selected"));
        QCOMPARE(seen.at(1).text, QStringLiteral("No video player was chosen."));
        QCOMPARE(seen.at(1).icon, int(QMessageBox::Warning));
        // init cleared the settings, so an empty string shows that nothing was stored after the
        // cancel.
        QCOMPARE(storedPlayer(), QString());
    }
    answerer.verify();
}

QUILLORA_TEST_MAIN(TestDiscovery)
#include "tst_discovery.moc"
