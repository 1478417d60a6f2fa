// The batch run's rules without a dialog: names, command lines, progress,
// success, the playlist's lines and the free-space arithmetic.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "batchlist.h"
#include "batchrun.h"
#include "mediafixtures.h"
#include "testenv.h"

using batchrun::Profile;
Q_DECLARE_METATYPE(Profile)
Q_DECLARE_METATYPE(QProcess::ExitStatus)

class TestBatchRules : public QObject
{
    Q_OBJECT
private slots:
    void outputNames_data();
    void outputNames();
    void commonFolder_data();
    void commonFolder();
    void profiles_data();
    void profiles();
    void encoderArguments_data();
    void encoderArguments();
    void probeArguments();
    void duration_data();
    void duration();
    void progress_data();
    void progress();
    void progressOfThisEncoder();
    void outputReplacingInput_data();
    void outputReplacingInput();
    void playlist_data();
    void playlist();
    void estimates_data();
    void estimates();
    void spaceCheck_data();
    void spaceCheck();
    void folderVideos();
};

// Each row gives an entry, the same-format switch and the stored format, and expects a full path
// under /out. The base name stops at the first dot, so holiday.2023.mp4 gives holiday_batch.mp4.
// In same-format mode the entry's last suffix is taken and lower-cased, so a.b.Mts gives
// a_batch.mts even though the stored format is mp4.
void TestBatchRules::outputNames_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("sameFormat");
    QTest::addColumn<QString>("outputFormat");
    QTest::addColumn<QString>("expected");
    QTest::newRow("chosen format") << "/v/b.mkv" << false << "mp4"
                                   << "/out/b_batch.mp4";
    QTest::newRow("base name up to the first dot") << "/v/holiday.2023.mp4" << false << "mp4"
                                                   << "/out/holiday_batch.mp4";
    QTest::newRow("same format lower-cases the suffix") << "/v/Clip.MP4" << true << "mkv"
                                                        << "/out/Clip_batch.mp4";
    QTest::newRow("same format takes the last suffix") << "/v/a.b.Mts" << true << "mp4"
                                                       << "/out/a_batch.mts";
    QTest::newRow("stored format is used as it is") << "/v/c.avi" << false << "mts"
                                                    << "/out/c_batch.mts";
}

// Composes the two calls a run makes: formatFor picks the suffix, then outputPath joins the base
// name, the _batch mark and that suffix under the destination.
void TestBatchRules::outputNames()
{
    QFETCH(QString, entry);
    QFETCH(bool, sameFormat);
    QFETCH(QString, outputFormat);
    QFETCH(QString, expected);
    const QString format = batchrun::formatFor(entry, sameFormat, outputFormat);
    QCOMPARE(batchrun::outputPath(QStringLiteral("/out"), entry, format), expected);
}

// A common folder exists only when every entry sits in exactly the same folder. A sub-folder
// counts as a different folder, and an empty list has none; both give an empty string.
void TestBatchRules::commonFolder_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one folder") << QStringList{"/v/a.mp4", "/v/b.mkv", "/v/c.avi"} << "/v";
    QTest::newRow("two folders") << QStringList{"/v/a.mp4", "/w/b.mkv"} << QString();
    QTest::newRow("folder and its sub-folder") << QStringList{"/v/a.mp4", "/v/s/b.mkv"} << QString();
    QTest::newRow("no entries") << QStringList() << QString();
}

void TestBatchRules::commonFolder()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    QCOMPARE(batchrun::commonFolder(entries), expected);
}

// The three profiles differ in preset, constant-quality value and bitrates. The 4K switch only
// appends the scale filter pair after the profile's own arguments, so each 4K row is its plain
// list plus scale.
void TestBatchRules::profiles_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<bool>("scaleTo4K");
    QTest::addColumn<QStringList>("expected");
    const QStringList size{"-c:v", "libx264", "-crf", "28", "-b:v", "2000k", "-c:a", "aac"};
    const QStringList speed{"-c:v", "libx264", "-preset", "ultrafast", "-crf", "23", "-c:a", "aac"};
    const QStringList quality{"-c:v", "libx264", "-crf", "23", "-b:v", "8000k", "-c:a", "aac", "-b:a", "192k"};
    const QStringList scale{"-vf", "scale=3840:2160"};
    QTest::newRow("size") << Profile::Size << false << size;
    QTest::newRow("speed") << Profile::Speed << false << speed;
    QTest::newRow("quality") << Profile::Quality << false << quality;
    QTest::newRow("size 4K") << Profile::Size << true << size + scale;
    QTest::newRow("speed 4K") << Profile::Speed << true << speed + scale;
    QTest::newRow("quality 4K") << Profile::Quality << true << quality + scale;
}

