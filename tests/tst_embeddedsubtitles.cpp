// Listing and extracting the subtitle streams inside a video, and its copy
// without them, with the real prober and encoder.
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "dialoganswerer.h"
#include "mediafixtures.h"
#include "subtitlestreams.h"
#include "testenv.h"
#include "videoconverter.h"

// Registered so QList<int> can serve as a QTest data column in chosenStreams and
// extractsChosenStreams.
Q_DECLARE_METATYPE(QList<int>)

static const QByteArray firstSubtitle = "1\n00:00:00,000 --> 00:00:00,500\nHello\n\n";
// The two cue files differ in timing and text, so an extracted file's bytes show which stream it
// came from. extractsChosenStreams expects these exact bytes back.
static const QByteArray secondSubtitle = "1\n00:00:00,200 --> 00:00:00,900\nWorld\n\n";
// Filled with index, language, codec and title part. Stream 2, "fin", "subrip" and "(Finnish)"
// give "Stream 2 [fin] — subrip (Finnish)"; an untitled stream leaves a trailing blank.
static const QString itemPattern = QStringLiteral("Stream %1 [%2] — %3 %4");
static const QString allStreams = QStringLiteral("Extract ALL streams");

// On failure QVERIFY returns only from this helper, so the calling test keeps running.
static void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as an empty array, so a comparison against the expected
// content fails instead of reading stale data.
static QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Flattens a parse result into one string of "index|codec|language|title" entries joined by
// spaces, such as "2|subrip|fin|Finnish 3|subrip|und|". A whole result can then be compared at
// once.
static QString describe(const QList<media::SubtitleStream> &streams)
{
    QStringList parts;
    for (const media::SubtitleStream &s : streams)
        parts << QStringLiteral("%1|%2|%3|%4").arg(s.index).arg(s.codecName, s.language, s.title);
    return parts.join(QLatin1Char(' '));
}

// Replaces PATH for the life of the object.
class PathOverride
{
public:
    // The process environment is changed, so child processes started while the object lives search
    // only the given directories. The previous value is put back on destruction.
    explicit PathOverride(const QString &path) : saved(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(path)); }
    ~PathOverride() { qputenv("PATH", saved); }

private:
    QByteArray saved;
};

class TestEmbeddedSubtitles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parseListing_data();
    void parseListing();
    void pickerItems_data();
    void pickerItems();
    void chosenStreams_data();
    void chosenStreams();
    void fileNames_data();
    void fileNames();
    void commandLines_data();
    void commandLines();
    void replacingTarget();

    void listsStreamsInPicker_data();
    void listsStreamsInPicker();
    void extractsChosenStreams_data();
    void extractsChosenStreams();
    void replacesConfirmedTarget();
    void extractionFailureGoesOn();
    void listingFailures_data();
    void listingFailures();
    void probedPathMustBeAFile();

    void copyDropsSubtitles();
    void copyOntoExistingPathFailsAtOnce();
    void copyWithoutEncoder();

private:
    void trigger(const char *actionName);
    // The answerer is verified only after the triggered action has returned, so all the dialogs it
    // showed are judged together.
    void runSlot(const char *actionName, DialogAnswerer &answerer);

    QTemporaryDir work;
    // An mkv with two subtitle streams: the first tagged fin and Finnish, the second untagged.
    // After the clip's video and audio they appear as streams 2 and 3.
    QString twoStreams;
    // An mkv with one untagged subtitle stream, stream 2.
    QString oneStream;
    // The plain clip, which holds no subtitle stream.
    QString noStreams;
    QString fakeBin;
    VideoConverter *window = nullptr;
};

