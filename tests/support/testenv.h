// Test start-up: a private home and settings folder for every test process,
// created before the application object exists.
#pragma once

#include <QApplication>
#include <QString>
#include <QtTest>

class UnansweredDialogGuard;

namespace testenv {

// Points HOME and the XDG folders at a fresh temporary folder and makes Qt
// use its own (fillable) dialogs. Call before the application object exists.
void isolate();

// The temporary home of this test process.
QString home();

// The folder of the built programs and the encoder link.
QString binDir();

// Marks the first-run tool set-up as done, so a new window shows no dialogs.
void markFirstRunDone();

// Removes every key of the program's settings store.
void clearSettings();

// The guard that closes a dialog nobody answers and fails the test; made by
// installDialogGuard() after the application object exists.
UnansweredDialogGuard *dialogGuard();
void installDialogGuard();

// Lets a new window's start-up finish as it does before a user can reach any
// menu: the queued switch to English runs and the language-change events it
// posts are delivered (an open box would otherwise be retranslated later).
void settle();

} // namespace testenv

#define QUILLORA_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        testenv::isolate();                                                                                            \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        testenv::installDialogGuard();                                                                                 \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
