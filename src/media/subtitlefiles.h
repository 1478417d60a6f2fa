// Which subtitle files can be imported and where an import is copied to.
#pragma once

#include <QString>
#include <QStringList>

namespace media {

// The lower-case suffixes an imported subtitle file may have.
const QStringList &importableSubtitleSuffixes();

// True when the file's last suffix, lower-cased, is one of them.
bool isImportableSubtitle(const QString &subtitlePath);

// The subtitle's own file name in the video's folder.
QString subtitleImportDestination(const QString &videoPath, const QString &subtitlePath);

} // namespace media
