/*
 * Checks the CSV export against fixed expectations: CsvWriter's quoting, its spreadsheet text
 * marks and its amount formatting, then each report table from CsvTables compared byte for byte
 * with a stored golden file. The name round trip writes with CsvWriter and reads back with the
 * test's own CsvReader, so the quoting is checked twice: once as exact bytes and once as recovered
 * text. Most report tests fill the report's sheet structure directly. The expense test instead
 * writes settings and month files into a temporary data folder and lets ExpenseListReport::read
 * gather the months. fillSheet supplies the category names and budgets that the budget and expense
 * tests share.
 */
#include "core/export/CsvTables.h"
#include "core/export/CsvWriter.h"
#include "core/store/Cp1252.h"
#include "core/store/GridText.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/SettingsFile.h"

#include "CsvReader.h"
#include "SparseGrid.h"
#include "TempDataFolder.h"
#include "StoredBytes.h"

#include <QTest>

namespace {

// Golden CSV files live under csv/ in the stored test data; any byte difference fails, line
// endings and quoting included.
QByteArray golden(const QString &name)
{
    return StoredBytes::golden(QStringLiteral("csv/") + name);
}

// Food (1) 150.00, Rent (2) no budget, "Car, repairs" (3) 80, Garden (26) 20.5.
void fillSheet(QStringList &names, QStringList &budgets)
{
    // Fifty slots, one per category, mostly left empty; index n holds category n + 1, so Garden at
    // index 25 is category 26.
    names = QStringList(50);
    budgets = QStringList(50);
    names[0] = QStringLiteral("Food");
    budgets[0] = QStringLiteral("150.00");
    names[1] = QStringLiteral("Rent");
    names[2] = QStringLiteral("Car, repairs");
    // A leading blank as in the window's amounts; the amounts test shows how such text is turned
    // into a plain number.
    budgets[2] = QStringLiteral(" 80");
    names[25] = QStringLiteral("Garden");
    budgets[25] = QStringLiteral("20.5");
}

} // namespace

