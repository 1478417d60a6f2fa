// Thumbnail runs with the real encoder beside the executable, their time
// limit and re-entry, and the thumbnail lookup for the image tools.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include "dialoganswerer.h"
#include "mediafixtures.h"
#include "platform.h"
#include "testenv.h"
#include "thumbnailrun.h"
#include "thumbnails_p.h"
#include "videoconverter.h"

// Registers ImageStamp with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(media::ImageStamp)

class VideoConverterTestAccess
{
public:
    // Returns a reference, so assigning sets the window's input path directly.
    static QString &input(VideoConverter &w) { return w.inputFilePath; }
    // Returns a reference to the window's conversion process pointer, so a test can read it or
    // install its own process there.
    static QProcess *&process(VideoConverter &w) { return w.conversionProcess; }
    // Reference to the window's conversion-running flag.
    static bool &running(VideoConverter &w) { return w.conversionRunning; }
    // Calls the window's thumbnail lookup for the given video path.
    static QString findThumbnail(VideoConverter &w, const QString &video) { return w.findThumbnailPath(video); }
};

static void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

static QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

static QStringList imagesIn(const QString &folder)
{
    // Only .png files, sorted by name. The names are zero-padded, so name order matches number
    // order.
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

// Builds thumb_00001.png up to the count, five digits zero-padded to match the %05d pattern. 12
// ends with thumb_00012.png, and 0 gives an empty list.
static QStringList numberedImages(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("thumb_%1.png").arg(i, 5, 10, QLatin1Char('0'));
    return names;
}

// Runs thumbnail extraction through the window's action, mostly with the real encoder on a
// 12-second clip. Some tests swap in a fake encoder through the application folder. The tests
// check the boxes shown, the images on disk, the window's conversion process pointer and any
// timers left behind.
class TestThumbnails : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void names_data();
    void names();
    void arguments_data();
    void arguments();
    void imagesWritten_data();
    void imagesWritten();
    void lastMessage_data();
    void lastMessage();

    void checksBeforeRunning_data();
    void checksBeforeRunning();
    void missingEncoderLeavesEmptyFolder();
    void encoderThatCannotStart();
    void commandLineOfTheEncoder_data();
    void commandLineOfTheEncoder();
    void twelveSecondsGiveTwelveImages();
    void shorterRunLeavesHigherImages();
    void startPastTheEndIsAFailure();
    void timeOutStopsTheRun();
    void secondRunRefusedWhileOneWaits();
    void stopWhileARunWaitsIsSafe();
    void conversionRefusedWhileARunWaits();
    void runEndsAConversionThatIgnoresTermination();

    void lookup_data();
    void lookup();
    void notImplementedBoxesStayEnglish_data();
    void notImplementedBoxesStayEnglish();

private:
    QString videoIn(const QString &name);
    void setStart(int seconds);
    void runThumbnails(DialogAnswerer &answerer);
    int timersLeft();

    QTemporaryDir work;
    // Made once and copied into each test's folder, so a full run at one image per second writes
    // 12 images.
    QString clip;
    VideoConverter *window = nullptr;
};

void TestThumbnails::initTestCase()
{
    testenv::markFirstRunDone();
    clip = work.filePath(QStringLiteral("clip12.mp4"));
    // The 12 here is the clip's length in seconds, which twelveSecondsGiveTwelveImages relies on.
    QVERIFY(media::makeClip(clip, 12, 160, 120, false));
}

void TestThumbnails::init()
{
    window = new VideoConverter;
    testenv::settle();
}

void TestThumbnails::cleanup()
{
    delete window;
    window = nullptr;
    // Drops the application folder set by the fake-encoder tests before the next test.
    platform::setApplicationDirForTesting(QString());
    // Puts the run limit back to 70000 ms, so the 1 ms limit from timeOutStopsTheRun does not
    // carry over.
    media::setThumbnailRunLimitMsForTesting(70000);
}

QString TestThumbnails::videoIn(const QString &name)
{
    // Creates work/<name> and copies the clip there once; a second call with the same name reuses
    // the copy. Thumbnails then land in work/<name>/thumbnails.
    const QString folder = work.filePath(name);
    QDir().mkpath(folder);
    const QString video = folder + QStringLiteral("/clip.mp4");
    if (!QFile::exists(video))
        QFile::copy(clip, video);
    return video;
}

