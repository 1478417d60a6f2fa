// The batch run with the real encoder on generated clips, and with a
// recording stand-in where the command line or the encoder's manners matter.
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "batchconverterdialog.h"
#include "dialoganswerer.h"
#include "freespace.h"
#include "mediafixtures.h"
#include "testenv.h"
#include "ui_batchconverterdialog.h"
#include "urlrecorder.h"

// Reads BatchConverterDialog's private state for the tests. outputDir returns a reference, so a
// test can set the destination directly instead of going through a folder chooser.
class BatchConverterDialogTestAccess
{
public:
    static Ui_BatchConverterDialog *ui(BatchConverterDialog &d) { return d.ui; }
    static QString &outputDir(BatchConverterDialog &d) { return d.outputDir; }
    static QStringList videoFiles(BatchConverterDialog &d) { return d.videoFiles; }
    static QString outputFormat(BatchConverterDialog &d) { return d.outputFormat; }
    static int currentIndex(BatchConverterDialog &d) { return d.currentIndex; }
    static QString currentOutputFile(BatchConverterDialog &d) { return d.currentOutputFile; }
    static QProcess *process(BatchConverterDialog &d) { return d.process; }
};
using Access = BatchConverterDialogTestAccess;

// Puts a folder first on the program search path for the life of the object.
class SearchPath
{
public:
    // With keepRest the folder goes ahead of the saved PATH, joined by ':', so its programs are
    // found first; without it the folder is the whole search path and nothing else is found. The
    // destructor writes the saved value back.
    explicit SearchPath(const QString &folder, bool keepRest = true) : saved(qgetenv("PATH"))
    {
        qputenv("PATH", keepRest ? QFile::encodeName(folder) + ':' + saved : QFile::encodeName(folder));
    }
    ~SearchPath() { qputenv("PATH", saved); }

private:
    QByteArray saved;
};

// An "ffmpeg" that records its arguments, reads its input to the end (so it
// hangs while the input stays open), reports a progress value, creates its
// output and exits 0. STANDIN_* variables vary its manners.
class EncoderStandIn
{
public:
    // path is built from dir.path(), which works because dir is declared before path and so is
    // constructed first; swapping the two members would hand SearchPath a directory not yet made.
    // With the script's folder leading PATH, starting ffmpeg runs the script.
    EncoderStandIn() : path(dir.path())
    {
        // With STANDIN_IGNORE_TERM set, terminate signals are ignored. cat blocks until stdin
        // closes. Every argument is appended to the record file one per line, then a -- line. One
        // progress block goes to stderr with both times set to STANDIN_OUT_TIME, or N/A. Unless
        // STANDIN_NO_OUTPUT is set, the last argument, the output path, is created empty. exec
        // lets sleep take over the same process for STANDIN_SLEEP seconds.
        const QString script = QStringLiteral("#!/bin/bash\n"
                                              "[ -n \"$STANDIN_IGNORE_TERM\" ] && trap '' TERM\n"
                                              "cat > /dev/null\n"
                                              "{ printf '%s\\n' \"$@\"; printf -- '--\\n'; } >> '%1'\n"
                                              "t=\"${STANDIN_OUT_TIME:-N/A}\"\n"
                                              "printf 'frame=1\\nout_time_us=%s\\nout_time_ms=%s\\n"
                                              "progress=continue\\n' \"$t\" \"$t\" >&2\n"
                                              "[ -z \"$STANDIN_NO_OUTPUT\" ] && : > \"${@: -1}\"\n"
                                              "exec sleep \"${STANDIN_SLEEP:-0}\"\n")
                                   .arg(recordFile());
        QFile file(dir.filePath(QStringLiteral("ffmpeg")));
        file.open(QIODevice::WriteOnly);
        file.write(script.toUtf8());
        file.close();
        // Owner read, write and execute are enough for the process to start the script.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The variables are cleared so later tests start with default manners. The members are then
    // destroyed in reverse order, so PATH is restored before the folder is removed.
    ~EncoderStandIn()
    {
        for (const char *name : {"STANDIN_IGNORE_TERM", "STANDIN_OUT_TIME", "STANDIN_NO_OUTPUT", "STANDIN_SLEEP"})
            qunsetenv(name);
    }
    QString recordFile() const { return dir.filePath(QStringLiteral("runs.txt")); }
    // The argument lists of every start, in order.
    QList<QStringList> runs() const
    {
        QFile file(recordFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // The list starts with one open run; each -- line closes it and opens the next, so the
        // record always ends in an empty run that removeLast drops. An empty record gives no runs,
        // and empty argument lines are skipped.
        QList<QStringList> result{QStringList()};
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line == QLatin1String("--"))
                result << QStringList();
            else if (!line.isEmpty())
                result.last() << line;
        }
        result.removeLast();
        return result;
    }

private:
    QTemporaryDir dir;
    SearchPath path;
};

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
static QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates an empty file, truncating any existing one, and reports whether it opened.
static bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Fills the working list, accepts it and presses Start.
static void startWith(BatchConverterDialog &dialog, const QStringList &entries)
{
    // The accept button moves the widget list into the dialog's working list, which the QCOMPARE
    // confirms before Start is pressed.
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    ui->videolistWidget->addItems(entries);
    ui->acceptconvideolistpushButton->click();
    QCOMPARE(Access::videoFiles(dialog), entries);
    ui->startconvbatchpushButton->click();
}

