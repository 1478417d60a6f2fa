/*
 * Reads freedesktop desktop entry files and turns those that advertise video playback into a map
 * from display name to command. findVideoApplications walks each folder's *.desktop files, parses
 * each one with readDesktopEntry, filters it through playsVideo, and reduces its Exec value with
 * commandOfExec. applicationFolders supplies the folders to search, and excludedNames supplies the
 * names a caller removes afterwards. No state is kept between calls.
 */
#include "desktopentries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include "tooltable.h"

namespace desktopentries {

// Only lines inside a "[Desktop Entry]" group are kept. Any other group header switches collection
// off until that header appears again. For example, "Name = Player" gives key "Name" and value
// "Player", while "=x" (the '=' at position 0) and a line with no '=' are skipped. A key repeated
// in the group keeps its last value.
QMap<QString, QString> readDesktopEntry(const QString &path)
{
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool inEntryGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inEntryGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (!inEntryGroup || equals <= 0)
            continue;
        keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

QString commandOfExec(const QString &exec)
{
    // Splitting on single spaces and skipping empty parts turns "  /usr/bin/player  %U" into
    // "/usr/bin/player". An all-blank value gives an empty string, which the caller treats as no
    // command.
    const QStringList words = exec.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.first().trimmed();
}

// Category names match case-insensitively, and MimeType is lowercased before the prefix test. With
// "Categories=AudioVideo;Player;" and "MimeType=audio/mpeg;", the non-strict pass accepts the
// entry and the strict pass rejects it. An entry with no video category is rejected by both.
static bool playsVideo(const QMap<QString, QString> &entry, bool strict)
{
    bool video = false;
    for (const QString &category :
         entry.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (category.compare(QLatin1String("AudioVideo"), Qt::CaseInsensitive) == 0 ||
            category.compare(QLatin1String("Video"), Qt::CaseInsensitive) == 0)
            video = true;
    }
    if (!video)
        return false;
    if (!strict)
        return true;
    const QStringList mimeTypes =
        entry.value(QStringLiteral("MimeType")).toLower().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &mimeType : mimeTypes) {
        if (mimeType.startsWith(QLatin1String("video/")))
            return true;
    }
    return false;
}

QMap<QString, QString> findVideoApplications(const QStringList &folders, bool strict, const QString &ownPath,
                                             const QString &ownFileName)
{
    QMap<QString, QString> applications;
    for (const QString &folder : folders) {
        const QFileInfo folderInfo(folder);
        // Missing or unreadable folders are skipped silently, so the list may name folders that do
        // not exist on this system.
        if (!folderInfo.isDir() || !folderInfo.isReadable())
            continue;
        const QDir dir(folder);
        const QStringList files =
            dir.entryList(QStringList{QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable, QDir::NoSort);
        for (const QString &fileName : files) {
            const QMap<QString, QString> entry = readDesktopEntry(dir.absoluteFilePath(fileName));
            if (!playsVideo(entry, strict))
                continue;
            const QString name = entry.value(QStringLiteral("Name")).trimmed();
            const QString exec = entry.value(QStringLiteral("Exec")).trimmed();
            if (name.isEmpty() || exec.isEmpty())
                continue;
            const QString command = commandOfExec(exec);
            // Comparing with both the full path and the bare file name catches entries that launch
            // this program either way.
            if (command.isEmpty() || command == ownPath || command == ownFileName)
                continue;
            // The map is keyed by display Name, so of two entries with the same Name the one read
            // last wins. The result comes back sorted by Name.
            applications.insert(name, command);
        }
    }
    return applications;
}

QStringList applicationFolders()
{
    // Standard locations come first. If one of them repeats a fixed folder, its entries are read
    // twice, which only rewrites the same map keys.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    folders << tooltable::systemPath(QStringLiteral("/usr/share/applications"))
            << tooltable::systemPath(QStringLiteral("/usr/local/share/applications"));
    return folders;
}

// The caller removes these by exact, case-sensitive match against an entry's Name value.
QStringList excludedNames()
{
    return {QStringLiteral("Rhythmbox"),
            QStringLiteral("Clementine"),
            QStringLiteral("Audacious"),
            QStringLiteral("Audacity"),
            QStringLiteral("Ex Falso"),
            QStringLiteral("Hypnotix"),
            QStringLiteral("PulseAudio Volume Control"),
            QStringLiteral("Ripper X"),
            QStringLiteral("Sound"),
            QStringLiteral("WinFF"),
            QStringLiteral("DVD Encoder"),
            QStringLiteral("Gnome Subtitles"),
            QStringLiteral("Muikku"),
            QStringLiteral("CheeseSM tube"),
            QStringLiteral("Sound Recorder"),
            QStringLiteral("Banshee"),
            QStringLiteral("Amarok"),
            QStringLiteral("Quod Libet"),
            QStringLiteral("Lollypop"),
            QStringLiteral("Spotify"),
            QStringLiteral("Vocal"),
            QStringLiteral("Guayadeque"),
            QStringLiteral("Exaile")};
}

} // namespace desktopentries
