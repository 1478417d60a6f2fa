/*
 * Suffix checks and destination paths for importing subtitle files. The suffix list is a
 * function-local static, built once on first use and returned by reference to every caller; the
 * other two functions only work on path text through QFileInfo.
 */
#include "subtitlefiles.h"

#include <QDir>
#include <QFileInfo>

namespace media {

const QStringList &importableSubtitleSuffixes()
{
    static const QStringList suffixes{QStringLiteral("srt"), QStringLiteral("sub"), QStringLiteral("ass"),
                                      QStringLiteral("ssa"), QStringLiteral("psb"), QStringLiteral("pjs"),
                                      QStringLiteral("pan"), QStringLiteral("mpl"), QStringLiteral("scr"),
                                      QStringLiteral("vkt"), QStringLiteral("lrc"), QStringLiteral("dks"),
                                      QStringLiteral("aqt"), QStringLiteral("txt")};
    return suffixes;
}

bool isImportableSubtitle(const QString &subtitlePath)
{
    // QFileInfo::suffix takes the text after the last dot, so "movie.en.SRT" gives "srt" and
    // passes, while a name with no dot gives an empty suffix and fails.
    return importableSubtitleSuffixes().contains(QFileInfo(subtitlePath).suffix().toLower());
}

QString subtitleImportDestination(const QString &videoPath, const QString &subtitlePath)
{
    // Only the subtitle's file name is kept, e.g. video /a/v.mkv and subtitle /b/x.srt give
    // /a/x.srt.
    return QFileInfo(videoPath).absoluteDir().filePath(QFileInfo(subtitlePath).fileName());
}

} // namespace media
