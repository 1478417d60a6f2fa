// Importing subtitle files beside the video and handing subtitles to the
// subtitle editor.
#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include "dialoganswerer.h"
#include "platform.h"
#include "subtitleeditpaths.h"
#include "subtitlefiles.h"
#include "testenv.h"
#include "urlrecorder.h"
#include "tooltable.h"
#include "videoconverter.h"

// Test-only accessor whose methods return references to the window's own path fields. Assigning
// through them sets the input or output video directly, and reading through them shows which
// subtitle path the window recorded after an import.
class VideoConverterTestAccess
{
public:
    static QString &input(VideoConverter &w) { return w.inputFilePath; }
    static QString &output(VideoConverter &w) { return w.outputFilePath; }
    static QString &imported(VideoConverter &w) { return w.importedSubtitlePath; }
};

// Replaces the file's content. A failed QVERIFY only returns from this helper, so the calling test
// goes on and fails later on its own checks.
static void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Gives an empty array when the file cannot be opened, so a missing destination reads the same as
// an empty file.
static QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program that writes the number of arguments it was started with and then
// each argument on a line of its own to "<its path>.args".
static void writeRecorder(const QString &path)
{
    // The list goes to a temporary name and is then moved into place, so a test polling for
    // "<path>.args" never reads a half-written file. With no arguments the file holds "0\n". With
    // the one argument "/x/in put.mkv" it holds "1\n/x/in put.mkv\n", because the quoted "$a"
    // keeps the blank inside the line.
    writeFile(path, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$0.args.tmp\"\n"
                    "mv \"$0.args.tmp\" \"$0.args\"\n");
    // Adds owner execute to the permissions the new file already has, so the script can be started
    // as a program through its #! line.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

// Drives the window's subtitle actions end to end. Each test sets paths on a fresh window and
// queues dialog answers. It then triggers an action by object name and checks the dialogs seen,
// the files on disk and the URLs handed to the desktop.
class TestSubtitleFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void acceptedSuffixes_data();
    void acceptedSuffixes();
    void importDestination_data();
    void importDestination();

    void importCopiesKeepingNameAndCase();
    void importRefusals_data();
    void importRefusals();
    void importCopyFailure();
    void importCancelled();

    void embeddingTellsThenLaunches();

    void openNeedsAVideo();
    void openRefusesNonRegularFile();
    void openUsesDesktopHandlerFirst();
    void openFallsBackToEditorWithVideo_data();
    void openFallsBackToEditorWithVideo();
    void openWithoutEditorOffersDownload();

    void generateShowsNoticeThenEditor_data();
    void generateShowsNoticeThenEditor();

private:
    // Looks the action up among the window's children by object name. A missing action fails the
    // test with that name as the message.
    void trigger(const char *actionName);

    // Holds every file the tests create, including the per-test application folders and the system
    // root.
    QTemporaryDir work;
    // Root below which tooltable resolves standard install locations. It is removed after every
    // test.
    QString systemRoot;
    // Per-test application folder, named after the test function and data tag. An editor placed
    // here counts as lying beside the executable.
    QString appDir;
    VideoConverter *window = nullptr;
    // Records file URLs only while a test registers it for the file scheme. cleanup unregisters it
    // after every test.
    UrlRecorder fileHandler;
    // Registered for http and https for the whole run, so a download page is recorded instead of
    // opened. Its list is cleared before each test.
    UrlRecorder webHandler;
};

void TestSubtitleFiles::initTestCase()
{
    testenv::markFirstRunDone();
    // With both schemes taken, any web address the window opens lands in webHandler.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &webHandler, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &webHandler, "open");
    // Standard install locations lie below an empty folder unless a test fills them.
    systemRoot = work.filePath(QStringLiteral("system-root"));
    // Standard install paths are resolved below systemRoot from here on, for every test.
    tooltable::setSystemRootForTesting(systemRoot);
}

