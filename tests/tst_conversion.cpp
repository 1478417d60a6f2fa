// The single conversion through the window's own slots, with the real
// encoder and prober on generated clips, and small stand-in encoders where a
// run must be held or watched.
#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include "dialoganswerer.h"
#include "mediafixtures.h"
#include "platform.h"
#include "testenv.h"
#include "urlrecorder.h"
#include "videoconverter.h"

// Each static function hands back a reference to one VideoConverter member, so a test can read the
// window's state or assign it directly without going through dialogs or buttons. For example, arm
// writes the input, output and format here, and convertWhileThumbnailRunHoldsProcess plants its
// own QProcess pointer through process().
class VideoConverterTestAccess
{
public:
    static QString &input(VideoConverter *w) { return w->inputFilePath; }
    static QString &output(VideoConverter *w) { return w->outputFilePath; }
    static QString &format(VideoConverter *w) { return w->outputFormat; }
    static QString &folder(VideoConverter *w) { return w->outputDirectory; }
    // A reference to the pointer itself, not a copy, so a test can both plant a process of its own
    // and set the member back to nullptr before deleting that process.
    static QProcess *&process(VideoConverter *w) { return w->conversionProcess; }
    static bool &running(VideoConverter *w) { return w->conversionRunning; }
    // Microseconds: after the two-second clip is probed the tests expect 2000000, and a failed or
    // absent probe leaves 0.
    static qint64 &duration(VideoConverter *w) { return w->totalDurationUs; }
};
using Access = VideoConverterTestAccess;

// True when the process has ended (gone, or a zombie waiting to be reaped).
static bool processGone(qint64 pid)
{
    // Reads the Linux procfs entry for the pid. If the file cannot be opened, the process has
    // already been reaped, so it counts as gone.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The state letter sits two characters after the ')' that closes the command name. Searching
    // from the last ')' still works when the name itself contains parentheses. For "1234 (sh) S
    // ...", close is 8 and the state is at 10, giving 'S'. A missing ')' or a line too short for
    // that index yields '?', which counts as still alive.
    const int close = line.lastIndexOf(')');
    const char state = close >= 0 && close + 2 < line.size() ? line.at(close + 2) : '?';
    return state == 'Z' || state == 'X';
}

static QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, so a comparison with expected bytes fails instead
    // of stopping the run.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each slot drives one VideoConverter through its real slots, buttons and actions. Every test
// function, and every data row, gets a fresh window and work folder from init.
class TestConversion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void convertsToEachFormat_data();
    void convertsToEachFormat();
    void corruptInputFails();
    void validation_data();
    void validation();
    void renamesBlankName();
    void renameNeverReplaces();
    void refusesOutputThatIsTheInput_data();
    void refusesOutputThatIsTheInput();
    void encoderMissingBesideExecutable();
    void encoderFailsToStart();
    void stagedEncoderRun_data();
    void stagedEncoderRun();
    void runsNeverWaitOnInput();
    void folderAfterSuccess_data();
    void folderAfterSuccess();
    void convertWhileRunningIsRefused();
    void convertWhileThumbnailRunHoldsProcess();
    void stopEndsTheEncoder();
    void stopKillsAnEncoderIgnoringTerminate();
    void stopFolderChoice_data();
    void stopFolderChoice();
    void staysResponsive();

private:
    // Looks children up by object name. qFatal stops the whole run at once, because every later
    // step of the test would dereference the missing widget.
    template <typename T> T *child(const char *name)
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    VideoConverter *w() { return window.get(); }
    QString work(const QString &name) const { return workDir->filePath(name); }
    QString copyClip(const QString &source, const QString &name);
    void arm(const QString &input, const QString &output, const QString &format);
    // Convert is clicked through the button, so it only acts while the window keeps the button
    // enabled.
    void clickConvert() { child<QPushButton>("ConvertSelectedButton")->click(); }
    int bar() { return child<QProgressBar>("conversionprogressBar")->value(); }
    bool stopEnabled() { return child<QPushButton>("stopButton")->isEnabled(); }
    // The idle state is three things at once: no running mark, Stop disabled, and no process
    // pointer.
    void verifyIdle();
    // Stand-in programs found before the real ones through the search path.
    void writeProgram(const QString &name, const QString &body);
    // When only is true, PATH holds just the bin folder, so the real ffmpeg and ffprobe cannot be
    // found at all.
    void useStandIns(bool only = false);

    // The generated clips are made once for the whole run. Tests copy them into workDir before
    // use, because a conversion may rename its input.
    QTemporaryDir clips;
    QString shortClip;
    QString longClip;
    std::unique_ptr<QTemporaryDir> workDir;
    std::unique_ptr<VideoConverter> window;
    // The PATH seen at start. cleanup restores it after tests that put the bin folder first.
    QByteArray originalPath;
};

void TestConversion::initTestCase()
{
    testenv::markFirstRunDone();
    originalPath = qgetenv("PATH");
    QVERIFY(clips.isValid());
    shortClip = clips.filePath(QStringLiteral("short.mp4"));
    longClip = clips.filePath(QStringLiteral("long.avi"));
    QVERIFY(media::makeClip(shortClip, 2));
    // Long enough that the encoder is still busy while a test watches it.
    QVERIFY(media::makeClip(longClip, 45, 640, 480));
}

