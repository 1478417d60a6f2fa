// Collects the lines written to Qt's debug channel while it lives, and passes
// every message on to the handler that was there before.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class DebugLog
{
public:
    DebugLog()
    {
        active = this;
        previous = qInstallMessageHandler(&DebugLog::handle);
    }
    ~DebugLog()
    {
        qInstallMessageHandler(previous);
        active = nullptr;
    }
    DebugLog(const DebugLog &) = delete;
    DebugLog &operator=(const DebugLog &) = delete;

    const QStringList &lines() const { return collected; }
    QStringList linesStartingWith(const QString &prefix) const
    {
        QStringList matching;
        for (const QString &line : collected) {
            if (line.startsWith(prefix))
                matching << line;
        }
        return matching;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (active && type == QtDebugMsg)
            active->collected << message;
        if (previous)
            previous(type, context, message);
    }

    QStringList collected;
    inline static DebugLog *active = nullptr;
    inline static QtMessageHandler previous = nullptr;
};