void TestSubtitleFiles::init()
{
    // Blanks in the data tag become underscores, and no separator is put between function name and
    // tag. For example, generateShowsNoticeThenEditor with tag "beside the executable" gives
    // "app-generateShowsNoticeThenEditorbeside_the_executable".
    appDir = work.filePath(QStringLiteral("app-%1").arg(QTest::currentTestFunction()) +
                           QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    QDir().mkpath(appDir);
    platform::setApplicationDirForTesting(appDir);
    fileHandler.urls.clear();
    webHandler.urls.clear();
    // A new window for every test, so paths set through the accessor and recorded imports cannot
    // leak into the next test.
    window = new VideoConverter;
    testenv::settle();
}

void TestSubtitleFiles::cleanup()
{
    // Tests that do not register a file handler therefore find no desktop handler for files.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    delete window;
    window = nullptr;
    platform::setApplicationDirForTesting(QString());
    // An editor written to a standard location in one data row is gone before the next row runs.
    QDir(systemRoot).removeRecursively();
}

void TestSubtitleFiles::trigger(const char *actionName)
{
    QAction *action = window->findChild<QAction *>(QString::fromLatin1(actionName));
    QVERIFY2(action, actionName);
    action->trigger();
}

void TestSubtitleFiles::acceptedSuffixes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    // Each suffix is tested in lower and upper case, so matching ignores case.
    const QStringList words{"srt", "sub", "ass", "ssa", "psb", "pjs", "pan",
                            "mpl", "scr", "vkt", "lrc", "dks", "aqt", "txt"};
    for (const QString &word : words) {
        QTest::addRow("%s", qPrintable(word)) << QStringLiteral("/s/a.") + word << true;
        QTest::addRow("%s upper", qPrintable(word)) << QStringLiteral("/s/a.") + word.toUpper() << true;
    }
    // A suffix outside the list is refused.
    QTest::newRow("vtt") << "/s/a.vtt" << false;
    QTest::newRow("no suffix") << "/s/subtitles" << false;
    // Only the last suffix decides: ".srt.bak" is refused, while "movie.en.forced.ASS" below is
    // accepted.
    QTest::newRow("srt then other suffix") << "/s/a.srt.bak" << false;
    QTest::newRow("several dots") << "/s/movie.en.forced.ASS" << true;
    // The suffix must match a listed word exactly, not just begin with it.
    QTest::newRow("word inside suffix") << "/s/a.srtx" << false;
}

void TestSubtitleFiles::acceptedSuffixes()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(media::isImportableSubtitle(path), accepted);
}

void TestSubtitleFiles::importDestination_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("destination");
    // The destination is the video's folder joined with the subtitle's own file name, case kept.
    // "/c/subs/Movie.SRT" beside "/d/v/movie.mkv" gives "/d/v/Movie.SRT", not a name taken from
    // the video.
    QTest::newRow("name and case kept") << "/d/v/movie.mkv"
                                        << "/c/subs/Movie.SRT"
                                        << "/d/v/Movie.SRT";
    QTest::newRow("not the video's name") << "/d/v/my.clip.mp4"
                                          << "/c/a.b.srt"
                                          << "/d/v/a.b.srt";
    // A subtitle already in the video's folder maps onto its own path.
    QTest::newRow("same folder") << "/d/v/movie.mkv"
                                 << "/d/v/movie.srt"
                                 << "/d/v/movie.srt";
}

void TestSubtitleFiles::importDestination()
{
    QFETCH(QString, video);
    QFETCH(QString, subtitle);
    QFETCH(QString, destination);
    QCOMPARE(media::subtitleImportDestination(video, subtitle), destination);
}

