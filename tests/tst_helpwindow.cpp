// The help window: its form, the page of each language, a missing page, and
// its one instance opened from the Help menu.
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCodec>
#include <QTextEdit>

#include "dialoganswerer.h"
#include "helpdialog.h"
#include "testenv.h"
#include "videoconverter.h"

// Exposes VideoConverter's helpTextDialog member, so the tests can see whether the help window
// exists yet and which instance the Help menu showed.
class VideoConverterTestAccess
{
public:
    static helpDialog *helpWindow(VideoConverter &w) { return w.helpTextDialog; }
};

// These substrings tell the English page from the Finnish one. A check passes when the shown plain
// text contains the marker, so the rest of each page may change without breaking the tests.
static const char englishMarker[] = "Welcome to Quillora";
// This marker holds non-ASCII letters, so each use goes through QString::fromUtf8. Read any other
// way, it would not match a page decoded as UTF-8.
static const char finnishMarker[] = "Tervetuloa käyttämään Quilloraa";

// Returns the plain text of the dialog's helptextEdit. The findChild result is dereferenced
// without a check, so a dialog lacking that child crashes the test run instead of failing one
// check.
static QString shownPage(QDialog *dialog)
{
    return dialog->findChild<QTextEdit *>(QStringLiteral("helptextEdit"))->toPlainText();
}

// Presses the dialog's Ok button the way a user would. It serves both for dialogs built directly
// in a test and for dialogs that DialogAnswerer meets when the menu opens them.
static void acceptWithOk(QWidget *dialog)
{
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    box->button(QDialogButtonBox::Ok)->click();
}

class TestHelpWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void form_data();
    void form();
    void windowSettings();
    void pageForLanguage_data();
    void pageForLanguage();
    void pageSections_data();
    void pageSections();
    void missingPage();
    void openedOnceFromMenu();
    void followsLanguageSwitches();
};

void TestHelpWindow::initTestCase()
{
    // As at start-up: pages are decoded with the locale's codec.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    // Called once, before any VideoConverter is built by the menu tests below.
    testenv::markFirstRunDone();
}

// Each row names one child widget of the form by object name and gives its class, the object name
// of its parent widget and its geometry in parent coordinates.
void TestHelpWindow::form_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("scroll area") << "scrollAreaHELP"
                                 << "QScrollArea"
                                 << "helpDialog" << QRect(30, 60, 721, 421);
    // The text view's parent is the scroll area's contents widget, not the dialog, so its
    // rectangle starts at 0,0 inside that widget.
    QTest::newRow("text view") << "helptextEdit"
                               << "QTextEdit"
                               << "scrollAreaWidgetContents" << QRect(0, 0, 711, 401);
    QTest::newRow("label") << "label"
                           << "QLabel"
                           << "helpDialog" << QRect(40, 10, 221, 31);
    QTest::newRow("buttons") << "buttonBox"
                             << "QDialogButtonBox"
                             << "helpDialog" << QRect(560, 510, 176, 27);
}

void TestHelpWindow::form()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    // owner is declared before dialog, so dialog is destroyed first and leaves owner's children.
    // In the other order owner would delete a stack object.
    QWidget owner;
    helpDialog dialog(QStringLiteral("en"), &owner);
    auto *widget = dialog.findChild<QWidget *>(object);
    QVERIFY(widget);
    // className() gives the most derived class that carries Q_OBJECT, so a subclass standing in
    // for the expected class fails the row.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->geometry(), geometry);
}

void TestHelpWindow::windowSettings()
{
    QWidget owner;
    helpDialog dialog(QStringLiteral("en"), &owner);
    QCOMPARE(dialog.objectName(), QStringLiteral("helpDialog"));
    QCOMPARE(dialog.size(), QSize(786, 564));
    // The expected locale is the English language with Finland as its country, not a plain English
    // locale.
    QCOMPARE(dialog.locale(), QLocale(QLocale::English, QLocale::Finland));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Help Ohje text"));
    // With WA_QuitOnClose off, closing the help window never ends the application, even when it is
    // the last window shown.
    QVERIFY(!dialog.testAttribute(Qt::WA_QuitOnClose));

    auto *scroll = dialog.findChild<QScrollArea *>(QStringLiteral("scrollAreaHELP"));
    QCOMPARE(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // widgetResizable lets the contents widget follow the scroll area's size, and the text view
    // inside it follows in turn.
    QVERIFY(scroll->widgetResizable());
    QCOMPARE(scroll->widget()->objectName(), QStringLiteral("scrollAreaWidgetContents"));

    QVERIFY(dialog.findChild<QTextEdit *>(QStringLiteral("helptextEdit"))->isReadOnly());
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
    QCOMPARE(
        label->text(),
        QStringLiteral("<html><head/><body><p><span style=\" font-size:12pt;\">Help text :</span></p></body></html>"));
    // AutoText makes the label detect rich text from the string itself, which is why the HTML
    // above renders instead of showing its tags.
    QCOMPARE(label->textFormat(), Qt::AutoText);
    QCOMPARE(dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->standardButtons(),
             QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));

    // Ok accepts; the window only hides.
    dialog.show();
    // The spy is connected before the click, so it records the single accepted signal the click
    // sends.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    acceptWithOk(&dialog);
    QCOMPARE(accepted.count(), 1);
    // The dialog object still exists after Ok; only its visibility changes, so the same instance
    // can be shown again.
    QVERIFY(dialog.isHidden());
}

