// The CRF and bitrate presets, the 4K rescale and the slider handlers of the
// main window, driven through its actions and widgets.
#include <QAction>
#include <QCheckBox>
#include <QLCDNumber>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>

#include <memory>

#include "testenv.h"
#include "videoconverter.h"

// Each test function and data row gets a freshly built window, so every row starts from the
// window's own defaults: the CRF slider at 23 and the bitrate slider at 20, as the tests assert
// before acting.
class TestQualityControls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void qualityPresets_data();
    void qualityPresets();
    void bitratePresets_data();
    void bitratePresets();
    void presetInPlaceKeepsStatus();
    void menuHandlersIgnoreOtherSenders();
    void toggle4K_data();
    void toggle4K();
    void sliderHandlers_data();
    void sliderHandlers();

private:
    // Looks up a named child of type T anywhere under the window and stops the whole run with
    // qFatal if none matches, so a renamed widget or action fails at once instead of being
    // dereferenced as null later.
    template <typename T> T *child(const char *name)
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // Returns the status bar's current message, an empty QString when nothing is shown, which is
    // what the "no status" expectations compare against.
    QString status() { return window->statusBar()->currentMessage(); }

    // Owned here and destroyed in cleanup, so no window outlives its test function.
    std::unique_ptr<VideoConverter> window;
};

void TestQualityControls::initTestCase()
{
    // Runs once, before init builds the first window.
    testenv::markFirstRunDone();
}

void TestQualityControls::init()
{
    // Built anew for every row, so slider moves and status messages from one row never carry into
    // the next.
    window = std::make_unique<VideoConverter>();
    testenv::settle();
}

void TestQualityControls::cleanup()
{
    window.reset();
}

void TestQualityControls::qualityPresets_data()
{
    // The numbers in the action names are not the values applied: "actionStandard_CRF_36" must
    // give 34 and "actionMedium_CRF_29" must give 28, the same as the second set of actions.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("crf");
    QTest::newRow("Standard") << "actionStandard_CRF_36" << 34;
    QTest::newRow("Medium") << "actionMedium_CRF_29" << 28;
    QTest::newRow("High") << "actionHigh_CRF_24" << 23;
    QTest::newRow("Original") << "actionOriginal_CRF_0" << 0;
    QTest::newRow("menu Standard") << "actionStandard_CRF_34" << 34;
    QTest::newRow("menu Medium") << "actionMedium_CRF_28" << 28;
    QTest::newRow("menu High") << "actionHigh_CRF_23" << 23;
    QTest::newRow("menu Original") << "actionOriginal" << 0;
}

void TestQualityControls::qualityPresets()
{
    QFETCH(QString, action);
    QFETCH(int, crf);
    // The CRF LCD must always agree with the slider after a preset, checked below.
    auto *slider = child<QSlider>("crfSlider");
    auto *display = child<QLCDNumber>("crflcdNumber");
    QCOMPARE(slider->value(), 23);
    // Counts slider moves made by the preset; the status message is tied to a real move, not to
    // the trigger.
    QSignalSpy moves(slider, &QSlider::valueChanged);

    // qPrintable yields a temporary char pointer that stays valid only for the child call it is
    // passed to.
    child<QAction>(qPrintable(action))->trigger();

    QCOMPARE(slider->value(), crf);
    QCOMPARE(display->intValue(), crf);
    // The slider starts at 23: only a real move reaches the status bar.
    QCOMPARE(moves.count(), crf == 23 ? 0 : 1);
    // For example the Standard preset moves 23 to 34 and shows "CRF: 34"; the High preset at 23
    // moves nothing and leaves the status empty.
    QCOMPARE(status(), crf == 23 ? QString() : QStringLiteral("CRF: %1").arg(crf));
}

void TestQualityControls::bitratePresets_data()
{
    // In 4K mode the same three actions land on different positions (0, 2, 5 instead of 0, 20,
    // 50), and the status text can differ from the LCD: position 2 reports 4940k while the LCD
    // keeps the preset's 5000.
    QTest::addColumn<bool>("fourK");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("statusText");
    QTest::newRow("3000k") << false << "action3000k_3Mbps" << 0 << 3000 << "Bitrate: 3000k";
    QTest::newRow("5000k") << false << "action5000k_5Mbps" << 20 << 5000 << "Bitrate: 5000k";
    QTest::newRow("8000") << false << "action8000_8Mbps" << 50 << 8000 << "Bitrate: 8000k";
    QTest::newRow("4K 3000k") << true << "action3000k_3Mbps" << 0 << 3000 << "Bitrate: 3000k";
    QTest::newRow("4K 5000k") << true << "action5000k_5Mbps" << 2 << 5000 << "Bitrate: 4940k";
    QTest::newRow("4K 8000") << true << "action8000_8Mbps" << 5 << 8000 << "Bitrate: 7850k";
}