void TestBatchRules::profiles()
{
    QFETCH(Profile, profile);
    QFETCH(bool, scaleTo4K);
    QFETCH(QStringList, expected);
    QCOMPARE(batchrun::profileArguments(profile, scaleTo4K), expected);
}

void TestBatchRules::encoderArguments_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("encodingArgs");
    QTest::addColumn<QStringList>("codecBlock");
    // The 4K lists come from profileArguments itself, so these rows check how encoderArguments
    // places or replaces a codec block, not the profile contents checked above.
    const QStringList quality4K = batchrun::profileArguments(Profile::Quality, true);
    const QStringList size4K = batchrun::profileArguments(Profile::Size, true);
    const QStringList vp9{"-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "28", "-cpu-used", "1", "-c:a", "libopus"};
    const QStringList theora{"-c:v", "libtheora", "-c:a", "libvorbis", "-q:v", "7"};
    QTest::newRow("mkv quality 4K") << "mkv" << quality4K
                                    << QStringList{"-c:v", "libx264", "-crf", "23",   "-b:v", "8000k",
                                                   "-c:a", "aac",     "-b:a", "192k", "-vf",  "scale=3840:2160"};
    // webm and ogv bring fixed codecs of their own and drop the given list, including its scale
    // filter.
    QTest::newRow("webm ignores the profile and the scale") << "webm" << size4K << vp9;
    QTest::newRow("ogv ignores the profile and the scale") << "ogv" << size4K << theora;
    QTest::newRow("mts takes the profile") << "mts" << size4K << size4K;
    // The format match is case-sensitive: OGV does not match ogv, so the given list passes through
    // unchanged.
    QTest::newRow("format compared exactly") << "OGV" << size4K << size4K;
}

// The expected order is the overwrite flag and input, the codec block, the video map, an optional
// audio map (the ? lets inputs without audio through), progress on stderr, and the output last.
// The space in the entry shows that paths travel as single list items with no quoting.
void TestBatchRules::encoderArguments()
{
    QFETCH(QString, format);
    QFETCH(QStringList, encodingArgs);
    QFETCH(QStringList, codecBlock);
    const QString entry = QStringLiteral("/v/in put.mp4");
    const QString output = QStringLiteral("/out/in put_batch.") + format;
    const QStringList expected = QStringList{"-y", "-i", entry} + codecBlock +
                                 QStringList{"-map", "0:v", "-map", "0:a?", "-progress", "pipe:2", output};
    QCOMPARE(batchrun::encoderArguments(entry, format, encodingArgs, output), expected);
}

// ffprobe is asked for the container duration alone, printed as a bare number without section
// wrappers or key, so its whole output can go straight to durationUs.
void TestBatchRules::probeArguments()
{
    QCOMPARE(batchrun::durationProbeArguments(QStringLiteral("/v/a b.mp4")),
             (QStringList{"-v", "error", "-show_entries", "format=duration", "-of",
                          "default=noprint_wrappers=1:nokey=1", "/v/a b.mp4"}));
}

// durationUs gives microseconds, truncated rather than rounded: 12.3456789 s becomes 12345678,
// with the surrounding spaces and CRLF ignored. Output that is not a number, such as N/A for a raw
// stream, or no output at all, gives 0.
void TestBatchRules::duration_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("seconds") << QByteArray("3.000000\n") << qint64(3000000);
    QTest::newRow("truncated toward zero") << QByteArray(" 12.3456789 \r\n") << qint64(12345678);
    QTest::newRow("raw stream") << QByteArray("N/A\n") << qint64(0);
    QTest::newRow("no output") << QByteArray() << qint64(0);
}

void TestBatchRules::duration()
{
    QFETCH(QByteArray, output);
    QFETCH(qint64, expected);
    QCOMPARE(batchrun::durationUs(output), expected);
}

// progressPercent reads the out_time_ms value as microseconds and divides by the duration: 2500000
// of 10000000 is 25. Values past the duration cap at 100, only the first value in a chunk counts
// (1000000 then 9000000 gives 10), and -1 means no percentage, for N/A, chunks without the field
// or a zero duration.
void TestBatchRules::progress_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<qint64>("durationUs");
    QTest::addColumn<int>("expected");
    // A real chunk mixes a carriage-return log line with the key=value block; the log's time=
    // value and the out_time_us line sit beside the field that is read.
    const QString report = QStringLiteral("frame=62 fps=0.0 q=28.0 size=256kB time=00:00:02.50 speed=5x    \r"
                                          "frame=62\nfps=0.00\nbitrate=838.9kbits/s\ntotal_size=262192\n"
                                          "out_time_us=2500000\nout_time_ms=2500000\nout_time=00:00:02.500000\n"
                                          "dup_frames=0\ndrop_frames=0\nspeed=5x\nprogress=continue\n");
    QTest::newRow("a report") << report << qint64(10000000) << 25;
    QTest::newRow("past the end is capped") << "out_time_ms=12000000\n" << qint64(10000000) << 100;
    QTest::newRow("first value counts") << "out_time_ms=1000000\nout_time_ms=9000000\n" << qint64(10000000) << 10;
    QTest::newRow("not yet known") << "out_time_ms=N/A\nprogress=continue\n" << qint64(10000000) << -1;
    QTest::newRow("log lines only") << "Press [q] to stop, [?] for help\n" << qint64(10000000) << -1;
    QTest::newRow("unknown duration") << "out_time_ms=2500000\n" << qint64(0) << -1;
    // 5400000000 and 10800000000 lie beyond 32-bit range; half of three hours still gives 50.
    QTest::newRow("hours of video") << "out_time_ms=5400000000\n" << qint64(10800000000) << 50;
}

