// Command lines of the single conversion, the reading of the prober's and
// the encoder's output, and the judgement of the encoder's end.
#include "conversionargs.h"
#include "progressparse.h"
#include "testenv.h"

// Qt Test runs each slot that has a matching _data slot once per row of the table that _data slot
// fills, and names each run after its row.
class TestEncoderCommands : public QObject
{
    Q_OBJECT
private slots:
    void probeArguments();
    void encoderArguments_data();
    void encoderArguments();
    void crfClamp_data();
    void crfClamp();
    void probeDuration_data();
    void probeDuration();
    void progressTime_data();
    void progressTime();
    void percent_data();
    void percent();
};

void TestEncoderCommands::probeArguments()
{
    // The path contains a space, so it must come back as one unquoted list element, placed after
    // the output-format options.
    QCOMPARE(conversionargs::probeArguments(QStringLiteral("/v/my clip.mp4")),
             QStringList({"-v", "error", "-show_entries", "format=duration", "-of",
                          "default=noprint_wrappers=1:nokey=1", "/v/my clip.mp4"}));
}

void TestEncoderCommands::encoderArguments_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("crf");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<QStringList>("codecBlock");

    // Builds the codec block expected for every x264 row; bitrate and CRF are the exact strings
    // the command line should hold, e.g. kbps 5000 becomes "5000k".
    const auto x264 = [](const QString &bitrate, const QString &crf) {
        return QStringList{"-c:v", "libx264", "-c:a", "aac",  "-b:v",     bitrate,
                           "-crf", crf,       "-b:a", "256k", "-threads", "4"};
    };
    // All five container words must map to the same x264 and AAC block, with audio at 256k and
    // four threads.
    for (const char *format : {"mp4", "mkv", "mov", "avi", "wmv"})
        QTest::newRow(format) << QString::fromLatin1(format) << 23 << 5000 << x264("5000k", "23");
    // For x264 formats CRF 0 is kept as 0, unlike the webm row below.
    QTest::newRow("mp4 original quality") << "mp4" << 0 << 3000 << x264("3000k", "0");
    QTest::newRow("mp4 top bitrate") << "mp4" << 51 << 100000 << x264("100000k", "51");
    // A format word outside the known ones, here "flv", is expected to fall back to the x264
    // block.
    QTest::newRow("unknown word takes x264") << "flv" << 23 << 5000 << x264("5000k", "23");
    QTest::newRow("webm") << "webm" << 23 << 5000 << QStringList{"-c:v",  "libvpx", "-c:a", "libvorbis", "-b:v",
                                                                 "5000k", "-crf",   "23",   "-threads",  "4"};
    // CRF 0 must be raised to 4 for webm, in line with the clampCrf rows, and webm blocks never
    // carry "-b:a".
    QTest::newRow("webm CRF 0 becomes 4")
        << "webm" << 0 << 3000
        << QStringList{"-c:v", "libvpx", "-c:a", "libvorbis", "-b:v", "3000k", "-crf", "4", "-threads", "4"};
    // For ogv the block has neither "-crf" nor "-b:a", so the CRF given, 0, must not appear
    // anywhere.
    QTest::newRow("ogv has no CRF and no audio rate")
        << "ogv" << 0 << 8000
        << QStringList{"-c:v", "libtheora", "-c:a", "libvorbis", "-b:v", "8000k", "-threads", "4"};
}

void TestEncoderCommands::encoderArguments()
{
    QFETCH(QString, format);
    QFETCH(int, crf);
    QFETCH(int, kbps);
    QFETCH(QStringList, codecBlock);
    // The output extension is the format word itself, e.g. "/w/out.webm" for the webm row.
    const QString input = QStringLiteral("/v/in put.mkv");
    const QString output = QStringLiteral("/w/out.") + format;
    // Every command shares one frame: input first, then the format's codec block, then preset,
    // progress on the standard error pipe and overwrite, with the output path last.
    const QStringList expected =
        QStringList{"-i", input} + codecBlock + QStringList{"-preset", "medium", "-progress", "pipe:2", "-y", output};
    QCOMPARE(conversionargs::encoderArguments(input, output, format, crf, kbps), expected);
}

void TestEncoderCommands::crfClamp_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("crf");
    QTest::addColumn<int>("clamped");
    // The webm rows fix a range of 4 to 63: 0 and 3 rise to 4, 51 passes, 70 drops to 63.
    QTest::newRow("webm 0") << "webm" << 0 << 4;
    QTest::newRow("webm 3") << "webm" << 3 << 4;
    QTest::newRow("webm 4") << "webm" << 4 << 4;
    QTest::newRow("webm 51") << "webm" << 51 << 51;
    QTest::newRow("webm 70") << "webm" << 70 << 63;
    // ogv gets no clamping at all, even for -5 or 99.
    QTest::newRow("ogv untouched low") << "ogv" << -5 << -5;
    QTest::newRow("ogv untouched high") << "ogv" << 99 << 99;
    // The x264 formats are held to 0..51: -1 becomes 0 and 52 becomes 51.
    QTest::newRow("mp4 0") << "mp4" << 0 << 0;
    QTest::newRow("mp4 -1") << "mp4" << -1 << 0;
    QTest::newRow("mkv 52") << "mkv" << 52 << 51;
    QTest::newRow("wmv 51") << "wmv" << 51 << 51;
}

