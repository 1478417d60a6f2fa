// Converts one generated clip through the window's conversion path and with
// the bare encoder on the identical argument list, alternating, and prints
// the median wall times and their ratio.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "conversionargs.h"
#include "dialoganswerer.h"
#include "mediafixtures.h"
#include "testenv.h"
#include "videoconverter.h"

class VideoConverterTestAccess
{
public:
    static void arm(VideoConverter *w, const QString &input, const QString &output)
    {
        w->inputFilePath = input;
        w->outputFilePath = output;
        w->outputFormat = QStringLiteral("mp4");
    }
};

// Notes the moment the first message box of a run comes up: the result box
// that the completion slot shows.
class BoxWatch : public QObject
{
public:
    QElapsedTimer clock;
    qint64 shownAt = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && shownAt < 0 && qobject_cast<QMessageBox *>(watched))
            shownAt = clock.elapsed();
        return false;
    }
};

static double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

int main(int argc, char *argv[])
{
    testenv::isolate();
    QApplication app(argc, argv);
    testenv::markFirstRunDone();
    const int rounds = 5;

    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("bench.avi"));
    const QString output = dir.filePath(QStringLiteral("bench-out.mp4"));
    std::printf("generating a 180 s 1280x720 clip...\n");
    std::fflush(stdout);
    if (!media::makeClip(input, 180, 1280, 720))
        return 1;

    VideoConverter window;
    VideoConverterTestAccess::arm(&window, input, output);
    // The window's sliders stand at CRF 23 and 5000 kbit/s.
    const QStringList args = conversionargs::encoderArguments(input, output, QStringLiteral("mp4"), 23, 5000);

    // Each returns the wall time in seconds, or a negative value on failure.
    const auto throughWindow = [&]() -> double {
        BoxWatch watch;
        app.installEventFilter(&watch);
        DialogAnswerer answers;
        answers.press(QMessageBox::Ok).press(QStringLiteral("No"));
        watch.clock.start();
        QMetaObject::invokeMethod(&window, "convertSelected");
        // A sleeping event loop, as the program's own, rather than a polling one.
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&]() {
            if (answers.pending() == 0 && !QApplication::activeModalWidget())
                loop.quit();
        });
        check.start(50);
        loop.exec();
        app.removeEventFilter(&watch);
        if (answers.seen().isEmpty() || answers.seen().first().title != QLatin1String("Success"))
            return -1;
        return watch.shownAt / 1000.0;
    };
    const auto bareEncoder = [&]() -> double {
        QElapsedTimer clock;
        clock.start();
        QProcess encoder;
        encoder.start(QStringLiteral("ffmpeg"), args);
        encoder.closeWriteChannel();
        if (!encoder.waitForFinished(600000) || encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0)
            return -1;
        return clock.elapsed() / 1000.0;
    };

    const auto probeOnly = [&]() -> double {
        QElapsedTimer clock;
        clock.start();
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"), conversionargs::probeArguments(input));
        probe.closeWriteChannel();
        probe.waitForFinished(30000);
        return clock.elapsed() / 1000.0;
    };

    std::vector<double> probes;
    std::vector<double> frontEnd;
    std::vector<double> bare;
    for (int round = 0; round < rounds; ++round) {
        // Alternate which goes first, so neither always meets a warm or a busy machine.
        double windowTime;
        double bareTime;
        if (round % 2 == 0) {
            windowTime = throughWindow();
            bareTime = bareEncoder();
        } else {
            bareTime = bareEncoder();
            windowTime = throughWindow();
        }
        if (windowTime < 0 || bareTime < 0) {
            std::fprintf(stderr, "a conversion failed\n");
            return 1;
        }
        probes.push_back(probeOnly());
        frontEnd.push_back(windowTime);
        bare.push_back(bareTime);
        std::printf("round %d: window %.3f s, bare ffmpeg %.3f s\n", round + 1, windowTime, bareTime);
        std::fflush(stdout);
    }

    const double frontMedian = median(frontEnd);
    const double bareMedian = median(bare);
    std::printf("median window %.3f s, median bare ffmpeg %.3f s, difference %.3f s, ratio %.4f\n", frontMedian,
                bareMedian, frontMedian - bareMedian, frontMedian / bareMedian);
    std::printf("median duration probe alone %.3f s (part of the window's time)\n", median(probes));
    return 0;
}