void TestSubtitleFiles::importCopiesKeepingNameAndCase()
{
    QDir().mkpath(work.filePath(QStringLiteral("import/subs")));
    QDir().mkpath(work.filePath(QStringLiteral("import/video")));
    const QString subtitle = work.filePath(QStringLiteral("import/subs/Movie.SRT"));
    const QString destination = work.filePath(QStringLiteral("import/video/Movie.SRT"));
    writeFile(subtitle, "1\n00:00:00,000 --> 00:00:01,000\nHei\n\n");
    // Only the video path is set and no video file is written; the import still succeeds, using
    // only the video's folder.
    VideoConverterTestAccess::input(*window) = work.filePath(QStringLiteral("import/video/movie.mkv"));

    DialogAnswerer answerer;
    // Fills the file picker with the subtitle, then presses OK on the box that follows.
    answerer.fillFile(subtitle).press(QMessageBox::Ok);
    trigger("actionImport_Subtitles_file");
    answerer.verify();

    // Exactly two dialogs appear: the file picker, then the result box.
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Import Subtitles File"));
    QCOMPARE(answerer.seen().at(0).items,
             QStringList({"Subtitle Files (*.srt *.sub *.ass *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks "
                          "*.aqt )",
                          "All Files (*)"}));
    const DialogAnswerer::Seen box = answerer.seen().at(1);
    QCOMPARE(box.title, QStringLiteral("Subtitles Imported"));
    QCOMPARE(box.text, QStringLiteral("Subtitles file successfully imported:\n") + destination);
    QCOMPARE(box.icon, int(QMessageBox::Information));
    // The copy is byte for byte the same as the source.
    QCOMPARE(readFile(destination), readFile(subtitle));
    // The window remembers the copied path. The refusal and failure tests expect it to stay empty.
    QCOMPARE(VideoConverterTestAccess::imported(*window), destination);
}

void TestSubtitleFiles::importRefusals_data()
{
    QTest::addColumn<QString>("subtitleName");
    QTest::addColumn<bool>("withVideo");
    QTest::addColumn<bool>("destinationExists");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString invalid = QStringLiteral("Only .srt, .sub, .ass, .ssa, .psb, .pjs, .pan, .mpl, .scr, .vkt, .lrc, "
                                           ".dks,and .aqt subtitle files are supported, and some .txt files ");
    QTest::newRow("vtt") << "a.vtt" << true << false << "Invalid File" << invalid;
    QTest::newRow("no suffix") << "subtitles" << true << false << "Invalid File" << invalid;
    // With both a bad suffix and no video, the suffix message wins, so the suffix is checked
    // before the video.
    QTest::newRow("invalid before no video") << "a.vtt" << false << false << "Invalid File" << invalid;
    QTest::newRow("no video") << "a.srt" << false << false << "No Video Selected"
                              << "Please select an input video first.";
    // Only this text holds %1, which the test fills with the destination path.
    QTest::newRow("destination exists") << "a.srt" << true << true << "File Exists"
                                        << "A subtitle file with the same name already exists in the video "
                                           "directory:\n%1\n\nPlease rename or remove it before importing.";
}

void TestSubtitleFiles::importRefusals()
{
    QFETCH(QString, subtitleName);
    QFETCH(bool, withVideo);
    QFETCH(bool, destinationExists);
    QFETCH(QString, title);
    QFETCH(QString, text);

    // Each row works in its own folder, so a destination written by one row is never seen by
    // another.
    const QString folder = work.filePath(QStringLiteral("refuse-%1").arg(QTest::currentDataTag()));
    QDir().mkpath(folder + QStringLiteral("/subs"));
    QDir().mkpath(folder + QStringLiteral("/video"));
    const QString subtitle = folder + QStringLiteral("/subs/") + subtitleName;
    const QString destination = folder + QStringLiteral("/video/") + subtitleName;
    writeFile(subtitle, "new");
    // The earlier file has other content, so the test can show that the import left it untouched.
    if (destinationExists)
        writeFile(destination, "old");
    if (withVideo)
        VideoConverterTestAccess::input(*window) = folder + QStringLiteral("/video/movie.mkv");

    DialogAnswerer answerer;
    answerer.fillFile(subtitle).press(QMessageBox::Ok);
    trigger("actionImport_Subtitles_file");
    answerer.verify();

    QCOMPARE(answerer.seen().size(), 2);
    const DialogAnswerer::Seen box = answerer.seen().at(1);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text.contains(QLatin1String("%1")) ? text.arg(destination) : text);
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    // No refusal creates a destination; one exists only when the row wrote it beforehand.
    QCOMPARE(QFile::exists(destination), destinationExists);
    if (destinationExists)
        QCOMPARE(readFile(destination), QByteArray("old"));
    // Refusals never record an imported path.
    QVERIFY(VideoConverterTestAccess::imported(*window).isEmpty());
}

