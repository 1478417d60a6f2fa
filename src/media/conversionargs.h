// Command lines of the single conversion's prober and encoder, and the reading
// of the prober's answer.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace conversionargs {

// Arguments of the duration probe for one input.
QStringList probeArguments(const QString &inputPath);

// The input's duration in microseconds from the probe's standard output; 0
// when it is not a number.
qint64 durationUsFromProbe(const QByteArray &probeOutput);

// The CRF within the range the format's encoder accepts (WebM 4..63, the
// x264 formats 0..51; OGV has no CRF and keeps the value).
int clampCrf(int crf, const QString &format);

// The encoder's arguments for one conversion; crf is clamped for the format.
QStringList encoderArguments(const QString &inputPath, const QString &outputPath, const QString &format, int crf,
                             int bitrateKbps);

} // namespace conversionargs
