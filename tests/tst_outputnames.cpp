// The conversion's file-name rules.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "outputnames.h"
#include "testenv.h"

// Data-driven Qt tests pin the rules of the outputnames helpers: how blanks in a file name become
// underscores, how a proposed output path and a format suffix are built, how a per-video folder
// name is derived, and when two paths name the same existing file. Each *_data slot fills a table,
// and its partner slot fetches each row with QFETCH and compares one helper call against the
// expected column. Only sameFile touches the disk, and it builds its files, folder and link inside
// a fresh temporary directory for every row.
class TestOutputNames : public QObject
{
    Q_OBJECT
private slots:
    void sanitizedName_data();
    void sanitizedName();
    void proposal_data();
    void proposal();
    void formatSuffix_data();
    void formatSuffix();
    void perVideoFolder_data();
    void perVideoFolder();
    void sameFile_data();
    void sameFile();
};

// Rows expect that only space characters before the last dot become underscores. The suffix after
// that dot is left as it is. A tab inside the base name survives, while a tab right before the dot
// is dropped.
void TestOutputNames::sanitizedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sanitized");
    QTest::newRow("blanks") << "my holiday clip.mp4"
                            << "my_holiday_clip.mp4";
    QTest::newRow("no blanks") << "clip.mp4"
                               << "clip.mp4";
    QTest::newRow("two suffixes") << "archive.tar.gz"
                                  << "archive.tar.gz";
    QTest::newRow("blank before the last dot only") << "my file.Name.MKV"
                                                    << "my_file.Name.MKV";
    QTest::newRow("no dot") << "plainname"
                            << "plainname";
    QTest::newRow("no dot with blank") << "my video"
                                       << "my_video";
    // Leading and trailing spaces are not trimmed: each of the three spaces in " my clip .mp4"
    // becomes an underscore, giving "_my_clip_.mp4".
    QTest::newRow("blanks at both ends stay as underscores") << " my clip .mp4"
                                                             << "_my_clip_.mp4";
    QTest::newRow("tab inside stays") << "a\tb.mp4"
                                      << "a\tb.mp4";
    QTest::newRow("tab at the end is trimmed") << "clip\t.mp4"
                                               << "clip.mp4";
    QTest::newRow("blank in the suffix stays") << "clip.m p4"
                                               << "clip.m p4";
}

void TestOutputNames::sanitizedName()
{
    QFETCH(QString, name);
    QFETCH(QString, sanitized);
    QCOMPARE(outputnames::sanitizedFileName(name), sanitized);
}

// Rows expect "-optimized." inserted at the last dot, with the old suffix replaced by the format.
// So "my.clip.mkv" keeps "my.clip" as its base, and a name without a dot gets the whole name as
// base.
void TestOutputNames::proposal_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("last dot") << "/v/my.clip.mkv"
                              << "mp4"
                              << "/v/my.clip-optimized.mp4";
    // A null format still leaves the dot, so the proposal ends in "-optimized.".
    QTest::newRow("no format yet") << "/v/my.clip.mkv" << QString() << "/v/my.clip-optimized.";
    QTest::newRow("no suffix") << "/v/clip"
                               << "webm"
                               << "/v/clip-optimized.webm";
    QTest::newRow("blanks kept") << "/v/my clip.avi"
                                 << "ogv"
                                 << "/v/my clip-optimized.ogv";
}

void TestOutputNames::proposal()
{
    QFETCH(QString, input);
    QFETCH(QString, format);
    QFETCH(QString, proposal);
    QCOMPARE(outputnames::proposedOutputPath(input, format), proposal);
}