void TestConversion::init()
{
    // A new work folder and a new window per test, so a renamed input, a leftover output or a
    // planted process never reaches the next test.
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    window = std::make_unique<VideoConverter>();
    testenv::settle();
}

void TestConversion::cleanup()
{
    // A test that failed half-way must not leave a result box to come up
    // while the window is torn down.
    if (window && Access::process(w()))
        QObject::disconnect(Access::process(w()), nullptr, w(), nullptr);
    // The window is destroyed first, while the work folder and PATH it may still use are in place.
    // The work folder is removed last, taking the scripts and outputs with it.
    window.reset();
    qputenv("PATH", originalPath);
    platform::setApplicationDirForTesting(QString());
    // Drops any file-URL handler registered by folderAfterSuccess or stopFolderChoice, so a later
    // test does not report into a UrlRecorder that no longer exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    workDir.reset();
}

QString TestConversion::copyClip(const QString &source, const QString &name)
{
    const QString target = work(name);
    // Without the copy the test would work on nothing, so the run stops here.
    if (!QFile::copy(source, target))
        qFatal("cannot copy %s", qPrintable(source));
    return target;
}

// Sets the three paths directly and skips the file dialogs and format actions. Sliders and the 4K
// box keep the fresh window's values.
void TestConversion::arm(const QString &input, const QString &output, const QString &format)
{
    Access::input(w()) = input;
    Access::output(w()) = output;
    Access::format(w()) = format;
}

void TestConversion::verifyIdle()
{
    QVERIFY(!Access::running(w()));
    QVERIFY(!stopEnabled());
    QVERIFY(!Access::process(w()));
}