void TestSubtitleFiles::importCopyFailure()
{
    const QString subtitle = work.filePath(QStringLiteral("failing.srt"));
    writeFile(subtitle, "x");
    // The video's folder does not exist, so every check passes but the copy into that folder
    // fails.
    VideoConverterTestAccess::input(*window) = work.filePath(QStringLiteral("missing-folder/movie.mkv"));

    DialogAnswerer answerer;
    answerer.fillFile(subtitle).press(QMessageBox::Ok);
    trigger("actionImport_Subtitles_file");
    answerer.verify();

    QCOMPARE(answerer.last().title, QStringLiteral("Copy Failed"));
    QCOMPARE(answerer.last().text,
             QStringLiteral("Could not copy the subtitle file.\nPlease check file permissions or disk space."));
    QCOMPARE(answerer.last().icon, int(QMessageBox::Critical));
    QVERIFY(VideoConverterTestAccess::imported(*window).isEmpty());
}

// Cancelling the file picker ends the import with no further box, so exactly one dialog is seen.
void TestSubtitleFiles::importCancelled()
{
    DialogAnswerer answerer;
    answerer.cancel();
    trigger("actionImport_Subtitles_file");
    answerer.verify();
    QCOMPARE(answerer.seen().size(), 1);
}

void TestSubtitleFiles::embeddingTellsThenLaunches()
{
    // A remembered editor keeps the launcher from asking anything.
    const QString editor = appDir + QStringLiteral("/remembered-editor");
    // The editor is a recorder script, so the test can see how it was started.
    writeRecorder(editor);
    // Stores the editor path under the key the launcher reads. The same key is removed at the end
    // of the test, so later tests find no remembered editor.
    QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"))
        .setValue(QStringLiteral("subtitleedit_path"), editor);

    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    trigger("actionEmbed_Subtitles_file");
    answerer.verify();

    // Only the information box appears, and the editor is started after it is answered.
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.last().title, QStringLiteral("Info"));
    QCOMPARE(answerer.last().text,
             QStringLiteral("Subtitle embedding is not supported in this Windows version yet.\nUse Subtitle Edit "
                            "manually."));
    QCOMPARE(answerer.last().icon, int(QMessageBox::Information));
    // The editor is started without waiting for it, so the test polls until the recorder has moved
    // its list into place.
    QTRY_VERIFY(QFile::exists(editor + QStringLiteral(".args")));
    // "0\n" means the editor got no arguments: embedding passes neither video nor subtitle.
    QCOMPARE(readFile(editor + QStringLiteral(".args")), QByteArray("0\n"));
    QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora")).remove(QStringLiteral("subtitleedit_path"));
}

// With no input video the action stops at one box, before any file picker.
void TestSubtitleFiles::openNeedsAVideo()
{
    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    trigger("actionOpen_in_Gnome_subtitles");
    answerer.verify();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.last().title, QStringLiteral("No file"));
    QCOMPARE(answerer.last().text, QStringLiteral("No video file open to edit subtitles for."));
    QCOMPARE(answerer.last().icon, int(QMessageBox::Information));
}

