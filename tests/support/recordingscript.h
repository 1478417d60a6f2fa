// Stand-ins for external desktop programs: small shell scripts that write the
// arguments they were started with to a file beside themselves.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QThread>

namespace recording {

// Where the script at `program` leaves its arguments.
inline QString argumentsFile(const QString &program)
{
    return program + QStringLiteral(".args");
}

// Writes an executable recording script at `program` (folders are created).
// Each argument is written followed by a NUL byte; the file appears whole.
inline bool writeScript(const QString &program)
{
    QDir().mkpath(QFileInfo(program).absolutePath());
    QFile file(program);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("#!/bin/sh\n"
               "out=\"$0.args\"\n"
               ": > \"$out.part\"\n"
               "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out.part\"; done\n"
               "mv \"$out.part\" \"$out\"\n");
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Waits until the script at `program` has run and returns the arguments it
// received; false when it did not run within the time.
inline bool waitForArguments(const QString &program, QStringList *arguments, int timeoutMs = 5000)
{
    const QString path = argumentsFile(program);
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(path)) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    arguments->clear();
    int start = 0;
    for (int end = data.indexOf('\0', start); end >= 0; end = data.indexOf('\0', start)) {
        *arguments << QString::fromUtf8(data.mid(start, end - start));
        start = end + 1;
    }
    return true;
}

// True when the script at `program` has not run within the time.
inline bool staysUnstarted(const QString &program, int waitMs = 300)
{
    QStringList ignored;
    return !waitForArguments(program, &ignored, waitMs);
}

} // namespace recording