void TestConversion::writeProgram(const QString &name, const QString &body)
{
    // mkpath does nothing when the folder exists, so several scripts can be written into the same
    // bin folder.
    QDir().mkpath(work(QStringLiteral("bin")));
    QFile script(work(QStringLiteral("bin/") + name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The shebang makes the body run under /bin/sh when the window starts the script by name.
    script.write("#!/bin/sh\n" + body.toUtf8());
    script.close();
    // Owner read, write and execute are enough for the window to start the script. Without the
    // execute bit the lookup through PATH would skip it.
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

void TestConversion::useStandIns(bool only)
{
    const QByteArray folder = work(QStringLiteral("bin")).toUtf8();
    QDir().mkpath(QString::fromUtf8(folder));
    // Prepending with ':' lets a script named ffmpeg or ffprobe shadow the real one, while any
    // program not written into bin is still found further along the original PATH.
    qputenv("PATH", only ? folder : folder + ':' + originalPath);
}

void TestConversion::convertsToEachFormat_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    // ffprobe reports this single format_name for both the mp4 and the mov container.
    const QString isoMedia = QStringLiteral("mov,mp4,m4a,3gp,3g2,mj2");
    // Each row holds the menu action's object name, the output extension, and the container name
    // and codecs ffprobe must report for the result.
    QTest::newRow("mp4") << "actionmp4_3"
                         << "mp4" << isoMedia << "h264"
                         << "aac";
    QTest::newRow("mkv") << "actionmkv_3"
                         << "mkv"
                         << "matroska,webm"
                         << "h264"
                         << "aac";
    QTest::newRow("webm") << "actionwebm_3"
                          << "webm"
                          << "matroska,webm"
                          << "vp8"
                          << "vorbis";
    QTest::newRow("ogv") << "actionogv_2"
                         << "ogv"
                         << "ogg"
                         << "theora"
                         << "vorbis";
    QTest::newRow("mov") << "actionmov_2"
                         << "mov" << isoMedia << "h264"
                         << "aac";
    QTest::newRow("avi") << "actionavi_2"
                         << "avi"
                         << "avi"
                         << "h264"
                         << "aac";
    QTest::newRow("wmv") << "actionwmv_2"
                         << "wmv"
                         << "asf"
                         << "h264"
                         << "aac";
}

// The user's whole road: input, format, output, Convert, the result boxes.
void TestConversion::convertsToEachFormat()
{
    QFETCH(QString, action);
    QFETCH(QString, format);
    QFETCH(QString, container);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    // Copied under a name without spaces, so no rename happens and the input keeps its name.
    const QString input = copyClip(shortClip, QStringLiteral("clip.mp4"));
    const QString output = work(QStringLiteral("converted.") + format);

    DialogAnswerer answers;
    // Answers are queued in the order the windows appear. The input file dialog receives the path,
    // then the box that follows it is answered OK. The output step repeats the pattern, and
    // Convert brings Success (OK) and the folder question (No). That is six windows, which is why
    // Success is at index 4 and the question at index 5.
    answers.fillFile(input).press(QMessageBox::Ok);
    child<QPushButton>("select_Input_pushButton")->click();
    child<QAction>(qPrintable(action))->trigger();
    answers.fillFile(output).press(QMessageBox::Ok);
    child<QPushButton>("select_output_pushButton")->click();
    QCOMPARE(Access::output(w()), output);

    answers.press(QMessageBox::Ok).press(QStringLiteral("No"));
    clickConvert();
    QVERIFY(Access::running(w()));
    QVERIFY(stopEnabled());
    // The probe has already finished by the time the click returns: the 2 s clip gives 2000000 µs
    // while the encoder is still running.
    QCOMPARE(Access::duration(w()), qint64(2000000));
    // Waits up to 60 s for the real encoder to finish and for every queued answer to be used.
    QVERIFY(answers.waitUntilDone(60000));
    answers.verify();

    QCOMPARE(answers.seen().size(), 6);
    const DialogAnswerer::Seen done = answers.seen().at(4);
    QCOMPARE(done.title, QStringLiteral("Success"));
    QCOMPARE(done.text, QStringLiteral("Video conversion completed!"));
    QCOMPARE(done.icon, int(QMessageBox::NoIcon));
    QCOMPARE(done.buttons, QStringList({"OK"}));
    const DialogAnswerer::Seen question = answers.seen().at(5);
    QCOMPARE(question.title, QStringLiteral("Open Directory"));
    QCOMPARE(question.text, QStringLiteral("Would you like to open the output directory?"));
    QCOMPARE(question.icon, int(QMessageBox::NoIcon));
    QStringList buttons = question.buttons;
    buttons.sort();
    QCOMPARE(buttons, QStringList({"No", "Yes"}));

    // A finished run leaves the bar at 100 and the window idle again.
    QCOMPARE(bar(), 100);
    verifyIdle();
    // One probe for everything: each start of the prober costs a third of a second.
    QString report;
    // stream entries give codec_type and codec_name per stream, format entries give format_name
    // and duration. noprint_wrappers drops the [STREAM]/[FORMAT] lines, leaving one key=value per
    // line.
    QCOMPARE(media::run(QStringLiteral("ffprobe"),
                        {"-v", "error", "-show_entries", "stream=codec_type,codec_name:format=format_name,duration",
                         "-of", "default=noprint_wrappers=1", output},
                        &report),
             0);
    const QStringList lines = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // filter keeps the report's order, so this also checks that the video stream comes before the
    // audio stream.
    QCOMPARE(lines.filter(QStringLiteral("codec_type=")), QStringList({"codec_type=video", "codec_type=audio"}));
    QCOMPARE(lines.filter(QStringLiteral("codec_name=")), QStringList({"codec_name=" + video, "codec_name=" + audio}));
    QVERIFY(lines.contains(QStringLiteral("format_name=") + container));
    const QStringList duration = lines.filter(QRegularExpression(QStringLiteral("^duration=")));
    QCOMPARE(duration.size(), 1);
    // mid(9) strips "duration=", which is nine characters long. The value must lie within 0.25 s
    // of the 2 s source.
    QVERIFY2(qAbs(duration.first().mid(9).toDouble() - 2.0) < 0.25, qPrintable(duration.first()));
}

void TestConversion::corruptInputFails()
{
    const QString input = work(QStringLiteral("broken.mp4"));
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 4096 bytes of one repeated value: neither the prober nor the encoder can read it as media.
    file.write(QByteArray(4096, '\x5a'));
    file.close();
    arm(input, work(QStringLiteral("out.mp4")), QStringLiteral("mp4"));

    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    clickConvert();
    QVERIFY(answers.waitUntilDone(30000));
    answers.verify();

    // Only the failure box appears, with no Success and no folder question.
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Conversion Failed"));
    QCOMPARE(answers.last().text, QStringLiteral("Conversion failed.\n\nPlease check your input and try again."));
    QCOMPARE(answers.last().icon, int(QMessageBox::Critical));
    QCOMPARE(answers.last().buttons, QStringList({"OK"}));
    // The probe found no duration and the bar stays at 0. The last check shows the failed run left
    // the input bytes untouched.
    QCOMPARE(Access::duration(w()), qint64(0));
    QCOMPARE(bar(), 0);
    verifyIdle();
    QCOMPARE(contentsOf(input), QByteArray(4096, '\x5a'));
}

void TestConversion::validation_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("message");
    // One row per check, in the order the checks run. %1 in a message is replaced with the full
    // input path before comparing.
    QTest::newRow("no input") << QString() << "mp4"
                              << "Please select an input video first!";
    QTest::newRow("input missing") << "missing clip.mp4"
                                   << "mp4"
                                   << "Input file does not exist: %1";
    QTest::newRow("no format") << "my clip.mp4" << QString() << "Please select an output format!";
}

void TestConversion::validation()
{
    QFETCH(QString, input);
    QFETCH(QString, format);
    QFETCH(QString, message);
    // Only the "no format" row needs a real file, so the existence check passes and the format
    // check is the one that refuses.
    if (input == QLatin1String("my clip.mp4"))
        copyClip(shortClip, input);
    const QString inputPath = input.isEmpty() ? QString() : work(input);
    arm(inputPath, work(QStringLiteral("out.mp4")), format);
    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    clickConvert();
    // The warning is shown and answered inside the click, so no waiting is needed before verify.
    answers.verify();
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().icon, int(QMessageBox::Warning));
    QCOMPARE(answers.last().text, message.contains(QLatin1String("%1")) ? message.arg(inputPath) : message);
    verifyIdle();
    // Validation comes before the rename.
    QCOMPARE(Access::input(w()), inputPath);
    // For the "no format" row the input has a space and exists, yet no underscored copy may
    // appear, because the checks refuse before any rename.
    if (!inputPath.isEmpty() && QFile::exists(inputPath))
        QVERIFY(!QFile::exists(work(QStringLiteral("my_clip.mp4"))));
}