// The fixtures are built once. A one-second 160x120 clip is made first, then two cue files. "-map
// 0 -map 1 -map 2" takes every stream of all three inputs, and video and audio are copied. Only
// the first subtitle stream gets language and title tags.
void TestEmbeddedSubtitles::initTestCase()
{
    testenv::markFirstRunDone();
    const QString clip = work.filePath(QStringLiteral("clip.mkv"));
    QVERIFY(media::makeClip(clip, 1, 160, 120));
    writeFile(work.filePath(QStringLiteral("a.srt")), firstSubtitle);
    writeFile(work.filePath(QStringLiteral("b.srt")), secondSubtitle);

    twoStreams = work.filePath(QStringLiteral("movie.two.mkv"));
    QCOMPARE(media::run(QStringLiteral("ffmpeg"), {"-v",
                                                   "error",
                                                   "-y",
                                                   "-i",
                                                   clip,
                                                   "-i",
                                                   work.filePath("a.srt"),
                                                   "-i",
                                                   work.filePath("b.srt"),
                                                   "-map",
                                                   "0",
                                                   "-map",
                                                   "1",
                                                   "-map",
                                                   "2",
                                                   "-c:v",
                                                   "copy",
                                                   "-c:a",
                                                   "copy",
                                                   "-c:s",
                                                   "srt",
                                                   "-metadata:s:s:0",
                                                   "language=fin",
                                                   "-metadata:s:s:0",
                                                   "title=Finnish",
                                                   twoStreams}),
             0);
    oneStream = work.filePath(QStringLiteral("one.mkv"));
    // Only b.srt is added here, untagged, so this file's stream 2 carries the "World" cue.
    QCOMPARE(media::run(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-i", clip, "-i", work.filePath("b.srt"),
                                                   "-map", "0", "-map", "1", "-c", "copy", "-c:s", "srt", oneStream}),
             0);
    // Reuses the clip, so probing it yields no subtitle streams.
    noStreams = clip;

    fakeBin = work.filePath(QStringLiteral("fakebin"));
    QDir().mkpath(fakeBin);
}

// A new window for each test keeps state left by one action out of the next.
void TestEmbeddedSubtitles::init()
{
    window = new VideoConverter;
    testenv::settle();
}

void TestEmbeddedSubtitles::cleanup()
{
    delete window;
    window = nullptr;
}

// On a missing action QVERIFY2 returns only from this helper, naming the action.
void TestEmbeddedSubtitles::trigger(const char *actionName)
{
    QAction *action = window->findChild<QAction *>(QString::fromLatin1(actionName));
    QVERIFY2(action, actionName);
    action->trigger();
}

void TestEmbeddedSubtitles::runSlot(const char *actionName, DialogAnswerer &answerer)
{
    trigger(actionName);
    answerer.verify();
}

// The rows pin the parser's fallbacks. A missing language becomes "und" and a missing title stays
// empty. Wrongly typed fields give index 0 and an empty codec. Text that is not JSON, or has no
// streams array, yields no streams.
void TestEmbeddedSubtitles::parseListing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("streams");

    QTest::newRow("tagged and untagged") << QByteArray(
                                                "{\n    \"programs\": [\n\n    ],\n    \"streams\": [\n        {\n"
                                                "            \"index\": 2,\n            \"codec_name\": "
                                                "\"subrip\",\n            \"tags\": {\n                "
                                                "\"language\": \"fin\",\n                \"title\": "
                                                "\"Finnish\"\n            }\n        },\n        {\n      "
                                                "      \"index\": 3,\n            \"codec_name\": \"subrip\",\n"
                                                "            \"tags\": {\n\n            }\n        }\n    ]\n}\n")
                                         << "2|subrip|fin|Finnish 3|subrip|und|";
    QTest::newRow("no subtitle streams") << QByteArray("{\"programs\": [], \"streams\": [ ]}") << "";
    QTest::newRow("bad file") << QByteArray("{\n\n}") << "";
    QTest::newRow("not json") << QByteArray("Stream #0:2: Subtitle: subrip") << "";
    QTest::newRow("streams not an array") << QByteArray("{\"streams\": {\"index\": 2}}") << "";
    QTest::newRow("no tags object") << QByteArray("{\"streams\": [{\"index\": 4, \"codec_name\": \"ass\"}]}")
                                    << "4|ass|und|";
    QTest::newRow("fields of other types") << QByteArray("{\"streams\": [{\"index\": \"5\", \"codec_name\": 7, "
                                                         "\"tags\": {\"language\": 1, \"title\": true}}]}")
                                           << "0||und|";
}

void TestEmbeddedSubtitles::parseListing()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, streams);
    QCOMPARE(describe(media::parseSubtitleStreams(json)), streams);
}

