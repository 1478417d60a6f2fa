#include "systemtray.h"

#include <QWidget>

namespace systemtray {

static std::optional<bool> availableOverride;
static MessageObserver messageObserver;

bool available()
{
    return availableOverride ? *availableOverride : QSystemTrayIcon::isSystemTrayAvailable();
}

void putAway(QWidget *window)
{
    // A hidden window without a tray icon could never be shown again.
    if (available())
        window->hide();
    else
        window->showMinimized();
}

void showMessage(QSystemTrayIcon *icon, const QString &title, const QString &text, QSystemTrayIcon::MessageIcon kind,
                 int msecs)
{
    icon->showMessage(title, text, kind, msecs);
    if (messageObserver)
        messageObserver(title, text, kind, msecs);
}

void setAvailableForTesting(std::optional<bool> available)
{
    availableOverride = available;
}

void setMessageObserverForTesting(MessageObserver observer)
{
    messageObserver = std::move(observer);
}

} // namespace systemtray
