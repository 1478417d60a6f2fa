/*
 * Sets up each test process in two stages. isolate() runs before the application object exists: it
 * points HOME and the XDG folders into one temporary folder and switches Qt to its own widget
 * dialogs. installDialogGuard() runs after the application exists and makes the single guard,
 * which the application owns. The settings helpers open the store by organisation and application
 * name, so they reach whatever file the isolated environment selects.
 */
#include "testenv.h"

#include "dialoganswerer.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

namespace testenv {

// Allocated once by isolate() and never deleted, so the temporary home stays in place for the
// whole process.
static QTemporaryDir *homeDir = nullptr;

void isolate()
{
    // QTemporaryDir replaces XXXXXX with random characters, giving each test process its own
    // folder.
    homeDir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/quillora-test-XXXXXX"));
    const QString root = homeDir->path();
    // Makes root+sub, with any missing parents, and points the variable at it; for example,
    // XDG_CACHE_HOME becomes <root>/.cache and HOME becomes the root itself.
    const auto setFolder = [&root](const char *name, const QString &sub) {
        const QString path = root + sub;
        QDir().mkpath(path);
        qputenv(name, path.toLocal8Bit());
    };
    setFolder("HOME", QString());
    setFolder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
    setFolder("XDG_CACHE_HOME", QStringLiteral("/.cache"));
    setFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    setFolder("XDG_RUNTIME_DIR", QStringLiteral("/runtime"));
    // mkpath gives default permissions, but Qt expects the runtime folder to be accessible to its
    // owner only (mode 0700).
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Keeps a platform chosen by the caller; otherwise the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

QString home()
{
    return homeDir ? homeDir->path() : QString();
}

QString binDir()
{
    // An unset or empty variable falls back to the folder of the running test executable.
    const QString fromEnv = qEnvironmentVariable("QUILLORA_BIN_DIR");
    return fromEnv.isEmpty() ? QCoreApplication::applicationDirPath() : fromEnv;
}

static UnansweredDialogGuard *guard = nullptr;

UnansweredDialogGuard *dialogGuard()
{
    return guard;
}

void installDialogGuard()
{
    // Repeated calls keep the first guard.
    if (!guard)
        guard = new UnansweredDialogGuard(QCoreApplication::instance());
}

void markFirstRunDone()
{
    // The same organisation and application names open the same store that clearSettings() wipes.
    QSettings store(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
    store.setValue(QStringLiteral("external_tools_setup_done"), true);
}

void settle()
{
    // The short wait first runs anything due at once. Each of the three passes then delivers
    // events posted by handlers in the pass before it.
    QTest::qWait(20);
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void clearSettings()
{
    QSettings store(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
    store.clear();
}

} // namespace testenv
