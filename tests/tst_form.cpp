// The main window's form as built by setupUi alone.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "testenv.h"
#include "ui_videoconverter.h"

class TestForm : public QObject
{
    Q_OBJECT
private slots:
    void builds();
};

void TestForm::builds()
{
    QMainWindow window;
    Ui_VideoConverter ui;
    ui.setupUi(&window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillora"));
}

QUILLORA_TEST_MAIN(TestForm)
#include "tst_form.moc"
