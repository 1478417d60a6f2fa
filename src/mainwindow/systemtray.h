// The desktop's system tray as the closing window uses it: whether there is
// one to hide into, and the notice shown there.
#pragma once

#include <QString>
#include <QSystemTrayIcon>

#include <functional>
#include <optional>

class QWidget;

namespace systemtray {

// True when the desktop shows tray icons.
bool available();

// Puts the window away while work goes on: hidden into the tray, or minimised
// where there is no tray to bring it back from.
void putAway(QWidget *window);

// Shows a notice at the tray icon.
void showMessage(QSystemTrayIcon *icon, const QString &title, const QString &text, QSystemTrayIcon::MessageIcon kind,
                 int msecs);

// Tests decide whether a tray exists (nullopt: ask the desktop) and watch the
// notices, which an offscreen desktop never displays.
void setAvailableForTesting(std::optional<bool> available);
using MessageObserver =
    std::function<void(const QString &title, const QString &text, QSystemTrayIcon::MessageIcon kind, int msecs)>;
void setMessageObserverForTesting(MessageObserver observer);

} // namespace systemtray