static QStringList tail(QStringList args)
{
    return args.mid(args.indexOf(QStringLiteral("-map")));
}

class TestBatchRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void threeEntries_data();
    void threeEntries();
    void argumentsForAnEntry_data();
    void argumentsForAnEntry();
    void sameFormatDestination_data();
    void sameFormatDestination();
    void progressBars();
    void failingMiddleEntry();
    void missingEncoder();
    void pauseThenStart_data();
    void pauseThenStart();
    void stop_data();
    void stop();
    void outputNeverReplacesAnInput_data();
    void outputNeverReplacesAnInput();
    void destroyedDuringRun();

private:
    // Every destination has room: these runs are not about the free-space check.
    FreeSpace room;
    // Generated clips shared by every test, made once in initTestCase.
    QTemporaryDir clips;
    QString clip(const char *name) const { return clips.filePath(QString::fromLatin1(name)); }
};

// Clips of 1, 3 and 30 seconds serve all tests; broken.mp4 is an empty file the real encoder
// cannot read.
void TestBatchRun::initTestCase()
{
    QVERIFY(clips.isValid());
    QVERIFY(media::makeClip(clip("a.mp4"), 1));
    QVERIFY(media::makeClip(clip("b.mkv"), 1));
    QVERIFY(media::makeClip(clip("c.avi"), 1));
    QVERIFY(media::makeClip(clip("three.mp4"), 3));
    QVERIFY(media::makeClip(clip("long.mp4"), 30));
    QVERIFY(touch(clip("broken.mp4")));
}

// format_name strings are those ffprobe reports for each container; an mp4 output reports the mov
// family name whatever format the entry had.
void TestBatchRun::threeEntries_data()
{
    QTest::addColumn<bool>("sameFormat");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("formats");
    QTest::newRow("mp4") << false << QStringList{"a_batch.mp4", "b_batch.mp4", "c_batch.mp4"}
                         << QStringList{"mov,mp4,m4a,3gp,3g2,mj2", "mov,mp4,m4a,3gp,3g2,mj2",
                                        "mov,mp4,m4a,3gp,3g2,mj2"};
    QTest::newRow("same format") << true << QStringList{"a_batch.mp4", "b_batch.mkv", "c_batch.avi"}
                                 << QStringList{"mov,mp4,m4a,3gp,3g2,mj2", "matroska,webm", "avi"};
}