// An untagged stream ends in a blank where the title would be, and a title is put in parentheses.
// Only the row with two streams gets the "all" entry appended.
void TestEmbeddedSubtitles::pickerItems_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("untagged ends in a blank")
        << QByteArray("{\"streams\": [{\"index\": 2, \"codec_name\": \"subrip\", \"tags\": {}}]}")
        << QStringList{"Stream 2 [und] — subrip "};
    QTest::newRow("title in parentheses")
        << QByteArray("{\"streams\": [{\"index\": 2, \"codec_name\": \"subrip\", \"tags\": {\"title\": \"Forced\"}}]}")
        << QStringList{"Stream 2 [und] — subrip (Forced)"};
    QTest::newRow("two streams and the all entry")
        << QByteArray("{\"streams\": [{\"index\": 2, \"codec_name\": \"subrip\", \"tags\": {\"language\": \"fin\", "
                      "\"title\": \"Finnish\"}}, {\"index\": 5, \"codec_name\": \"ass\", \"tags\": {\"language\": "
                      "\"swe\"}}]}")
        << QStringList{"Stream 2 [fin] — subrip (Finnish)", "Stream 5 [swe] — ass ", allStreams};
}

void TestEmbeddedSubtitles::pickerItems()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, items);
    QCOMPARE(media::subtitlePickerItems(itemPattern, allStreams, media::parseSubtitleStreams(json)), items);
}

// The choice is matched against the item list built from the same streams. The "all" entry returns
// indexes in JSON order, 4 then 2, not sorted. Unmatched text gives an empty list.
void TestEmbeddedSubtitles::chosenStreams_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QList<int>>("indexes");
    QTest::newRow("first") << "Stream 4 [fin] — subrip " << QList<int>{4};
    QTest::newRow("second") << "Stream 2 [und] — ass " << QList<int>{2};
    QTest::newRow("all in array order") << allStreams << QList<int>{4, 2};
    QTest::newRow("unknown text") << "Stream 9" << QList<int>{};
}

void TestEmbeddedSubtitles::chosenStreams()
{
    QFETCH(QString, choice);
    QFETCH(QList<int>, indexes);
    const QList<media::SubtitleStream> streams =
        media::parseSubtitleStreams("{\"streams\": [{\"index\": 4, \"codec_name\": \"subrip\", \"tags\": "
                                    "{\"language\": \"fin\"}}, {\"index\": 2, \"codec_name\": \"ass\"}]}");
    const QStringList items = media::subtitlePickerItems(itemPattern, allStreams, streams);
    QCOMPARE(media::chosenSubtitleStreams(choice, items, allStreams, streams), indexes);
}

// The extraction target keeps the whole base name and adds ".stream<N>.srt". The copy keeps only
// the part before the first dot, adds "_no_subtitles" and the last suffix: "trip.day1.mkv" becomes
// "trip_no_subtitles.mkv".
void TestEmbeddedSubtitles::fileNames_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<int>("stream");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("copy");
    QTest::newRow("dotted name") << "C:/v/movie.en.mkv" << 3 << "C:/v/movie.en.stream3.srt"
                                 << "C:/v/movie_no_subtitles.mkv";
    QTest::newRow("middle part dropped") << "/v/trip.day1.mkv" << 2 << "/v/trip.day1.stream2.srt"
                                         << "/v/trip_no_subtitles.mkv";
    QTest::newRow("plain") << "/v/plain.mp4" << 0 << "/v/plain.stream0.srt"
                           << "/v/plain_no_subtitles.mp4";
}

void TestEmbeddedSubtitles::fileNames()
{
    QFETCH(QString, video);
    QFETCH(int, stream);
    QFETCH(QString, target);
    QFETCH(QString, copy);
    QCOMPARE(media::subtitleExtractionTarget(video, stream), target);
    QCOMPARE(media::subtitleFreeCopyPath(video), copy);
}

