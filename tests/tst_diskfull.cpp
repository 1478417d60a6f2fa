// Runs whose output disk fills: ffmpeg then may end with exit code 0 although
// it could not write its output's trailer. Such runs must be reported as
// failures. Needs a small tmpfs, so it mounts one (root only; skipped where
// mounting is not allowed).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/mount.h>

#include <memory>

#include "batchconverterdialog.h"
#include "batchrun.h"
#include "conversionargs.h"
#include "dialoganswerer.h"
#include "freespace.h"
#include "mediafixtures.h"
#include "subtitlestreams.h"
#include "testenv.h"
#include "ui_batchconverterdialog.h"
#include "videoconverter.h"

class VideoConverterTestAccess
{
public:
    static QString &input(VideoConverter &w) { return w.inputFilePath; }
    static QString &output(VideoConverter &w) { return w.outputFilePath; }
    static QString &format(VideoConverter &w) { return w.outputFormat; }
    static QProcess *process(VideoConverter &w) { return w.conversionProcess; }
    static bool running(VideoConverter &w) { return w.conversionRunning; }
};

class BatchConverterDialogTestAccess
{
public:
    static Ui_BatchConverterDialog *ui(BatchConverterDialog &d) { return d.ui; }
    static QString &outputDir(BatchConverterDialog &d) { return d.outputDir; }
    static QStringList encodingArgs(BatchConverterDialog &d) { return d.encodingArgs; }
};

// A tmpfs of a chosen size, mounted for the life of the object.
class TinyDisk
{
public:
    TinyDisk() { QDir().mkpath(where()); }
    ~TinyDisk() { unmount(); }
    QString where() const { return base.filePath(QStringLiteral("disk")); }
    bool mountWith(int kib)
    {
        unmount();
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        mounted = ::mount("tmpfs", where().toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0;
        return mounted;
    }
    void unmount()
    {
        if (mounted)
            ::umount(where().toLocal8Bit().constData());
        mounted = false;
    }
    // Finds a size at which ffmpeg, run with these arguments, fills the disk
    // only at the end: exit code 0 and a trailer it could not write. A file
    // to place on the disk first (the run's input) may be given.
    int calibrate(const QStringList &arguments, const QString &output, const QString &source = QString(),
                  const QString &placed = QString())
    {
        const int first = source.isEmpty() ? 16 : int(QFileInfo(source).size() / 1024) + 8;
        for (int kib = first; kib <= first + 512; kib += 4) {
            if (!mountWith(kib))
                return -1;
            if (!source.isEmpty() && !QFile::copy(source, placed))
                continue;
            QString err;
            const int code = media::run(QStringLiteral("ffmpeg"), arguments, nullptr, &err);
            QFile::remove(output);
            if (code == 0 && err.contains(QLatin1String("Error writing trailer of ")))
                return kib;
            if (code == 0)
                return -1; // fits entirely: no smaller size will end in exit 0 either
        }
        return -1;
    }

private:
    QTemporaryDir base;
    bool mounted = false;
};

class TestDiskFull : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void singleConversionReportsFailure();
    void batchEntryFails();
    void subtitleFreeCopyFails();

private:
    QTemporaryDir clips;
    QString clip;
};

void TestDiskFull::initTestCase()
{
    testenv::markFirstRunDone();
    TinyDisk probe;
    if (!probe.mountWith(64))
        QSKIP("mounting a tmpfs is not allowed here; the disk-full runs are not tested");
    QVERIFY(clips.isValid());
    clip = clips.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(media::makeClip(clip, 3, 1280, 720, false));
}

void TestDiskFull::singleConversionReportsFailure()
{
    TinyDisk disk;
    const QString output = disk.where() + QStringLiteral("/out.mp4");
    const int kib =
        disk.calibrate(conversionargs::encoderArguments(clip, output, QStringLiteral("mp4"), 23, 5000), output);
    if (kib < 0)
        QSKIP("no disk size found at which this ffmpeg ends with exit 0 and an unwritten trailer");
    QVERIFY(disk.mountWith(kib));

    VideoConverter w;

    testenv::settle();
    VideoConverterTestAccess::input(w) = clip;
    VideoConverterTestAccess::output(w) = output;
    VideoConverterTestAccess::format(w) = QStringLiteral("mp4");
    DialogAnswerer answers;
    answers.press(QMessageBox::Ok);
    w.findChild<QPushButton *>(QStringLiteral("ConvertSelectedButton"))->click();
    QVERIFY(answers.waitUntilDone(60000));
    QTRY_VERIFY(!VideoConverterTestAccess::process(w));
    answers.verify();
    QCOMPARE(answers.last().title, QStringLiteral("Conversion Failed"));
    QCOMPARE(answers.last().icon, int(QMessageBox::Critical));
    QCOMPARE(w.findChild<QProgressBar *>(QStringLiteral("conversionprogressBar"))->value(), 0);
    QVERIFY(!VideoConverterTestAccess::running(w));
    QVERIFY(QFile::exists(output)); // the partial file stays
}