void TestConversion::renamesBlankName()
{
    const QString input = copyClip(shortClip, QStringLiteral("my video.mp4"));
    const QString renamed = work(QStringLiteral("my_video.mp4"));
    const QString output = work(QStringLiteral("out.mkv"));
    arm(input, output, QStringLiteral("mkv"));
    DialogAnswerer answers;
    answers.press(QMessageBox::Ok).press(QStringLiteral("No"));
    clickConvert();
    // The rename happens inside the click: the window's input member, and the file on disk,
    // already carry the underscored name while the encoder runs.
    QCOMPARE(Access::input(w()), renamed);
    QVERIFY(!QFile::exists(input));
    QVERIFY(QFile::exists(renamed));
    QVERIFY(answers.waitUntilDone(60000));
    answers.verify();
    QCOMPARE(answers.titles(), QStringList({"Success", "Open Directory"}));
    // The real encoder converted the renamed file, and the mkv's first video stream is h264.
    QCOMPARE(media::probe(output, QStringLiteral("stream=codec_name"), QStringLiteral("v:0")), QStringLiteral("h264"));
}

void TestConversion::renameNeverReplaces()
{
    const QString input = copyClip(shortClip, QStringLiteral("my video.mp4"));
    const QString present = work(QStringLiteral("my_video.mp4"));
    // The underscored name is taken by an unrelated file, so the rename must fail rather than
    // replace it.
    QFile other(present);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("someone else's file");
    other.close();
    const QByteArray clipBytes = contentsOf(input);
    arm(input, work(QStringLiteral("out.mp4")), QStringLiteral("mp4"));

    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    clickConvert();
    answers.verify();
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text, QStringLiteral("Failed to rename input file to ") + present);
    verifyIdle();
    // After the refusal the input member still has its spaced name, both files keep their bytes,
    // and the encoder never ran.
    QCOMPARE(Access::input(w()), input);
    QCOMPARE(contentsOf(input), clipBytes);
    QCOMPARE(contentsOf(present), QByteArray("someone else's file"));
    QVERIFY(!QFile::exists(work(QStringLiteral("out.mp4"))));
}

void TestConversion::refusesOutputThatIsTheInput_data()
{
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<QString>("finalInputName");
    // The output names the input by the same spelling, through a "./" segment, through the
    // symbolic link made in the test, or by the name the input gets after the rename.
    // finalInputName is what the window's input member must hold afterwards.
    QTest::newRow("same spelling") << "clip.mp4"
                                   << "clip.mp4"
                                   << "clip.mp4";
    QTest::newRow("dot segment") << "clip.mp4"
                                 << "./clip.mp4"
                                 << "clip.mp4";
    QTest::newRow("symbolic link") << "clip.mp4"
                                   << "link.mp4"
                                   << "clip.mp4";
    QTest::newRow("the name after the rename") << "my clip.mp4"
                                               << "my_clip.mp4"
                                               << "my_clip.mp4";
}

// With "-y" the encoder would truncate its own input while reading it.
void TestConversion::refusesOutputThatIsTheInput()
{
    QFETCH(QString, inputName);
    QFETCH(QString, outputName);
    QFETCH(QString, finalInputName);
    const QString input = copyClip(shortClip, inputName);
    // The link is made in every row, and only the "symbolic link" row writes to it. In the other
    // rows it shows that a link which is not the output does not trigger the refusal.
    QVERIFY(QFile::link(input, work(QStringLiteral("link.mp4"))));
    const QByteArray clipBytes = contentsOf(input);
    const QString output = work(outputName);
    arm(input, output, QStringLiteral("mp4"));

    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    clickConvert();
    answers.verify();
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().icon, int(QMessageBox::Warning));
    QCOMPARE(answers.last().text,
             QStringLiteral("The output file is the input file itself:\n%1\n\nPlease choose another output file.")
                 .arg(output));
    verifyIdle();
    // In the last row the rename has already happened when the check refuses, so the input ends up
    // as my_clip.mp4 with the clip's original bytes.
    QCOMPARE(Access::input(w()), work(finalInputName));
    QCOMPARE(contentsOf(work(finalInputName)), clipBytes);
}

void TestConversion::encoderMissingBesideExecutable()
{
    QTemporaryDir empty;
    // Points the window's application folder at an empty directory, so an encoder expected beside
    // the executable is not there.
    platform::setApplicationDirForTesting(empty.path());
    copyClip(shortClip, QStringLiteral("my video.mp4"));
    arm(work(QStringLiteral("my video.mp4")), work(QStringLiteral("out.mp4")), QStringLiteral("mp4"));
    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    clickConvert();
    answers.verify();
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    // The expected message always says "ffmpeg.exe", while the path it shows uses
    // platform::encoderFileName() with native separators.
    QCOMPARE(answers.last().text,
             QStringLiteral("ffmpeg.exe not found in ") +
                 QDir::toNativeSeparators(empty.path() + QLatin1Char('/') + platform::encoderFileName()));
    verifyIdle();
    // The rename and the probe came first.
    QCOMPARE(Access::input(w()), work(QStringLiteral("my_video.mp4")));
    QVERIFY(QFile::exists(work(QStringLiteral("my_video.mp4"))));
    // The probe ran before the encoder lookup failed, so the duration is already known.
    QCOMPARE(Access::duration(w()), qint64(2000000));
    QVERIFY(!QFile::exists(work(QStringLiteral("out.mp4"))));
}

