/*
 * DialogAnswerer polls every 20 ms for the active modal widget. For each dialog it is not already
 * handling, it records a Seen description and takes the next queued Answer in first-in, first-out
 * order. The action runs from a zero-delay timer and may write its own outcome into the stored
 * Seen. A dialog that arrives with nothing queued is noted as unexpected and rejected, and verify
 * turns leftover answers or unexpected dialogs into a test failure. UnansweredDialogGuard runs on
 * its own 100 ms timer, closing any modal dialog left open beyond its grace and failing the
 * running test.
 */
#include "dialoganswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Forgets the dialog being handled once it hides, so that a dialog shown again
// (a window kept and reopened) counts as a new one even when it is hidden and
// shown between two polls.
class HideWatcher : public QObject
{
public:
    // Parented to the dialog, so it is deleted along with it. The answerer is tracked only to know
    // whether handling, which points into the answerer, may still be written.
    HideWatcher(QWidget *dialog, QObject *answerer, QPointer<QWidget> *handling)
        : QObject(dialog), answerer(answerer), handling(handling)
    {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched == parent()) {
            // Skips the write when the answerer is gone, since handling would then point into
            // freed memory. Clears handling only while it still names this dialog, not a newer
            // one.
            if (answerer && *handling == watched)
                *handling = nullptr;
            // One hide is enough: the watcher detaches and deletes itself, and poll installs a
            // fresh one when the dialog is shown again.
            watched->removeEventFilter(this);
            deleteLater();
        }
        // Returns false, so the hide event still reaches the dialog.
        return false;
    }

private:
    QPointer<QObject> answerer;
    QPointer<QWidget> *handling;
};

} // namespace

// Strips mnemonic markers so that "&Save" compares equal to "Save".
static QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

DialogAnswerer::DialogAnswerer(QObject *parent) : QObject(parent)
{
    timer.setInterval(20);
    connect(&timer, &QTimer::timeout, this, &DialogAnswerer::poll);
    timer.start();
}

DialogAnswerer::~DialogAnswerer() = default;

DialogAnswerer &DialogAnswerer::expect(const QString &description, std::function<void(QWidget *, Seen &)> act)
{
    expected.append(Answer{description, std::move(act)});
    return *this;
}

DialogAnswerer &DialogAnswerer::press(const QString &buttonText)
{
    // Exact match after stripping. When no button matches or the widget is not a message box, the
    // miss is written into the stored Seen and the dialog is rejected, so the test does not hang
    // on it.
    return expect(QStringLiteral("press \"%1\"").arg(buttonText), [buttonText](QWidget *w, Seen &seen) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box) {
            for (QAbstractButton *button : box->buttons()) {
                if (plain(button->text()) == buttonText) {
                    button->click();
                    return;
                }
            }
        }
        seen.answer = QStringLiteral("no button \"%1\"; rejected").arg(buttonText);
        qobject_cast<QDialog *>(w)->reject();
    });
}

DialogAnswerer &DialogAnswerer::press(QMessageBox::StandardButton which)
{
    return expect(QStringLiteral("press standard button %1").arg(int(which)), [which](QWidget *w, Seen &seen) {
        auto *box = qobject_cast<QMessageBox *>(w);
        // button() gives null when the box lacks that standard button, which leads to the
        // rejecting path below.
        QAbstractButton *button = box ? box->button(which) : nullptr;
        if (button) {
            button->click();
            return;
        }
        seen.answer = QStringLiteral("no standard button %1; rejected").arg(int(which));
        qobject_cast<QDialog *>(w)->reject();
    });
}

DialogAnswerer &DialogAnswerer::escape()
{
    // Sends the key to the dialog itself, so the outcome is whatever that dialog does on Escape.
    return expect(QStringLiteral("press Escape"), [](QWidget *w, Seen &) { QTest::keyClick(w, Qt::Key_Escape); });
}

DialogAnswerer &DialogAnswerer::fillFile(const QString &path)
{
    return expect(QStringLiteral("fill file dialog with \"%1\"").arg(path), [path](QWidget *w, Seen &seen) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        // Only a dialog with a child line edit named "fileNameEdit" can be filled; any other is
        // rejected.
        auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit) {
            seen.answer = QStringLiteral("not a file dialog; rejected");
            qobject_cast<QDialog *>(w)->reject();
            return;
        }
        edit->setText(path);
        static_cast<QDialog *>(dialog)->accept();
    });
}

DialogAnswerer &DialogAnswerer::chooseItem(const QString &text)
{
    return expect(QStringLiteral("choose \"%1\"").arg(text), [text](QWidget *w, Seen &seen) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        if (!dialog) {
            seen.answer = QStringLiteral("not an input dialog; rejected");
            qobject_cast<QDialog *>(w)->reject();
            return;
        }
        // setTextValue serves both choosing a combo-box item and entering free text.
        dialog->setTextValue(text);
        dialog->accept();
    });
}

DialogAnswerer &DialogAnswerer::cancel()
{
    return expect(QStringLiteral("cancel"), [](QWidget *w, Seen &) {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        else
            w->close();
    });
}

DialogAnswerer &DialogAnswerer::handle(std::function<void(QWidget *)> handler)
{
    // The Seen is not passed on, so the recorded answer stays "custom handler".
    return expect(QStringLiteral("custom handler"), [handler](QWidget *w, Seen &) { handler(w); });
}