void TestThumbnails::setStart(int seconds)
{
    // The window reads the start second from this slider.
    window->findChild<QSlider *>(QStringLiteral("thumbnailSlider"))->setValue(seconds);
}

void TestThumbnails::runThumbnails(DialogAnswerer &answerer)
{
    // Triggers the run and then checks that every queued answer was used.
    window->findChild<QAction *>(QStringLiteral("actionExtractThumbnails_"))->trigger();
    answerer.verify();
}

int TestThumbnails::timersLeft()
{
    // Deferred deletions are delivered first, so timers already handed to deleteLater are not
    // counted. Comparing the count before and after a run shows whether the run left a timer
    // behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window->findChildren<QTimer *>().size();
}

void TestThumbnails::names_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("eleventh");
    // The folder is "thumbnails" beside the video and images follow thumb_%05d.png. The image
    // opened beside a video is the eleventh.
    QTest::newRow("plain") << "/v/clip.mp4"
                           << "/v/thumbnails"
                           << "/v/thumbnails/thumb_%05d.png"
                           << "/v/thumbnails/thumb_00011.png";
    // Blanks and extra dots in the path do not change the names; only the video's folder is used.
    QTest::newRow("blanks and dots") << "/my videos/a.b c.mkv"
                                     << "/my videos/thumbnails"
                                     << "/my videos/thumbnails/thumb_%05d.png"
                                     << "/my videos/thumbnails/thumb_00011.png";
}

void TestThumbnails::names()
{
    QFETCH(QString, video);
    QFETCH(QString, folder);
    QFETCH(QString, pattern);
    QFETCH(QString, eleventh);
    QCOMPARE(media::thumbnailFolderFor(video), folder);
    QCOMPARE(media::thumbnailPatternIn(folder), pattern);
    QCOMPARE(media::thumbnailToOpenBeside(video), eleventh);
}

void TestThumbnails::arguments_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("expected");
    // The start second follows -ss before -i. Each run covers 70 seconds at one frame a second,
    // and -y lets images from an earlier run be overwritten. A path with a blank stays one
    // argument.
    QTest::newRow("start 0") << 0 << QStringList{"-ss", "0",   "-i",    "/v/a b.mp4", "-t",
                                                 "70",  "-vf", "fps=1", "-y",         "/v/thumbnails/thumb_%05d.png"};
    QTest::newRow("start 600") << 600
                               << QStringList{"-ss", "600", "-i",    "/v/a b.mp4", "-t",
                                              "70",  "-vf", "fps=1", "-y",         "/v/thumbnails/thumb_%05d.png"};
}

void TestThumbnails::arguments()
{
    QFETCH(int, start);
    QFETCH(QStringList, expected);
    QCOMPARE(media::thumbnailArguments(start, "/v/a b.mp4", "/v/thumbnails/thumb_%05d.png"), expected);
}

void TestThumbnails::imagesWritten_data()
{
    // The two times are one millisecond apart, so a change in time alone must count as a rewrite.
    const QDateTime earlier(QDate(2024, 5, 1), QTime(10, 0, 0, 1));
    const QDateTime later(QDate(2024, 5, 1), QTime(10, 0, 0, 2));
    const media::ImageStamp absent;
    media::ImageStamp old;
    old.exists = true;
    old.modified = earlier;
    old.size = 900;
    media::ImageStamp rewritten = old;
    rewritten.modified = later;
    media::ImageStamp resized = old;
    resized.size = 901;

    QTest::addColumn<media::ImageStamp>("before");
    QTest::addColumn<media::ImageStamp>("after");
    QTest::addColumn<bool>("written");
    // An image counts as written when it exists now and either did not exist before or differs in
    // time or size. Equal stamps mean untouched.
    QTest::newRow("none before, none after") << absent << absent << false;
    QTest::newRow("new image") << absent << old << true;
    QTest::newRow("earlier image untouched") << old << old << false;
    QTest::newRow("earlier image rewritten") << old << rewritten << true;
    // A size change alone also counts.
    QTest::newRow("same time, other size") << old << resized << true;
}

void TestThumbnails::imagesWritten()
{
    QFETCH(media::ImageStamp, before);
    QFETCH(media::ImageStamp, after);
    QFETCH(bool, written);
    QCOMPARE(media::thumbnailsWritten(before, after), written);
}