void TestConversion::encoderFailsToStart()
{
    // PATH holds only the empty bin folder, so neither ffprobe nor ffmpeg can be found and the
    // process fails to start.
    useStandIns(true);
    arm(copyClip(shortClip, QStringLiteral("clip.mp4")), work(QStringLiteral("out.mp4")), QStringLiteral("mp4"));
    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    clickConvert();
    answers.verify();
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    const QString prefix = QStringLiteral("Failed to start conversion: ");
    QVERIFY2(answers.last().text.startsWith(prefix), qPrintable(answers.last().text));
    // Some reason text must follow the prefix.
    QVERIFY(answers.last().text.size() > prefix.size());
    // Without a prober the duration is simply unknown.
    QCOMPARE(Access::duration(w()), qint64(0));
    verifyIdle();
}

void TestConversion::stagedEncoderRun_data()
{
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("crf");
    QTest::addColumn<bool>("fourK");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("codecBlock");
    QTest::addColumn<int>("barDuringRun");
    // Builds the libx264 argument block shared by the mp4, mkv, wmv and avi rows. Only the video
    // bitrate and the CRF change between them.
    const auto x264 = [](const char *bitrate, const char *crf) {
        return QStringList{"-c:v", "libx264", "-c:a", "aac",  "-b:v",     bitrate,
                           "-crf", crf,       "-b:a", "256k", "-threads", "4"};
    };
    // The stand-in reports 1.00 s and then 1.80 s in one chunk of a 2 s clip:
    // the first report counts.
    QTest::newRow("mp4 renamed input") << "my clip.mp4" << true << "actionmp4_3" << 23 << false << 20
                                       << x264("5000k", "23") << 50;
    QTest::newRow("webm CRF 0") << "clip.mp4" << true << "actionwebm_3" << 0 << false << 0
                                << QStringList{"-c:v",  "libvpx", "-c:a", "libvorbis", "-b:v",
                                               "3000k", "-crf",   "4",    "-threads",  "4"}
                                << 50;
    QTest::newRow("ogv") << "clip.mp4" << true << "actionogv_2" << 10 << false << 100
                         << QStringList{"-c:v", "libtheora", "-c:a", "libvorbis", "-b:v", "100000k", "-threads", "4"}
                         << 50;
    QTest::newRow("mkv on the 4K scale") << "clip.mp4" << true << "actionmkv_3" << 28 << true << 2
                                         << x264("4940k", "28") << 50;
    QTest::newRow("wmv") << "clip.mp4" << true << "actionwmv_2" << 51 << false << 75 << x264("54000k", "51") << 50;
    QTest::newRow("unknown duration") << "junk.mp4" << false << "actionavi_2" << 23 << false << 20
                                      << x264("5000k", "23") << 0;
}

// A stand-in encoder records its arguments, reports progress and waits to be
// released, so the running state can be watched.
void TestConversion::stagedEncoderRun()
{
    QFETCH(QString, inputName);
    QFETCH(bool, readable);
    QFETCH(QString, action);
    QFETCH(int, crf);
    QFETCH(bool, fourK);
    QFETCH(int, position);
    QFETCH(QStringList, codecBlock);
    QFETCH(int, barDuringRun);
    const QString record = work(QStringLiteral("args.txt"));
    const QString reported = work(QStringLiteral("reported"));
    const QString release = work(QStringLiteral("release"));
    // The script writes each argument on its own line into args.txt, then prints two progress
    // lines joined by carriage returns to stderr, which the window reads as "-progress pipe:2". It
    // then creates "reported" and polls every 0.05 s until "release" exists. Only then does it
    // exit with status 0.
    writeProgram(QStringLiteral("ffmpeg"),
                 QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n"
                                "printf 'frame=   25 fps=0.0 q=-1.0 size=N/A time=00:00:01.00 bitrate=N/A speed=2x    "
                                "\\rframe=   45 time=00:00:01.80 bitrate=N/A speed=2x    \\r' >&2\n"
                                "touch '%2'\n"
                                "while [ ! -e '%3' ]; do sleep 0.05; done\n")
                     .arg(record, reported, release));
    // The real ffprobe stays on PATH, so the readable clip probes to 2 s and the junk file to
    // nothing.
    useStandIns();
    QString input;
    if (readable) {
        input = copyClip(shortClip, inputName);
    } else {
        input = work(inputName);
        QFile junk(input);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a video");
    }
    const QString output = work(QStringLiteral("out.bin"));
    Access::input(w()) = input;
    Access::output(w()) = output;
    child<QAction>(qPrintable(action))->trigger();
    child<QCheckBox>("K4ScreencheckBox")->setChecked(fourK);
    child<QSlider>("bitrateSlider")->setValue(position);
    child<QSlider>("crfSlider")->setValue(crf);
    // 77 is set beforehand, so the reset to 0 when the run starts is visible.
    child<QProgressBar>("conversionprogressBar")->setValue(77);

    clickConvert();
    QVERIFY(Access::process(w()));
    QVERIFY(Access::running(w()));
    QVERIFY(stopEnabled());
    QCOMPARE(bar(), 0);
    // Waits for the script to have written its progress, then gives the window 200 ms to read and
    // parse the stderr output.
    QTRY_VERIFY(QFile::exists(reported));
    QTest::qWait(200);
    QCOMPARE(bar(), barDuringRun);

    // The expected input path replaces spaces with underscores, which matches the window's rename.
    const QString finalInput = work(QString(inputName).replace(QLatin1Char(' '), QLatin1Char('_')));
    QCOMPARE(Access::input(w()), finalInput);
    // The whole command line, in order: input, codec block, preset, progress pipe, overwrite flag,
    // output.
    const QStringList expected = QStringList{"-i", finalInput} + codecBlock +
                                 QStringList{"-preset", "medium", "-progress", "pipe:2", "-y", output};
    QCOMPARE(QString::fromUtf8(contentsOf(record)).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);

    DialogAnswerer answers;
    answers.press(QMessageBox::Ok).press(QStringLiteral("No"));
    // Creating the release file lets the script leave its loop and exit 0, which brings the
    // Success box and the folder question.
    QFile(release).open(QIODevice::WriteOnly);
    QVERIFY(answers.waitUntilDone(15000));
    answers.verify();
    QCOMPARE(answers.titles(), QStringList({"Success", "Open Directory"}));
    QCOMPARE(bar(), 100);
    verifyIdle();
}

