// Choosing a custom default player among the installed video applications.
#include "videoconverter.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include "desktopentries.h"

// Searches the application folders with the strict pass first, and runs the broader category-only
// pass only when the strict one finds nothing. It then drops excluded names. With no candidates
// left, the user picks an executable by hand. Otherwise the user picks a name from a sorted list,
// and the command stored under that name goes to setDefaultVideoPlayer.
void VideoConverter::selectCustomPlayer()
{
    const QStringList excluded = desktopentries::excludedNames();
    const QString ownPath = QCoreApplication::applicationFilePath();
    const QString ownFileName = QFileInfo(ownPath).fileName();
    const QStringList searchFolders = desktopentries::applicationFolders();
    // Captures the folders and the program's own path and file name by reference, so both passes
    // use identical inputs.
    auto findVideoApplications = [&searchFolders, &ownPath, &ownFileName](bool strict) {
        return desktopentries::findVideoApplications(searchFolders, strict, ownPath, ownFileName);
    };

    QMap<QString, QString> applications = findVideoApplications(true);
    if (applications.isEmpty())
        applications = findVideoApplications(false);
    for (const QString &name : excluded)
        applications.remove(name);

    if (applications.isEmpty()) {
        const QString chosen = QFileDialog::getOpenFileName(this, tr("Select Video Player Executable"),
                                                            QStringLiteral("/usr/bin/"), tr("Executable files (*)"));
        if (!chosen.isEmpty())
            setDefaultVideoPlayer(chosen);
        else
            QMessageBox::warning(this, tr("No Player Selected"), tr("No video player was chosen."), QMessageBox::Ok);
        return;
    }

    QStringList names = applications.keys();
    // Sorting only orders the dialog. The lookup below uses the chosen name unchanged, and because
    // the list is not editable the chosen text is always one of the map's keys.
    names.sort(Qt::CaseInsensitive);
    bool accepted = false;
    const QString chosen = QInputDialog::getItem(
        this, tr("Select Video Player"), tr("Installed Video‐Capable Applications:"), names, 0, false, &accepted);
    if (accepted && !chosen.isEmpty())
        setDefaultVideoPlayer(applications.value(chosen));
}
