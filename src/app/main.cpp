// Start-up: application object, default locale, icon, names, the Finnish base
// translation, then the main window and the event loop.
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTextCodec>
#include <QTranslator>

#include "videoconverter.h"

int main(int argc, char *argv[])
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    QCoreApplication::setOrganizationName(QStringLiteral("OstrelinLtd"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillora"));

    QTranslator baseTranslator;
    if (baseTranslator.load(QStringLiteral(":/translations/video_converter_fi.qm")))
        QCoreApplication::installTranslator(&baseTranslator);

    VideoConverter window;
    window.show();
    return app.exec();
}