void TestBatchRun::threeEntries()
{
    QFETCH(bool, sameFormat);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, formats);
    QTemporaryDir work;
    QDir videos(work.filePath(QStringLiteral("videos")));
    QVERIFY(videos.mkpath(QStringLiteral(".")));
    QStringList entries;
    for (const char *name : {"a.mp4", "b.mkv", "c.avi"}) {
        entries << videos.filePath(QString::fromLatin1(name));
        QVERIFY(QFile::copy(clip(name), entries.last()));
    }
    // The chosen destination, or in same-format mode the entries' own folder.
    const QString destination = sameFormat ? videos.path() : work.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(destination));

    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    if (sameFormat)
        ui->tosameformatcheckBox->setChecked(true);
    else
        Access::outputDir(dialog) = destination;
    // The batch bar is followed through its signal, because the check needs the highest value it
    // reached during the run.
    int highestBatchValue = 0;
    connect(ui->batchconversionprogressBar, &QProgressBar::valueChanged,
            [&highestBatchValue](int value) { highestBatchValue = qMax(highestBatchValue, value); });
    DialogAnswerer answerer;
    // Yes answers the playlist question asked when the batch completes.
    answerer.press(QStringLiteral("Yes"));

    startWith(dialog, entries);
    QVERIFY(dialog.processing);
    // The batch bar spans 100 per entry, 3 × 100 = 300, and shows 1 as soon as the run starts.
    QCOMPARE(ui->batchconversionprogressBar->maximum(), 300);
    QCOMPARE(ui->batchconversionprogressBar->value(), 1);
    QCOMPARE(ui->processingvideoprogressBar->value(), 0);
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("Processing: a.mp4"));

    QTRY_VERIFY_WITH_TIMEOUT(!dialog.processing, 60000);
    QVERIFY(answerer.waitUntilDone());
    answerer.verify();
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("Batch Complete"));
    QCOMPARE(Access::outputDir(dialog), destination);
    QCOMPARE(ui->processingvideoprogressBar->value(), 0);
    // A value above 200 means the third entry reported progress of its own.
    QVERIFY2(highestBatchValue > 200 && highestBatchValue <= 300, qPrintable(QString::number(highestBatchValue)));
    const DialogAnswerer::Seen box = answerer.seen().first();
    QCOMPARE(box.title, QStringLiteral("Create Playlist?"));
    QCOMPARE(box.text, QStringLiteral("Batch completed! Create a playlist (.m3u) of converted files?"));
    QCOMPARE(box.icon, int(QMessageBox::Question));
    QCOMPARE(box.buttons, (QStringList{"Yes", "No"}));

    for (int i = 0; i < outputs.size(); ++i) {
        const QString output = QDir(destination).filePath(outputs[i]);
        QCOMPARE(media::probe(output, QStringLiteral("format=format_name")), formats[i]);
        QVERIFY(qAbs(media::durationOf(output) - 1.0) < 0.2);
    }
    // The playlist is named after the destination folder and lists the outputs' bare names, each
    // ending in a newline.
    const QString playlist = QDir(destination).filePath(QFileInfo(destination).fileName() + "_playlist.m3u");
    QCOMPARE(contentsOf(playlist), (outputs.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // In same-format mode the stored format ends as the last entry's suffix: avi from c.avi.
    if (sameFormat)
        QCOMPARE(Access::outputFormat(dialog), QStringLiteral("avi"));
}

// An empty format means same-format mode; otherwise the format is picked in the dialog's chooser.
// The profile column names the radio button to click. Rows cover 4K scaling, the fixed webm and
// ogv codecs, an upper-case suffix lowered, and a base name cut at the first dot.
void TestBatchRun::argumentsForAnEntry_data()
{
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("scaleTo4K");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<QStringList>("codecBlock");
    const QStringList vp9{"-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "28", "-cpu-used", "1", "-c:a", "libopus"};
    QTest::newRow("mkv, quality, 4K") << "E.mp4"
                                      << "mkv"
                                      << "optimizequalityradioButton" << true << "E_batch.mkv"
                                      << QStringList{"-c:v", "libx264", "-crf", "23",   "-b:v", "8000k",
                                                     "-c:a", "aac",     "-b:a", "192k", "-vf",  "scale=3840:2160"};
    QTest::newRow("webm, size, 4K") << "E.mp4"
                                    << "webm"
                                    << "optimizesizeradioButton" << true << "E_batch.webm" << vp9;
    QTest::newRow("mov, speed") << "E.mp4"
                                << "mov"
                                << "optimizespeedradioButton" << false << "E_batch.mov"
                                << QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-crf", "23", "-c:a", "aac"};
    QTest::newRow("same format, Clip.MP4, size")
        << "Clip.MP4" << QString() << "optimizesizeradioButton" << false << "Clip_batch.mp4"
        << QStringList{"-c:v", "libx264", "-crf", "28", "-b:v", "2000k", "-c:a", "aac"};
    QTest::newRow("same format, .ogv, 4K") << "E.ogv" << QString() << "optimizesizeradioButton" << true << "E_batch.ogv"
                                           << QStringList{"-c:v", "libtheora", "-c:a", "libvorbis", "-q:v", "7"};
    QTest::newRow("same format, .wmv, quality")
        << "holiday.2023.wmv" << QString() << "optimizequalityradioButton" << false << "holiday_batch.wmv"
        << QStringList{"-c:v", "libx264", "-crf", "23", "-b:v", "8000k", "-c:a", "aac", "-b:a", "192k"};
}

void TestBatchRun::argumentsForAnEntry()
{
    QFETCH(QString, entryName);
    QFETCH(QString, format);
    QFETCH(QString, profile);
    QFETCH(bool, scaleTo4K);
    QFETCH(QString, outputName);
    QFETCH(QStringList, codecBlock);
    EncoderStandIn encoder;
    QTemporaryDir work;
    const QString entry = work.filePath(entryName);
    QVERIFY(touch(entry));

    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    Access::outputDir(dialog) = work.path();
    if (!format.isEmpty()) {
        DialogAnswerer answerer;
        answerer.chooseItem(format);
        ui->chooseformatpushButton->click();
        // waitUntilDone and verify confirm that the chooser appeared and took the queued item.
        QVERIFY(answerer.waitUntilDone());
        answerer.verify();
    } else {
        ui->tosameformatcheckBox->setChecked(true);
    }
    dialog.findChild<QRadioButton *>(profile)->click();
    ui->k4screencheckBox->setChecked(scaleTo4K);

    DialogAnswerer answerer;
    // No declines the playlist, so no playlist file may appear afterwards.
    answerer.press(QStringLiteral("No"));
    startWith(dialog, {entry});
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.processing, 20000);
    QVERIFY(answerer.waitUntilDone());
    answerer.verify();
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("Batch Complete"));
    const QStringList expected =
        QStringList{"-y", "-i", entry} + codecBlock +
        QStringList{"-map", "0:v", "-map", "0:a?", "-progress", "pipe:2", work.filePath(outputName)};
    // Exactly one encoder start, with the full command line, for the single entry.
    QCOMPARE(encoder.runs(), QList<QStringList>{expected});
    // section('/', -1) is the work folder's own name, which a playlist would be named after.
    QVERIFY(!QFile::exists(work.filePath(work.path().section('/', -1) + "_playlist.m3u")));
}