void TestThumbnails::lastMessage_data()
{
    QTest::addColumn<QByteArray>("standardError");
    QTest::addColumn<QString>("line");
    // The answer is the last line with text in it. Progress lines end in a carriage return, so
    // "\r" separates lines here like "\n".
    QTest::newRow("past the end")
        << QByteArray("ffmpeg version 5.1\n  built with gcc\nInput #0, mov,mp4 from 'a.mp4':\n"
                      "frame=    0 fps=0.0 q=0.0 Lsize=N/A time=00:00:00.00 bitrate=N/A speed=   0x    \r"
                      "video:0kB audio:0kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: "
                      "unknown\nOutput file is empty, nothing was encoded (check -ss / -t / -frames parameters if "
                      "used)\n")
        << "Output file is empty, nothing was encoded (check -ss / -t / -frames parameters if used)";
    // Lines holding only blanks are skipped, and trailing blanks are trimmed from the chosen line.
    QTest::newRow("trailing blank lines") << QByteArray("first\nlast one  \n \r\n\n") << "last one";
    QTest::newRow("only a progress line") << QByteArray("frame=1 time=00:00:01.00\r") << "frame=1 time=00:00:01.00";
    // No output gives an empty line.
    QTest::newRow("nothing") << QByteArray() << "";
}

void TestThumbnails::lastMessage()
{
    QFETCH(QByteArray, standardError);
    QFETCH(QString, line);
    QCOMPARE(media::lastMessageLine(standardError), line);
}

void TestThumbnails::checksBeforeRunning_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("text");
    // "none" leaves the input unset, "missing" names a file never made, "folder" points at the
    // work folder itself, and "blocked" puts a plain file where the thumbnails folder would go.
    QTest::newRow("no input") << "none"
                              << "Please select an input file first!";
    QTest::newRow("input missing") << "missing"
                                   << "Input file not found or invalid.";
    QTest::newRow("input is a folder") << "folder"
                                       << "Input file not found or invalid.";
    QTest::newRow("folder cannot be made") << "blocked"
                                           << "Could not create thumbnails directory.";
}

void TestThumbnails::checksBeforeRunning()
{
    QFETCH(QString, situation);
    QFETCH(QString, text);
    if (situation == QLatin1String("missing")) {
        VideoConverterTestAccess::input(*window) = work.filePath(QStringLiteral("nothing-here.mp4"));
    } else if (situation == QLatin1String("folder")) {
        VideoConverterTestAccess::input(*window) = work.path();
    } else if (situation == QLatin1String("blocked")) {
        const QString video = videoIn(QStringLiteral("blocked"));
        // A plain file named "thumbnails" makes creating the folder of that name fail.
        writeFile(work.filePath(QStringLiteral("blocked/thumbnails")), "a file, not a folder");
        VideoConverterTestAccess::input(*window) = video;
    }

    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    runThumbnails(answerer);

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.last().title, QStringLiteral("Error"));
    QCOMPARE(answerer.last().text, text);
    QCOMPARE(answerer.last().icon, int(QMessageBox::Warning));
    // No check lets an encoder process start.
    QVERIFY(!VideoConverterTestAccess::process(*window));
}

void TestThumbnails::missingEncoderLeavesEmptyFolder()
{
    const QString appDir = work.filePath(QStringLiteral("app-without-encoder"));
    QDir().mkpath(appDir);
    platform::setApplicationDirForTesting(appDir);
    const QString video = videoIn(QStringLiteral("no-encoder"));
    VideoConverterTestAccess::input(*window) = video;

    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    runThumbnails(answerer);

    QCOMPARE(answerer.last().title, QStringLiteral("Error"));
    QCOMPARE(answerer.last().text, QStringLiteral("ffmpeg not found."));
    // The folder is made before the encoder is looked up, so the failed run leaves it behind,
    // empty.
    const QString folder = work.filePath(QStringLiteral("no-encoder/thumbnails"));
    QVERIFY(QDir(folder).exists());
    QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(!VideoConverterTestAccess::process(*window));
}