void TestDiskFull::batchEntryFails()
{
    TinyDisk disk;
    BatchConverterDialog dialog;
    Ui_BatchConverterDialog *ui = BatchConverterDialogTestAccess::ui(dialog);
    BatchConverterDialogTestAccess::outputDir(dialog) = disk.where();
    const QString output = batchrun::outputPath(disk.where(), clip, QStringLiteral("mp4"));
    const QStringList arguments = batchrun::encoderArguments(
        clip, QStringLiteral("mp4"), BatchConverterDialogTestAccess::encodingArgs(dialog), output);
    const int kib = disk.calibrate(arguments, output);
    if (kib < 0)
        QSKIP("no disk size found at which this ffmpeg ends with exit 0 and an unwritten trailer");
    QVERIFY(disk.mountWith(kib));

    DialogAnswerer answers; // no box: the run stops at the entry, and no playlist is offered
    ui->videolistWidget->addItems({clip});
    // The check lets the list pass; the disk fills only during the run.
    FreeSpace room;
    ui->acceptconvideolistpushButton->click();
    QCOMPARE(room.folders, QStringList{disk.where()});
    ui->startconvbatchpushButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.processing, 60000);
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("Batch Failed"));
    answers.verify();
    QVERIFY(!QFile::exists(batchrun::playlistPath(disk.where())));

    // The failed write belongs to that run only: with room again the same
    // dialog converts the entry.
    BatchConverterDialogTestAccess::outputDir(dialog) = clips.path();
    answers.press(QMessageBox::No);
    ui->startconvbatchpushButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.processing, 60000);
    QCOMPARE(ui->processingvideolabel->text(), QStringLiteral("Batch Complete"));
    answers.verify();
}

void TestDiskFull::subtitleFreeCopyFails()
{
    const QString subtitles = clips.filePath(QStringLiteral("lines.srt"));
    QFile srt(subtitles);
    QVERIFY(srt.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 200; ++i)
        srt.write(QStringLiteral("%1\n00:00:%2,000 --> 00:00:%2,500\nLine %1 of the test subtitles\n\n")
                      .arg(i)
                      .arg(i % 3, 2, 10, QLatin1Char('0'))
                      .toUtf8());
    srt.close();
    const QString source = clips.filePath(QStringLiteral("withsubs.mkv"));
    QCOMPARE(media::run(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-i", clip, "-i", subtitles, "-map", "0",
                                                   "-map", "1", "-c", "copy", "-c:s", "srt", "-t", "1", source}),
             0);

    TinyDisk disk;
    const QString video = disk.where() + QStringLiteral("/withsubs.mkv");
    const QString copy = media::subtitleFreeCopyPath(video);
    const int kib = disk.calibrate(media::subtitleRemovalArguments(video, copy), copy, source, video);
    if (kib < 0)
        QSKIP("no disk size found at which this ffmpeg ends with exit 0 and an unwritten trailer");
    QVERIFY(disk.mountWith(kib));
    QVERIFY(QFile::copy(source, video));

    VideoConverter w;

    testenv::settle();
    DialogAnswerer answers;
    answers.fillFile(video).press(QMessageBox::Ok);
    QVERIFY(QMetaObject::invokeMethod(&w, "onRemoveSubtitles"));
    answers.verify();
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QVERIFY(answers.last().text.startsWith(QStringLiteral("FFmpeg error: ")));
    QVERIFY(answers.last().text.contains(QStringLiteral("Error writing trailer of ")));
}

QUILLORA_TEST_MAIN(TestDiskFull)
#include "tst_diskfull.moc"
