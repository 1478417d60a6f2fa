// Screen presets: the xrandr listing, the dialogs of a new screen and the
// user preset file.
#include <QFile>
#include <QInputDialog>
#include <QSettings>
#include <QTemporaryDir>

#include "debuglog.h"
#include "dialoganswerer.h"
#include "testenv.h"
#include "videoconverter.h"
#include "xrandrparse.h"

class VideoConverterTestAccess
{
public:
    // Lets the tests call configureScreenPresets directly with a screen index instead of going
    // through the window's own flow.
    static ScreenPreset configure(VideoConverter &window, int screenIndex)
    {
        return window.configureScreenPresets(screenIndex);
    }
};

static QString presetFile()
{
    // The INI file the window reads and writes screen presets in, kept under the test home.
    return testenv::home() + QStringLiteral("/.config/OstrelinLtd/ScreenPresets.conf");
}

static QString describe(const ScreenPreset &preset)
{
    // Joins the fields with single spaces in the order display, x offset, width, height, name; an
    // empty name leaves a trailing space, as in ":1.0 10 1280 720 ".
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(preset.display)
        .arg(preset.xOffset)
        .arg(preset.width)
        .arg(preset.height)
        .arg(preset.name);
}

// Three connected outputs at x 0, 1920 and 3840, one disconnected output, and indented mode lines
// that the parser must skip.
static const QString twoScreens =
    QStringLiteral("Screen 0: minimum 320 x 200, current 3840 x 1080, maximum 16384 x 16384\n"
                   "HDMI-1 connected primary 1920x1080+0+0 (normal left inverted right x axis y axis) 527mm x 296mm\n"
                   "   1920x1080     60.00*+  50.00    59.94\n"
                   "   1280x720      60.00    50.00    59.94\n"
                   "VGA-1 disconnected (normal left inverted right x axis y axis)\n"
                   "DP-1 connected 1920x1080+1920+0 (normal left inverted right x axis y axis) 530mm x 300mm\n"
                   "   1920x1080     60.00*+\n"
                   "DP-2 connected 1280x1024+3840+56 (normal left inverted right x axis y axis) 338mm x 270mm\n");

class TestScreenPresets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void connectedOutputs_data();
    void connectedOutputs();

    void newScreenAsksAndRemembers_data();
    void newScreenAsksAndRemembers();
    void rememberedScreenShowsNothing();
    void incompleteGroupIsAskedAgainAndWrittenWhole();

private:
    // Installs a stand-in xrandr that prints `listing`; none when null.
    void provideXrandr(const QString &listing);

    // Created in init and deleted in cleanup; deleting it removes the directory with the xrandr
    // script in it.
    QTemporaryDir *bin = nullptr;
    // Saved once, so both cleanup and cleanupTestCase can put the real search path back.
    QByteArray originalPath;
    VideoConverter *window = nullptr;
};

void TestScreenPresets::initTestCase()
{
    testenv::markFirstRunDone();
    originalPath = qgetenv("PATH");
}

void TestScreenPresets::cleanupTestCase()
{
    qputenv("PATH", originalPath);
}

void TestScreenPresets::init()
{
    // Removed first, so each test starts with no remembered screens.
    QFile::remove(presetFile());
    bin = new QTemporaryDir;
    // Only the stand-in is on the search path, so no real xrandr answers.
    qputenv("PATH", bin->path().toLocal8Bit());
    // Built after PATH is narrowed, so any program the window looks up from now on resolves only
    // in the temporary directory.
    window = new VideoConverter;
    testenv::settle();
}

void TestScreenPresets::cleanup()
{
    // The window goes before PATH is restored and before the directory is deleted, so it never
    // sees the script vanish under it.
    delete window;
    window = nullptr;
    qputenv("PATH", originalPath);
    delete bin;
    bin = nullptr;
}