// Only the exact lower-case code "fi" selects the Finnish page. Upper case, a region suffix,
// another language and the empty code all fall back to English.
void TestHelpWindow::pageForLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("finnish");

    QTest::newRow("fi") << "fi" << true;
    QTest::newRow("en") << "en" << false;
    QTest::newRow("sv") << "sv" << false;
    QTest::newRow("FI") << "FI" << false;
    QTest::newRow("fi_FI") << "fi_FI" << false;
    QTest::newRow("empty") << "" << false;
}

void TestHelpWindow::pageForLanguage()
{
    QFETCH(QString, code);
    QFETCH(bool, finnish);
    // For the "sv" row, expected is the English marker and other is the Finnish one. For "fi" the
    // two are swapped.
    const QString expected = QString::fromUtf8(finnish ? finnishMarker : englishMarker);
    const QString other = QString::fromUtf8(finnish ? englishMarker : finnishMarker);

    QWidget owner;
    helpDialog created(code, &owner);
    QVERIFY(shownPage(&created).contains(expected));

    // The same choice when the language changes later, from either page.
    helpDialog updated(finnish ? QStringLiteral("en") : QStringLiteral("fi"), &owner);
    QVERIFY(shownPage(&updated).contains(other));
    updated.updateLanguage(code);
    QVERIFY(shownPage(&updated).contains(expected));
    // Checking that the old marker is gone shows the page is replaced rather than added to.
    QVERIFY(!shownPage(&updated).contains(other));
}

// The two pages open differently: the English one with an XML declaration and the Finnish one with
// a doctype. Each row pins its own opening.
void TestHelpWindow::pageSections_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QStringList>("helpEntries");
    QTest::addColumn<QString>("languageMenu");

    // Each page names the menus as the interface of its language shows them.
    QTest::newRow("English") << ":/help/Help_en.html"
                             << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             << QStringList{"About", "Credits", "Help text", "Help from web"}
                             << "Menu → Settings → GUI Language";
    QTest::newRow("Finnish") << ":/help/Help_fi.html"
                             << "<!DOCTYPE html>" << QStringList{"Tietoja", "Tekijät", "Ohjeteksti", "Ohje verkosta"}
                             << "Valikko → Asetukset → Käyttöliittymän kieli";
}

// The sections that both pages hold, read as the help window shows them.
void TestHelpWindow::pageSections()
{
    QFETCH(QString, resource);
    QFETCH(QString, opening);
    QFETCH(QStringList, helpEntries);
    QFETCH(QString, languageMenu);

    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is decoded as UTF-8 directly, so this check does not depend on the locale codec set
    // in initTestCase.
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.startsWith(opening));
    // No heading tags are allowed; the title and its underline checked below come from plain
    // paragraphs.
    QVERIFY(!html.contains(QRegularExpression(QStringLiteral("<h[1-6]"))));

    // setHtml on a fresh QTextEdit yields the same plain text the help window shows. Trimming each
    // line makes the checks ignore indentation.
    QTextEdit view;
    view.setHtml(html);
    QStringList lines;
    for (const QString &line : view.toPlainText().split(QLatin1Char('\n')))
        lines << line.trimmed();
    // More than two lines are required so that lines.at(0) and lines.at(1) exist before they are
    // read.
    QVERIFY(lines.size() > 2);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Quillora")));
    // The underline must be '=' repeated exactly as many times as the title is long. A title of 13
    // characters needs exactly 13 '=' signs.
    QCOMPARE(lines.at(1), QString(lines.at(0).size(), QLatin1Char('=')));

    QStringList steps;
    int bullets = 0;
    for (const QString &line : lines) {
        // The step pattern is digits, a dot and a space at the start of a line. A line "10. Foo"
        // would add "10" and break the comparison with seven steps.
        const QRegularExpressionMatch step = QRegularExpression(QStringLiteral("^(\\d+)\\. ")).match(line);
        if (step.hasMatch())
            steps << step.captured(1);
        if (line.startsWith(QStringLiteral("• ")))
            ++bullets;
    }
    // The steps must run 1 to 7 in order, with no gaps and no repeats.
    QCOMPARE(steps, QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    // Seven features, then one bullet for each Help menu entry.
    QCOMPARE(bullets, 7 + 4);
    // Each Help menu entry must open a bullet line followed by a colon, for example "• About:" on
    // the English page.
    for (const QString &entry : helpEntries) {
        const QString bullet = QStringLiteral("• ") + entry + QLatin1Char(':');
        // QVERIFY2 prints the missing bullet text when no line starts with it.
        QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(bullet); }),
                 qPrintable(bullet));
    }
    // The language menu path is matched in the rendered plain text, where the arrow characters
    // appear as written.
    QVERIFY(view.toPlainText().contains(languageMenu));
    QVERIFY(view.toPlainText().contains(QStringLiteral("https://quillora.example.org")));
    QVERIFY(view.toPlainText().contains(QStringLiteral("@quillora.example.org")));
}

