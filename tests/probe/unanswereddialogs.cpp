// A test program whose dialogs nobody answers: the guard every test program
// has must close them, fail the tests that opened them and let the rest run.
// Started by tst_dialoganswerer, not by CTest; UNANSWERED_GRACE_MS shortens
// the guard's grace.
#include <QFileDialog>
#include <QMessageBox>

#include "dialoganswerer.h"
#include "testenv.h"

class UnansweredDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const int grace = qEnvironmentVariableIntValue("UNANSWERED_GRACE_MS");
        if (grace > 0)
            testenv::dialogGuard()->setGraceMs(grace);
    }

    void unansweredBox()
    {
        const auto pressed =
            QMessageBox::warning(nullptr, QStringLiteral("Probe Warning"), QStringLiteral("Nobody answers this box."));
        qInfo("box closed with %d", int(pressed));
    }

    void unansweredFileDialog()
    {
        const QString picked = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Probe Open"), QStringLiteral("/"));
        qInfo("file dialog gave \"%s\"", qPrintable(picked));
    }

    void answeredBox()
    {
        DialogAnswerer answers;
        answers.press(QMessageBox::Ok);
        QMessageBox::information(nullptr, QStringLiteral("Probe Answered"), QStringLiteral("This one is answered."));
        answers.verify();
    }
};

QUILLORA_TEST_MAIN(UnansweredDialogs)
#include "unanswereddialogs.moc"