void TestScreenPresets::provideXrandr(const QString &listing)
{
    // A null listing leaves the directory empty, so with PATH holding only that directory no
    // xrandr can be found; an empty but non-null listing still installs a script.
    if (listing.isNull())
        return;
    const QString program = bin->path() + QStringLiteral("/xrandr");
    // The listing sits beside the script as "xrandr.out", which the script reads through its own
    // path "$0".
    QFile out(program + QStringLiteral(".out"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(listing.toUtf8());
    out.close();
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script exits with status 2 unless its arguments are exactly "--current", so the listing
    // only comes back when the window calls it that way.
    script.write("#!/bin/sh\n[ \"$*\" = \"--current\" ] || exit 2\nexec /bin/cat \"$0.out\"\n");
    script.close();
    // Owner-only permissions with the execute bit, which the shell needs to run it by name.
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

void TestScreenPresets::connectedOutputs_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QStringList>("expected"); // "name x width height"

    // Each row pins the parser's exact result: DP-1-1 yields "-1-1", DVI-I-1 yields "I-1", names
    // without a hyphen yield nothing, and with several geometries on a line the last one is taken.
    QTest::newRow("three connected, modes and disconnected ignored")
        << twoScreens << QStringList{"HDMI-1 0 1920 1080", "DP-1 1920 1920 1080", "DP-2 3840 1280 1024"};
    QTest::newRow("laptop panel") << "eDP-1 connected primary 1366x768+0+0 (normal left) 344mm x 193mm\n"
                                  << QStringList{"eDP-1 0 1366 768"};
    QTest::newRow("connected without a geometry") << "HDMI-2 connected (normal left inverted right x axis y axis)\n"
                                                  << QStringList();
    QTest::newRow("disconnected with a geometry") << "HDMI-3 disconnected 1920x1080+0+0\n" << QStringList();
    QTest::newRow("names without hyphen and digits")
        << "HDMI1 connected 1920x1080+0+0\neDP1 connected primary 1366x768+0+0\nXWAYLAND0 connected 800x600+0+0\n"
        << QStringList();
    QTest::newRow("two hyphen parts: the leftmost fit") << "DP-1-1 connected 2560x1440+1920+0 (normal)\n"
                                                        << QStringList{"-1-1 1920 2560 1440"};
    QTest::newRow("letters between hyphens") << "DVI-I-1 connected 1024x768+0+0\n" << QStringList{"I-1 0 1024 768"};
    QTest::newRow("the last geometry on the line")
        << "HDMI-1 connected 1024x768+0+0 panning 1920x1080+10+5 tracking 1920x1080+0+0 border 0/0/0/0\n"
        << QStringList{"HDMI-1 0 1920 1080"};
    QTest::newRow("numbers are whole") << "DP-2 connected 12345x678+9012+3\n" << QStringList{"DP-2 9012 12345 678"};
    QTest::newRow("the name may start inside the line") << "  Virtual-1 connected 800x600+1+0\n"
                                                        << QStringList{"Virtual-1 1 800 600"};
    QTest::newRow("empty listing") << "" << QStringList();
}

void TestScreenPresets::connectedOutputs()
{
    QFETCH(QString, listing);
    QFETCH(QStringList, expected);
    QStringList found;
    for (const xrandrparse::ConnectedOutput &output : xrandrparse::connectedOutputs(listing))
        found << QStringLiteral("%1 %2 %3 %4").arg(output.name).arg(output.x).arg(output.width).arg(output.height);
    QCOMPARE(found, expected);
}

void TestScreenPresets::newScreenAsksAndRemembers_data()
{
    QTest::addColumn<int>("screenIndex");
    QTest::addColumn<QString>("listing");      // null: no xrandr at all
    QTest::addColumn<QString>("presetAnswer"); // "cancel", or the entry chosen
    QTest::addColumn<QList<int>>("typed");     // values typed into the three number dialogs; empty: cancelled
    QTest::addColumn<QString>("display");      // the only display offered
    QTest::addColumn<QList<int>>("detected");
    QTest::addColumn<QString>("expected");

    const QList<int> none;
    // Without a usable xrandr the detected values are 0, 1920, 1080 for the first screen and 1369,
    // 1920, 1080 for any other; with a listing the index picks the connected output at that
    // position, and index 2 with only one output falls back like the no-xrandr case.
    QTest::newRow("first screen without xrandr")
        << 0 << QString() << "cancel" << none << ":0.0" << QList<int>{0, 1920, 1080} << ":0.0 0 1920 1080 Custom";
    QTest::newRow("second screen without xrandr")
        << 1 << QString() << "Custom" << none << ":0.0" << QList<int>{1369, 1920, 1080} << ":0.0 1369 1920 1080 Custom";
    QTest::newRow("second screen from xrandr, empty preset chosen")
        << 1 << twoScreens << "" << none << "DP-1" << QList<int>{1920, 1920, 1080} << "DP-1 1920 1920 1080 Custom";
    QTest::newRow("first screen from xrandr, values typed")
        << 0 << twoScreens << "Custom" << QList<int>{100, 1280, 720} << "HDMI-1" << QList<int>{0, 1920, 1080}
        << "HDMI-1 100 1280 720 Custom";
    QTest::newRow("index 2 takes the third output") << 2 << twoScreens << "cancel" << none << "DP-2"
                                                    << QList<int>{3840, 1280, 1024} << "DP-2 3840 1280 1024 Custom";
    QTest::newRow("index 2 without a third output")
        << 2 << "HDMI-1 connected 1920x1080+0+0\n"
        << "cancel" << none << ":0.0" << QList<int>{1369, 1920, 1080} << ":0.0 1369 1920 1080 Custom";
    QTest::newRow("xrandr lists nothing usable")
        << 0 << "Can't open display\n"
        << "cancel" << none << ":0.0" << QList<int>{0, 1920, 1080} << ":0.0 0 1920 1080 Custom";
}

void TestScreenPresets::newScreenAsksAndRemembers()
{
    QFETCH(int, screenIndex);
    QFETCH(QString, listing);
    QFETCH(QString, presetAnswer);
    QFETCH(QList<int>, typed);
    QFETCH(QString, display);
    QFETCH(QList<int>, detected);
    QFETCH(QString, expected);
    // Installed after the window exists; only the configure call below runs it.
    provideXrandr(listing);
    const int number = screenIndex + 1;
    // Index 0 writes "Screen1" and every other index "Screen2", so index 2 also writes "Screen2".
    const QString group = screenIndex == 0 ? QStringLiteral("Screen1") : QStringLiteral("Screen2");

    // Answers are queued in the order the dialogs appear: preset list, display list, then the
    // three number dialogs.
    DialogAnswerer answerer;
    // Whether the preset dialog is cancelled or an entry chosen, the display dialog still follows,
    // as the five dialogs checked below show.
    if (presetAnswer == QLatin1String("cancel"))
        answerer.cancel();
    else
        answerer.chooseItem(presetAnswer);
    answerer.chooseItem(display);
    for (int i = 0; i < 3; ++i) {
        if (typed.isEmpty()) {
            // Cancelling all three number dialogs keeps the detected values in the result.
            answerer.cancel();
            continue;
        }
        const int value = typed.at(i);
        // Sets the typed number and accepts, e.g. 100, 1280 and 720 for x offset, width and
        // height.
        answerer.handle([value](QWidget *dialog) {
            auto *input = static_cast<QInputDialog *>(dialog);
            input->setIntValue(value);
            input->accept();
        });
    }
    // Collects the log lines written while it is in scope, read back after the call.
    DebugLog log;
    const ScreenPreset result = VideoConverterTestAccess::configure(*window, screenIndex);

    QCOMPARE(describe(result), expected);
    const QList<DialogAnswerer::Seen> seen = answerer.seen();
    // Five dialogs in every row, including rows where the preset dialog is cancelled.
    QCOMPARE(seen.size(), 5);
    QCOMPARE(seen.at(0).title, QStringLiteral("Select Preset"));
    QCOMPARE(seen.at(0).text, QStringLiteral("Choose a preset for Screen %1 or select Custom").arg(number));
    // The preset list holds two empty entries and then "Custom" in every row; choosing an empty
    // entry still ends with the name "Custom".
    QCOMPARE(seen.at(0).items, (QStringList{QString(), QString(), QStringLiteral("Custom")}));
    QCOMPARE(seen.at(1).title, QStringLiteral("Select Display"));
    QCOMPARE(seen.at(1).text, QStringLiteral("Select display for Screen %1").arg(number));
    // Only one display is offered: the chosen xrandr output, or ":0.0" when none applies.
    QCOMPARE(seen.at(1).items, QStringList{display});
    const QStringList titles{"X Offset", "Width", "Height"};
    const QStringList labels{"Enter X offset for Screen %1 (detected: %2)", "Enter width for Screen %1 (detected: %2)",
                             "Enter height for Screen %1 (detected: %2)"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(seen.at(2 + i).title, titles.at(i));
        QCOMPARE(seen.at(2 + i).text, labels.at(i).arg(number).arg(detected.at(i)));
    }

    // Read back from disk: the group holds exactly five keys and the same values the call
    // returned.
    QSettings file(presetFile(), QSettings::IniFormat);
    file.beginGroup(group);
    QCOMPARE(file.childKeys().size(), 5);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(file.value("display").toString(), file.value("x_offset").toString(),
                      file.value("width").toString(), file.value("height").toString(), file.value("name").toString()),
             expected);
    // The log orders the fields differently from describe: group, x offset, width, height, then
    // display and "Custom", both quoted.
    QVERIFY(log.lines().contains(QStringLiteral("Saved settings for \"%1\" : %2 %3 %4 \"%5\" \"Custom\"")
                                     .arg(group)
                                     .arg(result.xOffset)
                                     .arg(result.width)
                                     .arg(result.height)
                                     .arg(result.display)));
    answerer.verify();

    // The next call returns the same values without asking.
    DialogAnswerer quiet;
    // The second answerer has nothing queued; any dialog shown here would appear in its seen list.
    QCOMPARE(describe(VideoConverterTestAccess::configure(*window, screenIndex)), expected);
    QVERIFY(quiet.seen().isEmpty());
    quiet.verify();
}

void TestScreenPresets::rememberedScreenShowsNothing()
{
    {
        QSettings file(presetFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Screen1/x_offset"), 10);
        file.setValue(QStringLiteral("Screen1/width"), 1280);
        file.setValue(QStringLiteral("Screen1/height"), 720);
        file.setValue(QStringLiteral("Screen1/display"), QStringLiteral(":1.0"));
        file.setValue(QStringLiteral("Screen2/x_offset"), 1280);
        file.setValue(QStringLiteral("Screen2/width"), 1024);
        file.setValue(QStringLiteral("Screen2/height"), 768);
        file.setValue(QStringLiteral("Screen2/display"), QStringLiteral("DP-1"));
        // Screen1 has no name key, yet both groups load without any dialog; Screen1 comes back
        // with an empty name.
        file.setValue(QStringLiteral("Screen2/name"), QStringLiteral("Desk"));
    }
    // Snapshot of the file's bytes, used below to show that loading writes nothing back.
    const QByteArray before = [] {
        QFile file(presetFile());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();

    DialogAnswerer answerer;
    DebugLog log;
    QCOMPARE(describe(VideoConverterTestAccess::configure(*window, 0)), QStringLiteral(":1.0 10 1280 720 "));
    QCOMPARE(describe(VideoConverterTestAccess::configure(*window, 1)), QStringLiteral("DP-1 1280 1024 768 Desk"));
    // Index 5 reads the "Screen2" group like any index other than 0.
    QCOMPARE(describe(VideoConverterTestAccess::configure(*window, 5)), QStringLiteral("DP-1 1280 1024 768 Desk"));
    QVERIFY(answerer.seen().isEmpty());
    // The first two log lines are the loads, in call order, with an empty name printed as "".
    QCOMPARE(log.lines().first(), QStringLiteral("Loaded user settings for \"Screen1\" : 10 1280 720 \":1.0\" \"\""));
    QCOMPARE(log.lines().at(1),
             QStringLiteral("Loaded user settings for \"Screen2\" : 1280 1024 768 \"DP-1\" \"Desk\""));
    QFile file(presetFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    answerer.verify();
}

// A group with only x_offset and width counts as missing: all five dialogs appear, the stored 5 is
// ignored in favour of the detected 1369, and the group is rewritten with all five keys.
void TestScreenPresets::incompleteGroupIsAskedAgainAndWrittenWhole()
{
    {
        QSettings file(presetFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Screen2/x_offset"), 5);
        file.setValue(QStringLiteral("Screen2/width"), 640);
    }
    DialogAnswerer answerer;
    // Each cancel returns the answerer, so the five cancels for the five dialogs chain.
    answerer.cancel().cancel().cancel().cancel().cancel();
    QCOMPARE(describe(VideoConverterTestAccess::configure(*window, 1)), QStringLiteral(":0.0 1369 1920 1080 Custom"));
    QCOMPARE(answerer.seen().size(), 5);

    QSettings file(presetFile(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Screen2"));
    QStringList keys = file.childKeys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"display", "height", "name", "width", "x_offset"}));
    // The stored 5 has been replaced by the detected value.
    QCOMPARE(file.value(QStringLiteral("x_offset")).toInt(), 1369);
    answerer.verify();
}

QUILLORA_TEST_MAIN(TestScreenPresets)
#include "tst_screenpresets.moc"
