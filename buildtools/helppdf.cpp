// Build-time tool: typesets a help page (HTML) into the help document (PDF)
// that ships beside the executable.
//   helppdf <page.html> <document.pdf>
#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>

#include <cstdio>

// The page path and the PDF path are the only two arguments. Exit code 2 means a wrong count, 1
// means an unreadable page or an unwritable document, and 0 means success.
int main(int argc, char *argv[])
{
    // Typesetting needs fonts but no display; builds often have none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object is created only after the platform variable is set, because the
    // platform is chosen here. Text layout and the PDF writer both need it for fonts.
    QGuiApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: helppdf <page.html> <document.pdf>\n");
        return 2;
    }

    QFile page(args.at(1));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "helppdf: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QTextStream in(&page);
    // The page is read as UTF-8 whatever the build machine's locale is.
    in.setCodec("UTF-8");
    QTextDocument document;
    document.setHtml(in.readAll());

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // leaves any earlier PDF untouched.
    QSaveFile output(args.at(2));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "helppdf: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    {
        // The writer lives in its own block, so it is destroyed before commit and nothing writes
        // to the file after it is committed.
        QPdfWriter writer(&output);
        // The PDF title is taken from the page's HTML title element and is empty when the page has
        // none.
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("Quillora"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        document.print(&writer);
    }
    if (!output.commit()) {
        std::fprintf(stderr, "helppdf: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