// Rows expect the format appended after a dot unless the file's existing suffix already contains
// the format, ignoring case. For example, "out.mkv" with "webm" becomes "out.mkv.webm", but
// "out.mp4v" with "mp4" is kept as it is.
void TestOutputNames::formatSuffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("stored");
    QTest::newRow("no suffix") << "/v/out"
                               << "webm"
                               << "/v/out.webm";
    QTest::newRow("upper-case suffix") << "/v/out.WEBM"
                                       << "webm"
                                       << "/v/out.WEBM";
    QTest::newRow("other suffix") << "/v/out.mkv"
                                  << "webm"
                                  << "/v/out.mkv.webm";
    QTest::newRow("suffix containing the word") << "/v/out.mp4v"
                                                << "mp4"
                                                << "/v/out.mp4v";
    QTest::newRow("MP4 for mp4") << "/v/clip.MP4"
                                 << "mp4"
                                 << "/v/clip.MP4";
    QTest::newRow("mkv for mp4") << "/v/clip.mkv"
                                 << "mp4"
                                 << "/v/clip.mkv.mp4";
    // The dot in the folder name is not taken as a suffix; only the last path component is
    // examined.
    QTest::newRow("dot in the folder only") << "/v/dir.d/out"
                                            << "mp4"
                                            << "/v/dir.d/out.mp4";
    // With a null format, a name without a suffix gains a bare trailing dot, while any existing
    // suffix counts as already matching.
    QTest::newRow("no format, no suffix") << "/v/out" << QString() << "/v/out.";
    QTest::newRow("no format, a suffix") << "/v/out.avi" << QString() << "/v/out.avi";
}

void TestOutputNames::formatSuffix()
{
    QFETCH(QString, chosen);
    QFETCH(QString, format);
    QFETCH(QString, stored);
    QCOMPARE(outputnames::withFormatSuffix(chosen, format), stored);
}

// Rows expect the base name with "-optimized" removed in any case and surrounding blanks trimmed.
// Brackets and dots become underscores, while inner spaces and hyphens stay. An empty result falls
// back to a fixed default folder name.
void TestOutputNames::perVideoFolder_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("name");
    QTest::newRow("optimized in any case") << "/v/Holiday-Optimized.mp4"
                                           << "Holiday";
    QTest::newRow("brackets") << "/v/My Clip (1).mp4"
                              << "My Clip _1_";
    QTest::newRow("nothing left") << "/v/-optimized.mp4"
                                  << "Quillora_Output";
    QTest::newRow("dots and hyphens") << "/v/a.b-c.mkv"
                                      << "a_b-c";
    QTest::newRow("trimmed") << "/v/ clip .mkv"
                             << "clip";
}

void TestOutputNames::perVideoFolder()
{
    QFETCH(QString, video);
    QFETCH(QString, name);
    QCOMPARE(outputnames::perVideoFolderName(video), name);
}

// Each row's path is taken relative to the temporary root and compared with a.mp4 there. "/a.mp4"
// yields a doubled slash after the root's own trailing slash, and link.mp4 is a symbolic link to
// a.mp4.
void TestOutputNames::sameFile_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("identical") << "a.mp4" << true;
    QTest::newRow("dot segment") << "./a.mp4" << true;
    QTest::newRow("parent segment") << "sub/../a.mp4" << true;
    QTest::newRow("doubled slash") << "/a.mp4" << true;
    QTest::newRow("symbolic link") << "link.mp4" << true;
    QTest::newRow("other file") << "b.mp4" << false;
    // c.mp4 is never created, so it cannot match.
    QTest::newRow("missing file") << "c.mp4" << false;
    QTest::newRow("empty") << QString() << false;
}

void TestOutputNames::sameFile()
{
    QFETCH(QString, second);
    QFETCH(bool, same);
    // A new temporary directory per row keeps files from earlier rows from making mkdir or link
    // fail.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    for (const char *name : {"a.mp4", "b.mp4"}) {
        QFile file(root + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("data");
    }
    QVERIFY(QDir(root).mkdir(QStringLiteral("sub")));
    QVERIFY(QFile::link(root + QStringLiteral("a.mp4"), root + QStringLiteral("link.mp4")));
    // An empty path stays empty rather than becoming the bare root folder.
    const QString other = second.isEmpty() ? second : root + second;
    QCOMPARE(outputnames::sameExistingFile(root + QStringLiteral("a.mp4"), other), same);
    // Even the same missing path given twice must compare false, so a match requires the file to
    // exist.
    QCOMPARE(outputnames::sameExistingFile(root + QStringLiteral("c.mp4"), root + QStringLiteral("c.mp4")), false);
}

QUILLORA_TEST_MAIN(TestOutputNames)
#include "tst_outputnames.moc"