void TestThumbnails::encoderThatCannotStart()
{
    const QString appDir = work.filePath(QStringLiteral("app-broken-encoder"));
    QDir().mkpath(appDir);
    writeFile(appDir + QStringLiteral("/ffmpeg"), "not a program");
    // A file named ffmpeg with only read and write permission cannot be started.
    QFile::setPermissions(appDir + QStringLiteral("/ffmpeg"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    platform::setApplicationDirForTesting(appDir);
    VideoConverterTestAccess::input(*window) = videoIn(QStringLiteral("broken-encoder"));
    const int timersBefore = timersLeft();

    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    runThumbnails(answerer);

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.last().title, QStringLiteral("Error"));
    QVERIFY2(answerer.last().text.startsWith(QLatin1String("Failed to start FFmpeg: ")),
             qPrintable(answerer.last().text));
    // Text follows the prefix, so the box adds the start failure's own reason.
    QVERIFY(answerer.last().text.size() > QStringLiteral("Failed to start FFmpeg: ").size());
    QVERIFY(!VideoConverterTestAccess::process(*window));
    // A failed start leaves no timer behind.
    QCOMPARE(timersLeft(), timersBefore);
}

void TestThumbnails::commandLineOfTheEncoder_data()
{
    QTest::addColumn<int>("start");
    QTest::newRow("start 0") << 0;
    QTest::newRow("start 600") << 600;
}

void TestThumbnails::commandLineOfTheEncoder()
{
    QFETCH(int, start);
    // An encoder that records how it was started and writes no image.
    const QString appDir = work.filePath(QStringLiteral("app-recording-%1").arg(start));
    QDir().mkpath(appDir);
    const QString encoder = appDir + QStringLiteral("/ffmpeg");
    // The script prints its working directory, then each argument on its own line, to
    // "<path>.args". It writes two lines to standard error and exits 0 without writing any image.
    writeFile(encoder, "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > \"$0.args\"\n"
                       "echo 'frame=0 time=00:00:00.00' >&2\necho 'nothing written here' >&2\n");
    QFile::setPermissions(encoder, QFile::permissions(encoder) | QFileDevice::ExeOwner);
    platform::setApplicationDirForTesting(appDir);
    const QString video = videoIn(QStringLiteral("recorded"));
    VideoConverterTestAccess::input(*window) = video;
    setStart(start);

    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    runThumbnails(answerer);

    const QString folder = work.filePath(QStringLiteral("recorded/thumbnails"));
    // The first line is the working directory, so the encoder runs inside the application folder.
    const QStringList expected{appDir,
                               "-ss",
                               QString::number(start),
                               "-i",
                               video,
                               "-t",
                               "70",
                               "-vf",
                               "fps=1",
                               "-y",
                               folder + QStringLiteral("/thumb_%05d.png")};
    // Splitting drops empty parts, so the trailing newline adds no element.
    QCOMPARE(QString::fromUtf8(readFile(encoder + QStringLiteral(".args"))).split('\n', Qt::SkipEmptyParts), expected);
    // Exit code 0 without an image is a failure, explained by the encoder's last words.
    QCOMPARE(answerer.last().title, QStringLiteral("Error"));
    // Only the last line of standard error follows "FFmpeg failed:\n"; the progress line before it
    // is dropped.
    QCOMPARE(answerer.last().text, QStringLiteral("FFmpeg failed:\nnothing written here"));
    QCOMPARE(answerer.last().icon, int(QMessageBox::Warning));
    QVERIFY(!VideoConverterTestAccess::process(*window));
}

void TestThumbnails::twelveSecondsGiveTwelveImages()
{
    const QString video = videoIn(QStringLiteral("twelve"));
    VideoConverterTestAccess::input(*window) = video;
    const int timersBefore = timersLeft();

    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    runThumbnails(answerer);

    const QString folder = work.filePath(QStringLiteral("twelve/thumbnails"));
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.last().title, QStringLiteral("Success"));
    // The success box names the thumbnails folder.
    QCOMPARE(answerer.last().text, QStringLiteral("Thumbnails saved to:\n") + folder);
    QCOMPARE(answerer.last().icon, int(QMessageBox::Information));
    // 12 seconds at one frame a second gives thumb_00001.png through thumb_00012.png.
    QCOMPARE(imagesIn(folder), numberedImages(12));
    QVERIFY(!VideoConverterTestAccess::process(*window));
    // A finished run leaves no timer behind.
    QCOMPARE(timersLeft(), timersBefore);
}

