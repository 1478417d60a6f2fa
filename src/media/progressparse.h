// Reading the encoder's progress reports from its standard error.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace progressparse {

// The elapsed time of the first "time=HH:MM:SS.hh" report in a chunk, in
// microseconds; -1 when the chunk holds none. The chunk counts up to its
// first zero byte.
qint64 elapsedUsFromChunk(const QByteArray &chunk);

// Whole percent of elapsed against total, at most 100; -1 when the total is
// unknown (0 or less), so the bar keeps its value.
int percentOf(qint64 elapsedUs, qint64 totalUs);

} // namespace progressparse