// Stand-ins that read their input to its end, as an encoder asking whether to
// overwrite would: both runs must see the end at once.
void TestConversion::runsNeverWaitOnInput()
{
    // Both scripts read standard input to its end. If the window kept their input open, cat would
    // block until the timeouts below. The prober then prints 2.000000, which gives 2000000 µs.
    writeProgram(QStringLiteral("ffprobe"), QStringLiteral("cat > /dev/null\necho 2.000000\n"));
    writeProgram(QStringLiteral("ffmpeg"), QStringLiteral("cat > /dev/null\nexit 0\n"));
    useStandIns();
    arm(copyClip(shortClip, QStringLiteral("clip.mp4")), work(QStringLiteral("out.mp4")), QStringLiteral("mp4"));
    DialogAnswerer answers;
    answers.press(QMessageBox::Ok).press(QStringLiteral("No"));
    QElapsedTimer clock;
    clock.start();
    clickConvert();
    // The click includes the synchronous probe, so staying under 5 s shows the probe saw end of
    // input straight away.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(Access::duration(w()), qint64(2000000));
    QVERIFY(answers.waitUntilDone(5000));
    answers.verify();
    QCOMPARE(answers.titles(), QStringList({"Success", "Open Directory"}));
    verifyIdle();
}

void TestConversion::folderAfterSuccess_data()
{
    QTest::addColumn<bool>("withOutput");
    QTest::addColumn<bool>("desktopHandler");
    // With a desktop handler the folder URL goes to the UrlRecorder. Without one, the xdg-open
    // script receives the folder. Without any output path, an error follows Success instead of the
    // question.
    QTest::newRow("desktop handler") << true << true;
    QTest::newRow("file manager fall-back") << true << false;
    QTest::newRow("no output path") << false << false;
}

void TestConversion::folderAfterSuccess()
{
    QFETCH(bool, withOutput);
    QFETCH(bool, desktopHandler);
    const QString record = work(QStringLiteral("file-manager.txt"));
    // The encoder script exits successfully at once. The xdg-open script appends each argument it
    // gets to the record file.
    writeProgram(QStringLiteral("ffmpeg"), QStringLiteral("exit 0\n"));
    writeProgram(QStringLiteral("xdg-open"), QStringLiteral("printf '%s\\n' \"$@\" >> '%1'\n").arg(record));
    useStandIns();
    UrlRecorder catcher;
    // Once registered, QDesktopServices sends every file URL to the catcher's open slot instead of
    // the desktop.
    if (desktopHandler)
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QDir().mkpath(work(QStringLiteral("results")));
    const QString folder = work(QStringLiteral("results"));
    arm(copyClip(shortClip, QStringLiteral("clip.mp4")), withOutput ? folder + QStringLiteral("/out.mp4") : QString(),
        QStringLiteral("mp4"));

    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    if (withOutput) {
        answers.press(QStringLiteral("Yes"));
        const QString line =
            QStringLiteral("%1 \"%2\"")
                .arg(desktopHandler ? "Opened output directory:" : "Fallback opened directory:", folder);
        // The window must print this exact debug line. ignoreMessage also keeps it out of the test
        // log.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
    } else {
        answers.press(QMessageBox::Ok);
    }
    clickConvert();
    QVERIFY(answers.waitUntilDone(15000));
    answers.verify();
    // Gives the launched xdg-open script time to append to its record before the file is read.
    QTest::qWait(300);

    if (withOutput) {
        QCOMPARE(answers.titles(), QStringList({"Success", "Open Directory"}));
        QCOMPARE(catcher.urls, desktopHandler ? QList<QUrl>({QUrl::fromLocalFile(folder)}) : QList<QUrl>());
        // The fallback passes the folder as a single argument in native separators, and the
        // desktop path leaves the record empty.
        QCOMPARE(contentsOf(record), desktopHandler ? QByteArray() : QDir::toNativeSeparators(folder).toUtf8() + '\n');
    } else {
        QCOMPARE(answers.titles(), QStringList({"Success", "Error"}));
        QCOMPARE(answers.last().text, QStringLiteral("No output directory available."));
        QCOMPARE(answers.last().icon, int(QMessageBox::Warning));
    }
    QCOMPARE(bar(), 100);
    verifyIdle();
}

