// Finding, remembering and starting external programs by tool key.
#include "videoconverter.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include "platform.h"
#include "tooltable.h"

// The existing executables for a key, in search order and without repeats:
// the copy beside the executable when asked for, then the tool table's.
static QStringList existingToolPaths(const QString &toolName, bool besideExecutable)
{
    QStringList found;
    if (besideExecutable) {
        // The beside-executable candidate is added first, so it wins over any installed copy.
        const QString candidate = tooltable::applicationFolderCandidate(toolName);
        if (QFile::exists(candidate))
            found << candidate;
    }
    for (const QString &candidate : tooltable::launcherCandidates(toolName)) {
        // The contains test keeps a single entry for a path that is listed both here and in the
        // table.
        if (!found.contains(candidate) && QFile::exists(candidate))
            found << candidate;
    }
    return found;
}

// Resolves a tool key to an executable in three steps and starts it detached with args. First it
// tries a saved "<key>_path" setting whose file still exists. Next it tries the first existing
// search candidate, which is saved for next time. Last it asks the user. A saved path whose file
// has vanished is not cleared; it is only replaced when a search or the user finds a new one.
void VideoConverter::launchExternalTool(const QString &toolName, const QStringList &args)
{
    QSettings store(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
    const QString settingsKey = toolName + QStringLiteral("_path");
    const QString savedPath = store.value(settingsKey).toString();

    if (!savedPath.isEmpty() && QFile::exists(savedPath)) {
        qDebug() << "[ExternalTool] Using saved path for" << toolName << ":" << savedPath;
        QProcess::startDetached(savedPath, args);
        return;
    }

    // Only encoder-family keys also look beside the executable; other tools use the table alone.
    const QStringList found = existingToolPaths(toolName, tooltable::isEncoderFamily(toolName));

    if (!found.isEmpty()) {
        const QString path = found.first();
        qDebug() << "[ExternalTool] Auto-found" << toolName << "at" << path;
        store.setValue(settingsKey, path);
        QProcess::startDetached(path, args);
        return;
    }

    // Reached only when nothing was saved or found. Yes opens a file dialog, No opens the tool's
    // download page if it has one, and Cancel or closing the box does nothing more.
    QMessageBox box(this);
    box.setWindowTitle(tr("Program not found"));
    box.setText(tr("%1 was not found in standard locations.\n\nWould you like to locate the executable "
                   "manually?\n\n(You only need to do this once — path will be saved.)")
                    .arg(toolName));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(tr("Locate manually"));
    box.button(QMessageBox::No)->setText(tr("Download from website"));
    box.button(QMessageBox::Cancel)->setText(tr("Cancel"));
    box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();

    if (answer == QMessageBox::Yes) {
        const QString filter = platform::isWindows() ? tr("Executables (*.exe)") : tr("Executables (*)");
        const QString chosen = QFileDialog::getOpenFileName(this, tr("Select %1 executable").arg(toolName),
                                                            tooltable::programsFolder(), filter);
        // A canceled file dialog falls through to the notice below, just like the other two
        // answers.
        if (!chosen.isEmpty()) {
            store.setValue(settingsKey, chosen);
            qDebug() << "[ExternalTool] User selected" << toolName << "at" << chosen;
            QProcess::startDetached(chosen, args);
            return;
        }
    } else if (answer == QMessageBox::No) {
        const QString page = tooltable::downloadPage(toolName);
        if (!page.isEmpty()) {
            QDesktopServices::openUrl(QUrl(page, QUrl::TolerantMode));
            qDebug() << "[ExternalTool] Opened download page for" << toolName << ":" << page;
        } else {
            qDebug() << "[ExternalTool] No download URL for" << toolName;
        }
    } else {
        qDebug() << "[ExternalTool] User canceled for" << toolName;
    }

    // Shown after every answer that did not start a process, including after the download page has
    // been opened.
    QMessageBox::information(
        this, tr("Not available"),
        tr("%1 could not be launched.\nYou can try again later or set the path manually from Settings.").arg(toolName),
        QMessageBox::Ok);
}

// Unlike the launcher's own search, this always includes the beside-executable copy, whatever the
// key's family.
QStringList VideoConverter::candidateToolPaths(const QString &toolName) const
{
    return existingToolPaths(toolName, true);
}
