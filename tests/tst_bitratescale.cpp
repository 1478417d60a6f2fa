// The bitrate slider's two scales and the rescale when the 4K box changes.
#include "bitratescale.h"
#include "testenv.h"

class TestBitrateScale : public QObject
{
    Q_OBJECT
private slots:
    void positionToKbps_data();
    void positionToKbps();
    void kbpsToPosition_data();
    void kbpsToPosition();
    void rescale_data();
    void rescale();
};

// The normal scale climbs 100 kbps per step from 3000 to 8000 at position 50, then 1840 per step
// to 100000 at 100, so 51 gives 9840 and 75 gives 54000. The 4K scale is one straight line of 970
// per step, so 20 gives 3000 + 19400 = 22400.
void TestBitrateScale::positionToKbps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("fourK");
    QTest::newRow("0") << 0 << 3000 << 3000;
    QTest::newRow("1") << 1 << 3100 << 3970;
    QTest::newRow("20") << 20 << 5000 << 22400;
    QTest::newRow("50") << 50 << 8000 << 51500;
    QTest::newRow("51") << 51 << 9840 << 52470;
    QTest::newRow("75") << 75 << 54000 << 75750;
    QTest::newRow("100") << 100 << 100000 << 100000;
    // The form's own minimum is -1; the scale never goes below 3000 or above 100000.
    QTest::newRow("below range") << -1 << 3000 << 3000;
    QTest::newRow("above range") << 101 << 100000 << 100000;
}

void TestBitrateScale::positionToKbps()
{
    QFETCH(int, position);
    QFETCH(int, normal);
    QFETCH(int, fourK);
    QCOMPARE(bitratescale::sliderToKbps(position, false), normal);
    QCOMPARE(bitratescale::sliderToKbps(position, true), fourK);
}

// Going back rounds down and clamps to 0..100. So 3099 kbps is still position 0 on the normal
// scale. 15000 is 50 + 7000/1840 = 53.8, so 53, and on the 4K scale it is 12000/970 = 12.4, so 12.
void TestBitrateScale::kbpsToPosition_data()
{
    QTest::addColumn<int>("kbps");
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("fourK");
    QTest::newRow("2999") << 2999 << 0 << 0;
    QTest::newRow("far below") << -50000 << 0 << 0;
    QTest::newRow("3099") << 3099 << 0 << 0;
    QTest::newRow("3100") << 3100 << 1 << 0;
    QTest::newRow("5000") << 5000 << 20 << 2;
    QTest::newRow("8000") << 8000 << 50 << 5;
    QTest::newRow("9839") << 9839 << 50 << 7;
    QTest::newRow("9840") << 9840 << 51 << 7;
    QTest::newRow("15000") << 15000 << 53 << 12;
    QTest::newRow("100000") << 100000 << 100 << 100;
    QTest::newRow("far above") << 250000 << 100 << 100;
}

void TestBitrateScale::kbpsToPosition()
{
    QFETCH(int, kbps);
    QFETCH(int, normal);
    QFETCH(int, fourK);
    QCOMPARE(bitratescale::kbpsToSlider(kbps, false), normal);
    QCOMPARE(bitratescale::kbpsToSlider(kbps, true), fourK);
}

// Turning 4K on triples the normal-scale kbps and caps it at 100000. It then floors that value
// onto the 4K scale but keeps the tripled kbps. Position 20 is 5000, tripled to 15000, which lands
// on 4K position 12 although 12 itself reads 14640. Position 70 is 44800, so tripling passes the
// cap.
void TestBitrateScale::rescale_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("nowOn");
    QTest::addColumn<int>("newPosition");
    QTest::addColumn<int>("kbps");
    QTest::newRow("on at 5000") << 20 << true << 12 << 15000;
    QTest::newRow("on at 3000") << 0 << true << 6 << 9000;
    QTest::newRow("on at the top") << 100 << true << 100 << 100000;
    QTest::newRow("on, tripled past the top") << 70 << true << 100 << 100000;
    // Turning 4K off starts from the 4K reading in each row's name, and these rows land only on
    // 3000, 5000 or 8000: 3970 falls to 3000, 4940 and 5910 go to 5000, and 6880 and the top go to
    // 8000.
    QTest::newRow("off at 3000") << 0 << false << 0 << 3000;
    QTest::newRow("off at 3970") << 1 << false << 0 << 3000;
    QTest::newRow("off at 4940") << 2 << false << 20 << 5000;
    QTest::newRow("off at 5910") << 3 << false << 20 << 5000;
    QTest::newRow("off at 6880") << 4 << false << 50 << 8000;
    QTest::newRow("off at the top") << 100 << false << 50 << 8000;
}

void TestBitrateScale::rescale()
{
    QFETCH(int, position);
    QFETCH(bool, nowOn);
    QFETCH(int, newPosition);
    QFETCH(int, kbps);
    const bitratescale::Rescale result = bitratescale::rescaleFor4K(position, nowOn);
    QCOMPARE(result.position, newPosition);
    QCOMPARE(result.kbps, kbps);
}

QUILLORA_TEST_MAIN(TestBitrateScale)
#include "tst_bitratescale.moc"
