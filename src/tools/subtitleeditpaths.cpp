#include "subtitleeditpaths.h"

#include <QDir>
#include <QFile>

#include "platform.h"

namespace platform {

static bool installLocationsOverridden = false;
static QStringList installLocationsOverride;

static QStringList installLocations()
{
    if (installLocationsOverridden)
        return installLocationsOverride;
    if (isWindows())
        return {QStringLiteral("C:\\Program Files\\Subtitle Edit\\SubtitleEdit.exe")};
    return {QStringLiteral("/usr/bin/subtitleedit"), QStringLiteral("/usr/local/bin/subtitleedit")};
}

QStringList subtitleEditCandidates()
{
    const QString besideExecutable =
        isWindows() ? QStringLiteral("\\SubtitleEdit.exe") : QStringLiteral("/SubtitleEdit");
    return QStringList{QDir::toNativeSeparators(applicationDir() + besideExecutable)} + installLocations();
}

QString findSubtitleEdit()
{
    for (const QString &candidate : subtitleEditCandidates()) {
        if (QFile::exists(candidate))
            return candidate;
    }
    return QString();
}

QString subtitleEditDownloadPage()
{
    return QStringLiteral("https://www.nikse.dk/subtitleedit");
}

void setSubtitleEditInstallLocationsForTesting(const QStringList &locations)
{
    installLocationsOverridden = true;
    installLocationsOverride = locations;
}

} // namespace platform