void TestSubtitleFiles::openRefusesNonRegularFile()
{
    const QString fifo = work.filePath(QStringLiteral("pipe.srt"));
    // A named pipe with a subtitle suffix; mkfifo returns 0 when it was made.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // An editor and a file handler are both present, so the refusal can only come from the
    // file-type check.
    writeRecorder(appDir + QStringLiteral("/subtitleedit"));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &fileHandler, "open");
    VideoConverterTestAccess::input(*window) = work.filePath(QStringLiteral("movie.mkv"));

    DialogAnswerer answerer;
    answerer.fillFile(fifo).press(QMessageBox::Ok);
    trigger("actionOpen_in_Gnome_subtitles");
    answerer.verify();

    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(answerer.last().title, QStringLiteral("Open Subtitles"));
    QCOMPARE(answerer.last().text,
             QStringLiteral("The subtitle file “%1” does not exist or is not a regular file.").arg(fifo));
    QCOMPARE(answerer.last().icon, int(QMessageBox::Warning));
    // The refused file is never handed to the desktop.
    QVERIFY(fileHandler.urls.isEmpty());
}

void TestSubtitleFiles::openUsesDesktopHandlerFirst()
{
    const QString subtitle = work.filePath(QStringLiteral("handled.srt"));
    writeFile(subtitle, "x");
    const QString editor = appDir + QStringLiteral("/subtitleedit");
    writeRecorder(editor);
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &fileHandler, "open");
    VideoConverterTestAccess::input(*window) = work.filePath(QStringLiteral("movie.mkv"));

    DialogAnswerer answerer;
    // No press is queued: when the desktop handler takes the file, no box follows the picker.
    answerer.fillFile(subtitle);
    trigger("actionOpen_in_Gnome_subtitles");
    answerer.verify();

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.last().title, QStringLiteral("Select Subtitles File to Edit"));
    // For a file picker the text field holds its start folder, here the home folder.
    QCOMPARE(answerer.last().text, QDir::homePath());
    QCOMPARE(answerer.last().items,
             QStringList{"Subtitle Files (*.srt *.ass *.sub *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks "
                         "*.aqt *.txt)"});
    // The chosen subtitle goes to the desktop as one file URL.
    QCOMPARE(fileHandler.urls, QList<QUrl>{QUrl::fromLocalFile(subtitle)});
    // Waits 200 ms and then finds no argument list, so the editor was not also started.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(editor + QStringLiteral(".args")));
}

void TestSubtitleFiles::openFallsBackToEditorWithVideo_data()
{
    QTest::addColumn<bool>("withOutput");
    QTest::newRow("input only") << false;
    QTest::newRow("output preferred") << true;
}

void TestSubtitleFiles::openFallsBackToEditorWithVideo()
{
    QFETCH(bool, withOutput);
    const QString subtitle = work.filePath(QStringLiteral("fallback.srt"));
    writeFile(subtitle, "x");
    const QString editor = appDir + QStringLiteral("/subtitleedit");
    writeRecorder(editor);
    // Blanks in the names check that each path reaches the editor as one argument.
    const QString input = work.filePath(QStringLiteral("in put.mkv"));
    const QString output = work.filePath(QStringLiteral("out put.mp4"));
    VideoConverterTestAccess::input(*window) = input;
    if (withOutput)
        VideoConverterTestAccess::output(*window) = output;

    // No handler for files: the offscreen desktop cannot open them.
    DialogAnswerer answerer;
    // Only the picker is answered; no box is expected before the editor starts.
    answerer.fillFile(subtitle);
    trigger("actionOpen_in_Gnome_subtitles");
    answerer.verify();

    QCOMPARE(answerer.seen().size(), 1);
    QTRY_VERIFY(QFile::exists(editor + QStringLiteral(".args")));
    // The editor gets exactly one argument, the output path when one is set and the input path
    // otherwise. For example "1\n<work>/out put.mp4\n".
    QCOMPARE(readFile(editor + QStringLiteral(".args")), "1\n" + (withOutput ? output : input).toUtf8() + "\n");
    // Finding an editor means no download page is opened.
    QVERIFY(webHandler.urls.isEmpty());
}