void TestBatchRun::sameFormatDestination_data()
{
    QTest::addColumn<bool>("twoFolders");
    QTest::newRow("one folder") << false;
    QTest::newRow("two folders") << true;
}

// In same-format mode, entries split between x and y have no common folder and the run writes to
// the home folder; entries both in x are written beside them.
void TestBatchRun::sameFormatDestination()
{
    QFETCH(bool, twoFolders);
    EncoderStandIn encoder;
    QTemporaryDir work;
    QDir(work.path()).mkdir(QStringLiteral("x"));
    QDir(work.path()).mkdir(QStringLiteral("y"));
    const QStringList entries{work.filePath("x/a.mp4"), work.filePath(twoFolders ? "y/b.mkv" : "x/b.mkv")};
    for (const QString &entry : entries)
        QVERIFY(touch(entry));
    BatchConverterDialog dialog;
    Access::ui(dialog)->tosameformatcheckBox->setChecked(true);
    DialogAnswerer answerer;
    answerer.press(QStringLiteral("No"));
    startWith(dialog, entries);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.processing, 20000);
    QVERIFY(answerer.waitUntilDone());
    answerer.verify();
    const QString destination = twoFolders ? QDir::homePath() : work.filePath("x");
    QCOMPARE(Access::outputDir(dialog), destination);
    const QList<QStringList> runs = encoder.runs();
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs[0].last(), destination + "/a_batch.mp4");
    QCOMPARE(runs[1].last(), destination + "/b_batch.mkv");
}