void TestHelpWindow::missingPage()
{
    // Unregistering the compiled resources makes both pages unreadable while the dialog is built
    // and updated. They are registered again before any QCOMPARE, because a failing compare
    // returns at once and would leave later tests without their pages.
    Q_CLEANUP_RESOURCE(helpResources);
    QWidget owner;
    helpDialog dialog(QStringLiteral("en"), &owner);
    const QString shown = shownPage(&dialog);
    dialog.updateLanguage(QStringLiteral("fi"));
    const QString shownFinnish = shownPage(&dialog);
    Q_INIT_RESOURCE(helpResources);

    QCOMPARE(shown, QStringLiteral("Error loading help content"));
    QCOMPARE(shownFinnish, QStringLiteral("Error loading help content"));
    // A failed load leaves the window title as it was.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Help Ohje text"));
    // Once the resources are back, updateLanguage loads the page again, so the error text is not
    // kept after a failure.
    dialog.updateLanguage(QStringLiteral("en"));
    QVERIFY(shownPage(&dialog).contains(QString::fromUtf8(englishMarker)));
}

void TestHelpWindow::openedOnceFromMenu()
{
    VideoConverter window;
    // Lets work queued on the event loop at start-up run before the checks.
    QCoreApplication::processEvents();
    // The help window does not exist after start-up; the first trigger of the menu action creates
    // it.
    QVERIFY(!VideoConverterTestAccess::helpWindow(window));
    auto *action = window.findChild<QAction *>(QStringLiteral("actionHelp_text"));

    QList<QWidget *> shown;
    DialogAnswerer answerer;
    // The handler records the dialog and closes it with Ok. It is queued twice, once for each
    // trigger.
    const auto record = [&shown](QWidget *dialog) {
        shown << dialog;
        acceptWithOk(dialog);
    };
    answerer.handle(record).handle(record);
    action->trigger();
    action->trigger();
    answerer.verify();

    QCOMPARE(shown.size(), 2);
    helpDialog *help = VideoConverterTestAccess::helpWindow(window);
    QVERIFY(help);
    // Both triggers showed the same object, and only one helpDialog child exists, so the second
    // trigger reused the first window.
    QCOMPARE(shown.at(0), help);
    QCOMPARE(shown.at(1), help);
    QCOMPARE(window.findChildren<helpDialog *>().size(), 1);
    // The help window is parented to the main window, so it is destroyed together with it.
    QCOMPARE(help->parentWidget(), &window);
    QVERIFY(help->isHidden());
    // With no language switch, the window shows the English page.
    QVERIFY(shownPage(help).contains(QString::fromUtf8(englishMarker)));
}

void TestHelpWindow::followsLanguageSwitches()
{
    VideoConverter window;
    QCoreApplication::processEvents();
    auto *action = window.findChild<QAction *>(QStringLiteral("actionHelp_text"));

    // Created after a switch to Finnish: the Finnish page from the start.
    QVERIFY(QMetaObject::invokeMethod(&window, "switchToFinnish"));
    QString firstPage;
    DialogAnswerer answerer;
    answerer.handle([&firstPage](QWidget *dialog) {
        // The answerer passes a QWidget, so it is cast to QDialog to match shownPage.
        firstPage = shownPage(static_cast<QDialog *>(dialog));
        acceptWithOk(dialog);
    });
    action->trigger();
    answerer.verify();
    QVERIFY(firstPage.contains(QString::fromUtf8(finnishMarker)));

    // Hidden, it still follows each switch.
    helpDialog *help = VideoConverterTestAccess::helpWindow(window);
    QVERIFY(help->isHidden());
    // Swedish has no help page of its own, so the English page appears, as in the "sv" row of
    // pageForLanguage.
    QVERIFY(QMetaObject::invokeMethod(&window, "switchToSwedish"));
    QVERIFY(shownPage(help).contains(QString::fromUtf8(englishMarker)));
    QVERIFY(QMetaObject::invokeMethod(&window, "switchToFinnish"));
    QVERIFY(shownPage(help).contains(QString::fromUtf8(finnishMarker)));
    QVERIFY(QMetaObject::invokeMethod(&window, "switchToEnglish"));
    QVERIFY(shownPage(help).contains(QString::fromUtf8(englishMarker)));
}

QUILLORA_TEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
