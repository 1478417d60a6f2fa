// Choosing the input video, the output file, the format and the folders.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include "dialoganswerer.h"
#include "testenv.h"
#include "urlrecorder.h"
#include "videoconverter.h"

// Hands out the window's path and format members by reference, so tests can set them directly and
// read them back after each action.
class VideoConverterTestAccess
{
public:
    static QString &input(VideoConverter *w) { return w->inputFilePath; }
    static QString &output(VideoConverter *w) { return w->outputFilePath; }
    static QString &format(VideoConverter *w) { return w->outputFormat; }
    static QString &folder(VideoConverter *w) { return w->outputDirectory; }
    // Returns the output path when one is set, otherwise the input path, as the currentVideo rows
    // show.
    static QString current(VideoConverter *w) { return w->currentVideoPath(); }
    static QString ensureFolder(VideoConverter *w, const QString &video) { return w->ensureOutputDirectoryPath(video); }
};
using Access = VideoConverterTestAccess;

class TestSelection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void selectInput();
    void selectInputCancelled();
    void outputNeedsInput();
    void selectOutput_data();
    void selectOutput();
    void selectOutputCancelled();
    void formatSlots_data();
    void formatSlots();
    void outputFolder();
    void openOutputFolder();
    void currentVideo_data();
    void currentVideo();
    void perVideoFolder();

private:
    // Returns null when no child has that name.
    template <typename T> T *child(const char *name) { return window->findChild<T *>(QLatin1String(name)); }

    std::unique_ptr<VideoConverter> window;
    // A fresh temporary folder per test, deleted after the window in cleanup.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestSelection::initTestCase()
{
    testenv::markFirstRunDone();
}

void TestSelection::init()
{
    dir = std::make_unique<QTemporaryDir>();
    window = std::make_unique<VideoConverter>();
    testenv::settle();
}

void TestSelection::cleanup()
{
    // The window goes first, so it is gone before the files it may point at are removed.
    window.reset();
    dir.reset();
}

void TestSelection::selectInput()
{
    // The space in the name checks that the path is carried through whole.
    const QString path = dir->filePath(QStringLiteral("my clip.mkv"));
    // Creates an empty file so the dialog has an existing file to pick; the temporary QFile closes
    // at the end of the statement.
    QFile(path).open(QIODevice::WriteOnly);
    DialogAnswerer answers;
    // fillFile answers the file dialog with the path, then OK closes the confirmation box.
    answers.fillFile(path).press(QMessageBox::Ok);

    child<QPushButton>("select_Input_pushButton")->click();

    answers.verify();
    QCOMPARE(answers.seen().size(), 2);
    const DialogAnswerer::Seen dialog = answers.seen().at(0);
    QCOMPARE(dialog.kind, QStringLiteral("QFileDialog"));
    QCOMPARE(dialog.title, QStringLiteral("Select Video File"));
    // For a file dialog the text field holds its starting folder, the user's home.
    QCOMPARE(dialog.text, QDir::homePath());
    // The items are the name filters; the first one matches only these extensions, in this letter
    // case.
    QCOMPARE(dialog.items,
             QStringList({"Video Files (*.mp4 *.avi *.mkv *.mov *.webm *.ogv *.wmv *.MTS)", "All Files (*)"}));
    const DialogAnswerer::Seen box = answers.seen().at(1);
    QCOMPARE(box.title, QStringLiteral("Selected File"));
    QCOMPARE(box.text, QStringLiteral("Input file selected:\n") + path);
    QCOMPARE(box.icon, int(QMessageBox::Information));
    QCOMPARE(box.buttons, QStringList({"OK"}));
    QCOMPARE(Access::input(window.get()), path);
}

void TestSelection::selectInputCancelled()
{
    // A path set beforehand must survive a cancelled dialog.
    Access::input(window.get()) = QStringLiteral("/v/kept.mp4");
    DialogAnswerer answers;
    answers.cancel();
    child<QAction>("actionactionSelectInput")->trigger();
    answers.verify();
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(Access::input(window.get()), QStringLiteral("/v/kept.mp4"));
}

void TestSelection::outputNeedsInput()
{
    Access::output(window.get()) = QStringLiteral("/v/old.mp4");
    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    // With no input the output button only warns: one message box, no file dialog, and the old
    // output kept.
    child<QPushButton>("select_output_pushButton")->click();
    answers.verify();
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text, QStringLiteral("Please select an input file first!"));
    QCOMPARE(answers.last().icon, int(QMessageBox::Warning));
    QCOMPARE(Access::output(window.get()), QStringLiteral("/v/old.mp4"));
}