// A 3-second entry whose encoder reports 750000 µs: a quarter of the entry.
void TestBatchRun::progressBars()
{
    // STANDIN_SLEEP keeps each encoder alive for a second, so the bars can be read while it runs.
    EncoderStandIn encoder;
    qputenv("STANDIN_OUT_TIME", "750000");
    qputenv("STANDIN_SLEEP", "1");
    QTemporaryDir work;
    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    Access::outputDir(dialog) = work.path();
    DialogAnswerer answerer;
    answerer.press(QStringLiteral("No"));
    startWith(dialog, {clip("three.mp4"), clip("three.mp4")});
    // The per-entry bar and the batch bar both show 25 during the first entry; during the second
    // the batch bar is 100 for the finished entry plus 25, so 125.
    QTRY_COMPARE_WITH_TIMEOUT(ui->processingvideoprogressBar->value(), 25, 5000);
    QCOMPARE(ui->batchconversionprogressBar->value(), 25);
    QTRY_COMPARE_WITH_TIMEOUT(Access::currentIndex(dialog), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(ui->batchconversionprogressBar->value(), 125, 5000);
    QCOMPARE(ui->processingvideoprogressBar->value(), 25);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.processing, 10000);
    QVERIFY(answerer.waitUntilDone());
    answerer.verify();
    // The per-entry bar returns to 0 once the batch ends.
    QCOMPARE(ui->processingvideoprogressBar->value(), 0);
}

void TestBatchRun::failingMiddleEntry()
{
    QTemporaryDir out;
    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    Access::outputDir(dialog) = out.path();
    DialogAnswerer answerer;
    startWith(dialog, {clip("a.mp4"), clip("broken.mp4"), clip("c.avi")});
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.processing, 30000);
    // The wait gives a late message box time to show before verify.
    QTest::qWait(200);
    answerer.verify();
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("Batch Failed"));
    QCOMPARE(Access::currentIndex(dialog), 1);
    QVERIFY(media::durationOf(out.filePath("a_batch.mp4")) > 0);
    QVERIFY(!QFile::exists(out.filePath("c_batch.mp4")));

    // The first output is removed so its return proves that Start runs again from index 0, not
    // from the failed entry.
    QVERIFY(QFile::remove(out.filePath("a_batch.mp4")));
    ui->startconvbatchpushButton->click();
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("Processing: a.mp4"));
    QCOMPARE(Access::currentIndex(dialog), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.processing, 30000);
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("Batch Failed"));
    QVERIFY(QFile::exists(out.filePath("a_batch.mp4")));
    answerer.verify();
}