void TestBatchRules::progress()
{
    QFETCH(QString, chunk);
    QFETCH(qint64, durationUs);
    QFETCH(int, expected);
    QCOMPARE(batchrun::progressPercent(chunk, durationUs), expected);
}

// The field named out_time_ms carries microseconds on this encoder; the
// percentage relies on that.
void TestBatchRules::progressOfThisEncoder()
{
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    // A generated 2-second clip is converted with the Speed profile, and the encoder's stderr is
    // kept in err so its progress blocks can be read.
    QVERIFY(media::makeClip(clip, 2));
    QString err;
    QCOMPARE(media::run(QStringLiteral("ffmpeg"),
                        batchrun::encoderArguments(clip, QStringLiteral("mkv"),
                                                   batchrun::profileArguments(Profile::Speed, false),
                                                   dir.filePath(QStringLiteral("clip_batch.mkv"))),
                        nullptr, &err),
             0);
    // Each progress block prints out_time_us just before out_time_ms. The loop checks that both
    // carry the same digits in every block and keeps the whole of the last block.
    const QRegularExpression pair(QStringLiteral("out_time_us=(\\d+)\nout_time_ms=(\\d+)\n"));
    QRegularExpressionMatchIterator it = pair.globalMatch(err);
    QString last;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QCOMPARE(match.captured(2), match.captured(1));
        last = match.captured(0);
    }
    // An empty last means no block matched, so the comparisons inside the loop never ran.
    QVERIFY(!last.isEmpty());
    const qint64 durationUs = batchrun::durationUs(media::probe(clip, QStringLiteral("format=duration")).toUtf8());
    QCOMPARE(durationUs, qint64(2000000));
    // The chunk is cut to start at out_time_ms, and the final block's time reaches the 2000000 µs
    // duration, giving 100.
    QCOMPARE(batchrun::progressPercent(last.mid(last.indexOf(QStringLiteral("out_time_ms"))), durationUs), 100);
}

// Entries are real/a.mp4 and real/a_batch.mp4, and link points at real. An output counts as an
// input when it names the same file as an entry under any spelling; an existing file that is not
// an entry, or a file not yet created, does not.
void TestBatchRules::outputReplacingInput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("expected");
    QTest::newRow("output not there yet") << "real/b_batch.mp4" << false;
    QTest::newRow("another existing file") << "real/other.mp4" << false;
    QTest::newRow("same spelling") << "real/a_batch.mp4" << true;
    QTest::newRow("other spelling") << "real/./a_batch.mp4" << true;
    QTest::newRow("through a linked folder") << "link/a_batch.mp4" << true;
}

void TestBatchRules::outputReplacingInput()
{
    QFETCH(QString, output);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
    // The folder, the link and the files are created on disk so that the ./ and linked spellings
    // name real files.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("real")), dir.filePath(QStringLiteral("link"))));
    for (const char *name : {"real/a.mp4", "real/a_batch.mp4", "real/other.mp4"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList entries{dir.filePath(QStringLiteral("real/a.mp4")),
                              dir.filePath(QStringLiteral("real/a_batch.mp4"))};
    QCOMPARE(batchrun::outputIsAnInput(dir.filePath(output), entries), expected);
}

// Playlist lines are bare file names in entry order, named like the outputs: mp4 for all with the
// chosen format, or each entry's lower-cased suffix in same-format mode.
void TestBatchRules::playlist_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("sameFormat");
    QTest::addColumn<QStringList>("expected");
    const QStringList abc{"/v/a.mp4", "/v/b.mkv", "/v/c.avi"};
    QTest::newRow("chosen format") << abc << false << QStringList{"a_batch.mp4", "b_batch.mp4", "c_batch.mp4"};
    QTest::newRow("same format") << abc << true << QStringList{"a_batch.mp4", "b_batch.mkv", "c_batch.avi"};
    QTest::newRow("upper-case suffix") << QStringList{"/v/Clip.MP4"} << true << QStringList{"Clip_batch.mp4"};
}

void TestBatchRules::playlist()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, sameFormat);
    QFETCH(QStringList, expected);
    QCOMPARE(batchrun::playlistNames(entries, sameFormat, QStringLiteral("mp4")), expected);
    // The playlist sits in the destination and is named after the destination folder's last
    // component: /videos/out gives out_playlist.m3u.
    QCOMPARE(batchrun::playlistPath(QStringLiteral("/videos/out")), QStringLiteral("/videos/out/out_playlist.m3u"));
}