// The replace flag inserts "-y" just before the target. Removal maps every stream with "-c copy"
// and drops subtitles with "-sn".
void TestEmbeddedSubtitles::commandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("listing") << media::subtitleListingArguments("C:/v/a b.mkv")
                             << QStringList{
                                    "-v",  "error",         "-select_streams",
                                    "s",   "-show_entries", "stream=index,codec_name:stream_tags=language,title",
                                    "-of", "json",          "C:/v/a b.mkv"};
    QTest::newRow("extraction") << media::subtitleExtractionArguments("C:/v/movie.en.mkv", 3,
                                                                      "C:/v/movie.en.stream3.srt", false)
                                << QStringList{"-i",  "C:/v/movie.en.mkv",        "-map", "0:3", "-c:s",
                                               "srt", "C:/v/movie.en.stream3.srt"};
    QTest::newRow("extraction replacing")
        << media::subtitleExtractionArguments("/v/m.mkv", 12, "/v/x.srt", true)
        << QStringList{"-i", "/v/m.mkv", "-map", "0:12", "-c:s", "srt", "-y", "/v/x.srt"};
    QTest::newRow("removal") << media::subtitleRemovalArguments("C:/v/trip.day1.mkv", "C:/v/trip_no_subtitles.mkv")
                             << QStringList{"-i",  "C:/v/trip.day1.mkv",        "-map", "0", "-c", "copy",
                                            "-sn", "C:/v/trip_no_subtitles.mkv"};
}

void TestEmbeddedSubtitles::commandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QCOMPARE(arguments, expected);
}

// The overwrite flag is given only for an existing file. A path that does not exist gets false.
void TestEmbeddedSubtitles::replacingTarget()
{
    const QString existing = work.filePath(QStringLiteral("existing.srt"));
    writeFile(existing, "old");
    QVERIFY(media::extractionReplacesTarget(twoStreams, existing));
    QVERIFY(!media::extractionReplacesTarget(twoStreams, work.filePath(QStringLiteral("absent.srt"))));
    // Another spelling of the video itself never gets the overwrite flag.
    QVERIFY(!media::extractionReplacesTarget(twoStreams, work.path() + QStringLiteral("/./movie.two.mkv")));
}

void TestEmbeddedSubtitles::listsStreamsInPicker_data()
{
    QTest::addColumn<bool>("two");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("two streams") << true
                                 << QStringList{"Stream 2 [fin] — subrip (Finnish)", "Stream 3 [und] — subrip ",
                                                allStreams};
    QTest::newRow("one stream") << false << QStringList{"Stream 2 [und] — subrip "};
}

// The first dialog is the file chooser: its text carries the starting folder and its items the
// filters. The second is the stream picker. Cancelling the picker ends the action after two
// dialogs.
void TestEmbeddedSubtitles::listsStreamsInPicker()
{
    QFETCH(bool, two);
    QFETCH(QStringList, items);
    DialogAnswerer answerer;
    answerer.fillFile(two ? twoStreams : oneStream).cancel();
    runSlot("actionExtract_Embedded_Subtitles", answerer);

    QCOMPARE(answerer.seen().size(), 2);
    const DialogAnswerer::Seen open = answerer.seen().at(0);
    QCOMPARE(open.title, QStringLiteral("Select Video to Probe for Subtitles"));
    QCOMPARE(open.text, QDir::homePath());
    QCOMPARE(open.items, QStringList({"Video Files (*.mp4 *.mkv *.avi *.mov *.ts *.webm)", "All Files (*)"}));
    const DialogAnswerer::Seen picker = answerer.seen().at(1);
    QCOMPARE(picker.kind, QStringLiteral("QInputDialog"));
    QCOMPARE(picker.title, QStringLiteral("Choose Subtitle Stream"));
    QCOMPARE(picker.text, QStringLiteral("Select the subtitle stream to extract:"));
    QCOMPARE(picker.items, items);
}

void TestEmbeddedSubtitles::extractsChosenStreams_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("saveAnswers"); // "accept" takes the proposal, "cancel" skips the stream
    QTest::addColumn<QList<int>>("extracted");
    QTest::newRow("all streams") << allStreams << QStringList{"accept", "accept"} << QList<int>{2, 3};
    QTest::newRow("first save cancelled") << allStreams << QStringList{"cancel", "accept"} << QList<int>{3};
    QTest::newRow("second stream only") << "Stream 3 [und] — subrip " << QStringList{"accept"} << QList<int>{3};
}

