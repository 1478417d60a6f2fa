// Deciding how an encoder run ended, from its exit and the standard-error lines
// captured from real ffmpeg runs on this machine.
#include <QFile>

#include "encoderoutcome.h"
#include "testenv.h"

class TestEncoderOutcome : public QObject
{
    Q_OBJECT

private slots:
    void classify_data();
    void classify();
    void capturedRuns_data();
    void capturedRuns();
    void collectorStaysBounded();
    void perProcessCollection();
};

void TestEncoderOutcome::classify_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrText");
    QTest::addColumn<bool>("success");
    // Progress text of a finished run, shared by the rows below; on its own it holds no
    // write-error line.
    const QString progress = QStringLiteral("frame=   75 fps=0.0 q=-1.0 Lsize=      45kB time=00:00:02.96 "
                                            "bitrate= 125.4kbits/s speed=7.13x    \r"
                                            "out_time_ms=2960000\nprogress=end\n");
    QTest::newRow("exit 0, clean") << int(QProcess::NormalExit) << 0 << progress << true;
    // Exit code 0 is not enough: a trailer or file-closing error line after the progress makes the
    // run a failure.
    QTest::newRow("exit 0, trailer not written")
        << int(QProcess::NormalExit) << 0 << progress + "Error writing trailer of /v/out.mp4: No space left on device\n"
        << false;
    QTest::newRow("exit 0, file not closed")
        << int(QProcess::NormalExit) << 0 << progress + "Error closing file /v/out.mp4: No space left on device\n"
        << false;
    // A non-zero exit fails whatever the text, here 1 and 255.
    QTest::newRow("exit 1") << int(QProcess::NormalExit) << 1 << QStringLiteral("Conversion failed!\n") << false;
    QTest::newRow("terminated, 255") << int(QProcess::NormalExit) << 255
                                     << QStringLiteral("Exiting normally, received signal 15.\n") << false;
    // A crash fails even with exit code 0 and no text.
    QTest::newRow("crashed") << int(QProcess::CrashExit) << 0 << QString() << false;
    // The words "Error writing trailer of" inside a quoted path must not count, since those lines
    // begin with other text.
    QTest::newRow("error only in a file name")
        << int(QProcess::NormalExit) << 0
        << QStringLiteral("Input #0, mov,mp4, from '/v/error_clip.mp4':\n"
                          "Output #0, mp4, to '/v/Error writing trailer of.mp4':\n") +
               progress
        << true;
}

void TestEncoderOutcome::classify()
{
    QFETCH(int, status);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrText);
    QFETCH(bool, success);
    encoder::WriteErrorLines lines;
    // The whole text is fed in one piece; finish() follows so that a last line without a line
    // break is also judged.
    lines.feed(stderrText.toUtf8());
    lines.finish();
    QCOMPARE(encoder::succeeded(QProcess::ExitStatus(status), exitCode, lines.lines()), success);
}

void TestEncoderOutcome::capturedRuns_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<QStringList>("expected");
    const QStringList trailer{"Error writing trailer of /videos/tiny/out.mp4: No space left on device",
                              "Error closing file /videos/tiny/out.mp4: No space left on device"};
    // Chunks of 1, 7 and 4096 bytes split lines in different places, and the collected lines must
    // be the same for each.
    for (int chunk : {1, 7, 4096}) {
        const QByteArray size = QByteArray::number(chunk);
        QTest::newRow("success, chunks of " + size) << "normal_success.log" << 0 << chunk << QStringList();
        QTest::newRow("trailer, chunks of " + size) << "trailer_disk_full.log" << 0 << chunk << trailer;
    }
    // This capture exits with 1 and still holds both write-error lines, so it fails on both
    // counts.
    QTest::newRow("packets") << "packets_disk_full.log" << 1 << 64 << trailer;
}

void TestEncoderOutcome::capturedRuns()
{
    QFETCH(QString, fixture);
    QFETCH(int, exitCode);
    QFETCH(int, chunkSize);
    QFETCH(QStringList, expected);
    QFile file(QFINDTESTDATA("data/ffmpeg/" + fixture));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    encoder::WriteErrorLines lines;
    for (int i = 0; i < text.size(); i += chunkSize)
        lines.feed(text.mid(i, chunkSize));
    lines.finish();
    QCOMPARE(lines.lines(), expected);
    // Success is expected exactly when the exit code is 0 and no write-error line was collected.
    QCOMPARE(encoder::succeeded(QProcess::NormalExit, exitCode, lines.lines()), exitCode == 0 && expected.isEmpty());
}

void TestEncoderOutcome::collectorStaysBounded()
{
    encoder::WriteErrorLines lines;
    const QByteArray report = "Error closing file /v/x.mp4: No space left on device\n";
    // A thousand repeated reports and a megabyte without a line break must not grow the list past
    // 16 entries, yet at least one report must remain.
    for (int i = 0; i < 1000; ++i)
        lines.feed(report);
    lines.feed(QByteArray(1 << 20, 'x')); // a megabyte without a line break
    lines.feed("\nError writing trailer of /v/x.mp4: I/O error\n");
    QVERIFY(lines.lines().size() <= 16);
    QVERIFY(!lines.lines().isEmpty());
}

void TestEncoderOutcome::perProcessCollection()
{
    QProcess process;
    // Lines are kept per QProcess object; a process never noted has an empty list.
    QVERIFY(encoder::writeErrorLines(&process).isEmpty());
    // A report split across two calls must come back joined as one line, even though no line break
    // follows it.
    encoder::noteStandardError(&process, "Error closing file /v/o");
    encoder::noteStandardError(&process, "ut.mkv: No space left on device");
    QCOMPARE(encoder::writeErrorLines(&process), QStringList{"Error closing file /v/out.mkv: No space left on device"});
    QProcess other;
    // A second process must not see the first one's lines.
    QVERIFY(encoder::writeErrorLines(&other).isEmpty());
}

QUILLORA_TEST_MAIN(TestEncoderOutcome)
#include "tst_encoderoutcome.moc"