void TestBatchRun::missingEncoder()
{
    // The search path holds only a link to ffprobe, so probing works but ffmpeg cannot be found
    // and the first start fails.
    QTemporaryDir tools;
    QVERIFY(QFile::link(QStandardPaths::findExecutable(QStringLiteral("ffprobe")), tools.filePath("ffprobe")));
    SearchPath path(tools.path(), false);
    QTemporaryDir out;
    BatchConverterDialog dialog;
    Access::outputDir(dialog) = out.path();
    DialogAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    startWith(dialog, {clip("a.mp4"), clip("b.mkv")});
    QVERIFY(answerer.waitUntilDone());
    answerer.verify();
    QVERIFY(!dialog.processing);
    QCOMPARE(Access::ui(dialog)->processingvideolabel->text(), QStringLiteral("Batch Error"));
    // Index 0: the very first encoder start failed.
    QCOMPARE(Access::currentIndex(dialog), 0);
    const DialogAnswerer::Seen box = answerer.seen().first();
    QCOMPARE(box.title, QStringLiteral("Batch Error"));
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    // The warning carries the process's own error string, and the size check shows that string is
    // not empty.
    QCOMPARE(box.text, QStringLiteral("FFmpeg failed: %1").arg(Access::process(dialog)->errorString()));
    QVERIFY(box.text.size() > QStringLiteral("FFmpeg failed: ").size());
}

void TestBatchRun::pauseThenStart_data()
{
    QTest::addColumn<bool>("encoderIgnoresRequest");
    QTest::newRow("encoder ends on request") << false;
    QTest::newRow("encoder ignores the request") << true;
}