// Each bitrate entry reaches its own slot and the menu handler; together they
// move the slider once and leave one outcome.
void TestQualityControls::bitratePresets()
{
    QFETCH(bool, fourK);
    QFETCH(QString, action);
    QFETCH(int, position);
    QFETCH(int, display);
    QFETCH(QString, statusText);
    auto *slider = child<QSlider>("bitrateSlider");
    // Set before the slider is placed, since ticking the box can itself move the bitrate slider
    // (see toggle4K).
    child<QCheckBox>("K4ScreencheckBox")->setChecked(fourK);
    // Position 70 is none of the preset positions 0, 2, 5, 20 or 50, so every row's trigger moves
    // the slider exactly once.
    slider->setValue(70);
    // Cleared so the compared message can only come from the preset just triggered.
    window->statusBar()->clearMessage();
    QSignalSpy moves(slider, &QSlider::valueChanged);

    child<QAction>(qPrintable(action))->trigger();

    QCOMPARE(slider->value(), position);
    QCOMPARE(child<QLCDNumber>("bitratelcdNumber")->intValue(), display);
    QCOMPARE(status(), statusText);
    // Exactly one move even though the action reaches two handlers; a second move would show as 2.
    QCOMPARE(moves.count(), 1);
}

// The bitrate slider already rests on the 5000k position, so the preset changes nothing on the
// slider; writing 1234 to the LCD first shows that the preset still rewrites the display to 5000
// while the status stays empty because no move happened.
void TestQualityControls::presetInPlaceKeepsStatus()
{
    auto *slider = child<QSlider>("bitrateSlider");
    auto *display = child<QLCDNumber>("bitratelcdNumber");
    QCOMPARE(slider->value(), 20);
    display->display(1234);
    QSignalSpy moves(slider, &QSlider::valueChanged);

    child<QAction>("action5000k_5Mbps")->trigger();

    QCOMPARE(slider->value(), 20);
    QCOMPARE(display->intValue(), 5000);
    QCOMPARE(moves.count(), 0);
    QCOMPARE(status(), QString());
}

// Distinct values on both sliders and both LCDs make any write by either menu handler visible in
// the checks below.
void TestQualityControls::menuHandlersIgnoreOtherSenders()
{
    auto *crf = child<QSlider>("crfSlider");
    auto *bitrate = child<QSlider>("bitrateSlider");
    crf->setValue(40);
    bitrate->setValue(70);
    child<QLCDNumber>("crflcdNumber")->display(1);
    child<QLCDNumber>("bitratelcdNumber")->display(2);
    window->statusBar()->clearMessage();

    // No sender at all, and an action that is no preset.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "updateQualityFromMenu"));
    QVERIFY(QMetaObject::invokeMethod(window.get(), "updateBitrateFromMenu"));
    // An action with no object name, connected to both menu slots by string, stands for a sender
    // that is no preset entry.
    QAction stranger;
    connect(&stranger, SIGNAL(triggered()), window.get(), SLOT(updateQualityFromMenu()));
    connect(&stranger, SIGNAL(triggered()), window.get(), SLOT(updateBitrateFromMenu()));
    stranger.trigger();

    QCOMPARE(crf->value(), 40);
    QCOMPARE(bitrate->value(), 70);
    QCOMPARE(child<QLCDNumber>("crflcdNumber")->intValue(), 1);
    QCOMPARE(child<QLCDNumber>("bitratelcdNumber")->intValue(), 2);
    QCOMPARE(status(), QString());
}