// For each accepted save, the dialog's folder and name field are recorded as the proposal, the
// dialog is accepted, and Ok answers the success box. A "cancel" entry skips that stream. Each row
// writes to its own folder named from the data tag, so "all streams" uses extract-all_streams.
void TestEmbeddedSubtitles::extractsChosenStreams()
{
    QFETCH(QString, choice);
    QFETCH(QStringList, saveAnswers);
    QFETCH(QList<int>, extracted);

    const QString folder = work.filePath(QStringLiteral("extract-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    QDir().mkpath(folder);
    const QString video = folder + QStringLiteral("/movie.two.mkv");
    QVERIFY(QFile::copy(twoStreams, video));

    DialogAnswerer answerer;
    answerer.fillFile(video).chooseItem(choice);
    QStringList proposals;
    for (const QString &answer : saveAnswers) {
        if (answer == QLatin1String("cancel")) {
            answerer.cancel();
            continue;
        }
        answerer.handle([&proposals](QWidget *w) {
            auto *dialog = static_cast<QFileDialog *>(w);
            proposals << dialog->directory().absolutePath() + QLatin1Char('/') +
                             dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            static_cast<QDialog *>(dialog)->accept();
        });
        answerer.press(QMessageBox::Ok);
    }
    runSlot("actionExtract_Embedded_Subtitles", answerer);

    QStringList saveTitles;
    for (const DialogAnswerer::Seen &seen : answerer.seen()) {
        if (seen.title.startsWith(QLatin1String("Save Stream"))) {
            saveTitles << seen.title;
            QCOMPARE(seen.items, QStringList{"SubRip Subtitle (*.srt)"});
        }
    }
    const QStringList expectedTitles =
        choice == allStreams ? QStringList{"Save Stream 2 As", "Save Stream 3 As"} : QStringList{"Save Stream 3 As"};
    QCOMPARE(saveTitles, expectedTitles);

    QStringList expectedProposals;
    for (const int index : extracted)
        expectedProposals << folder + QStringLiteral("/movie.two.stream%1.srt").arg(index);
    QCOMPARE(proposals, expectedProposals);
    // Both possible targets are checked. An extracted stream must hold the exact bytes of its
    // source cue file and must have been announced in an Information box naming the stream and
    // path. A skipped stream must leave no file.
    for (const int index : {2, 3}) {
        const QString target = folder + QStringLiteral("/movie.two.stream%1.srt").arg(index);
        QCOMPARE(QFile::exists(target), extracted.contains(index));
        if (extracted.contains(index)) {
            QCOMPARE(readFile(target), index == 2 ? firstSubtitle : secondSubtitle);
            const bool boxSeen = std::any_of(answerer.seen().begin(), answerer.seen().end(), [&](const auto &seen) {
                return seen.title == QLatin1String("Extract Subtitles") &&
                       seen.text == QStringLiteral("Stream %1 extracted to:\n%2").arg(index).arg(target) &&
                       seen.icon == int(QMessageBox::Information);
            });
            QVERIFY2(boxSeen, qPrintable(target));
        }
    }
}

// The chosen target already exists, so "Yes" confirms replacing it. The extraction must then
// overwrite without prompting; the 20-second bound fails the test if the encoder sits waiting for
// input.
void TestEmbeddedSubtitles::replacesConfirmedTarget()
{
    const QString target = work.filePath(QStringLiteral("replace-me.srt"));
    writeFile(target, "old text\n");

    DialogAnswerer answerer;
    answerer.fillFile(twoStreams).chooseItem(QStringLiteral("Stream 2 [fin] — subrip (Finnish)"));
    answerer.fillFile(target).press(QStringLiteral("Yes")).press(QMessageBox::Ok);
    QElapsedTimer clock;
    clock.start();
    runSlot("actionExtract_Embedded_Subtitles", answerer);

    QVERIFY(clock.elapsed() < 20000);
    QCOMPARE(answerer.last().text, QStringLiteral("Stream 2 extracted to:\n") + target);
    QCOMPARE(readFile(target), firstSubtitle);
}

void TestEmbeddedSubtitles::extractionFailureGoesOn()
{
    const QString failing = fakeBin + QStringLiteral("/failing");
    QDir().mkpath(failing);
    writeFile(failing + QStringLiteral("/ffmpeg"), "#!/bin/sh\necho \"cannot write $#\" >&2\nexit 1\n");
    QFile::setPermissions(failing + QStringLiteral("/ffmpeg"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const PathOverride path(failing + QStringLiteral(":") + QString::fromLocal8Bit(qgetenv("PATH")));

    const QString folder = work.filePath(QStringLiteral("failing-out"));
    QDir().mkpath(folder);
    DialogAnswerer answerer;
    answerer.fillFile(twoStreams).chooseItem(allStreams);
    answerer.fillFile(folder + QStringLiteral("/f2.srt")).press(QMessageBox::Ok);
    answerer.fillFile(folder + QStringLiteral("/f3.srt")).press(QMessageBox::Ok);
    runSlot("actionExtract_Embedded_Subtitles", answerer);

    // The six dialogs are: chooser, picker, then a save dialog and a Critical box for each stream.
    // The failure boxes therefore sit at positions 3 and 5, and stream 3 is still tried after
    // stream 2 fails.
    QCOMPARE(answerer.seen().size(), 6);
    for (const int index : {2, 3}) {
        const DialogAnswerer::Seen box = answerer.seen().at(index == 2 ? 3 : 5);
        QCOMPARE(box.title, QStringLiteral("Extract Subtitles"));
        QCOMPARE(box.text, QStringLiteral("Failed to extract stream %1:\ncannot write 7\n").arg(index));
        QCOMPARE(box.icon, int(QMessageBox::Critical));
    }
}

// Output that is not JSON is shown as "no streams" with an Information icon. A failing prober's
// stderr follows "Failed to probe file:" in a Critical box. Without any prober, nothing follows
// that line.
void TestEmbeddedSubtitles::listingFailures_data()
{
    QTest::addColumn<QString>("prober"); // script body of a stand-in prober; empty for none at all
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::newRow("not json") << "echo 'this is not json'"
                              << "Extract Subtitles"
                              << "No embedded subtitle streams found in “movie.two.mkv”."
                              << int(QMessageBox::Information);
    QTest::newRow("prober fails") << "echo 'Invalid data found' >&2; exit 1"
                                  << "Extract Subtitles"
                                  << "Failed to probe file:\nInvalid data found\n"
                                  << int(QMessageBox::Critical);
    QTest::newRow("no prober") << ""
                               << "Extract Subtitles"
                               << "Failed to probe file:\n"
                               << int(QMessageBox::Critical);
}

void TestEmbeddedSubtitles::listingFailures()
{
    QFETCH(QString, prober);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);

    // Each row gets its own directory, such as fakebin/not_json, and PATH is replaced by it alone.
    // ffprobe is then either the row's script or absent.
    const QString bin = fakeBin + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    QDir().mkpath(bin);
    if (!prober.isEmpty()) {
        writeFile(bin + QStringLiteral("/ffprobe"), "#!/bin/sh\n" + prober.toUtf8() + "\n");
        QFile::setPermissions(bin + QStringLiteral("/ffprobe"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const PathOverride path(bin);

    DialogAnswerer answerer;
    answerer.fillFile(twoStreams).press(QMessageBox::Ok);
    runSlot("actionExtract_Embedded_Subtitles", answerer);

    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(answerer.last().title, title);
    QCOMPARE(answerer.last().text, text);
    QCOMPARE(answerer.last().icon, icon);
}

// The plain clip probes to the "no streams" message. A FIFO named like a video is refused as not a
// file, with a Warning icon.
void TestEmbeddedSubtitles::probedPathMustBeAFile()
{
    {
        DialogAnswerer answerer;
        answerer.fillFile(noStreams).press(QMessageBox::Ok);
        runSlot("actionExtract_Embedded_Subtitles", answerer);
        QCOMPARE(answerer.last().text, QStringLiteral("No embedded subtitle streams found in “clip.mkv”."));
    }

    const QString fifo = work.filePath(QStringLiteral("pipe.mkv"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    DialogAnswerer second;
    second.fillFile(fifo).press(QMessageBox::Ok);
    runSlot("actionExtract_Embedded_Subtitles", second);
    QCOMPARE(second.last().title, QStringLiteral("Extract Subtitles"));
    QCOMPARE(second.last().text, QStringLiteral("The video “%1” does not exist or is not a file.").arg(fifo));
    QCOMPARE(second.last().icon, int(QMessageBox::Warning));
}

// The copy's name follows the subtitleFreeCopyPath rule. Probing it must list only a video and an
// audio stream.
void TestEmbeddedSubtitles::copyDropsSubtitles()
{
    const QString folder = work.filePath(QStringLiteral("copy"));
    QDir().mkpath(folder);
    const QString video = folder + QStringLiteral("/trip.day1.mkv");
    QVERIFY(QFile::copy(twoStreams, video));
    const QString copy = folder + QStringLiteral("/trip_no_subtitles.mkv");

    DialogAnswerer answerer;
    answerer.fillFile(video).press(QMessageBox::Ok);
    runSlot("actionRemove_Subtitles", answerer);

    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Select Video"));
    QCOMPARE(answerer.seen().at(0).items, QStringList{"Videos (*.mp4 *.mkv *.avi)"});
    QCOMPARE(answerer.last().title, QStringLiteral("Success"));
    QCOMPARE(answerer.last().text, QStringLiteral("Subtitles removed. Output: ") + copy);
    QCOMPARE(answerer.last().icon, int(QMessageBox::Information));
    QCOMPARE(media::probe(copy, QStringLiteral("stream=codec_type")), QStringLiteral("video\naudio"));
}

// An existing file at the copy path must make ffmpeg refuse at once, not prompt. The error carries
// "already exists", it comes within 10 seconds, and the old content stays.
void TestEmbeddedSubtitles::copyOntoExistingPathFailsAtOnce()
{
    const QString folder = work.filePath(QStringLiteral("existing-copy"));
    QDir().mkpath(folder);
    const QString video = folder + QStringLiteral("/movie.mkv");
    QVERIFY(QFile::copy(twoStreams, video));
    const QString copy = folder + QStringLiteral("/movie_no_subtitles.mkv");
    writeFile(copy, "keep me");

    DialogAnswerer answerer;
    answerer.fillFile(video).press(QMessageBox::Ok);
    QElapsedTimer clock;
    clock.start();
    runSlot("actionRemove_Subtitles", answerer);

    QVERIFY2(clock.elapsed() < 10000, "the encoder waited for an answer");
    QCOMPARE(answerer.last().title, QStringLiteral("Error"));
    QVERIFY2(answerer.last().text.startsWith(QLatin1String("FFmpeg error: ")), qPrintable(answerer.last().text));
    QVERIFY2(answerer.last().text.contains(QLatin1String("already exists")), qPrintable(answerer.last().text));
    QCOMPARE(answerer.last().icon, int(QMessageBox::Warning));
    QCOMPARE(readFile(copy), QByteArray("keep me"));
}

// PATH points at an empty directory, so no encoder can start. The message must be the prefix
// followed by some non-empty error text.
void TestEmbeddedSubtitles::copyWithoutEncoder()
{
    const QString empty = fakeBin + QStringLiteral("/empty");
    QDir().mkpath(empty);
    const PathOverride path(empty);

    DialogAnswerer answerer;
    answerer.fillFile(twoStreams).press(QMessageBox::Ok);
    runSlot("actionRemove_Subtitles", answerer);

    QCOMPARE(answerer.last().title, QStringLiteral("Error"));
    const QString prefix = QStringLiteral("Failed to remove subtitles: ");
    QVERIFY2(answerer.last().text.startsWith(prefix), qPrintable(answerer.last().text));
    QVERIFY(answerer.last().text.size() > prefix.size());
    QCOMPARE(answerer.last().icon, int(QMessageBox::Warning));
}

QUILLORA_TEST_MAIN(TestEmbeddedSubtitles)
#include "tst_embeddedsubtitles.moc"
