// Times the batch window's run of five clips against a plain sequential loop
// of the same command lines, and prints the medians and their ratios.
//
//   bench_batch [repeats] [clip seconds]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include "batchconverterdialog.h"
#include "batchrun.h"
#include "dialoganswerer.h"
#include "mediafixtures.h"
#include "testenv.h"

static const int clipCount = 5;

static double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

static bool runToEnd(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments, QIODevice::ReadWrite);
    process.closeWriteChannel();
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Seconds for the batch window to convert the clips into its destination.
static double dialogRun(const QStringList &clips)
{
    BatchConverterDialog dialog;
    dialog.findChild<QListWidget *>(QStringLiteral("videolistWidget"))->addItems(clips);
    dialog.findChild<QPushButton *>(QStringLiteral("acceptconvideolistpushButton"))->click();
    DialogAnswerer answerer;
    answerer.press(QStringLiteral("No"));
    QElapsedTimer clock;
    clock.start();
    dialog.findChild<QPushButton *>(QStringLiteral("startconvbatchpushButton"))->click();
    // Blocks between events as the program's own event loop does.
    while (dialog.processing)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = clock.nsecsElapsed() / 1e9;
    answerer.waitUntilDone();
    const QLabel *label = dialog.findChild<QLabel *>(QStringLiteral("processingvideolabel"));
    if (!label || label->text() != QLatin1String("Batch Complete"))
        std::fprintf(stderr, "batch run did not complete\n");
    return seconds;
}

// Seconds for the same command lines run one after another, with or without
// the duration probe that the window runs before each encoder.
static double plainLoop(const QStringList &clips, const QString &outputDir, bool withProbe)
{
    const QStringList profile = batchrun::profileArguments(batchrun::Profile::Quality, false);
    QElapsedTimer clock;
    clock.start();
    for (const QString &clip : clips) {
        if (withProbe)
            runToEnd(QStringLiteral("ffprobe"), batchrun::durationProbeArguments(clip));
        const QString output = batchrun::outputPath(outputDir, clip, QStringLiteral("mp4"));
        if (!runToEnd(QStringLiteral("ffmpeg"),
                      batchrun::encoderArguments(clip, QStringLiteral("mp4"), profile, output)))
            std::fprintf(stderr, "encoder failed on %s\n", qPrintable(clip));
    }
    return clock.nsecsElapsed() / 1e9;
}

int main(int argc, char *argv[])
{
    testenv::isolate();
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const double clipSeconds = argc > 2 ? qMax(1.0, QString::fromLocal8Bit(argv[2]).toDouble()) : 5.0;

    QTemporaryDir work;
    QStringList clips;
    for (int i = 0; i < clipCount; ++i) {
        clips << work.filePath(QStringLiteral("clip%1.mp4").arg(i));
        if (!media::makeClip(clips.last(), clipSeconds))
            return 1;
    }
    const QString loopDir = work.filePath(QStringLiteral("loop"));
    QDir().mkpath(loopDir);

    QList<double> dialogTimes, loopTimes, encoderOnlyTimes, pairedRatios;
    for (int r = 0; r < repeats; ++r) {
        // Alternate the order so that neither variant always runs first on a
        // busy machine; each repeat also gives a ratio of neighbouring runs.
        if (r % 2 == 0) {
            dialogTimes << dialogRun(clips);
            loopTimes << plainLoop(clips, loopDir, true);
        } else {
            loopTimes << plainLoop(clips, loopDir, true);
            dialogTimes << dialogRun(clips);
        }
        pairedRatios << dialogTimes.last() / loopTimes.last();
        encoderOnlyTimes << plainLoop(clips, loopDir, false);
    }
    const auto list = [](const QList<double> &times) {
        QStringList parts;
        for (double t : times)
            parts << QString::number(t, 'f', 3);
        return parts.join(QLatin1Char(' '));
    };
    const double dialogMedian = median(dialogTimes);
    const double loopMedian = median(loopTimes);
    const double encoderOnlyMedian = median(encoderOnlyTimes);
    std::printf("%d clips of %.0f s, %d repeats\n", clipCount, clipSeconds, repeats);
    std::printf("runs (s): window %s | loop %s | encoder only %s\n", qPrintable(list(dialogTimes)),
                qPrintable(list(loopTimes)), qPrintable(list(encoderOnlyTimes)));
    std::printf("batch window run:              median %.3f s\n", dialogMedian);
    std::printf("plain loop, probe and encoder: median %.3f s  ratio %.3f (median of paired ratios %.3f)\n", loopMedian,
                dialogMedian / loopMedian, median(pairedRatios));
    std::printf("plain loop, encoder only:      median %.3f s  ratio %.3f\n", encoderOnlyMedian,
                dialogMedian / encoderOnlyMedian);
    return 0;
}
