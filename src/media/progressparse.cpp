/*
 * Turns a chunk of encoder output into elapsed microseconds, and those into a percentage of the
 * known duration.
 */
#include "progressparse.h"

#include <QRegularExpression>
#include <QString>

namespace progressparse {

qint64 elapsedUsFromChunk(const QByteArray &chunk)
{
    static const QRegularExpression pattern(QStringLiteral("time=(\\d{2}):(\\d{2}):(\\d{2}\\.\\d{2})"));
    const QString text = QString::fromUtf8(chunk.constData());
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return -1;
    // Example: "time=00:01:02.50" gives 62.5 s, which is 62500000 microseconds; only the first
    // match in the chunk counts.
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const float seconds = match.captured(3).toFloat();
    return static_cast<qint64>((hours * 3600 + minutes * 60 + seconds) * 1000000);
}

int percentOf(qint64 elapsedUs, qint64 totalUs)
{
    if (totalUs <= 0)
        return -1;
    // Example: 30000000 of 120000000 gives 25; integer division truncates.
    const qint64 percent = elapsedUs * 100 / totalUs;
    return percent >= 100 ? 100 : static_cast<int>(percent);
}

} // namespace progressparse
