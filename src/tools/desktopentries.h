// Video applications found in freedesktop desktop entries.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace desktopentries {

// The keys of a file's "Desktop Entry" group, read from its own lines (a
// value keeps every ';'-separated item). Empty when the file cannot be read.
QMap<QString, QString> readDesktopEntry(const QString &path);

// The program word of an "Exec" value: its first blank-separated word. Field
// codes and arguments are dropped; nothing is ever run through a shell.
QString commandOfExec(const QString &exec);

// Name → command of the entries that play video. The strict pass also asks
// for a "video/" MIME type. Entries whose command is the program itself
// (full path or file name) are skipped; a later folder's entry replaces an
// earlier one of the same name.
QMap<QString, QString> findVideoApplications(const QStringList &folders, bool strict, const QString &ownPath,
                                             const QString &ownFileName);

// The standard application folders, then the two fixed system ones.
QStringList applicationFolders();

// Audio programs and the like that are never offered as video players.
QStringList excludedNames();

} // namespace desktopentries
