// Sets the free space that the batch list's check reads, so a test decides
// whether its destination has room whatever the machine can tell of it.
#pragma once

#include <QString>
#include <QStringList>

#include "batchlist.h"

class FreeSpace
{
public:
    // Room for any test's list: a terabyte.
    static constexpr qint64 plenty = Q_INT64_C(1) << 40;

    explicit FreeSpace(qint64 bytes = plenty) : bytes(bytes)
    {
        batchlist::setAvailableBytesReaderForTesting([this](const QString &folder) {
            folders << folder;
            return this->bytes;
        });
    }
    ~FreeSpace() { batchlist::setAvailableBytesReaderForTesting({}); }
    FreeSpace(const FreeSpace &) = delete;
    FreeSpace &operator=(const FreeSpace &) = delete;

    qint64 bytes;
    // The folders whose free space was asked, in order.
    QStringList folders;
};
