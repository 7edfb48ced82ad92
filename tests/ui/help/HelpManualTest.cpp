/*
 * Tests HelpManual::print against a temporary data folder, with a FakePrompter giving the answer
 * to its confirmation. Answering No prints nothing and leaves no file behind. Answering Yes writes
 * the twelve pages to the PDF path read from QUORVALE_PRINT_TO, and PdfText reads them back. A
 * folder without the help files leads to a second message naming the file it could not read.
 */
#include "FakePrompter.h"
#include "PdfText.h"
#include "TempDataFolder.h"

#include "core/help/HelpFiles.h"
#include "ui/help/HelpManual.h"

#include <QTest>

class HelpManualTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so the print target set by one test never reaches the next.
    void cleanup() { qunsetenv("QUORVALE_PRINT_TO"); }

    void noPrintsNothing()
    {
        TempDataFolder data;
        // The help files must be in place with no error reported before print is called, or the
        // test stops here.
        QVERIFY(!HelpFiles::ensureFiles(data.folder));
        const QString pdf = data.dir.filePath(QStringLiteral("manual.pdf"));
        qputenv("QUORVALE_PRINT_TO", pdf.toUtf8());
        FakePrompter prompter;
        // The one queued answer declines the page-count question; the text checked below ends in
        // "\n\r" exactly.
        prompter.answers = {Prompter::Answer::No};
        QVERIFY(HelpManual::print(data.folder, prompter).isEmpty());
        QCOMPARE(prompter.shown.size(), 1);
        QCOMPARE(prompter.shown[0].text,
                 QStringLiteral("This will print a 12 page Help Manual. Do you want to proceed?\n\r"));
        QCOMPARE(prompter.shown[0].title, QStringLiteral("Help Manual"));
        QCOMPARE(prompter.shown[0].icon, Prompter::Icon::Exclamation);
        // Declining must leave neither the PDF nor a helpm.txt work file in the folder.
        QVERIFY(!QFileInfo::exists(pdf));
        QVERIFY(!data.exists(QStringLiteral("helpm.txt")));
    }

    // The real PDF: twelve pages, the contents on the first without a page label, each
    // topic page with its heading and label.
    void manualAsPdf()
    {
        TempDataFolder data;
        QVERIFY(!HelpFiles::ensureFiles(data.folder));
        const QString pdf = data.dir.filePath(QStringLiteral("manual.pdf"));
        qputenv("QUORVALE_PRINT_TO", pdf.toUtf8());
        FakePrompter prompter;
        prompter.answers = {Prompter::Answer::Yes};
        // The returned list has one entry per printed page, and the PDF must agree with it.
        QCOMPARE(HelpManual::print(data.folder, prompter).size(), 12);
        const QStringList pages = PdfText::pageTexts(pdf);
        QCOMPARE(pages.size(), 12);
        QVERIFY(pages[0].contains(QStringLiteral("Quorvale")));
        QVERIFY(pages[0].contains(QStringLiteral("Help Manual")));
        QVERIFY(pages[0].contains(QStringLiteral("TABLE OF CONTENTS:")));
        QVERIFY(pages[0].contains(QRegularExpression(QStringLiteral("TOPIC +Page"))));
        // The contents page carries no page label; numbering starts at "-2-" on the first topic
        // page.
        QVERIFY(!pages[0].contains(QStringLiteral("-1-")));
        const QStringList headings = {"OVERVIEW", "INCOME", "MONTHLY BUDGETS", "EXPENSES", "SUMMARY", "RECORDS",
                                      "NOTES", "PRINTING", "FINANCIAL PLANNING", "CATEGORIES", "NEW BUDGET PERIOD"};
        for (int i = 0; i < headings.size(); ++i) {
            // Topic i sits on PDF page i + 1 and is labelled i + 2, so OVERVIEW (i = 0) is listed
            // as page 2 and ends with "-2-".
            const int page = i + 2;
            // The heading, at least one space, its page number, then a line break, as in "SUMMARY
            // +6" followed by a newline for i = 4.
            QVERIFY2(pages[0].contains(QRegularExpression(QStringLiteral("%1 +%2\\n").arg(headings[i]).arg(page))),
                     qPrintable(headings[i]));
            QVERIFY2(pages[i + 1].contains(headings[i]), qPrintable(headings[i]));
            QVERIFY2(pages[i + 1].trimmed().endsWith(QStringLiteral("-%1-").arg(page)), qPrintable(pages[i + 1]));
        }
        // pages[3] is the MONTHLY BUDGETS page (i = 2).
        QVERIFY(pages[3].contains(QStringLiteral("unassigned budget")));
        QVERIFY(!data.exists(QStringLiteral("helpm.txt")));
    }

    void unreadableManualIsReported()
    {
        // No ensureFiles here, so the folder lacks the help files: the first message is the
        // confirmation and the second reports the failure.
        TempDataFolder data;
        FakePrompter prompter;
        prompter.answers = {Prompter::Answer::Yes};
        QVERIFY(HelpManual::print(data.folder, prompter).isEmpty());
        QCOMPARE(prompter.shown.size(), 2);
        QVERIFY(prompter.shown[1].text.startsWith(QStringLiteral("The help manual could not be printed.\n")));
        QVERIFY(prompter.shown[1].text.contains(QStringLiteral("23exp.txt")));
    }
};

QTEST_MAIN(HelpManualTest)
#include "HelpManualTest.moc"
