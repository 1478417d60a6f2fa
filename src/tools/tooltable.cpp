/*
 * Maps a tool key to the places where its executable is looked for, on Windows or Linux as
 * platform::isWindows() decides at each call. Each public lookup goes through findTool to one row
 * of a static per-platform table, then through resolveFirst, which turns the row's first N
 * locations into paths. The launcher takes every location, while the first-run set-up takes only
 * setupCount of them. Every fixed system location, including the default player paths, passes
 * through systemPath, so a root set by setSystemRootForTesting moves them all at once.
 * Home-relative locations, the application folder and programsFolder are left as they are.
 */
#include "tooltable.h"

#include <QDir>

#include "platform.h"

namespace tooltable {

// Shared by systemPath and setSystemRootForTesting; an empty value means the real locations are
// used unchanged.
static QString systemRootOverride;

namespace {

// A location either fixed on the system or below the user's home folder.
struct Location
{
    // When true, path is appended to QDir::homePath() with no separator added in between, so the
    // literal begins with one.
    bool inHome;
    const char *path;
};

struct Tool
{
    const char *key;
    // Locations in search order; resolveFirst walks them from the front.
    QList<Location> launcher;
    // How many of the launcher's locations the first-run set-up tries.
    int setupCount;
    const char *downloadPage;
};

const QList<Tool> &windowsTools()
{
    // Built once on the first call; findTool returns pointers into this list, and they stay valid
    // until the program ends.
    static const QList<Tool> tools = {
        {"vlc",
         {{false, "C:\\Program Files\\VideoLAN\\VLC\\vlc.exe"},
          {false, "C:\\Program Files (x86)\\VideoLAN\\VLC\\vlc.exe"}},
         2,
         "https://www.videolan.org/vlc/"},
        {"subtitleedit",
         {{false, "C:\\Program Files\\Subtitle Edit\\SubtitleEdit.exe"},
          {false, "C:\\Program Files (x86)\\Subtitle Edit\\SubtitleEdit.exe"}},
         1,
         "https://www.nikse.dk/subtitleedit"},
        {"gimp",
         {{false, "C:\\Program Files\\GIMP 3\\bin\\gimp-3.exe"},
          {false, "C:\\Program Files (x86)\\GIMP 3\\bin\\gimp-3.exe"}},
         1,
         "https://www.gimp.org/downloads/"},
        {"irfanview", {{false, "C:\\Program Files\\IrfanView\\i_view64.exe"}}, 1, "https://www.irfanview.com/"},
        {"sharex", {{false, "C:\\Program Files\\ShareX\\ShareX.exe"}}, 1, "https://getsharex.com/"},
        {"shotcut",
         {{true, "\\AppData\\Local\\Programs\\Shotcut\\shotcut.exe"},
          {false, "C:\\Program Files\\Shotcut\\shotcut.exe"}},
         1,
         "https://shotcut.org/download/"},
        {"obs",
         {{false, "C:\\Program Files\\obs-studio\\bin\\64bit\\obs64.exe"}},
         1,
         "https://obsproject.com/download"},
    };
    return tools;
}

const QList<Tool> &linuxTools()
{
    // setupCount ranges widely here: vlc and obs try all five locations in the first-run set-up,
    // while gimp tries only /usr/bin/gimp.
    static const QList<Tool> tools = {
        {"vlc",
         {{false, "/usr/bin/vlc"},
          {false, "/usr/local/bin/vlc"},
          {false, "/snap/bin/vlc"},
          {false, "/var/lib/flatpak/exports/bin/org.videolan.VLC"},
          {true, "/.local/share/flatpak/exports/bin/org.videolan.VLC"}},
         5,
         "https://www.videolan.org/vlc/"},
        {"subtitleedit",
         {{false, "/usr/bin/subtitleedit"}, {false, "/usr/local/bin/subtitleedit"}, {false, "/snap/bin/subtitleedit"}},
         1,
         "https://www.nikse.dk/subtitleedit"},
        {"gimp",
         {{false, "/usr/bin/gimp"},
          {false, "/usr/local/bin/gimp"},
          {false, "/snap/bin/gimp"},
          {false, "/var/lib/flatpak/exports/bin/org.gimp.GIMP"},
          {true, "/.local/share/flatpak/exports/bin/org.gimp.GIMP"}},
         1,
         "https://www.gimp.org/downloads/"},
        {"irfanview",
         {{false, "/usr/bin/irfanview"}, {false, "/usr/local/bin/irfanview"}, {false, "/snap/bin/irfanview"}},
         3,
         "https://www.irfanview.com/"},
        {"sharex", {{false, "/usr/bin/sharex"}, {false, "/usr/local/bin/sharex"}}, 2, "https://getsharex.com/"},
        {"shotcut",
         {{true, "/.local/bin/shotcut"},
          {false, "/usr/bin/shotcut"},
          {false, "/usr/local/bin/shotcut"},
          {false, "/snap/bin/shotcut"},
          {false, "/var/lib/flatpak/exports/bin/org.shotcut.Shotcut"},
          {true, "/.local/share/flatpak/exports/bin/org.shotcut.Shotcut"}},
         1,
         "https://shotcut.org/download/"},
        {"obs",
         {{false, "/usr/bin/obs"},
          {false, "/usr/local/bin/obs"},
          {false, "/snap/bin/obs-studio"},
          {false, "/var/lib/flatpak/exports/bin/com.obsproject.Studio"},
          {true, "/.local/share/flatpak/exports/bin/com.obsproject.Studio"}},
         5,
         "https://obsproject.com/download"},
    };
    return tools;
}

// Linear search with an exact, case-sensitive comparison. An unknown key such as "ffmpeg" gives
// nullptr, which callers turn into an empty list or an empty page.
const Tool *findTool(const QString &toolKey)
{
    for (const Tool &tool : platform::isWindows() ? windowsTools() : linuxTools()) {
        if (toolKey == QLatin1String(tool.key))
            return &tool;
    }
    return nullptr;
}

// Home locations bypass systemPath, so a test root never moves them; on Linux the user flatpak
// entry for vlc becomes homePath() followed by
// "/.local/share/flatpak/exports/bin/org.videolan.VLC".
QString resolve(const Location &location)
{
    const QString path = QString::fromUtf8(location.path);
    // The home folder comes with forward slashes; the literal is appended as it is.
    return location.inHome ? QDir::homePath() + path : systemPath(path);
}

// Takes at most count locations from the front. A count above the row's size yields the whole row,
// and a null tool or a count of zero gives an empty list.
QStringList resolveFirst(const Tool *tool, int count)
{
    QStringList paths;
    if (!tool)
        return paths;
    for (int i = 0; i < tool->launcher.size() && i < count; ++i)
        paths << resolve(tool->launcher.at(i));
    return paths;
}

} // namespace

QStringList launcherCandidates(const QString &toolKey)
{
    const Tool *tool = findTool(toolKey);
    // The full row is passed, so on Linux "shotcut" yields six paths, with the home one first.
    return resolveFirst(tool, tool ? tool->launcher.size() : 0);
}

QString applicationFolderCandidate(const QString &toolKey)
{
    // Only the Windows form adds ".exe"; toNativeSeparators turns any forward slashes coming from
    // applicationDir into backslashes there and leaves "/" as is on Linux.
    if (platform::isWindows())
        return QDir::toNativeSeparators(platform::applicationDir() + QStringLiteral("\\") + toolKey +
                                        QStringLiteral(".exe"));
    return QDir::toNativeSeparators(platform::applicationDir() + QLatin1Char('/') + toolKey);
}

bool isEncoderFamily(const QString &toolKey)
{
    // Exact matches only. None of these keys has a row in either table, so launcherCandidates and
    // downloadPage give nothing for them.
    return toolKey == QLatin1String("ffmpeg") || toolKey == QLatin1String("ffprobe") ||
           toolKey == QLatin1String("ffplay");
}

QString downloadPage(const QString &toolKey)
{
    const Tool *tool = findTool(toolKey);
    return tool ? QString::fromLatin1(tool->downloadPage) : QString();
}

QStringList setupToolKeys()
{
    // Set-up order differs from table order; setupCandidates finds a row only for keys spelled
    // exactly as in the table.
    return {QStringLiteral("vlc"),     QStringLiteral("gimp"),   QStringLiteral("subtitleedit"),
            QStringLiteral("shotcut"), QStringLiteral("sharex"), QStringLiteral("irfanview"),
            QStringLiteral("obs")};
}

QStringList setupCandidates(const QString &toolKey)
{
    const Tool *tool = findTool(toolKey);
    // On Linux "irfanview" has setupCount 3 and three locations, so it gets all of them; on
    // Windows "vlc" gets both Program Files folders.
    return resolveFirst(tool, tool ? tool->setupCount : 0);
}

QString fixedPlayerPath(const QString &player)
{
    const bool windows = platform::isWindows();
    // Both names resolve to the same VLC path, and any name besides these, "mpv" and "smplayer"
    // yields an empty string.
    if (player == QLatin1String("vlc") || player == QLatin1String("celluloid"))
        return systemPath(windows ? QStringLiteral("C:\\Program Files\\VideoLAN\\VLC\\vlc.exe")
                                  : QStringLiteral("/usr/bin/vlc"));
    if (player == QLatin1String("mpv"))
        return systemPath(windows ? QStringLiteral("C:\\Program Files\\mpv\\mpv.exe") : QStringLiteral("/usr/bin/mpv"));
    if (player == QLatin1String("smplayer"))
        return systemPath(windows ? QStringLiteral("C:\\Program Files\\SMPlayer\\smplayer.exe")
                                  : QStringLiteral("/usr/bin/smplayer"));
    return QString();
}

QString programsFolder()
{
    // This is not routed through systemPath, so a test root does not move the folder where the
    // dialogs start.
    return platform::isWindows() ? QStringLiteral("C:\\Program Files") : QStringLiteral("/usr/bin");
}

QString systemPath(const QString &path)
{
    // Plain concatenation: with the root "/tmp/t", the path "/usr/bin/vlc" becomes
    // "/tmp/t/usr/bin/vlc".
    return systemRootOverride.isEmpty() ? path : systemRootOverride + path;
}

void setSystemRootForTesting(const QString &folder)
{
    systemRootOverride = folder;
}

} // namespace tooltable
