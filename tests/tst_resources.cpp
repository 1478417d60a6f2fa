// The embedded resource sets: every path present, with its exact content where
// the content is fixed, all stored uncompressed.
#include <QFile>
#include <QImage>
#include <QResource>

#include "testenv.h"

// Reads each resource through QFile and QResource, so a path missing from the embedded set fails
// to open.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void paths_data();
    void paths();
    void icon();
    void screenPresets();
};

void TestResources::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("size"); // -1: any non-empty content
    // Only the icon and the presets file have fixed sizes; translations and help pages only have
    // to be non-empty.
    QTest::newRow("icon") << ":/icon.png" << qint64(16530);
    QTest::newRow("presets") << ":/presets/screen_presets.conf" << qint64(118);
    QTest::newRow("fi") << ":/translations/video_converter_fi.qm" << qint64(-1);
    QTest::newRow("en") << ":/translations/video_converter_en.qm" << qint64(-1);
    QTest::newRow("sv") << ":/translations/video_converter_sv.qm" << qint64(-1);
    QTest::newRow("help en") << ":/help/Help_en.html" << qint64(-1);
    QTest::newRow("help fi") << ":/help/Help_fi.html" << qint64(-1);
}

void TestResources::paths()
{
    QFETCH(QString, path);
    QFETCH(qint64, size);
    // Checked on the resource entry before reading, since QFile returns the same bytes whether or
    // not the entry was compressed.
    QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    if (size >= 0)
        QCOMPARE(qint64(content.size()), size);
    else
        QVERIFY(!content.isEmpty());
}

void TestResources::icon()
{
    const QImage image(QStringLiteral(":/icon.png"));
    // Decoded as an image, so a file of the right size but broken content still fails here.
    QCOMPARE(image.size(), QSize(52, 52));
    QVERIFY(image.hasAlphaChannel());
}

void TestResources::screenPresets()
{
    QFile file(QStringLiteral(":/presets/screen_presets.conf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Exact bytes: two groups, keys in this order, each group followed by one blank line.
    QCOMPARE(file.readAll(), QByteArray("[Screen1]\ndisplay=:0.0\nheight=1080\nwidth=1920\nx_offset=1920\n\n"
                                        "[Screen2]\ndisplay=:0.0\nheight=768\nwidth=1368\nx_offset=0\n\n"));
}

QUILLORA_TEST_MAIN(TestResources)
#include "tst_resources.moc"
