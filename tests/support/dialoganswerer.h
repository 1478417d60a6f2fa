// Answers the modal dialogs that a test provokes, in the order the test
// expects them, and records what each one showed.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class DialogAnswerer : public QObject
{
    Q_OBJECT

public:
    // What one dialog showed when it came up.
    struct Seen
    {
        QString kind;        // "QMessageBox", "QFileDialog", "QInputDialog" or the class name
        QString title;       // window title
        QString text;        // box text, input label, or file dialog folder
        QString informative; // message box informative text
        int icon = 0;        // QMessageBox::Icon
        QStringList buttons; // button texts (without '&') of a box
        QStringList items;   // items of an item dialog, name filters of a file dialog
        QString answer;      // what the answerer did
    };

    explicit DialogAnswerer(QObject *parent = nullptr);
    ~DialogAnswerer() override;

    // Message boxes: press the button with this text ('&' ignored), a standard
    // button, or Escape.
    DialogAnswerer &press(const QString &buttonText);
    DialogAnswerer &press(QMessageBox::StandardButton button);
    DialogAnswerer &escape();
    // File and folder dialogs: type the path into the name field and accept.
    DialogAnswerer &fillFile(const QString &path);
    // Item and text input dialogs: choose the item (or enter the text) and accept.
    DialogAnswerer &chooseItem(const QString &text);
    // Any dialog: reject it (Cancel).
    DialogAnswerer &cancel();
    // Any dialog: run a function on it; the function closes it.
    DialogAnswerer &handle(std::function<void(QWidget *)> handler);

    // Processes events until every expected dialog has been answered.
    bool waitUntilDone(int timeoutMs = 10000);
    // Fails the current test when an expected dialog never came or an
    // unexpected one appeared. Call at the end of a test.
    void verify();

    int pending() const { return expected.size(); }
    const QList<Seen> &seen() const { return seenDialogs; }
    Seen last() const { return seenDialogs.isEmpty() ? Seen() : seenDialogs.last(); }
    QStringList titles() const;
    QStringList unexpectedDialogs() const { return unexpected; }

    // What a dialog shows: its kind, title, text, buttons or items.
    static Seen describe(QWidget *dialog);

private:
    struct Answer
    {
        QString description;
        std::function<void(QWidget *, Seen &)> act;
    };

    void poll();
    DialogAnswerer &expect(const QString &description, std::function<void(QWidget *, Seen &)> act);

    QList<Answer> expected;
    QList<Seen> seenDialogs;
    QStringList unexpected;
    QPointer<QWidget> handling;
    QTimer timer;
};

// Closes a modal dialog that nobody answers within the grace period and fails
// the running test, naming the dialog's class, title and text. Without it, a
// box that no test expects holds its test until the watchdog ends the whole
// program. Every test program has one (see testenv.h); a DialogAnswerer
// answers its dialogs long before the grace runs out.
class UnansweredDialogGuard : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultGraceMs = 10000;

    explicit UnansweredDialogGuard(QObject *parent = nullptr);

    void setGraceMs(int milliseconds) { grace = milliseconds; }

private:
    void poll();

    QPointer<QWidget> watched;
    QElapsedTimer watchedFor;
    int grace = defaultGraceMs;
    QTimer timer;
};