void TestConversion::convertWhileRunningIsRefused()
{
    // The real encoder with the long clip is still running when Convert is clicked a second time.
    arm(copyClip(longClip, QStringLiteral("long.avi")), work(QStringLiteral("out.mp4")), QStringLiteral("mp4"));
    clickConvert();
    QProcess *running = Access::process(w());
    QVERIFY(running);
    QCOMPARE(running->state(), QProcess::Running);

    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    clickConvert();
    answers.verify();
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text, QStringLiteral("The encoder is already running. Please wait until it has finished."));
    // The refusal keeps the first process object, which is still running.
    QCOMPARE(Access::process(w()), running);
    QCOMPARE(running->state(), QProcess::Running);
    QVERIFY(Access::running(w()));
    QVERIFY(stopEnabled());

    // Stop ends the run and then asks the folder question, answered No here. The window must be
    // idle afterwards.
    answers.press(QMessageBox::No);
    child<QPushButton>("stopButton")->click();
    answers.verify();
    verifyIdle();
}

// A thumbnail run holds the process member without the running mark.
void TestConversion::convertWhileThumbnailRunHoldsProcess()
{
    const QString input = copyClip(shortClip, QStringLiteral("my clip.mp4"));
    arm(input, work(QStringLiteral("out.mp4")), QStringLiteral("mp4"));
    // An unstarted process parented to the window stands in the process slot while the running
    // mark stays false.
    auto *thumbnailRun = new QProcess(w());
    Access::process(w()) = thumbnailRun;

    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    clickConvert();
    answers.verify();
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(Access::process(w()), thumbnailRun);
    QVERIFY(!Access::running(w()));
    QVERIFY(!stopEnabled());
    // Refused before the rename: the input keeps its space and the file is still there.
    QCOMPARE(Access::input(w()), input);
    QVERIFY(QFile::exists(input));
    // The pointer is cleared before the object is deleted, so the window holds no dangling pointer
    // when cleanup destroys it.
    Access::process(w()) = nullptr;
    delete thumbnailRun;
}

void TestConversion::stopEndsTheEncoder()
{
    const QString output = work(QStringLiteral("out.mp4"));
    arm(copyClip(longClip, QStringLiteral("long.avi")), output, QStringLiteral("mp4"));
    clickConvert();
    QVERIFY(Access::process(w()));
    // Waits up to 20 s for the first progress, so Stop hits an encoder that is really working.
    QTRY_VERIFY_WITH_TIMEOUT(bar() > 0, 20000);
    QCOMPARE(Access::process(w())->state(), QProcess::Running);
    const qint64 pid = Access::process(w())->processId();
    const int barBefore = bar();

    QElapsedTimer clock;
    qint64 elapsed = -1;
    bool ended = false;
    DialogAnswerer answers;
    // Runs while the folder question is on screen. It records how long after the click the box
    // came up and whether the encoder had already ended by then, then answers No.
    answers.handle([&](QWidget *box) {
        elapsed = clock.elapsed();
        ended = processGone(pid);
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
    });
    clock.start();
    child<QPushButton>("stopButton")->click();
    // No result box may follow for the stopped run.
    QTest::qWait(500);
    answers.verify();

    // The box came up within 3 s of the click, and the encoder process had ended before the
    // question was asked.
    QVERIFY2(elapsed >= 0 && elapsed < 3000, qPrintable(QString::number(elapsed)));
    QVERIFY(ended);
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Open Output Directory?"));
    QCOMPARE(answers.last().text, QStringLiteral("Would you like to open the output directory to manage files?"));
    QCOMPARE(answers.last().icon, int(QMessageBox::Question));
    // Stopping neither resets nor completes the bar. The partly written output is left in place.
    QCOMPARE(bar(), barBefore);
    verifyIdle();
    QVERIFY(QFile::exists(output));
}

void TestConversion::stopKillsAnEncoderIgnoringTerminate()
{
    // The trap makes the shell ignore TERM, and exec replaces it with sleep under the same pid,
    // keeping that setting. Only a kill ends it before 30 s.
    writeProgram(QStringLiteral("ffmpeg"), QStringLiteral("trap '' TERM\nexec sleep 30\n"));
    useStandIns();
    arm(copyClip(shortClip, QStringLiteral("clip.mp4")), work(QStringLiteral("out.mp4")), QStringLiteral("mp4"));
    clickConvert();
    QVERIFY(Access::process(w()));
    const qint64 pid = Access::process(w())->processId();
    QTest::qWait(200);

    QElapsedTimer clock;
    qint64 elapsed = -1;
    bool ended = false;
    DialogAnswerer answers;
    answers.handle([&](QWidget *box) {
        elapsed = clock.elapsed();
        // Inside the handler, polls for the end of the process up to QTRY's default timeout before
        // answering.
        QTRY_VERIFY(processGone(pid));
        ended = processGone(pid);
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
    });
    clock.start();
    child<QPushButton>("stopButton")->click();
    answers.verify();
    // The box appearing between 2.9 s and 4.5 s after the click shows Stop waits about three
    // seconds after terminating before it kills.
    QVERIFY2(elapsed >= 2900 && elapsed < 4500, qPrintable(QString::number(elapsed)));
    QVERIFY(ended);
    verifyIdle();
}