// Pause leaves no encoder behind, and Start converts again from the first entry.
void TestBatchRun::pauseThenStart()
{
    // The first row uses the real encoder with the long clip second; the second row uses
    // EncoderStandIn, which ignores terminate and sleeps 60 seconds, with the long clip first, so
    // pausing must end a process that does not stop when asked.
    QFETCH(bool, encoderIgnoresRequest);
    QScopedPointer<EncoderStandIn> encoder;
    if (encoderIgnoresRequest) {
        encoder.reset(new EncoderStandIn);
        qputenv("STANDIN_IGNORE_TERM", "1");
        qputenv("STANDIN_SLEEP", "60");
    }
    QTemporaryDir out;
    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    Access::outputDir(dialog) = out.path();
    QProcess *process = Access::process(dialog);
    DialogAnswerer answerer;
    const QStringList entries{clip("long.mp4"), clip("a.mp4"), clip("c.avi")};
    // The long entry goes second with the real encoder, first with the stand-in.
    startWith(dialog, encoderIgnoresRequest ? entries : QStringList{entries[1], entries[0], entries[2]});
    const QString paused = QStringLiteral("Paused at: long.mp4");
    const int pausedIndex = encoderIgnoresRequest ? 0 : 1;
    QTRY_VERIFY_WITH_TIMEOUT(Access::currentIndex(dialog) == pausedIndex && process->state() == QProcess::Running,
                             20000);
    // The stand-in must have reached its manners before it is asked to end.
    if (encoderIgnoresRequest)
        QTRY_COMPARE_WITH_TIMEOUT(encoder->runs().size(), 1, 20000);
    // The pid is taken before pausing so that /proc can show afterwards whether the process is
    // gone.
    const qint64 pid = process->processId();
    QVERIFY(pid > 0);

    ui->pausebatchconvpushButton->click();
    // The process has ended by the time the click returns; its /proc entry is already gone.
    QCOMPARE(process->state(), QProcess::NotRunning);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    QVERIFY(!dialog.processing);
    QCOMPARE(ui->processingvideolabel->text(), paused);
    // After 200 ms the label is still the paused one, so no later handling of the ended process
    // rewrites it.
    QTest::qWait(200);
    QCOMPARE(ui->processingvideolabel->text(), paused);

    // The first entry's output is removed so its return shows that the new run converted it again.
    const QString firstOutput =
        out.filePath(QFileInfo(Access::videoFiles(dialog).first()).baseName() + QStringLiteral("_batch.mp4"));
    QFile::remove(firstOutput);
    ui->startconvbatchpushButton->click();
    QVERIFY(dialog.processing);
    QCOMPARE(Access::currentIndex(dialog), 0);
    QCOMPARE(ui->processingvideolabel->text(),
             QStringLiteral("Processing: %1").arg(QFileInfo(Access::videoFiles(dialog).first()).fileName()));
    QVERIFY(process->state() != QProcess::NotRunning);
    if (!encoderIgnoresRequest) {
        // The new run converts the first entry again and goes on to the long one.
        QTRY_VERIFY_WITH_TIMEOUT(Access::currentIndex(dialog) == 1 && process->state() == QProcess::Running, 20000);
        QVERIFY(media::durationOf(firstOutput) > 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(process->state(), QProcess::Running, 20000);
    // The second start has the same arguments as the first: the run restarted at the same entry.
    if (encoderIgnoresRequest) {
        QTRY_COMPARE_WITH_TIMEOUT(encoder->runs().size(), 2, 20000);
        QCOMPARE(encoder->runs().at(1), encoder->runs().at(0));
    }
    // The last pause ends the running encoder before the dialog is destroyed.
    ui->pausebatchconvpushButton->click();
    QCOMPARE(process->state(), QProcess::NotRunning);
    answerer.verify();
}

// Rows: an output file present, with the delete and open questions both answered Yes or both No,
// and a run with no output yet, where only the open question appears.
void TestBatchRun::stop_data()
{
    QTest::addColumn<bool>("outputThere");
    QTest::addColumn<QString>("deleteAnswer");
    QTest::addColumn<QString>("openAnswer");
    QTest::newRow("delete and open") << true << "Yes"
                                     << "Yes";
    QTest::newRow("keep and stay") << true << "No"
                                   << "No";
    QTest::newRow("no output yet") << false << QString() << "Yes";
}

void TestBatchRun::stop()
{
    QFETCH(bool, outputThere);
    QFETCH(QString, deleteAnswer);
    QFETCH(QString, openAnswer);
    QScopedPointer<EncoderStandIn> encoder;
    // Without output the script creates no file and sleeps 60 s, so stop meets a live process and
    // no partial file.
    if (!outputThere) {
        encoder.reset(new EncoderStandIn);
        qputenv("STANDIN_NO_OUTPUT", "1");
        qputenv("STANDIN_SLEEP", "60");
    }
    UrlRecorder desktop{QStringList{QStringLiteral("file")}};
    QTemporaryDir out;
    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    Access::outputDir(dialog) = out.path();
    const QString output = out.filePath("long_batch.mp4");
    startWith(dialog, {clip("long.mp4"), clip("a.mp4")});
    QProcess *process = Access::process(dialog);
    // The real encoder has written part of long_batch.mp4 before stop is pressed; with the script,
    // one recorded start means it is running.
    if (outputThere)
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(output).size() > 0, 20000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(encoder->runs().size() == 1, 20000);
    QCOMPARE(process->state(), QProcess::Running);

    DialogAnswerer answerer;
    // Answers are queued in the order the boxes appear: the delete question first, the open
    // question second.
    if (outputThere)
        answerer.press(deleteAnswer);
    answerer.press(openAnswer);
    ui->stopvidbatchconvpushButton->click();
    QVERIFY(answerer.waitUntilDone());
    QTest::qWait(200);
    answerer.verify();
    QCOMPARE(process->state(), QProcess::NotRunning);
    QVERIFY(!dialog.processing);
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("Stopped"));

    QStringList titles{"Open Destination?"};
    if (outputThere) {
        titles.prepend("Delete Unfinished File?");
        QCOMPARE(answerer.seen().first().text, QStringLiteral("Delete the last unfinished file?\n") + output);
        QCOMPARE(answerer.seen().first().buttons, (QStringList{"Yes", "No"}));
    }
    QCOMPARE(answerer.titles(), titles);
    QCOMPARE(answerer.seen().last().text, QStringLiteral("Open destination directory to manage files?"));
    QCOMPARE(answerer.seen().last().icon, int(QMessageBox::Question));
    // The output remains only when deletion was declined. In the no-output row deleteAnswer is
    // empty and the file never existed, so both sides are false.
    QCOMPARE(QFile::exists(output), deleteAnswer == QLatin1String("No"));
    // A Yes to the open question hands over one URL, the destination folder as a local file URL.
    QCOMPARE(desktop.urls.size(), openAnswer == QLatin1String("Yes") ? 1 : 0);
    if (!desktop.urls.isEmpty())
        QCOMPARE(desktop.urls.first(), QUrl::fromLocalFile(out.path()));

    // A second STOP has no run to end and asks nothing.
    ui->stopvidbatchconvpushButton->click();
    QTest::qWait(100);
    answerer.verify();
}

// Row one: a.mp4's output a_batch.mp4 is the second entry, so the run fails at index 0 before any
// start. Row two: a_batch.mp4 gives a_batch_batch.mp4 and runs once, then a.mp4's output is the
// first entry, failing at index 1. Row three: entries go through link and the destination is real,
// so the names clash only once the link is resolved.
void TestBatchRun::outputNeverReplacesAnInput_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<int>("failedIndex");
    QTest::newRow("first output is a later entry") << QStringList{"a.mp4", "a_batch.mp4"} << false << 0;
    QTest::newRow("later output is an earlier entry") << QStringList{"a_batch.mp4", "a.mp4"} << false << 1;
    QTest::newRow("same file through a linked folder") << QStringList{"a.mp4", "a_batch.mp4"} << true << 0;
}

