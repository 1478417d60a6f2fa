// Closing the window and quitting.
#include "videoconverter.h"

#include <QCloseEvent>
#include <QCoreApplication>

void VideoConverter::closeEvent(QCloseEvent *event)
{
    event->accept();
}

void VideoConverter::exitApp()
{
    QCoreApplication::quit();
}
