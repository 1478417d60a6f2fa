// Where external programs are looked for: the launcher's table, the shorter
// lists of the first-run set-up, the fixed player paths and the download
// pages, for Windows and for Linux.
#pragma once

#include <QString>
#include <QStringList>

namespace tooltable {

// Candidates after the remembered location, in search order; none for a key
// outside the table (keys are case-sensitive).
QStringList launcherCandidates(const QString &toolKey);

// The executable of a key in the application folder, native separators.
QString applicationFolderCandidate(const QString &toolKey);

// True for the keys also looked for beside the executable.
bool isEncoderFamily(const QString &toolKey);

// Download or home page of a key; empty for a key without one.
QString downloadPage(const QString &toolKey);

// The keys of the first-run set-up, in order, and their candidates.
QStringList setupToolKeys();
QStringList setupCandidates(const QString &toolKey);

// The executable stored as default player for "vlc", "mpv" and "smplayer"
// (and "celluloid", which falls back to VLC); empty for other names.
QString fixedPlayerPath(const QString &player);

// Folder where file dialogs start looking for a program.
QString programsFolder();

// A fixed system location (a path beginning with "/" or a drive), moved under
// the test root when one is set.
QString systemPath(const QString &path);

// Tests point every fixed system location below this folder; empty restores
// the real locations.
void setSystemRootForTesting(const QString &folder);

} // namespace tooltable