void TestConversion::stopFolderChoice_data()
{
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("desktopHandler");
    QTest::addColumn<QString>("offered");
    // When both are set, the output file's folder is offered rather than the chosen output folder.
    // The chosen folder is offered only when no output is set, and with neither set an error is
    // shown. The folders are never created, as only the paths are compared.
    QTest::newRow("output's folder") << "a/out.mp4" << QString() << false << "a";
    QTest::newRow("output wins over the folder") << "a/out.mp4"
                                                 << "b" << false << "a";
    QTest::newRow("chosen folder itself") << QString() << "b" << false << "b";
    QTest::newRow("desktop handler") << "a/out.mp4" << QString() << true << "a";
    QTest::newRow("nothing to offer") << QString() << QString() << false << QString();
}

// STOP on an idle window: no process, only the folder question.
void TestConversion::stopFolderChoice()
{
    QFETCH(QString, outputName);
    QFETCH(QString, folderName);
    QFETCH(bool, desktopHandler);
    QFETCH(QString, offered);
    const QString record = work(QStringLiteral("file-manager.txt"));
    writeProgram(QStringLiteral("xdg-open"), QStringLiteral("printf '%s\\n' \"$@\" >> '%1'\n").arg(record));
    useStandIns();
    UrlRecorder catcher;
    if (desktopHandler)
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    Access::output(w()) = outputName.isEmpty() ? QString() : work(outputName);
    Access::folder(w()) = folderName.isEmpty() ? QString() : work(folderName);
    const QString folder = offered.isEmpty() ? QString() : work(offered);

    DialogAnswerer answers;
    if (folder.isEmpty()) {
        answers.press(QMessageBox::Ok);
    } else {
        answers.press(QMessageBox::Yes);
        // These debug lines differ from the ones after a successful run ("Opened directory:" and
        // "Fallback open directory:").
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(QStringLiteral("%1 \"%2\"")
                           .arg(desktopHandler ? "Opened directory:" : "Fallback open directory:", folder)));
    }
    // The slot is invoked directly because Stop is disabled on an idle window, and clicking a
    // disabled button does nothing.
    QVERIFY(QMetaObject::invokeMethod(w(), "stopConversion"));
    answers.verify();
    // Gives the launched xdg-open script time to write its record.
    QTest::qWait(300);

    QCOMPARE(answers.seen().size(), 1);
    if (folder.isEmpty()) {
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, QStringLiteral("No output directory selected."));
        QCOMPARE(answers.last().icon, int(QMessageBox::Warning));
        QCOMPARE(contentsOf(record), QByteArray());
    } else {
        QCOMPARE(answers.last().title, QStringLiteral("Open Output Directory?"));
        QCOMPARE(catcher.urls, desktopHandler ? QList<QUrl>({QUrl::fromLocalFile(folder)}) : QList<QUrl>());
        QCOMPARE(contentsOf(record), desktopHandler ? QByteArray() : QDir::toNativeSeparators(folder).toUtf8() + '\n');
    }
    verifyIdle();
}

// Nothing blocks the event loop while the encoder runs: a timer keeps firing.
void TestConversion::staysResponsive()
{
    // The real encoder on the 45 s clip keeps running for the whole measurement.
    arm(copyClip(longClip, QStringLiteral("long.avi")), work(QStringLiteral("out.mp4")), QStringLiteral("mp4"));
    clickConvert();
    QProcess *process = Access::process(w());
    QVERIFY(process);

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longestGap = 0;
    // A 10 ms ticker records the largest gap between its firings. Any blocking inside the window's
    // event handling would show up as a long gap.
    QTimer ticker;
    ticker.setInterval(10);
    connect(&ticker, &QTimer::timeout, this, [&]() {
        const qint64 now = clock.elapsed();
        longestGap = qMax(longestGap, now - last);
        last = now;
    });
    ticker.start();
    // Runs the event loop for 1.5 s, stopping early if the process object changes or stops
    // running. Each processEvents call waits at most 50 ms.
    while (clock.elapsed() < 1500 && Access::process(w()) == process && process->state() == QProcess::Running)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ticker.stop();
    const qint64 watched = clock.elapsed();

    // An encoder that ended early would make the gap measurement meaningless, so this fails on its
    // own message.
    QVERIFY2(Access::process(w()) == process && process->state() == QProcess::Running,
             "the encoder ended before it could be watched");
    QVERIFY2(watched >= 1500, qPrintable(QString::number(watched)));
    // A gap of 250 ms or more, against a 10 ms interval, counts as a stall.
    QVERIFY2(longestGap < 250, qPrintable(QString::number(longestGap)));
    // On a busy machine the first whole percent of the clip can take longer.
    QTRY_VERIFY_WITH_TIMEOUT(bar() > 0, 15000);

    DialogAnswerer answers;
    // Stop on a running encoder brings the folder question, answered No. The window must end idle.
    answers.press(QMessageBox::No);
    child<QPushButton>("stopButton")->click();
    answers.verify();
    verifyIdle();
}

QUILLORA_TEST_MAIN(TestConversion)
#include "tst_conversion.moc"
