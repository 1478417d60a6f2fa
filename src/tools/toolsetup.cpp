// First-run detection of external tools and its reset.
#include "videoconverter.h"

#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>

#include "mainwindow_p.h"
#include "platform.h"
#include "tooltable.h"

// For each setup key, the order is: keep a saved "<key>_path" whose file still exists, else save
// the first existing setup candidate, else tell the user and ask for the executable. A canceled
// choice leaves the key unset, so the next run asks again. The closing notice appears whatever was
// found or chosen.
void VideoConverter::setupExternalTools()
{
    QSettings store(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));

    for (const QString &toolKey : tooltable::setupToolKeys()) {
        const QString settingsKey = toolKey + QStringLiteral("_path");
        const QString savedPath = store.value(settingsKey).toString();
        if (!savedPath.isEmpty() && QFile::exists(savedPath)) {
            qDebug() << toolKey << "on jo asetettu polkuun:" << savedPath;
            continue;
        }

        QString foundPath;
        for (const QString &candidate : tooltable::setupCandidates(toolKey)) {
            if (QFile::exists(candidate)) {
                foundPath = candidate;
                break;
            }
        }
        if (!foundPath.isEmpty()) {
            store.setValue(settingsKey, foundPath);
            qDebug() << "Automaattisesti löydettiin" << toolKey << "polusta:" << foundPath;
            continue;
        }

        QMessageBox::information(
            this, tr("Asetus tarvitaan"),
            tr("%1:ta ei löytynyt automaattisesti.\n\nValitse ohjelman .exe-tiedosto.").arg(toolKey), QMessageBox::Ok);
        // The dialog starts in the tool table's programs folder and filters for .exe files only on
        // Windows.
        const QString filter =
            platform::isWindows() ? tr("Suoritettavat tiedostot (*.exe)") : tr("Suoritettavat tiedostot (*)");
        const QString chosen = QFileDialog::getOpenFileName(this, tr("Valitse %1:n suoritettava tiedosto").arg(toolKey),
                                                            tooltable::programsFolder(), filter);
        if (!chosen.isEmpty()) {
            store.setValue(settingsKey, chosen);
            qDebug() << "Käyttäjä valitsi" << toolKey << "polusta:" << chosen;
        } else {
            qDebug() << "Käyttäjä peruutti" << toolKey << "asetuksen";
        }
    }

    QMessageBox::information(
        this, tr("Asetus valmis"),
        tr("Ulkoisten ohjelmien polut on nyt asetettu.\nVoit muuttaa niitä myöhemmin asetuksista."), QMessageBox::Ok);
}

// Removes every key ending in "_path", compared case-sensitively, which covers the tool paths
// saved by the launcher and by setup. It also removes the setup-done flag. Other keys, such as the
// default player, are left alone. The key list is copied first, so removing keys does not disturb
// the loop.
void resetExternalTools(QWidget *parent, QSettings *settings)
{
    const QStringList keys = settings->allKeys();
    for (const QString &key : keys) {
        if (key.endsWith(QLatin1String("_path"), Qt::CaseSensitive))
            settings->remove(key);
    }
    settings->remove(QStringLiteral("external_tools_setup_done"));
    QMessageBox::information(parent, VideoConverter::tr("Reset"),
                             VideoConverter::tr("Ulkoisten ohjelmien asetukset nollattu."), QMessageBox::Ok);
}
