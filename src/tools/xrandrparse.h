// Connected outputs as listed by "xrandr --current".
#pragma once

#include <QList>
#include <QString>

namespace xrandrparse {

struct ConnectedOutput
{
    QString name;
    int x = 0;
    int width = 0;
    int height = 0;
};

// The connected outputs in listing order: lines naming an output, then
// "connected", then at least one WIDTHxHEIGHT+X+Y geometry; the last geometry
// of a line counts.
QList<ConnectedOutput> connectedOutputs(const QString &xrandrOutput);

} // namespace xrandrparse
