/*
 * Lists the fixed places where the subtitle editor may be installed, per platform, and returns the
 * first one that exists. It also supplies the editor's download page from the tool table. Every
 * call checks the files anew, and nothing is cached.
 */
#include "subtitleeditpaths.h"

#include <QDir>
#include <QFile>

#include "platform.h"
#include "tooltable.h"

namespace platform {

QStringList subtitleEditCandidates()
{
    // The Windows beside-executable path is built with a backslash and then normalized by
    // toNativeSeparators.
    if (isWindows())
        return {QDir::toNativeSeparators(applicationDir() + QStringLiteral("\\SubtitleEdit.exe")),
                tooltable::systemPath(QStringLiteral("C:\\Program Files\\Subtitle Edit\\SubtitleEdit.exe"))};
    return {applicationDir() + QStringLiteral("/subtitleedit"),
            tooltable::systemPath(QStringLiteral("/usr/bin/subtitleedit")),
            tooltable::systemPath(QStringLiteral("/usr/local/bin/subtitleedit")),
            tooltable::systemPath(QStringLiteral("/snap/bin/subtitleedit"))};
}

QString findSubtitleEdit()
{
    // The first existing candidate wins, so a copy beside the executable takes precedence over an
    // installed one.
    for (const QString &candidate : subtitleEditCandidates()) {
        if (QFile::exists(candidate))
            return candidate;
    }
    return QString();
}

QString subtitleEditDownloadPage()
{
    return tooltable::downloadPage(QStringLiteral("subtitleedit"));
}

} // namespace platform