void TestSelection::selectOutput_data()
{
    // The proposed name is the input's base name plus "-optimized." plus the format, so with no
    // format it ends in a dot. A typed suffix is kept when it matches the format in any case
    // ("out.WEBM") or when no format is set; "out" gets the format appended, and "out.mkv" under
    // webm becomes "out.mkv.webm".
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("proposedName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("mp4 as typed") << "mp4"
                                  << "my.clip-optimized.mp4"
                                  << "out.mp4"
                                  << "out.mp4";
    QTest::newRow("no format yet, no suffix") << QString() << "my.clip-optimized."
                                              << "out"
                                              << "out.";
    QTest::newRow("no format yet, a suffix") << QString() << "my.clip-optimized."
                                             << "out.avi"
                                             << "out.avi";
    QTest::newRow("webm without suffix") << "webm"
                                         << "my.clip-optimized.webm"
                                         << "out"
                                         << "out.webm";
    QTest::newRow("webm upper case") << "webm"
                                     << "my.clip-optimized.webm"
                                     << "out.WEBM"
                                     << "out.WEBM";
    QTest::newRow("webm over mkv") << "webm"
                                   << "my.clip-optimized.webm"
                                   << "out.mkv"
                                   << "out.mkv.webm";
    QTest::newRow("mp4v holds mp4") << "mp4"
                                    << "my.clip-optimized.mp4"
                                    << "out.mp4v"
                                    << "out.mp4v";
    QTest::newRow("mov has no filter but works") << "mov"
                                                 << "my.clip-optimized.mov"
                                                 << "out.mov"
                                                 << "out.mov";
}

void TestSelection::selectOutput()
{
    QFETCH(QString, format);
    QFETCH(QString, proposedName);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const QString folder = dir->path();
    // The input sits in the temporary folder, so the dialog must open there, checked against
    // proposalFolder.
    Access::input(window.get()) = folder + QStringLiteral("/my.clip.mkv");
    Access::format(window.get()) = format;
    const QString chosen = folder + QLatin1Char('/') + typed;
    QString proposal;
    QString proposalFolder;
    DialogAnswerer answers;
    answers
        .handle([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            // "fileNameEdit" is the file-name field of Qt's widget-based file dialog; its text is
            // the proposal before the full chosen path replaces it.
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            proposal = edit->text();
            proposalFolder = dialog->directory().absolutePath();
            edit->setText(chosen);
            static_cast<QDialog *>(dialog)->accept();
        })
        .press(QMessageBox::Ok);

    child<QAction>("actionactionSelectOutput_2")->trigger();

    answers.verify();
    QCOMPARE(answers.seen().size(), 2);
    QCOMPARE(answers.seen().at(0).title, QStringLiteral("Select Output File"));
    // No mov filter is offered, yet the mov row still stores its file.
    QCOMPARE(answers.seen().at(0).items,
             QStringList({"MP4 Files (*.mp4)", "AVI Files (*.avi)", "MKV Files (*.mkv)", "WebM Files (*.webm)",
                          "Ogv Files (*.ogv)", "WMV Files (*.wmv)"}));
    QCOMPARE(proposalFolder, folder);
    QCOMPARE(proposal, proposedName);
    const QString expected = folder + QLatin1Char('/') + stored;
    QCOMPARE(Access::output(window.get()), expected);
    QCOMPARE(answers.seen().at(1).title, QStringLiteral("Selected File"));
    QCOMPARE(answers.seen().at(1).text, QStringLiteral("Output file set to:\n") + expected);

    // A format chosen later leaves the stored output alone.
    child<QAction>("actionogv_2")->trigger();
    QCOMPARE(Access::output(window.get()), expected);
}

void TestSelection::selectOutputCancelled()
{
    Access::input(window.get()) = dir->filePath(QStringLiteral("in.mp4"));
    Access::output(window.get()) = QStringLiteral("/v/old.mp4");
    DialogAnswerer answers;
    answers.cancel();
    child<QPushButton>("select_output_pushButton")->click();
    answers.verify();
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(Access::output(window.get()), QStringLiteral("/v/old.mp4"));
}

void TestSelection::formatSlots_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("word");
    QTest::newRow("MP4") << "actionmp4_3"
                         << "mp4";
    QTest::newRow("MKV") << "actionmkv_3"
                         << "mkv";
    QTest::newRow("WebM") << "actionwebm_3"
                          << "webm";
    QTest::newRow("OGV") << "actionogv_2"
                         << "ogv";
    QTest::newRow("MOV") << "actionmov_2"
                         << "mov";
    QTest::newRow("AVI") << "actionavi_2"
                         << "avi";
    QTest::newRow("WMV") << "actionwmv_2"
                         << "wmv";
}

void TestSelection::formatSlots()
{
    QFETCH(QString, action);
    QFETCH(QString, word);
    // An output path set beforehand shows that choosing a format never rewrites it and shows no
    // dialog.
    Access::output(window.get()) = QStringLiteral("/v/out.avi");
    DialogAnswerer answers;
    child<QAction>(qPrintable(action))->trigger();
    // Runs any events queued by the trigger before the checks.
    QCoreApplication::processEvents();
    answers.verify();
    QVERIFY(answers.seen().isEmpty());
    QCOMPARE(Access::format(window.get()), word);
    QCOMPARE(Access::output(window.get()), QStringLiteral("/v/out.avi"));
}