void TestEncoderCommands::crfClamp()
{
    QFETCH(QString, format);
    QFETCH(int, crf);
    QFETCH(int, clamped);
    QCOMPARE(conversionargs::clampCrf(crf, format), clamped);
}

void TestEncoderCommands::probeDuration_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<qint64>("durationUs");
    // Seconds become microseconds: 12.5 s gives 12,500,000.
    QTest::newRow("12.5") << QByteArray("12.5\n") << qint64(12500000);
    QTest::newRow("ffprobe's form") << QByteArray("3.000000\n") << qint64(3000000);
    // Leading blank lines, carriage returns and spaces around the number must be ignored.
    QTest::newRow("blanks around") << QByteArray("  \r\n2.25 \n") << qint64(2250000);
    // 0.0000019 s is 1.9 microseconds, so the expected 1 shows truncation, not rounding.
    QTest::newRow("truncated") << QByteArray("0.0000019\n") << qint64(1);
    QTest::newRow("hours long") << QByteArray("7265.040000\n") << qint64(7265040000LL);
    // From here on, any output that is not one finite number gives 0: empty, "N/A", two values or
    // "inf".
    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("N/A") << QByteArray("N/A\n") << qint64(0);
    QTest::newRow("two lines") << QByteArray("1.5\n2.5\n") << qint64(0);
    QTest::newRow("inf") << QByteArray("inf\n") << qint64(0);
}

void TestEncoderCommands::probeDuration()
{
    QFETCH(QByteArray, output);
    QFETCH(qint64, durationUs);
    QCOMPARE(conversionargs::durationUsFromProbe(output), durationUs);
}

void TestEncoderCommands::progressTime_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<qint64>("elapsedUs");
    // "time=HH:MM:SS.hh" gives microseconds: 1 min 30.50 s is 90,500,000.
    QTest::newRow("90.5 s") << QByteArray("time=00:01:30.50") << qint64(90500000);
    QTest::newRow("hours") << QByteArray("time=02:00:00.00") << qint64(7200000000LL);
    QTest::newRow("stats line")
        << QByteArray(
               "frame=  146 fps=0.0 q=-1.0 size=     256kB time=00:00:05.85 bitrate= 358.4kbits/s speed=11.7x    \r")
        << qint64(5850000);
    // When a chunk holds several reports only the first counts: 10 s here, not 20 s.
    QTest::newRow("first report wins") << QByteArray("time=00:00:10.00 x\rtime=00:00:20.00 y\r") << qint64(10000000);
    // The expected 5,850,000 comes from the first "time=" match, the one inside "out_time=", read
    // to hundredths; the out_time_us value 5,851,429 is not used.
    QTest::newRow("progress block") << QByteArray("out_time_us=5851429\nout_time=00:00:05.851429\nprogress=continue\n")
                                    << qint64(5850000);
    // From here on, -1 is expected when no report matches the exact form: the hour needs two
    // digits, hundredths must be present, and "N/A" is rejected.
    QTest::newRow("one-digit hour") << QByteArray("time=1:02:03.45") << qint64(-1);
    QTest::newRow("no hundredths") << QByteArray("time=00:01:02") << qint64(-1);
    QTest::newRow("N/A") << QByteArray("time=N/A bitrate=N/A") << qint64(-1);
    QTest::newRow("no report") << QByteArray("Input #0, avi, from 'a.avi':\n") << qint64(-1);
    // The explicit length 21 keeps the zero byte and the text after it in the array; nothing past
    // that byte may be found.
    QTest::newRow("after a zero byte") << QByteArray("abc\0time=00:00:01.00", 21) << qint64(-1);
}

void TestEncoderCommands::progressTime()
{
    QFETCH(QByteArray, chunk);
    QFETCH(qint64, elapsedUs);
    QCOMPARE(progressparse::elapsedUsFromChunk(chunk), elapsedUs);
}

void TestEncoderCommands::percent_data()
{
    QTest::addColumn<qint64>("elapsedUs");
    QTest::addColumn<qint64>("totalUs");
    QTest::addColumn<int>("percent");
    // The percentage is elapsed over total, truncated: 90.5 s of 181 s is 50, and 1,799,999 of
    // 1,800,000 is 99, not 100.
    QTest::newRow("half") << qint64(90500000) << qint64(181000000) << 50;
    QTest::newRow("truncated") << qint64(1799999) << qint64(1800000) << 99;
    QTest::newRow("start") << qint64(0) << qint64(1800000) << 0;
    QTest::newRow("exactly the end") << qint64(180000000) << qint64(180000000) << 100;
    // An elapsed time past the total is capped at 100.
    QTest::newRow("past the end") << qint64(185000000) << qint64(180000000) << 100;
    // A total of zero or less gives -1 instead of a percentage.
    QTest::newRow("unknown duration") << qint64(5000000) << qint64(0) << -1;
    QTest::newRow("negative duration") << qint64(5000000) << qint64(-1) << -1;
}

void TestEncoderCommands::percent()
{
    QFETCH(qint64, elapsedUs);
    QFETCH(qint64, totalUs);
    QFETCH(int, percent);
    QCOMPARE(progressparse::percentOf(elapsedUs, totalUs), percent);
}

QUILLORA_TEST_MAIN(TestEncoderCommands)
#include "tst_encodercommands.moc"