void TestThumbnails::shorterRunLeavesHigherImages()
{
    const QString video = videoIn(QStringLiteral("shorter"));
    const QString folder = work.filePath(QStringLiteral("shorter/thumbnails"));
    VideoConverterTestAccess::input(*window) = video;
    {
        DialogAnswerer answerer;
        answerer.press(QMessageBox::Ok);
        // Inside its own scope, so this answerer is checked and gone before the second run queues
        // its answers.
        runThumbnails(answerer);
        QCOMPARE(answerer.last().title, QStringLiteral("Success"));
    }
    QHash<QString, QByteArray> first;
    for (const QString &name : imagesIn(folder))
        first.insert(name, readFile(folder + QLatin1Char('/') + name));

    // The second run starts at second 8 of the 12-second clip and covers seconds 8 to 11. It
    // writes four images numbered 1 to 4 over the first run's.
    setStart(8);
    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    runThumbnails(answerer);
    QCOMPARE(answerer.last().title, QStringLiteral("Success"));

    QCOMPARE(imagesIn(folder), numberedImages(12));
    for (const QString &name : numberedImages(12)) {
        // Zero-padding makes string order match number order. Images 1 to 4 must differ from the
        // first run, while 5 to 12 are left as they were.
        const bool rewritten = name <= QLatin1String("thumb_00004.png");
        QVERIFY2((readFile(folder + QLatin1Char('/') + name) != first.value(name)) == rewritten, qPrintable(name));
    }
}

void TestThumbnails::startPastTheEndIsAFailure()
{
    const QString video = videoIn(QStringLiteral("past-end"));
    VideoConverterTestAccess::input(*window) = video;
    // Second 20 lies past the end of the 12-second clip, so the encoder writes nothing.
    setStart(20);

    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    runThumbnails(answerer);

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.last().title, QStringLiteral("Error"));
    QVERIFY2(answerer.last().text.startsWith(QLatin1String("FFmpeg failed:\nOutput file is empty")),
             qPrintable(answerer.last().text));
    // A failed run leaves no images.
    QVERIFY(imagesIn(work.filePath(QStringLiteral("past-end/thumbnails"))).isEmpty());
    QVERIFY(!VideoConverterTestAccess::process(*window));
}

void TestThumbnails::timeOutStopsTheRun()
{
    // A 1 ms limit ends the run almost at once.
    media::setThumbnailRunLimitMsForTesting(1);
    VideoConverterTestAccess::input(*window) = videoIn(QStringLiteral("timeout"));
    const int timersBefore = timersLeft();

    DialogAnswerer answerer;
    // Two presses are queued: one for the timeout box and one for the error that follows the
    // encoder's exit.
    answerer.press(QMessageBox::Ok).press(QMessageBox::Ok);
    runThumbnails(answerer);

    QCOMPARE(answerer.seen().size(), 2);
    // The timeout box comes first, then the failure box.
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Stopped"));
    QCOMPARE(answerer.seen().at(0).text, QStringLiteral("Thumbnail extraction stopped after timeout."));
    QCOMPARE(answerer.seen().at(0).icon, int(QMessageBox::Information));
    QCOMPARE(answerer.seen().at(1).title, QStringLiteral("Error"));
    QVERIFY(answerer.seen().at(1).text.startsWith(QLatin1String("FFmpeg failed:\n")));
    QCOMPARE(answerer.seen().at(1).icon, int(QMessageBox::Warning));
    QVERIFY(!VideoConverterTestAccess::process(*window));
    // No timer is left behind after a timeout.
    QCOMPARE(timersLeft(), timersBefore);
}

void TestThumbnails::secondRunRefusedWhileOneWaits()
{
    VideoConverterTestAccess::input(*window) = videoIn(QStringLiteral("reentry"));
    QProcess *running = nullptr;
    QProcess *afterSecond = nullptr;
    int dialogsDuringSecond = -1;
    bool markedWaiting = false;
    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    // Runs inside the first run's wait.
    QTimer::singleShot(0, window, [&]() {
        // Reports that the window is inside a run's wait at this moment.
        markedWaiting = thumbnailRunWaiting(window);
        running = VideoConverterTestAccess::process(*window);
        QVERIFY(running && running->state() == QProcess::Running);
        const int before = answerer.seen().size();
        // A second start during the wait is refused silently: no box appears and the process
        // pointer stays the same.
        window->findChild<QAction *>(QStringLiteral("actionConvert_selected"))->trigger();
        dialogsDuringSecond = answerer.seen().size() - before;
        afterSecond = VideoConverterTestAccess::process(*window);
    });
    runThumbnails(answerer);

    QVERIFY(markedWaiting);
    // The waiting mark is cleared once the run ends.
    QVERIFY(!thumbnailRunWaiting(window));
    QVERIFY(running);
    QCOMPARE(afterSecond, running);
    QCOMPARE(dialogsDuringSecond, 0);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.last().title, QStringLiteral("Success"));
    QCOMPARE(imagesIn(work.filePath(QStringLiteral("reentry/thumbnails"))), numberedImages(12));
    QVERIFY(!VideoConverterTestAccess::process(*window));
}