// The application folder is new and empty, the system root is empty and no file handler is
// registered, so neither the desktop nor an editor can open the file.
void TestSubtitleFiles::openWithoutEditorOffersDownload()
{
    const QString subtitle = work.filePath(QStringLiteral("noeditor.srt"));
    writeFile(subtitle, "x");
    VideoConverterTestAccess::input(*window) = work.filePath(QStringLiteral("movie.mkv"));

    DialogAnswerer answerer;
    answerer.fillFile(subtitle).press(QMessageBox::Ok);
    trigger("actionOpen_in_Gnome_subtitles");
    answerer.verify();

    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(answerer.last().title, QStringLiteral("Not found"));
    QCOMPARE(answerer.last().text, QStringLiteral("Subtitle Edit not found.\nOpening download page."));
    QCOMPARE(answerer.last().icon, int(QMessageBox::Information));
    // The download page goes to webHandler rather than a browser.
    QCOMPARE(webHandler.urls, QList<QUrl>{QUrl(platform::subtitleEditDownloadPage())});
}

void TestSubtitleFiles::generateShowsNoticeThenEditor_data()
{
    QTest::addColumn<QString>("location"); // where Subtitle Edit is, empty for nowhere
    // "app" places the editor in appDir; any other non-empty value is a standard path resolved
    // below systemRoot by tooltable::systemPath.
    QTest::newRow("beside the executable") << "app";
    QTest::newRow("standard install location") << "/usr/local/bin/subtitleedit";
    QTest::newRow("editor missing") << "";
}

void TestSubtitleFiles::generateShowsNoticeThenEditor()
{
    QFETCH(QString, location);
    const bool editorPresent = !location.isEmpty();
    const QString editor =
        location == QLatin1String("app") ? appDir + QStringLiteral("/subtitleedit") : tooltable::systemPath(location);
    if (editorPresent) {
        // Creates the standard location's folders below systemRoot before writing the recorder
        // there.
        QDir().mkpath(QFileInfo(editor).path());
        writeRecorder(editor);
    }

    bool parentless = false;
    int textFormat = -1;
    DialogAnswerer answerer;
    // The first dialog is the notice. The handler records whether it has a parent and which text
    // format it uses, then clicks its OK button.
    answerer.handle([&](QWidget *w) {
        parentless = w->parentWidget() == nullptr;
        textFormat = int(static_cast<QMessageBox *>(w)->textFormat());
        static_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click();
    });
    // Only a missing editor adds a second box, the "Not found" box, which this press answers.
    if (!editorPresent)
        answerer.press(QMessageBox::Ok);
    trigger("actionGenerate_Subtitles_with_Whisper");
    answerer.verify();

    const DialogAnswerer::Seen notice = answerer.seen().at(0);
    QCOMPARE(notice.kind, QStringLiteral("QMessageBox"));
    QCOMPARE(notice.title, QStringLiteral("In Windows this is implemented in Subtitle Edit"));
    // The notice carries everything in its title; its text and icon are empty.
    QCOMPARE(notice.text, QString());
    QCOMPARE(notice.icon, int(QMessageBox::NoIcon));
    QCOMPARE(notice.buttons, QStringList{"OK"});
    // The notice is shown without a parent widget, in rich text.
    QVERIFY(parentless);
    QCOMPARE(textFormat, int(Qt::RichText));

    if (editorPresent) {
        // With an editor found, the notice is the only box, and the editor starts with no
        // arguments.
        QCOMPARE(answerer.seen().size(), 1);
        QTRY_VERIFY(QFile::exists(editor + QStringLiteral(".args")));
        QCOMPARE(readFile(editor + QStringLiteral(".args")), QByteArray("0\n"));
        QVERIFY(webHandler.urls.isEmpty());
    } else {
        QCOMPARE(answerer.seen().size(), 2);
        QCOMPARE(answerer.last().title, QStringLiteral("Not found"));
        QCOMPARE(answerer.last().text, QStringLiteral("Subtitle Edit not found.\nOpening download page."));
        QCOMPARE(webHandler.urls, QList<QUrl>{QUrl(platform::subtitleEditDownloadPage())});
    }
}

QUILLORA_TEST_MAIN(TestSubtitleFiles)
#include "tst_subtitlefiles.moc"
