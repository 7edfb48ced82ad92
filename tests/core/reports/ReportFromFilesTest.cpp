// The income list, the summary and the bar graph read from a data folder as their
// windows open them, with no window.
#include "core/reports/GraphReport.h"
#include "core/reports/IncomeReport.h"
#include "core/reports/SummaryReport.h"
#include "core/store/CategoryFile.h"
#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"

#include "FaultyFileAccess.h"
#include "TempDataFolder.h"

#include <QDir>
#include <QTest>

namespace {

// Builds the text a refused read is expected to give, the path in native separators.
QString denied(const QString &path)
{
    return QStringLiteral("The file %1 could not be used: permission was denied.").arg(QDir::toNativeSeparators(path));
}

// A period from February (start 1) with Food at 150.00 a month, March the latest month.
struct Period
{
    // Each Period holds its own TempDataFolder, so each data row starts from the same files.
    Period()
    {
        // Either call returning a failure aborts the whole test program through qFatal, since no
        // check can run without the period.
        if (FirstRun::ensureFiles(data.folder)
            || MonthlyBudgetFile::inEntries(data.folder).initiatePeriod(1, {QStringLiteral("150.00")}))
            qFatal("the period could not be made");
        set(SettingRecord::periodStartMonth, QStringLiteral(" 1"));
        set(SettingRecord::latestMonth, QStringLiteral(" 3"));
        set(SettingRecord::entriesMade, QStringLiteral("1"));
    }
    // Writes a setting into Entries, ignoring whether the write worked.
    void set(int record, const QString &text) const { SettingsFile::inEntries(data.folder).writeSetting(record, text); }
    // Reads a setting back trimmed, so padded texts like " 3" compare plainly; the read's error is
    // not looked at.
    QString setting(int record) const { return SettingsFile::inEntries(data.folder).readSetting(record).value.trimmed(); }
    QString entries() const { return data.folder.path(QStringLiteral("Entries")); }
    SummaryReport::Source source() const
    {
        SummaryReport::Source source;
        source.directory = entries();
        // Only category 1 has a name and a budget; the sheet still holds 50 rows.
        source.categoryName = [](int c) { return c == 1 ? QStringLiteral("Food") : QString(); };
        source.budgetText = [](int c) { return c == 1 ? QStringLiteral("150.00") : QString(); };
        source.dateLine = QStringLiteral("Date: March 05, 2026");
        return source;
    }

    TempDataFolder data;
};

} // namespace

class ReportFromFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // The income sheet's rows, at least 21 of them in two columns, and the total of rows
    // 1 to 19 as the sheet shows it.
    void incomeFromItsFile()
    {
        TempDataFolder data;
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        // The income file gets two rows; the rest of its grid is empty.
        QVERIFY(!CategoryFile(data.folder.entries(CategoryFile::incomeFileName()))
                     .saveCategoryText(GridText::gridText({{QStringLiteral("Salary"), QStringLiteral("2500.00")},
                                                            {QStringLiteral("Pension"), QStringLiteral("250.5")}})));
        const StoreResult<IncomeReport::Sheet> sheet =
            IncomeReport::read(data.folder, data.folder.path(QStringLiteral("Entries")), QStringLiteral("Date: x"));
        QVERIFY(sheet.ok());
        QCOMPARE(sheet.value.dateLine, QStringLiteral("Date: x"));
        // Two rows saved, yet the sheet pads to 21.
        QCOMPARE(sheet.value.rows.size(), 21);
        QCOMPARE(sheet.value.rows.at(0), (QStringList{QStringLiteral("Salary"), QStringLiteral("2500.00")}));
        QCOMPARE(sheet.value.rows.at(1), (QStringList{QStringLiteral("Pension"), QStringLiteral("250.5")}));
        QCOMPARE(sheet.value.rows.at(20), (QStringList{QString(), QString()}));
        // 250.5 in the file still adds as 250.50: 2500.00 + 250.50 = 2750.50, and the total has
        // two decimals.
        QCOMPARE(sheet.value.total, QStringLiteral("2750.50"));

        FaultyFileAccess disk;
        // Refusing 17exp.dat makes the read fail, so the income sheet depends on that file.
        disk.refuse(QStringLiteral("17exp.dat"), FaultyFileAccess::Refusal::Read);
        const StoreResult<IncomeReport::Sheet> unread =
            IncomeReport::read(data.folder, data.folder.path(QStringLiteral("Entries")), QString());
        QVERIFY(!unread.ok());
        // The error message is the refusal text with the file's native path.
        QCOMPARE(unread.error->message, denied(data.folder.entries(QStringLiteral("17exp.dat"))));
    }

    // The summary opens on the latest month when its button may be chosen, and showing
    // it stores the month's ratio in settings record 3; otherwise it lists the names
    // alone and stores nothing.
    void summaryOfTheLatestMonth_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("made");
        QTest::addColumn<int>("currentMonth");
        QTest::addColumn<bool>("nothingAssigned");
        QTest::addColumn<bool>("records");
        QTest::addColumn<QString>("monthLine"); // empty: no month shown
        // Latest 3 with start 1 shows March, month 2 counting January as 0: the month before the
        // latest setting.
        QTest::newRow("March") << " 3" << "1" << 0 << false << false << " March:";
        QTest::newRow("nothing assigned") << " 3" << "1" << 0 << true << false << "";
        // Latest 1 equals the start, so the period holds no month yet.
        QTest::newRow("before the period's start") << " 1" << "1" << 0 << false << false << "";
        // With entriesMade 0 the month shows only when a current month is given, as the next row's
        // 3 does.
        QTest::newRow("no entries, no current month") << " 3" << "0" << 0 << false << false << "";
        QTest::newRow("no entries, a current month") << " 3" << "0" << 3 << false << false << " March:";
        // Records set: nothing is shown or stored even with the March settings.
        QTest::newRow("Records") << " 3" << "1" << 0 << false << true << "";
    }
    void summaryOfTheLatestMonth()
    {
        QFETCH(QString, latest);
        QFETCH(QString, made);
        QFETCH(int, currentMonth);
        QFETCH(bool, nothingAssigned);
        QFETCH(bool, records);
        QFETCH(QString, monthLine);
        Period p;
        p.set(SettingRecord::latestMonth, latest);
        p.set(SettingRecord::entriesMade, made);
        // Preset to 9 so the test can tell whether showing the summary overwrote this record; the
        // graph reads it as ratios.at(2).
        p.set(SettingRecord::monthRatio + 2, QStringLiteral("9"));
        SummaryReport::Source source = p.source();
        source.currentMonth = currentMonth;
        source.nothingAssigned = nothingAssigned;
        source.records = records;

        // latest() reads settings and files, fills the sheet and, when a month shows, stores its
        // ratio.
        const SummaryReport::Outcome outcome = SummaryReport::latest(source);
        QVERIFY(!outcome.failure);
        // ratioNotStored stays false in every row, both when a ratio is written and when none is
        // due.
        QVERIFY(!outcome.ratioNotStored);
        QCOMPARE(outcome.sheet.rows.size(), 50);
        QCOMPARE(outcome.sheet.rows.at(0).name, QStringLiteral("Food"));
        QCOMPARE(outcome.sheet.monthLine, monthLine);
        if (monthLine.isEmpty()) {
            QCOMPARE(outcome.sheet.rows.at(0).budget, QString());
            QCOMPARE(outcome.sheet.budget, QString());
            QCOMPARE(p.setting(SettingRecord::monthRatio + 2), QStringLiteral("9"));
        } else {
            // February and March at 150.00 with nothing spent: 300 under budget.
            QCOMPARE(outcome.sheet.rows.at(0).budget, QStringLiteral("300"));
            QCOMPARE(outcome.sheet.rows.at(0).spent, QStringLiteral("0"));
            QCOMPARE(outcome.sheet.rows.at(0).balance, QStringLiteral("300"));
            QCOMPARE(outcome.sheet.budget, QStringLiteral("300"));
            QCOMPARE(outcome.sheet.run, QStringLiteral("Underrun"));
            // Showing March replaced the 9 with the ratio stored as three-decimal text.
            QCOMPARE(p.setting(SettingRecord::monthRatio + 2), QStringLiteral("1.000"));
        }
    }

    // A file the summary or the graph needs that cannot be read gives no sheet and says
    // which file; the summary then stores no ratio.
    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("graph");
        QTest::addColumn<QString>("message"); // %1: the file's path
        QTest::newRow("summary: monthly budget file")
            << "16exp.dat" << false << "The summary of March could not be computed.\n%1";
        QTest::newRow("summary: settings file")
            << "18exp.dat" << false << "The budget period could not be read, so no month can be shown.\n%1";
        QTest::newRow("graph: settings file")
            << "18exp.dat" << true << "The monthly performance could not be read, so no bar is drawn.\n%1";
    }
    void unreadableFiles()
    {
        QFETCH(QString, file);
        QFETCH(bool, graph);
        QFETCH(QString, message);
        Period p;
        p.set(SettingRecord::monthRatio + 2, QStringLiteral("9"));
        FaultyFileAccess disk;
        disk.refuse(file, FaultyFileAccess::Refusal::Read);
        // Fills %1 with the whole refusal text for the file, not just its path.
        const QString expected = message.arg(denied(p.data.folder.entries(file)));
        if (graph) {
            // Arguments: Entries directory, not Records, no date line, and 2026 as this year.
            const GraphReport::Read read = GraphReport::read(p.entries(), false, QString(), 2026);
            QVERIFY(!read.sheet);
            QCOMPARE(read.failure, expected);
        } else {
            const SummaryReport::Outcome outcome = SummaryReport::latest(p.source());
            // value_or turns a missing failure into an empty string so the comparison fails
            // readably.
            QCOMPARE(outcome.failure.value_or(QString()), expected);
        }
        // Needed before p.setting, which reads the settings file that two rows refuse.
        FileAccess::install(nullptr); // the disk reads again
        QCOMPARE(p.setting(SettingRecord::monthRatio + 2), QStringLiteral("9"));
    }

    // The graph's ratios as stored, and its year: this year, or the Records' own.
    void graphFromTheSettings()
    {
        Period p;
        // A negative ratio kept as its stored text.
        p.set(SettingRecord::monthRatio + 2, QStringLiteral("-0.246"));
        // The Records year is read only when records is true; otherwise the year passed in, 2026,
        // is used.
        p.set(SettingRecord::recordsYear, QStringLiteral("2019"));
        for (const bool records : {false, true}) {
            const GraphReport::Read read = GraphReport::read(p.entries(), records, QStringLiteral("Date: x"), 2026);
            QVERIFY(read.sheet);
            // Twelve ratio texts, one per month; index 2 holds the record at monthRatio + 2.
            QCOMPARE(read.sheet->ratios.size(), 12);
            QCOMPARE(read.sheet->ratios.at(2).trimmed(), QStringLiteral("-0.246"));
            QCOMPARE(read.sheet->year.trimmed(), records ? QStringLiteral("2019") : QStringLiteral("2026"));
            QCOMPARE(read.sheet->dateLine, QStringLiteral("Date: x"));
        }
    }
};

QTEST_MAIN(ReportFromFilesTest)
#include "ReportFromFilesTest.moc"
