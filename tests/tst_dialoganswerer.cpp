// The shared dialog answerer that every dialog test relies on.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QProcess>

#include "dialoganswerer.h"
#include "testenv.h"

// Each slot queues answers on a DialogAnswerer, opens real Qt dialogs, and then checks both the
// value the dialog returned and what the answerer recorded about it.
class TestDialogAnswerer : public QObject
{
    Q_OBJECT

private slots:
    void pressesNamedButtonAndRecords();
    void escapeAndNestedBoxes();
    void fillsFileAndItemDialogs();
    void unexpectedDialogIsRejectedAndReported();
    void guardClosesUnansweredDialogs_data();
    void guardClosesUnansweredDialogs();
};

void TestDialogAnswerer::pressesNamedButtonAndRecords()
{
    DialogAnswerer answers;
    // The answer is given by button text; the question box offers Yes and No, and getting No back
    // shows that the text picked the matching button.
    answers.press(QStringLiteral("No"));
    const auto result = QMessageBox::question(nullptr, QStringLiteral("Title"), QStringLiteral("Text?"));
    QCOMPARE(result, QMessageBox::No);
    // Zero pending means the queued answer was used up by this box.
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
    // Queued answers are used in order: escape goes to the first box that opens and the Ok press
    // to the second.
    answers.escape().press(QMessageBox::Ok);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Outer"), QStringLiteral("x"));
    box.addButton(QStringLiteral("Go"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    // The inner box opens from the outer box's finished signal, so it can only appear after the
    // outer one has been answered.
    QObject::connect(&box, &QMessageBox::finished,
                     [&]() { QMessageBox::information(nullptr, QStringLiteral("Inner"), QStringLiteral("y")); });
    box.exec();
    // Escape is expected to end up on the button with RejectRole, which here is the one labelled
    // Cancel.
    QCOMPARE(box.clickedButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(answers.waitUntilDone());
    QCOMPARE(answers.titles(), (QStringList{"Outer", "Inner"}));
    answers.verify();
}

void TestDialogAnswerer::fillsFileAndItemDialogs()
{
    DialogAnswerer answers;
    const QString path = testenv::home() + QStringLiteral("/picked.mp4");
    // Three answers are queued in order: a path for the save dialog, an item for the list, and
    // cancel for the open dialog.
    answers.fillFile(path).chooseItem(QStringLiteral("beta")).cancel();
    QCOMPARE(QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save"), testenv::home(),
                                          QStringLiteral("Videos (*.mp4)")),
             path);
    bool ok = false;
    QCOMPARE(QInputDialog::getItem(nullptr, QStringLiteral("Pick"), QStringLiteral("Which"),
                                   {QStringLiteral("alpha"), QStringLiteral("beta")}, 0, false, &ok),
             QStringLiteral("beta"));
    QVERIFY(ok);
    // Index 1 is the list dialog because the save dialog was recorded first; its items are kept in
    // the order they were offered.
    QCOMPARE(answers.seen().at(1).items, (QStringList{"alpha", "beta"}));
    QVERIFY(QFileDialog::getOpenFileName(nullptr, QStringLiteral("Open")).isEmpty());
    answers.verify();
}

void TestDialogAnswerer::unexpectedDialogIsRejectedAndReported()
{
    DialogAnswerer answers;
    // No answer is queued, so the box must not come back as Yes, and the answerer must list it as
    // unexpected by its title.
    QVERIFY(QMessageBox::question(nullptr, QStringLiteral("Surprise"), QStringLiteral("?")) != QMessageBox::Yes);
    QCOMPARE(answers.unexpectedDialogs().size(), 1);
    QVERIFY(answers.unexpectedDialogs().first().contains(QStringLiteral("Surprise")));
    // An answer queued after the surprise is never consumed, so the 200 ms wait fails and one
    // answer stays pending.
    answers.press(QStringLiteral("Yes"));
    QVERIFY(!answers.waitUntilDone(200));
    QCOMPARE(answers.pending(), 1);
}

// A probe program opens dialogs with nobody to answer them; each must be closed
// after the guard's grace and fail its own test by name, and the program must
// go on to the next test.
void TestDialogAnswerer::guardClosesUnansweredDialogs_data()
{
    QTest::addColumn<int>("graceMs"); // 0: the guard's own grace
    QTest::addColumn<QStringList>("functions");
    QTest::addColumn<QStringList>("failures");
    QTest::addColumn<QStringList>("passes");
    const QString box = QStringLiteral(
        "FAIL!  : UnansweredDialogs::unansweredBox() no test answered the QMessageBox \"Probe Warning\" (text: "
        "\"Nobody answers this box.\"); closed after %1 ms");
    const QString fileDialog = QStringLiteral("FAIL!  : UnansweredDialogs::unansweredFileDialog() no test answered "
                                              "the QFileDialog \"Probe Open\" (text: \"/\"); closed after %1 ms");
    // With no function names the probe runs all its tests; with a 1500 ms grace the two unanswered
    // dialogs fail, and the answered ones still pass.
    QTest::newRow("each kind, short grace")
        << 1500 << QStringList() << QStringList{box.arg(1500), fileDialog.arg(1500)}
        << QStringList{"PASS   : UnansweredDialogs::answeredBox()", "box closed with 0", "file dialog gave \"\""};
    // Only unansweredBox runs, and the probe has to fall back on its default grace because no
    // variable is set.
    QTest::newRow("the guard's own grace")
        << 0 << QStringList{"unansweredBox"} << QStringList{box.arg(UnansweredDialogGuard::defaultGraceMs)}
        << QStringList{"box closed with 0"};
}

void TestDialogAnswerer::guardClosesUnansweredDialogs()
{
    QFETCH(int, graceMs);
    QFETCH(QStringList, functions);
    QFETCH(QStringList, failures);
    QFETCH(QStringList, passes);
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only a positive grace is passed on; for 0 the variable stays unset.
    if (graceMs > 0)
        environment.insert(QStringLiteral("UNANSWERED_GRACE_MS"), QString::number(graceMs));
    probe.setProcessEnvironment(environment);
    // Merged channels let one readAll collect every line the probe writes, whether on stdout or
    // stderr.
    probe.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    // QTest treats each argument as the name of a test function to run.
    probe.start(testenv::binDir() + QStringLiteral("/probe_unanswereddialogs"), functions);
    QVERIFY(probe.waitForFinished(120000));
    const qint64 elapsed = clock.elapsed();
    const QString output = QString::fromUtf8(probe.readAll());
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // A QTest program exits with its number of failed tests, so this must equal the number of
    // expected FAIL lines.
    QVERIFY2(probe.exitCode() == failures.size(), qPrintable(output));
    const int grace = graceMs > 0 ? graceMs : UnansweredDialogGuard::defaultGraceMs;
    for (const QString &line : failures)
        QVERIFY2(output.contains(line), qPrintable(output));
    for (const QString &line : passes)
        QVERIFY2(output.contains(line), qPrintable(output));
    // Each dialog waited out the grace, and not much more.
    QVERIFY2(elapsed >= failures.size() * grace, qPrintable(QString::number(elapsed)));
    // For the first row the bounds are 2 × 1500 = 3000 ms and 3000 + 8000 = 11000 ms.
    QVERIFY2(elapsed < failures.size() * grace + 8000, qPrintable(QString::number(elapsed)));
}

QUILLORA_TEST_MAIN(TestDialogAnswerer)
#include "tst_dialoganswerer.moc"
