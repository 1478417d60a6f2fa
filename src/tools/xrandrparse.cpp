#include "xrandrparse.h"

#include <QRegularExpression>
#include <QStringList>

namespace xrandrparse {

QList<ConnectedOutput> connectedOutputs(const QString &xrandrOutput)
{
    // Output names have the forms "HDMI-1" or "-1-2"; the greedy gap keeps the
    // last geometry, and the look-behind keeps its width whole.
    static const QRegularExpression line(
        QStringLiteral("(\\w+-\\d+|-\\d+-\\d+) connected.*(?<!\\d)(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)"));
    QList<ConnectedOutput> outputs;
    for (const QString &text : xrandrOutput.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        ConnectedOutput output;
        output.name = match.captured(1);
        output.width = match.captured(2).toInt();
        output.height = match.captured(3).toInt();
        output.x = match.captured(4).toInt();
        outputs << output;
    }
    return outputs;
}

} // namespace xrandrparse