DialogAnswerer::Seen DialogAnswerer::describe(QWidget *w)
{
    Seen seen;
    // The class name is a fallback: subclasses of the three known kinds are recorded under the
    // base name, so a subclass of QMessageBox appears as "QMessageBox".
    seen.kind = QString::fromLatin1(w->metaObject()->className());
    seen.title = w->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(w)) {
        seen.kind = QStringLiteral("QMessageBox");
        seen.text = box->text();
        seen.informative = box->informativeText();
        seen.icon = int(box->icon());
        for (QAbstractButton *button : box->buttons())
            seen.buttons << plain(button->text());
    } else if (auto *dialog = qobject_cast<QFileDialog *>(w)) {
        seen.kind = QStringLiteral("QFileDialog");
        seen.text = dialog->directory().absolutePath();
        seen.items = dialog->nameFilters();
    } else if (auto *input = qobject_cast<QInputDialog *>(w)) {
        seen.kind = QStringLiteral("QInputDialog");
        seen.text = input->labelText();
        seen.items = input->comboBoxItems();
    }
    return seen;
}

void DialogAnswerer::poll()
{
    // Covers a hide that HideWatcher did not report before this poll.
    if (handling && !handling->isVisible())
        handling = nullptr;
    QWidget *modal = QApplication::activeModalWidget();
    // Skips a dialog that is already being handled, so each showing gets exactly one answer even
    // though the timer keeps firing while it stays open.
    if (!modal || !modal->isVisible() || modal == handling)
        return;
    handling = modal;
    new HideWatcher(modal, this, &handling);
    Seen seen = describe(modal);
    if (expected.isEmpty()) {
        seen.answer = QStringLiteral("unexpected; rejected");
        unexpected << QStringLiteral("%1 \"%2\": %3").arg(seen.kind, seen.title, seen.text);
        seenDialogs.append(seen);
        // QPointer lets the deferred reject skip a dialog that was deleted before the timer fired.
        QPointer<QWidget> target = modal;
        QTimer::singleShot(0, this, [target]() {
            if (!target)
                return;
            if (auto *dialog = qobject_cast<QDialog *>(target.data()))
                dialog->reject();
            else
                target->close();
        });
        return;
    }
    Answer answer = expected.takeFirst();
    seen.answer = answer.description;
    seenDialogs.append(seen);
    // The action writes into seenDialogs[index], the stored record, not into this local copy.
    // seenDialogs is only ever appended to, so the index stays valid.
    const int index = seenDialogs.size() - 1;
    QPointer<QWidget> target = modal;
    // Act from a fresh event-loop turn: a box opened from inside the answer to
    // another box is then answered reliably too.
    QTimer::singleShot(0, this, [this, target, answer, index]() {
        if (!target)
            return;
        answer.act(target.data(), seenDialogs[index]);
    });
}

bool DialogAnswerer::waitUntilDone(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // expected empties when poll takes an answer, which is before its action runs; the final
    // processEvents lets that last queued action run. Returns false when the timeout passes with
    // answers still queued.
    while (!expected.isEmpty() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    return expected.isEmpty();
}

QStringList DialogAnswerer::titles() const
{
    QStringList result;
    for (const Seen &seen : seenDialogs)
        result << seen.title;
    return result;
}

void DialogAnswerer::verify()
{
    QStringList pendingAnswers;
    for (const Answer &answer : expected)
        pendingAnswers << answer.description;
    // Both lists are cleared before QFAIL returns from verify, leaving the answerer empty. When
    // both problems occur, only the missing dialogs are reported.
    expected.clear();
    const QStringList surprises = unexpected;
    unexpected.clear();
    if (!pendingAnswers.isEmpty())
        QFAIL(qPrintable(QStringLiteral("expected dialogs never came: ") + pendingAnswers.join(QStringLiteral("; "))));
    if (!surprises.isEmpty())
        QFAIL(qPrintable(QStringLiteral("unexpected dialogs: ") + surprises.join(QStringLiteral("; "))));
}

UnansweredDialogGuard::UnansweredDialogGuard(QObject *parent) : QObject(parent)
{
    // Ten polls a second: with the default grace of 10000 ms, a dialog is closed about 10.0 to
    // 10.2 s after it appears.
    timer.setInterval(100);
    connect(&timer, &QTimer::timeout, this, &UnansweredDialogGuard::poll);
    timer.start();
}

void UnansweredDialogGuard::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    // With nothing modal, the watch resets, so a later dialog starts its own grace.
    if (!modal || !modal->isVisible()) {
        watched = nullptr;
        return;
    }
    // The first sighting only starts the clock; the dialog is judged on later polls.
    if (modal != watched) {
        watched = modal;
        watchedFor.start();
        return;
    }
    if (watchedFor.elapsed() < grace)
        return;
    // Describes the dialog before closing it, while the widget still shows its content.
    const DialogAnswerer::Seen seen = DialogAnswerer::describe(modal);
    const QString message = QStringLiteral("no test answered the %1 \"%2\" (text: \"%3\"); closed after %4 ms")
                                .arg(QString::fromLatin1(modal->metaObject()->className()), seen.title, seen.text)
                                .arg(grace);
    // Cleared before closing, so the next dialog gets a fresh grace.
    watched = nullptr;
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
    // Uses QTest::qFail because poll is a timer slot rather than the test function; the failure is
    // recorded against whichever test is running.
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}
