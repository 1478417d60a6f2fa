// Building the batch list: the videos of a folder, and whether the
// destination has room for the list's outputs.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace batchlist {

// The name patterns of the videos a folder contributes.
QStringList videoNameFilters();

// The videos directly inside a folder (case-insensitive patterns, by name
// ignoring case), each joined with the folder's path.
QStringList videosInFolder(const QString &folder);

// An output's expected size: half the input's for the small-size profile,
// else the single-precision 0.8 of it, truncated.
qint64 estimatedOutputBytes(qint64 inputBytes, bool smallSizeProfile);

// The room a list needs: its outputs' estimates plus a 1 GiB margin.
qint64 requiredBytes(qint64 estimatesSum);

// Whether the available room (-1 when unknown) covers the requirement.
bool enoughSpace(qint64 requiredBytes, qint64 availableBytes);

// The free space of a folder in bytes, -1 when it cannot be told (a missing
// folder, or one that no listed mount holds).
qint64 availableBytes(const QString &folder);
// Tests replace how the free space is read; an empty reader restores the
// storage query.
void setAvailableBytesReaderForTesting(std::function<qint64(const QString &folder)> reader);

// Whole mebibytes, truncated toward zero.
qint64 megabytes(qint64 bytes);

} // namespace batchlist