// The small-size profile halves the input size. Other profiles multiply by 0.8 held as a float,
// about 0.800000011920929, so 1000000000 bytes give 800000011 after truncation. 3 bytes halved
// truncate to 1, and 0 stays 0.
void TestBatchRules::estimates_data()
{
    QTest::addColumn<qint64>("inputBytes");
    QTest::addColumn<bool>("smallSize");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("small-size profile halves") << qint64(1000000000) << true << qint64(500000000);
    QTest::newRow("single-precision 0.8") << qint64(1000000000) << false << qint64(800000011);
    QTest::newRow("truncated") << qint64(3) << true << qint64(1);
    QTest::newRow("missing file") << qint64(0) << false << qint64(0);
}

void TestBatchRules::estimates()
{
    QFETCH(qint64, inputBytes);
    QFETCH(bool, smallSize);
    QFETCH(qint64, expected);
    QCOMPARE(batchlist::estimatedOutputBytes(inputBytes, smallSize), expected);
}

// requiredBytes adds 1073741824 bytes to the sum of estimates: 500000000 becomes 1573741824, and
// an empty list still needs 1073741824. megabytes divides by 1048576 and truncates, so 1573741824
// gives 1500 and 1000000000 gives 953. Space is enough only when available reaches required: one
// byte short fails, equal passes. An unknown free space of -1 shows as 0 MB and is not enough.
void TestBatchRules::spaceCheck_data()
{
    QTest::addColumn<qint64>("estimatesSum");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<qint64>("requiredBytes");
    QTest::addColumn<qint64>("requiredMB");
    QTest::addColumn<qint64>("availableMB");
    QTest::addColumn<bool>("enough");
    QTest::newRow("one GB file, small-size profile")
        << qint64(500000000) << qint64(1000000000) << qint64(1573741824) << qint64(1500) << qint64(953) << false;
    QTest::newRow("one GB file, other profile")
        << qint64(800000011) << qint64(1873741834) << qint64(1873741835) << qint64(1786) << qint64(1786) << false;
    QTest::newRow("exactly enough") << qint64(800000011) << qint64(1873741835) << qint64(1873741835) << qint64(1786)
                                    << qint64(1786) << true;
    QTest::newRow("empty list") << qint64(0) << qint64(1073741823) << qint64(1073741824) << qint64(1024) << qint64(1023)
                                << false;
    QTest::newRow("unknown free space") << qint64(0) << qint64(-1) << qint64(1073741824) << qint64(1024) << qint64(0)
                                        << false;
}

void TestBatchRules::spaceCheck()
{
    QFETCH(qint64, estimatesSum);
    QFETCH(qint64, available);
    QFETCH(qint64, requiredBytes);
    QFETCH(qint64, requiredMB);
    QFETCH(qint64, availableMB);
    QFETCH(bool, enough);
    QCOMPARE(batchlist::requiredBytes(estimatesSum), requiredBytes);
    QCOMPARE(batchlist::megabytes(requiredBytes), requiredMB);
    QCOMPARE(batchlist::megabytes(available), availableMB);
    QCOMPARE(batchlist::enoughSpace(requiredBytes, available), enough);
}

// Only the folder's own files with a video suffix are expected, matched in any case; c.txt, the
// file in sub and the directory named folder.mp4 are left out. The expected list holds full paths
// in case-insensitive name order: A, b, C, d.
void TestBatchRules::folderVideos()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    for (const char *name : {"d.Mts", "c.txt", "b.mkv", "A.MP4", "C.webm", "sub/f.mp4"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // mkpath creates sub for sub/f.mp4 and does nothing for the files at the top.
        folder.mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A directory carrying a video suffix checks that only files are listed.
    QVERIFY(folder.mkdir(QStringLiteral("folder.mp4")));
    QCOMPARE(batchlist::videosInFolder(dir.path()), (QStringList{folder.filePath("A.MP4"), folder.filePath("b.mkv"),
                                                                 folder.filePath("C.webm"), folder.filePath("d.Mts")}));
}

QUILLORA_TEST_MAIN(TestBatchRules)
#include "tst_batchrules.moc"