void TestQualityControls::toggle4K_data()
{
    // Ticking at 20 moves to 12 and shows 15000 with status 14640k; at 100 the slider stays put,
    // so no status. Unticking maps 0 to 0 without a move, 1 to 0, 2 and 3 to 20, and 4 or more
    // (such as 90) to 50.
    QTest::addColumn<Qt::CheckState>("state");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("statusText");
    QTest::newRow("tick at 5000") << Qt::Checked << 20 << 12 << 15000 << "Bitrate: 14640k";
    QTest::newRow("tick at 3000") << Qt::Checked << 0 << 6 << 9000 << "Bitrate: 8820k";
    QTest::newRow("tick at the top") << Qt::Checked << 100 << 100 << 100000 << QString();
    // Every state but unticked counts as on.
    QTest::newRow("partly ticked at 5000") << Qt::PartiallyChecked << 20 << 12 << 15000 << "Bitrate: 14640k";
    QTest::newRow("untick at 0") << Qt::Unchecked << 0 << 0 << 3000 << QString();
    QTest::newRow("untick at 1") << Qt::Unchecked << 1 << 0 << 3000 << "Bitrate: 3000k";
    QTest::newRow("untick at 2") << Qt::Unchecked << 2 << 20 << 5000 << "Bitrate: 5000k";
    QTest::newRow("untick at 3") << Qt::Unchecked << 3 << 20 << 5000 << "Bitrate: 5000k";
    QTest::newRow("untick at 4") << Qt::Unchecked << 4 << 50 << 8000 << "Bitrate: 8000k";
    QTest::newRow("untick at 90") << Qt::Unchecked << 90 << 50 << 8000 << "Bitrate: 8000k";
}

void TestQualityControls::toggle4K()
{
    QFETCH(Qt::CheckState, state);
    QFETCH(int, start);
    QFETCH(int, position);
    QFETCH(int, display);
    QFETCH(QString, statusText);
    auto *box = child<QCheckBox>("K4ScreencheckBox");
    auto *slider = child<QSlider>("bitrateSlider");
    // The box starts in the opposite state, so the click below flips it into the wanted one; for
    // the partial row it starts unticked.
    box->setChecked(state == Qt::Unchecked);
    // Placed after the box is set, so the box's own handler cannot move the starting position.
    slider->setValue(start);
    // Cleared so an empty expectation means the toggle itself showed nothing.
    window->statusBar()->clearMessage();

    if (state == Qt::PartiallyChecked) {
        // A click on a two-state box only goes between ticked and unticked, so the partial state
        // is set directly after enabling tristate.
        box->setTristate(true);
        box->setCheckState(state);
    } else {
        // Clicking toggles the box as a user would, firing its handlers.
        box->click();
    }

    // Confirms no handler changed the box back before the slider checks.
    QCOMPARE(box->checkState(), state);
    QCOMPARE(slider->value(), position);
    QCOMPARE(child<QLCDNumber>("bitratelcdNumber")->intValue(), display);
    QCOMPARE(status(), statusText);
}

void TestQualityControls::sliderHandlers_data()
{
    // The same slider value can show differently: bitrate 75 shows 54000 unticked but 75750 in 4K,
    // while CRF and thumbnail values are shown as they are.
    QTest::addColumn<QString>("slider");
    QTest::addColumn<bool>("fourK");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("statusText");
    QTest::newRow("CRF") << "crfSlider" << false << 40 << "crflcdNumber" << 40 << "CRF: 40";
    QTest::newRow("CRF 0") << "crfSlider" << false << 0 << "crflcdNumber" << 0 << "CRF: 0";
    QTest::newRow("bitrate") << "bitrateSlider" << false << 75 << "bitratelcdNumber" << 54000 << "Bitrate: 54000k";
    QTest::newRow("bitrate 4K") << "bitrateSlider" << true << 75 << "bitratelcdNumber" << 75750 << "Bitrate: 75750k";
    QTest::newRow("thumbnail") << "thumbnailSlider" << false << 12 << "thumblcdNumber" << 12 << "Thumbnail Start: 12s";
}

void TestQualityControls::sliderHandlers()
{
    QFETCH(QString, slider);
    QFETCH(bool, fourK);
    QFETCH(int, value);
    QFETCH(QString, display);
    QFETCH(int, shown);
    QFETCH(QString, statusText);
    // Set first, since the bitrate display depends on the 4K mode at the moment the slider moves.
    child<QCheckBox>("K4ScreencheckBox")->setChecked(fourK);
    auto *moved = child<QSlider>(qPrintable(slider));
    // If the slider already sits on the target value, it is first moved one step away so the next
    // setValue really changes the value and fires its handler.
    moved->setValue(value == moved->value() ? value + 1 : value);
    moved->setValue(value);
    QCOMPARE(child<QLCDNumber>(qPrintable(display))->intValue(), shown);
    QCOMPARE(status(), statusText);
}

QUILLORA_TEST_MAIN(TestQualityControls)
#include "tst_qualitycontrols.moc"