void TestSelection::outputFolder()
{
    const QString folder = dir->path();
    DialogAnswerer answers;
    // fillFile answers the folder dialog with the temporary folder's path.
    answers.fillFile(folder).press(QMessageBox::Ok);
    child<QAction>("actionSelect_custom_directory")->trigger();
    answers.verify();
    QCOMPARE(answers.seen().size(), 2);
    QCOMPARE(answers.seen().at(0).title, QStringLiteral("Select Video Directory"));
    QCOMPARE(answers.seen().at(0).text, QDir::homePath());
    QCOMPARE(answers.seen().at(1).title, QStringLiteral("Selected Directory"));
    QCOMPARE(answers.seen().at(1).text, QStringLiteral("You selected: ") + folder);
    QCOMPARE(Access::folder(window.get()), folder);

    // A cancelled second choice keeps the folder already chosen.
    answers.cancel();
    child<QAction>("actionSelect_custom_directory")->trigger();
    answers.verify();
    QCOMPARE(Access::folder(window.get()), folder);
}

// Only the desktop's handler, never a fall-back program, and only the chosen
// folder (not the output file's).
void TestSelection::openOutputFolder()
{
    // An xdg-open script that appends its arguments to a record file; that file must never appear,
    // so no program of that name may run.
    const QString fakes = dir->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(fakes));
    const QString record = dir->filePath(QStringLiteral("file-manager.txt"));
    QFile script(fakes + QStringLiteral("/xdg-open"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(record).toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // Prepended, so this xdg-open wins over any other on the search path.
    qputenv("PATH", fakes.toUtf8() + ':' + oldPath);

    DialogAnswerer answers;
    // OK answers the error shown while no output folder is set.
    answers.press(QMessageBox::Ok);
    child<QAction>("actionOpen_output_directory")->trigger();
    answers.verify();
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text, QStringLiteral("No output directory selected."));

    Access::folder(window.get()) = dir->path();
    // The output file lies elsewhere, so the URL caught below must be the chosen folder, not the
    // output file's folder.
    Access::output(window.get()) = QStringLiteral("/elsewhere/out.mp4");
    // Here the desktop's handler fails: nothing is shown and nothing started.
    child<QAction>("actionOpen_output_directory")->trigger();
    UrlRecorder catcher;
    // Routes file URLs to the catcher's "open" slot; it is removed right after, so only the second
    // trigger is caught.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    child<QAction>("actionOpen_output_directory")->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Gives any program started by either trigger time to write the record file before it is
    // checked.
    QTest::qWait(300);
    qputenv("PATH", oldPath);

    answers.verify();
    // Exactly one URL: the trigger without a handler added nothing.
    QCOMPARE(catcher.urls, QList<QUrl>({QUrl::fromLocalFile(dir->path())}));
    QVERIFY(!QFile::exists(record));
}

void TestSelection::currentVideo_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("current");
    // The output path wins whenever it is set; with neither set the result is empty.
    QTest::newRow("input only") << "/v/in.mp4" << QString() << "/v/in.mp4";
    QTest::newRow("both") << "/v/in.mp4"
                          << "/v/out.mkv"
                          << "/v/out.mkv";
    QTest::newRow("output only") << QString() << "/v/out.mkv"
                                 << "/v/out.mkv";
    QTest::newRow("neither") << QString() << QString() << QString();
}

void TestSelection::currentVideo()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, current);
    Access::input(window.get()) = input;
    Access::output(window.get()) = output;
    QCOMPARE(Access::current(window.get()), current);
}

void TestSelection::perVideoFolder()
{
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // The movies folder must lie under the test home, so folders made here stay inside the test
    // environment.
    QVERIFY(movies.startsWith(testenv::home()));
    // "-optimized" and the suffix are dropped and parentheses become underscores while spaces
    // stay: "My Clip (1)-optimized.mp4" gives "My Clip _1_".
    const QString made = Access::ensureFolder(window.get(), QStringLiteral("/v/My Clip (1)-optimized.mp4"));
    QCOMPARE(made, movies + QDir::separator() + QStringLiteral("My Clip _1_"));
    QVERIFY(QFileInfo(made).isDir());
    QVERIFY(QDir(made).removeRecursively());

    // A file where the movies folder should be: the folder cannot be made.
    const bool hadMovies = QFileInfo::exists(movies);
    if (hadMovies)
        QVERIFY(QDir(movies).removeRecursively());
    // A plain file at the movies path makes creating the per-video folder fail.
    QFile blocker(movies);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    const QString failed = Access::ensureFolder(window.get(), QStringLiteral("/v/Holiday.mp4"));
    // Removed before the checks, so a failing check leaves no file in the way of later tests.
    QFile::remove(movies);
    if (hadMovies)
        QDir().mkpath(movies);
    answers.verify();
    // On failure an empty path comes back and a warning names the folder that could not be made.
    QCOMPARE(failed, QString());
    QCOMPARE(answers.last().title, QStringLiteral("Directory Error"));
    QCOMPARE(answers.last().text,
             QStringLiteral("Could not create output directory:\n") + movies + QDir::separator() + "Holiday");
    QCOMPARE(answers.last().icon, int(QMessageBox::Warning));
}

QUILLORA_TEST_MAIN(TestSelection)
#include "tst_selection.moc"