void TestThumbnails::stopWhileARunWaitsIsSafe()
{
    VideoConverterTestAccess::input(*window) = videoIn(QStringLiteral("stop"));
    const int timersBefore = timersLeft();
    bool stopped = false;
    QProcess *running = nullptr;
    QProcess *afterStop = nullptr;
    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok).press(QMessageBox::Ok);
    // Fires inside the run's wait, like the timer in secondRunRefusedWhileOneWaits.
    QTimer::singleShot(0, window, [&]() {
        running = VideoConverterTestAccess::process(*window);
        // True means the slot was found and called.
        stopped = QMetaObject::invokeMethod(window, "stopConversion");
        afterStop = VideoConverterTestAccess::process(*window);
    });
    runThumbnails(answerer);

    // STOP belongs to the conversion: the run keeps its encoder and ends on its own.
    QVERIFY(stopped);
    QVERIFY(running);
    QCOMPARE(afterStop, running);
    QCOMPARE(answerer.seen().size(), 2);
    // The box raised while stopConversion runs comes first, and the run's success box second.
    QCOMPARE(answerer.seen().at(0).text, QStringLiteral("No output directory selected."));
    QCOMPARE(answerer.seen().at(1).title, QStringLiteral("Success"));
    QCOMPARE(imagesIn(work.filePath(QStringLiteral("stop/thumbnails"))), numberedImages(12));
    QVERIFY(!thumbnailRunWaiting(window));
    QVERIFY(!VideoConverterTestAccess::process(*window));
    // Stopping during the wait leaves no extra timer.
    QCOMPARE(timersLeft(), timersBefore);
}

void TestThumbnails::conversionRefusedWhileARunWaits()
{
    const QString video = videoIn(QStringLiteral("convert-during-run"));
    VideoConverterTestAccess::input(*window) = video;
    QProcess *running = nullptr;
    QProcess *afterConvert = nullptr;
    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok).press(QMessageBox::Ok);
    QTimer::singleShot(0, window, [&]() {
        running = VideoConverterTestAccess::process(*window);
        // Clicking convert during the wait raises one error box and does not replace the running
        // encoder.
        window->findChild<QPushButton *>(QStringLiteral("ConvertSelectedButton"))->click();
        afterConvert = VideoConverterTestAccess::process(*window);
    });
    runThumbnails(answerer);

    QVERIFY(running);
    QCOMPARE(afterConvert, running);
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Error"));
    QCOMPARE(answerer.seen().at(1).title, QStringLiteral("Success"));
    QCOMPARE(imagesIn(work.filePath(QStringLiteral("convert-during-run/thumbnails"))), numberedImages(12));
    // After the run no conversion is marked running and no process remains.
    QVERIFY(!VideoConverterTestAccess::running(*window));
    QVERIFY(!VideoConverterTestAccess::process(*window));
}

void TestThumbnails::runEndsAConversionThatIgnoresTermination()
{
    // A conversion whose encoder outlives the polite request and is killed
    // never reports its end; the run that ended it clears it.
    auto *stubborn = new QProcess(window);
    // The shell ignores TERM and then execs sleep, which keeps the signal ignored, so only a kill
    // ends it.
    stubborn->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("trap '' TERM; exec sleep 30")});
    QVERIFY(stubborn->waitForStarted());
    // Gives the shell 200 ms to set its trap before the window can signal it.
    QTest::qWait(200);
    // Installed as the window's conversion, marked running with STOP enabled, the same state a
    // real conversion shows.
    VideoConverterTestAccess::process(*window) = stubborn;
    VideoConverterTestAccess::running(*window) = true;
    auto *stop = window->findChild<QPushButton *>(QStringLiteral("stopButton"));
    stop->setEnabled(true);
    VideoConverterTestAccess::input(*window) = videoIn(QStringLiteral("stubborn"));

    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    runThumbnails(answerer);

    QCOMPARE(answerer.last().title, QStringLiteral("Success"));
    // The run clears the conversion flag, disables STOP and drops the process pointer.
    QVERIFY(!VideoConverterTestAccess::running(*window));
    QVERIFY(!stop->isEnabled());
    QVERIFY(!VideoConverterTestAccess::process(*window));
}

