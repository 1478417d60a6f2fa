// The shared dialog answerer that every dialog test relies on.
#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>

#include "dialoganswerer.h"
#include "testenv.h"

class TestDialogAnswerer : public QObject
{
    Q_OBJECT

private slots:
    void pressesNamedButtonAndRecords();
    void escapeAndNestedBoxes();
    void fillsFileAndItemDialogs();
    void unexpectedDialogIsRejectedAndReported();
};

void TestDialogAnswerer::pressesNamedButtonAndRecords()
{
    DialogAnswerer answers;
    answers.press(QStringLiteral("No"));
    const auto result = QMessageBox::question(nullptr, QStringLiteral("Title"), QStringLiteral("Text?"));
    QCOMPARE(result, QMessageBox::No);
    QCOMPARE(answers.pending(), 0);
    QCOMPARE(answers.last().kind, QStringLiteral("QMessageBox"));
    QCOMPARE(answers.last().title, QStringLiteral("Title"));
    QCOMPARE(answers.last().text, QStringLiteral("Text?"));
    QCOMPARE(answers.last().icon, int(QMessageBox::Question));
    QCOMPARE(answers.last().buttons, (QStringList{"Yes", "No"}));
    answers.verify();
}

void TestDialogAnswerer::escapeAndNestedBoxes()
{
    DialogAnswerer answers;
    answers.escape().press(QMessageBox::Ok);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Outer"), QStringLiteral("x"));
    box.addButton(QStringLiteral("Go"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    QObject::connect(&box, &QMessageBox::finished,
                     [&]() { QMessageBox::information(nullptr, QStringLiteral("Inner"), QStringLiteral("y")); });
    box.exec();
    QCOMPARE(box.clickedButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(answers.waitUntilDone());
    QCOMPARE(answers.titles(), (QStringList{"Outer", "Inner"}));
    answers.verify();
}

void TestDialogAnswerer::fillsFileAndItemDialogs()
{
    DialogAnswerer answers;
    const QString path = testenv::home() + QStringLiteral("/picked.mp4");
    answers.fillFile(path).chooseItem(QStringLiteral("beta")).cancel();
    QCOMPARE(QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save"), testenv::home(),
                                          QStringLiteral("Videos (*.mp4)")),
             path);
    bool ok = false;
    QCOMPARE(QInputDialog::getItem(nullptr, QStringLiteral("Pick"), QStringLiteral("Which"),
                                   {QStringLiteral("alpha"), QStringLiteral("beta")}, 0, false, &ok),
             QStringLiteral("beta"));
    QVERIFY(ok);
    QCOMPARE(answers.seen().at(1).items, (QStringList{"alpha", "beta"}));
    QVERIFY(QFileDialog::getOpenFileName(nullptr, QStringLiteral("Open")).isEmpty());
    answers.verify();
}

void TestDialogAnswerer::unexpectedDialogIsRejectedAndReported()
{
    DialogAnswerer answers;
    QVERIFY(QMessageBox::question(nullptr, QStringLiteral("Surprise"), QStringLiteral("?")) != QMessageBox::Yes);
    QCOMPARE(answers.unexpectedDialogs().size(), 1);
    QVERIFY(answers.unexpectedDialogs().first().contains(QStringLiteral("Surprise")));
    answers.press(QStringLiteral("Yes"));
    QVERIFY(!answers.waitUntilDone(200));
    QCOMPARE(answers.pending(), 1);
}

QUILLORA_TEST_MAIN(TestDialogAnswerer)
#include "tst_dialoganswerer.moc"