void TestBatchRun::outputNeverReplacesAnInput()
{
    QFETCH(QStringList, names);
    QFETCH(bool, throughLink);
    QFETCH(int, failedIndex);
    EncoderStandIn encoder;
    QTemporaryDir work;
    const QString real = work.filePath("real");
    QVERIFY(QDir().mkpath(real));
    QVERIFY(QFile::link(real, work.filePath("link")));
    const QString entryFolder = throughLink ? work.filePath("link") : real;
    QStringList entries;
    QList<QByteArray> before;
    for (const QString &name : names) {
        QVERIFY(QFile::copy(clip("a.mp4"), real + "/" + name));
        entries << entryFolder + "/" + name;
        before << contentsOf(entries.last());
    }
    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = Access::ui(dialog);
    if (throughLink)
        Access::outputDir(dialog) = real;
    else
        ui->tosameformatcheckBox->setChecked(true);
    DialogAnswerer answerer;
    startWith(dialog, entries);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.processing, 20000);
    QTest::qWait(100);
    answerer.verify();
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("Batch Failed"));
    QCOMPARE(Access::currentIndex(dialog), failedIndex);
    // The number of starts equals the failed index: the clashing entry's encoder is never started.
    QCOMPARE(encoder.runs().size(), failedIndex);
    // Every entry's bytes still match the copied clip, so no input was overwritten.
    for (int i = 0; i < entries.size(); ++i)
        QVERIFY(contentsOf(entries[i]) == before[i]);
}

// The language switch deletes the dialog in the middle of a run.
void TestBatchRun::destroyedDuringRun()
{
    QTemporaryDir out;
    auto *dialog = new BatchConverterDialog;
    Access::outputDir(*dialog) = out.path();
    startWith(*dialog, {clip("long.mp4")});
    QProcess *process = Access::process(*dialog);
    QTRY_VERIFY_WITH_TIMEOUT(process->state() == QProcess::Running, 20000);
    const qint64 pid = process->processId();
    // With no answers queued, verify checks that destroying the dialog shows no box.
    DialogAnswerer answerer;
    // The test expects QProcess's warning about being destroyed while ffmpeg runs, and /proc then
    // shows that the process ended with the dialog.
    QTest::ignoreMessage(QtWarningMsg, "QProcess: Destroyed while process (\"ffmpeg\") is still running.");
    dialog->close();
    delete dialog;
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    QTest::qWait(200);
    answerer.verify();
}

QUILLORA_TEST_MAIN(TestBatchRun)
#include "tst_batchrun.moc"
