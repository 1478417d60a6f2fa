// Remembered geometry of the two screens used for screen capture.
#include "videoconverter.h"

#include <QDebug>
#include <QDir>
#include <QInputDialog>
#include <QProcess>
#include <QSettings>

#include "xrandrparse.h"

// Returns the capture geometry for screen 0 or 1; any other index is filed under the second
// screen's group. A complete saved group is reused without questions. Otherwise the user picks a
// bundled preset or enters values by hand, and the result is saved so the next call returns it
// directly.
ScreenPreset VideoConverter::configureScreenPresets(int screenIndex)
{
    // Kept in its own INI file under the home folder, apart from the main settings store.
    QSettings userPresets(QDir::homePath() + QStringLiteral("/.config/OstrelinLtd/ScreenPresets.conf"),
                          QSettings::IniFormat);
    const QString group = screenIndex == 0 ? QStringLiteral("Screen1") : QStringLiteral("Screen2");
    const int screenNumber = screenIndex + 1;

    userPresets.beginGroup(group);
    // All four geometry keys must be present. "name" is optional and reads as empty when it is
    // missing.
    if (userPresets.contains(QStringLiteral("x_offset")) && userPresets.contains(QStringLiteral("width")) &&
        userPresets.contains(QStringLiteral("height")) && userPresets.contains(QStringLiteral("display"))) {
        ScreenPreset preset;
        preset.xOffset = userPresets.value(QStringLiteral("x_offset")).toInt();
        preset.width = userPresets.value(QStringLiteral("width")).toInt();
        preset.height = userPresets.value(QStringLiteral("height")).toInt();
        preset.display = userPresets.value(QStringLiteral("display")).toString();
        preset.name = userPresets.value(QStringLiteral("name")).toString();
        userPresets.endGroup();
        qDebug() << "Loaded user settings for" << group << ":" << preset.xOffset << preset.width << preset.height
                 << preset.display << preset.name;
        return preset;
    }
    userPresets.endGroup();

    // The bundled presets are read from a Qt resource file, and each child group holds one
    // preset's name and geometry.
    QSettings embedded(QStringLiteral(":/presets/screen_presets.conf"), QSettings::IniFormat);
    const QStringList presetGroups = embedded.childGroups();
    QStringList entries;
    int current = 0;
    for (const QString &presetGroup : presetGroups) {
        const QString name = embedded.value(presetGroup + QStringLiteral("/name")).toString();
        // The initial selection is the first "Full HD" entry, because the contains test stops
        // later duplicates from moving it. With names "HD", "Full HD", "Full HD", current becomes
        // 1 and stays 1. With no such name, the first entry is preselected.
        if (name == QLatin1String("Full HD") && !entries.contains(name))
            current = entries.size();
        entries << name;
    }
    entries << tr("Custom");

    bool accepted = false;
    const QString choice = QInputDialog::getItem(this, tr("Select Preset"),
                                                 tr("Choose a preset for Screen %1 or select Custom").arg(screenNumber),
                                                 entries, current, false, &accepted);

    ScreenPreset result;
    bool fromPreset = false;
    // Canceling this dialog, or choosing Custom, leads to the manual path below rather than to an
    // empty result.
    if (accepted && !choice.isEmpty() && choice != tr("Custom")) {
        for (const QString &presetGroup : presetGroups) {
            embedded.beginGroup(presetGroup);
            if (embedded.value(QStringLiteral("name")).toString() == choice) {
                result.xOffset = embedded.value(QStringLiteral("x_offset"), 0).toInt();
                result.width = embedded.value(QStringLiteral("width"), 0).toInt();
                result.height = embedded.value(QStringLiteral("height"), 0).toInt();
                result.display = embedded.value(QStringLiteral("display")).toString();
                result.name = choice;
                fromPreset = true;
            }
            embedded.endGroup();
            // The break comes after endGroup, so the settings object is back at its root when the
            // loop ends.
            if (fromPreset)
                break;
        }
    }

    if (!fromPreset) {
        QProcess xrandr;
        xrandr.start(QStringLiteral("xrandr"), QStringList{QStringLiteral("--current")});
        // Waits at most 30 seconds. If the command is missing, fails or times out, the listing is
        // empty, no outputs parse, and the fixed defaults above are offered.
        xrandr.waitForFinished(30000);
        const QString listing = QString::fromUtf8(xrandr.readAllStandardOutput());

        int detectedX = screenIndex == 0 ? 0 : 1369;
        int detectedWidth = 1920;
        int detectedHeight = 1080;
        QString outputName;
        const QList<xrandrparse::ConnectedOutput> outputs = xrandrparse::connectedOutputs(listing);
        // The index selects among connected outputs in listing order, so screen 1 gets detected
        // values only when at least two outputs are connected.
        if (screenIndex >= 0 && screenIndex < outputs.size()) {
            const xrandrparse::ConnectedOutput &output = outputs.at(screenIndex);
            detectedX = output.x;
            detectedWidth = output.width;
            detectedHeight = output.height;
            outputName = output.name;
        }

        // The dialog offers a single entry: the detected output name, or ":0.0" when none was
        // found. Canceling also yields ":0.0".
        const QStringList displays{outputName.isEmpty() ? QStringLiteral(":0.0") : outputName};
        bool displayAccepted = false;
        QString display =
            QInputDialog::getItem(this, tr("Select Display"), tr("Select display for Screen %1").arg(screenNumber),
                                  displays, 0, false, &displayAccepted);
        if (!displayAccepted || display.isEmpty())
            display = QStringLiteral(":0.0");

        // Each prompt starts at the detected value and accepts values from the given minimum up to
        // 8192, in steps of 1. Canceling keeps the detected value. For width, the range is 320 to
        // 8192.
        const auto askNumber = [this, screenNumber](const QString &title, const QString &label, int detected,
                                                    int minimum) {
            bool ok = false;
            const int value = QInputDialog::getInt(this, title, label.arg(screenNumber).arg(detected), detected,
                                                   minimum, 8192, 1, &ok);
            return ok ? value : detected;
        };
        result.xOffset = askNumber(tr("X Offset"), tr("Enter X offset for Screen %1 (detected: %2)"), detectedX, 0);
        result.width = askNumber(tr("Width"), tr("Enter width for Screen %1 (detected: %2)"), detectedWidth, 320);
        result.height = askNumber(tr("Height"), tr("Enter height for Screen %1 (detected: %2)"), detectedHeight, 200);
        result.display = display;
        result.name = QStringLiteral("Custom");
    }

    // Both a preset and a manual result are written back, and sync flushes the file at once so a
    // later call finds the group complete.
    userPresets.beginGroup(group);
    userPresets.setValue(QStringLiteral("x_offset"), result.xOffset);
    userPresets.setValue(QStringLiteral("width"), result.width);
    userPresets.setValue(QStringLiteral("height"), result.height);
    userPresets.setValue(QStringLiteral("display"), result.display);
    userPresets.setValue(QStringLiteral("name"), result.name);
    userPresets.endGroup();
    userPresets.sync();
    qDebug() << "Saved settings for" << group << ":" << result.xOffset << result.width << result.height
             << result.display << result.name;
    return result;
}