class CsvTest : public QObject
{
    Q_OBJECT

private slots:
    // A name written into a file and read back by a separate reader is the same text,
    // whatever commas, quotes, line breaks, blanks or Windows-1252 characters it holds;
    // the file is UTF-8.
    void namesRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("plain") << QStringLiteral("Food") << QByteArray("Food");
        // A null name must come out as an empty, unquoted field; the reader turns the trailing
        // "x," back into an empty second field, which compares equal to the null string.
        QTest::newRow("empty") << QString() << QByteArray("");
        QTest::newRow("comma") << QStringLiteral("Car, repairs") << QByteArray("\"Car, repairs\"");
        QTest::newRow("quotes") << QStringLiteral("The \"big\" shop") << QByteArray("\"The \"\"big\"\" shop\"");
        // A lone quote needs both quoting and doubling: opening quote, two quotes for the one,
        // closing quote.
        QTest::newRow("only a quote") << QStringLiteral("\"") << QByteArray("\"\"\"\"");
        // A line break of either kind forces quotes, and the reader keeps CR LF inside quotes
        // instead of ending the record there.
        QTest::newRow("CR LF") << QStringLiteral("one\r\ntwo") << QByteArray("\"one\r\ntwo\"");
        QTest::newRow("lone LF") << QStringLiteral("one\ntwo") << QByteArray("\"one\ntwo\"");
        // Blanks at either end are quoted, and the round trip shows they are kept.
        QTest::newRow("blanks kept") << QStringLiteral(" Rent ") << QByteArray("\" Rent \"");
        // Text a spreadsheet would run is kept as text by an apostrophe; numbers stay.
        QTest::newRow("formula") << QStringLiteral("=HYPERLINK(\"http://x.test\",\"y\")")
                                 << QByteArray("\"'=HYPERLINK(\"\"http://x.test\"\",\"\"y\"\")\"");
        // No comma, quote or line break here, so the marked field stays unquoted even though it
        // holds apostrophes; only the first character decides the mark.
        QTest::newRow("command") << QStringLiteral("=cmd|' /C calc'!A0") << QByteArray("'=cmd|' /C calc'!A0");
        QTest::newRow("plus") << QStringLiteral("+1+2") << QByteArray("'+1+2");
        QTest::newRow("minus") << QStringLiteral("-2+3") << QByteArray("'-2+3");
        QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QByteArray("'@SUM(A1)");
        QTest::newRow("TAB first") << QStringLiteral("\t=1") << QByteArray("'\t=1");
        // TAB alone does not force quotes but CR does, so this marked field is quoted and the TAB
        // one above is not.
        QTest::newRow("CR first") << QStringLiteral("\r=1") << QByteArray("\"'\r=1\"");
        // A minus before a number is not marked, so the value stays numeric in a spreadsheet.
        QTest::newRow("a negative number") << QStringLiteral("-12.50") << QByteArray("-12.50");
        // A sign counts only at the field's start.
        QTest::newRow("sign inside") << QStringLiteral("Tea - green") << QByteArray("Tea - green");
        // Windows-1252 input must come out as its UTF-8 bytes.
        QTest::newRow("Windows-1252") << Cp1252::decode("Caf\xE9 \x80 \x93Zo\xEB\x94")
                                      << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9CZo\xC3\xAB\xE2\x80\x9D");
    }
    void namesRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, written);
        // The name goes into both columns, first as a label and then where an amount would stand,
        // so quoting and marking are checked in either position.
        const QByteArray bytes = CsvWriter::document({QStringLiteral("name"), QStringLiteral("amount")},
                                                     {{name, QStringLiteral("1.00")}, {QStringLiteral("x"), name}});
        // Every record, the last included, ends in CR LF, and the document opens directly with the
        // header, with no byte-order mark.
        QCOMPARE(bytes, QByteArray("name,amount\r\n") + written + ",1.00\r\nx," + written + "\r\n");
        // Invalid UTF-8 would decode to replacement characters and fail the comparison; the reader
        // strips the apostrophe mark the writer added, so the original name must come back
        // unchanged.
        const QVector<QStringList> read = CsvReader::read(QString::fromUtf8(bytes));
        QCOMPARE(read, (QVector<QStringList>{{QStringLiteral("name"), QStringLiteral("amount")},
                                             {name, QStringLiteral("1.00")},
                                             {QStringLiteral("x"), name}}));
    }

    // Amounts as shown become plain numbers with a point and two decimals.
    void amounts_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        QTest::newRow("whole") << QStringLiteral("150") << QStringLiteral("150.00");
        QTest::newRow("blank sign") << QStringLiteral(" 20.5") << QStringLiteral("20.50");
        // A missing leading zero is supplied: .5 becomes 0.50.
        QTest::newRow("no leading zero") << QStringLiteral(".5") << QStringLiteral("0.50");
        // Three decimals are rounded to two: -12.345 is written as -12.35.
        QTest::newRow("negative, rounded") << QStringLiteral("-12.345") << QStringLiteral("-12.35");
        // An empty amount is written as 0.00, not left empty.
        QTest::newRow("empty") << QString() << QStringLiteral("0.00");
        // No thousands separator; a comma there would split the field.
        QTest::newRow("large") << QStringLiteral("1234567.8") << QStringLiteral("1234567.80");
    }
    void amounts()
    {
        QFETCH(QString, shown);
        QFETCH(QString, written);
        QCOMPARE(CsvWriter::amount(shown), written);
    }

    // Each report's file holds the rows its printout lists: rows that read 0 left out,
    // totals and verdict as the window shows them.
    void incomeFile()
    {
        IncomeReport::Sheet sheet;
        // Salary, then a row reading 0 that the file leaves out, then a name with quotes that must
        // be doubled, its amount carrying the display's leading blank.
        sheet.rows = {{QStringLiteral("Salary"), QStringLiteral("2500")},
                      {QStringLiteral("Unused"), QStringLiteral("0")},
                      {QStringLiteral("Rent \"flat 2\""), QStringLiteral(" 350.5")},
                      {QString(), QString()}};
        // Fifteen blank rows fill indices 4 to 18, so the next row lands at index 19, the
        // twentieth row.
        for (int r = 4; r < 19; ++r)
            sheet.rows.append({QString(), QString()});
        sheet.rows.append({QStringLiteral("Row 20, not shown"), QStringLiteral("9")});
        // The total is given as shown and matches 2500 + 350.5 = 2850.5.
        sheet.total = QStringLiteral("2850.5");
        QCOMPARE(CsvTables::income(sheet), golden(QStringLiteral("income.csv")));
    }

    void budgetsFile()
    {
        BudgetListReport::Sheet sheet;
        // Rent has a name but no budget, and Car's name holds a comma that must be quoted.
        fillSheet(sheet.names, sheet.budgets);
        QCOMPARE(CsvTables::budgets(sheet), golden(QStringLiteral("budgets.csv")));
    }

    // Read from the month files as the printout reads them: March and April of a period
    // begun in March; empty and 0 amounts and row 61 stay out; a category with a budget
    // but no items gives no row.
    void expensesFile()
    {
        TempDataFolder data;
        const QString entries = data.folder.path(QStringLiteral("Entries"));
        const SettingsFile settings(entries);
        // Each write returns a StoreFailure that tests false on success, hence the negated checks.
        QVERIFY(!settings.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" 2")));
        QVERIFY(!settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 4")));
        const MonthExpenseFiles months(data.folder);
        // The second argument follows fillSheet's numbering: 1 is Food, 3 the car category, 26
        // Garden. Of these rows only Bread and the salted butter should count: Milk reads 0, Eggs
        // is empty and row 61 lies past the rows read.
        QVERIFY(!months.writeMonthRecord(2, 1, sparseGridText({{1, {"Bread", "4.5"}},
                                                     {2, {"Milk", "0"}},
                                                     {3, {"Eggs", ""}},
                                                     {60, {"Butter, salted", "2.10"}},
                                                     {61, {"Beyond", "9.00"}}})));
        // Car and Garden each get one item with a nonzero amount.
        QVERIFY(!months.writeMonthRecord(3, 3, sparseGridText({{1, {"Tyres", "80"}}})));
        QVERIFY(!months.writeMonthRecord(3, 26, sparseGridText({{1, {"Seeds", "12.00"}}})));
        QVERIFY(!months.writeMonthRecord(4, 1, sparseGridText({{1, {"May item", "1.00"}}}))); // after the latest month

        ExpenseListReport::Sources sources;
        // The same fixture as the budgets file; directory tells the reader where the settings were
        // written.
        fillSheet(sources.names, sources.budgets);
        sources.directory = entries;
        // read gathers the settings and month files into per-month listings and reports any store
        // failure in outcome, which is checked before the table is built.
        const ExpenseListReport::Listing listing = ExpenseListReport::read(data.folder, sources);
        QVERIFY(!listing.outcome.failure);
        // The year for the rows is supplied by the caller rather than taken from the listing.
        QCOMPARE(CsvTables::expenses(listing.months, 2026), golden(QStringLiteral("expenses.csv")));
    }

    void summaryFile()
    {
        SummaryReport::Sheet sheet;
        // Fifty rows, of which three are filled; the rest stay default-constructed.
        sheet.rows.resize(50);
        // Balance is budget less spent: 450 - 412.25 = 37.75, and for the car 240 - 300 = -60.
        sheet.rows[0] = {QStringLiteral("Food"), QStringLiteral("450"), QStringLiteral("412.25"),
                         QStringLiteral("37.75")};
        sheet.rows[1] = {QStringLiteral("Rent"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        sheet.rows[2] = {QStringLiteral("Car, repairs"), QStringLiteral("240"), QStringLiteral("300"),
                         QStringLiteral("-60")};
        sheet.totalsLabel = QStringLiteral("Totals through");
        sheet.monthLine = QStringLiteral(" March:");
        // Totals add the rows: 450 + 0 + 240 = 690 budgeted and 412.25 + 0 + 300 = 712.25 spent,
        // leaving -22.25; 22.25 / 690 is about 3.2%, given here as shown text with the Overrun
        // verdict.
        sheet.budget = QStringLiteral("690");
        sheet.spent = QStringLiteral("712.25");
        sheet.balance = QStringLiteral("-22.25");
        sheet.performance = QStringLiteral("Budget Performance:");
        sheet.percent = QStringLiteral("3.2%");
        sheet.run = QStringLiteral("Overrun");
        QCOMPARE(CsvTables::summary(sheet), golden(QStringLiteral("summary.csv")));
    }

    void performanceFile()
    {
        GraphReport::Sheet sheet;
        // Twelve ratios as shown text, zero except indices 0, 2 and 11; " .125" has a leading
        // blank and no leading zero.
        sheet.ratios = QStringList(12, QStringLiteral("0"));
        sheet.ratios[0] = QStringLiteral(" .125");
        sheet.ratios[2] = QStringLiteral("-0.246");
        sheet.ratios[11] = QStringLiteral("1.5");
        QCOMPARE(CsvTables::performance(sheet, 2025), golden(QStringLiteral("performance.csv")));
    }

    // File names: plain, and with the Records' year taken from the Records' date label.
    void fileNames()
    {
        // Without a year, the name only gains the .csv extension.
        QCOMPARE(CsvTables::fileName(QStringLiteral("summary")), QStringLiteral("summary.csv"));
        // yearIn picks 2025 out of a label with leading blanks and the day and month before it;
        // fileName then joins the year with a hyphen.
        QCOMPARE(CsvTables::fileName(QStringLiteral("summary"), CsvTables::yearIn(QStringLiteral("   12 December, 2025"))),
                 QStringLiteral("summary-2025.csv"));
        // An empty label has no year and yields 0.
        QCOMPARE(CsvTables::yearIn(QString()), 0);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication; no widget is created.
QTEST_GUILESS_MAIN(CsvTest)
#include "CsvTest.moc"
