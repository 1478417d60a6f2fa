/*
 * Helpers behind the batch list: a folder's video files, size estimates for converted outputs, and
 * a space check that compares their sum plus a 1 GiB margin with the destination's free space,
 * which tests can supply through a replaceable reader.
 */
#include "batchlist.h"

#include <QDir>
#include <QStorageInfo>

namespace batchlist {

QStringList videoNameFilters()
{
    return {"*.mp4", "*.ogv", "*.webm", "*.mkv", "*.mov", "*.wmv", "*.avi", "*.MTS"};
}

QStringList videosInFolder(const QString &folder)
{
    const QDir dir(folder);
    QStringList paths;
    for (const QString &name : dir.entryList(videoNameFilters(), QDir::Files))
        paths << dir.filePath(name);
    return paths;
}

qint64 estimatedOutputBytes(qint64 inputBytes, bool smallSizeProfile)
{
    // Example: 1000 input bytes give 500 for the small-size profile and 800 otherwise, since 0.8f
    // times 1000 lands just above 800 and truncates to it.
    const double factor = smallSizeProfile ? 0.5 : double(0.8f);
    return qint64(double(inputBytes) * factor);
}

qint64 requiredBytes(qint64 estimatesSum)
{
    return estimatesSum + Q_INT64_C(1073741824);
}

bool enoughSpace(qint64 requiredBytes, qint64 availableBytes)
{
    return availableBytes >= requiredBytes;
}

static std::function<qint64(const QString &)> &availableBytesReader()
{
    static std::function<qint64(const QString &)> reader;
    return reader;
}

qint64 availableBytes(const QString &folder)
{
    if (const auto &reader = availableBytesReader())
        return reader(folder);
    return QStorageInfo(folder).bytesAvailable();
}

void setAvailableBytesReaderForTesting(std::function<qint64(const QString &folder)> reader)
{
    availableBytesReader() = std::move(reader);
}

qint64 megabytes(qint64 bytes)
{
    return bytes / Q_INT64_C(1048576);
}

} // namespace batchlist