void TestThumbnails::lookup_data()
{
    QTest::addColumn<int>("imagesBeside");
    QTest::addColumn<QString>("answer"); // "good" folder, "bad" folder, "cancel", or "" for no dialog
    QTest::addColumn<QString>("result");
    // With 11 images beside the video, thumb_00011.png is found and no dialog opens.
    QTest::newRow("eleventh beside the video") << 11 << ""
                                               << "beside";
    // With only 10 beside, a folder picker opens and the chosen folder holds thumb_00011.png.
    QTest::newRow("too few beside, folder has it") << 10 << "good"
                                                   << "good";
    // The chosen folder has only thumb_00010.png, so an error box follows and the result is empty.
    QTest::newRow("folder lacks it") << 0 << "bad"
                                     << "";
    // Cancelling the picker gives an empty result and no error box.
    QTest::newRow("dialog cancelled") << 3 << "cancel"
                                      << "";
}

void TestThumbnails::lookup()
{
    QFETCH(int, imagesBeside);
    QFETCH(QString, answer);
    QFETCH(QString, result);

    // Each row gets its own folder, with blanks in the tag turned into underscores.
    const QString root = work.filePath(QStringLiteral("lookup-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    QDir().mkpath(root + QStringLiteral("/video/thumbnails"));
    QDir().mkpath(root + QStringLiteral("/good"));
    QDir().mkpath(root + QStringLiteral("/bad"));
    for (const QString &name : numberedImages(imagesBeside))
        writeFile(root + QStringLiteral("/video/thumbnails/") + name, "png");
    writeFile(root + QStringLiteral("/good/thumb_00011.png"), "png");
    writeFile(root + QStringLiteral("/bad/thumb_00010.png"), "png");
    const QString video = root + QStringLiteral("/video/clip.mp4");

    DialogAnswerer answerer;
    if (answer == QLatin1String("cancel"))
        answerer.cancel();
    else if (!answer.isEmpty())
        answerer.fillFile(root + QLatin1Char('/') + answer);
    // Only the "bad" row raises a second box, which this press answers.
    if (answer == QLatin1String("bad"))
        answerer.press(QMessageBox::Ok);
    // Called directly, not through an action; dialogs raised inside are answered from the queue.
    const QString found = VideoConverterTestAccess::findThumbnail(*window, video);
    answerer.verify();

    const QString expected = result == QLatin1String("beside")
                                 ? root + QStringLiteral("/video/thumbnails/thumb_00011.png")
                             : result == QLatin1String("good") ? root + QStringLiteral("/good/thumb_00011.png")
                                                               : QString();
    QCOMPARE(found, expected);
    if (!answer.isEmpty()) {
        QCOMPARE(answerer.seen().at(0).kind, QStringLiteral("QFileDialog"));
        QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Select Thumbnail Directory"));
        // The picker starts in the video's own folder.
        QCOMPARE(answerer.seen().at(0).text, root + QStringLiteral("/video"));
    }
    if (answer == QLatin1String("bad")) {
        QCOMPARE(answerer.last().title, QStringLiteral("Error"));
        // The error names the eleventh image in the chosen folder, the one that was missing.
        QCOMPARE(answerer.last().text,
                 QStringLiteral("Thumbnail not found: ") + root + QStringLiteral("/bad/thumb_00011.png"));
    }
}

void TestThumbnails::notImplementedBoxesStayEnglish_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::newRow("choose best") << "actionChoose_best"
                                 << "Choose best thumbnail functionality is not yet implemented.";
    QTest::newRow("delete unused") << "actionDelete_not_used"
                                   << "Delete unused thumbnails functionality is not yet implemented.";
}

void TestThumbnails::notImplementedBoxesStayEnglish()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    // Switches the interface language first; the boxes after it must still show English titles,
    // texts and buttons.
    window->findChild<QAction *>(QStringLiteral("actionFinnish_2"))->trigger();

    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    window->findChild<QAction *>(action)->trigger();
    answerer.verify();

    QCOMPARE(answerer.last().title, QStringLiteral("Not Implemented"));
    QCOMPARE(answerer.last().text, text);
    QCOMPARE(answerer.last().icon, int(QMessageBox::Information));
    // The box has exactly one button, with the English caption.
    QCOMPARE(answerer.last().buttons, QStringList{"OK"});
}

QUILLORA_TEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
