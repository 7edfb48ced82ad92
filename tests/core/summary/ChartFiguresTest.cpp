// The charts' figures from the files of a period, to the cent.
#include "core/store/FirstRun.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/summary/ChartFigures.h"

#include "ChartYear.h"
#include "FaultyFileAccess.h"
#include "TempDataFolder.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The slices as "name amount share" joined by "; ".
QString slicesText(const ChartFigures::Spending &spending)
{
    QStringList parts;
    // Slices are listed in the order ChartFigures gives them, so the expected strings also check
    // the largest-first order and that Other comes last.
    for (const ChartFigures::Slice &slice : spending.slices)
        parts << QStringLiteral("%1 %2 %3").arg(slice.name, ChartFigures::money(slice.cents),
                                                  ChartFigures::share(slice.perMille));
    return parts.join(QStringLiteral("; "));
}

// Month bars as "month budget/spent/balance" (only the budget once the month is ahead).
QString barsText(const QVector<ChartFigures::MonthBar> &bars)
{
    QStringList parts;
    // A month not yet reached carries only its budget, so the expected strings show where the
    // months so far end; in the spring data June (6) is the last with three figures.
    for (const ChartFigures::MonthBar &bar : bars)
        parts << (bar.reached ? QStringLiteral("%1 %2/%3/%4")
                                    .arg(bar.month)
                                    .arg(ChartFigures::money(bar.budget), ChartFigures::money(bar.spent),
                                         ChartFigures::money(bar.balance))
                              : QStringLiteral("%1 %2").arg(bar.month).arg(ChartFigures::money(bar.budget)));
    return parts.join(QStringLiteral("; "));
}

// The fields are the name, spent so far, the monthly pace, the budget for the period, the
// projected spending and balance at December, and the run-out wording, which is asked of the
// figures object rather than of a static helper.
QString outlookText(const ChartFigures &figures, const ChartFigures::Outlook &o)
{
    return QStringList{o.name,
                       ChartFigures::money(o.spent),
                       ChartFigures::money(o.pace),
                       ChartFigures::money(o.budget),
                       ChartFigures::money(o.projectedSpent),
                       ChartFigures::money(o.projectedBalance),
                       figures.runOutText(o)}
        .join(QLatin1Char(' '));
}

} // namespace

class ChartFiguresTest : public QObject
{
    Q_OBJECT

private:
    // Created in init and deleted in cleanup, so every test function starts from its own fresh
    // data folder.
    TempDataFolder *m_data = nullptr;
    // The Entries folder inside the temporary data folder; chart files are written and read there
    // unless a test passes another directory.
    QString entries() const { return m_data->folder.path(QStringLiteral("Entries")); }

    // Reads with the spring category names, and an empty directory means entries(). On failure the
    // message is logged and figures.value is returned anyway, so the cause is already in the log
    // when the comparisons that follow fail.
    ChartFigures read(bool records = false, const QString &directory = QString())
    {
        ChartFigures::Source source;
        source.directory = directory.isEmpty() ? entries() : directory;
        source.records = records;
        source.categoryName = chartSpringName;
        const StoreResult<ChartFigures> figures = ChartFigures::read(source);
        if (!figures.ok())
            qWarning("%s", qPrintable(figures.error->message));
        return figures.value;
    }

private slots:
    void init()
    {
        m_data = new TempDataFolder;
        // ensureFiles returns an error only when it fails, hence the negation. Every test starts
        // from what a first run leaves, which noPeriod reads as no period running.
        QVERIFY(!FirstRun::ensureFiles(m_data->folder));
    }
    void cleanup() { delete m_data; }

    void texts_data()
    {
        // Money is signed cents shown with two decimals and no grouping: 123456 becomes 1234.56
        // and -5 becomes -0.05.
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("money");
        QTest::newRow("zero") << qint64(0) << "0.00";
        QTest::newRow("cents only") << qint64(5) << "0.05";
        QTest::newRow("negative cents") << qint64(-5) << "-0.05";
        QTest::newRow("thousands") << qint64(123456) << "1234.56";
        QTest::newRow("the largest total") << qint64(999999999) << "9999999.99";
    }
    void texts()
    {
        QFETCH(qint64, cents);
        QTEST(ChartFigures::money(cents), "money");
        // share takes tenths of a percent, so 72 is 7.2% and 1000 is 100.0%. These checks do not
        // depend on the row.
        QCOMPARE(ChartFigures::share(0), QStringLiteral("0.0%"));
        QCOMPARE(ChartFigures::share(1000), QStringLiteral("100.0%"));
        QCOMPARE(ChartFigures::share(72), QStringLiteral("7.2%"));
    }

    // Largest first, shares in tenths of a percent of the month's total; a category
    // without spending in the month takes no slice, nor does a month outside the
    // months so far.
    void whereTheMoneyWent_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("slices");
        QTest::addColumn<QString>("total");
        // Month 0 is the whole period so far. Rent is 1600.00 of 3330.50, 480.4 per mille, shown
        // as 48.0%. Garden is 20.50, about 6 per mille, shown as 0.6%.
        QTest::newRow("period to date")
            << 0
            << "Rent 1600.00 48.0%; Food 900.00 27.0%; Car 450.00 13.5%; Clothes 240.00 7.2%; Fun 120.00 3.6%; "
               "Garden 20.50 0.6%"
            << "3330.50";
        // Clothes is 60.00 of 1290.25, just over 46.5 per mille, and shows 4.7%, so per mille is
        // rounded rather than cut.
        QTest::newRow("the first month of the period")
            << 3 << "Rent 800.00 62.0%; Food 350.25 27.1%; Fun 80.00 6.2%; Clothes 60.00 4.7%" << "1290.25";
        // Car is 450.00 of 1740.75, 258.5 per mille, shown as 25.9%. Fun spent nothing in April
        // and drops out, while Car and Garden appear.
        QTest::newRow("a month later: spent less the month before")
            << 4 << "Rent 800.00 46.0%; Car 450.00 25.9%; Food 410.25 23.6%; Clothes 60.00 3.4%; Garden 20.50 1.2%"
            << "1740.75";
        // June lies inside the period but is empty; February and July fall on either side of March
        // to June. All three give an empty list and a zero total rather than an error.
        QTest::newRow("a month with no spending") << 6 << "" << "0.00";
        QTest::newRow("before the period") << 2 << "" << "0.00";
        QTest::newRow("after the latest month") << 7 << "" << "0.00";
    }
    void whereTheMoneyWent()
    {
        // Written first because init leaves no period. The spring data run from March to June, as
        // yearEndOutlook checks.
        QVERIFY(writeChartSpring(entries()));
        QFETCH(int, month);
        const ChartFigures::Spending spending = read().spending(month);
        QTEST(slicesText(spending), "slices");
        QTEST(ChartFigures::money(spending.total), "total");
    }

    // Beyond ten categories the nine largest stay and the rest are gathered last as
    // "Other"; ten keep their own slices; one category alone is the whole ring.
    void smallestSharesGathered_data()
    {
        QTest::addColumn<int>("categories");
        QTest::addColumn<QString>("slices");
        // Twelve categories spending 10 to 120 total 780.00. C12 down to C4 keep their slices, and
        // C3 + C2 + C1 = 60.00 form Other: 60/780 is 76.9 per mille, shown as 7.7%.
        QTest::newRow("twelve")
            << 12
            << "C12 120.00 15.4%; C11 110.00 14.1%; C10 100.00 12.8%; C9 90.00 11.5%; C8 80.00 10.3%; "
               "C7 70.00 9.0%; C6 60.00 7.7%; C5 50.00 6.4%; C4 40.00 5.1%; Other 60.00 7.7%";
        // Ten categories total 550.00 and stay whole; C10 is 100/550, 181.8 per mille, 18.2%.
        QTest::newRow("ten")
            << 10
            << "C10 100.00 18.2%; C9 90.00 16.4%; C8 80.00 14.5%; C7 70.00 12.7%; C6 60.00 10.9%; "
               "C5 50.00 9.1%; C4 40.00 7.3%; C3 30.00 5.5%; C2 20.00 3.6%; C1 10.00 1.8%";
        QTest::newRow("one category only") << 1 << "C1 10.00 100.0%";
    }
    void smallestSharesGathered()
    {
        QFETCH(int, categories);
        QList<ChartCategory> year;
        for (int c = 1; c <= categories; ++c)
            year.append({c, {QStringLiteral("200.00")}, {QStringLiteral(" %1").arg(10 * c)}});
        QVERIFY(writeChartYear(entries(), 0, 1, year));
        ChartFigures::Source source;
        source.directory = entries();
        // Names are C plus the number, so the expected strings show which categories keep a slice.
        source.categoryName = [](int c) { return QStringLiteral("C%1").arg(c); };
        const StoreResult<ChartFigures> figures = ChartFigures::read(source);
        QVERIFY(figures.ok());
        QTEST(slicesText(figures.value.spending(0)), "slices");
        // As in firstMonthOfAPeriod, the data land in month 1, the single month written, so that
        // month is gathered the same way, with at most ten slices.
        QCOMPARE(figures.value.spending(1).slices.size(), qMin(categories, 10));
    }

    // Every month of the period: its budget, and while it is one of the months so far
    // what was spent in it and the balance from the period's start.
    void monthByMonth_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("bars");
        // The balance runs on from the period's start. March gives 1460.00 − 1290.25 = 169.75, and
        // April gives 169.75 + 1460.00 − 1740.75 = −111.00. May brings it to 1049.50, and June
        // adds its lower 1380.00 budget with nothing spent, reaching 2429.50.
        QTest::newRow("whole budget")
            << 0
            << "3 1460.00/1290.25/169.75; 4 1460.00/1740.75/-111.00; 5 1460.00/299.50/1049.50; "
               "6 1380.00/0.00/2429.50; 7 1380.00; 8 1380.00; 9 1380.00; 10 1380.00; 11 1380.00; 12 1380.00";
        // Category 3 starts at 50 − 80 = −30 and is back to 20 after April, when nothing was
        // spent.
        QTest::newRow("one category, over budget in its first month")
            << 3
            << "3 50.00/80.00/-30.00; 4 50.00/0.00/20.00; 5 50.00/40.00/30.00; 6 50.00/0.00/80.00; "
               "7 50.00; 8 50.00; 9 50.00; 10 50.00; 11 50.00; 12 50.00";
        // June's 20.00 budget is added to May's 60.00 balance, giving 80.00; the months ahead show
        // only the lowered budget.
        QTest::newRow("a budget lowered in June")
            << 6
            << "3 100.00/60.00/40.00; 4 100.00/60.00/80.00; 5 100.00/120.00/60.00; 6 20.00/0.00/80.00; "
               "7 20.00; 8 20.00; 9 20.00; 10 20.00; 11 20.00; 12 20.00";
        // Category 51 is not among the categories read, so it gives no bars at all rather than a
        // row of zero bars.
        QTest::newRow("no such category") << 51 << "";
    }
    void monthByMonth()
    {
        QVERIFY(writeChartSpring(entries()));
        QFETCH(int, category);
        QTEST(barsText(read().monthByMonth(category)), "bars");
    }

    // Projected to December at the average of the four months so far; those that run
    // out first on top, then the lowest December balance; the whole budget apart.
    void yearEndOutlook()
    {
        QVERIFY(writeChartSpring(entries()));
        const ChartFigures figures = read();
        QCOMPARE(figures.startMonth(), 3);
        QCOMPARE(figures.latestMonth(), 6);
        QCOMPARE(figures.monthsSoFar(), 4);
        QCOMPARE(figures.categories(), (QVector<int>{1, 2, 3, 4, 5, 6, 26}));
        // Pace is spent divided by the four months, and the projection covers ten months, March to
        // December. Car: 450.00/4 = 112.50, times 10 is 1125.00, against 1000.00 of budget leaves
        // −125.00. Garden's pace of 5.125 shows as 5.13 but projects 51.25, so the projection uses
        // the unrounded pace.
        QStringList rows;
        for (const ChartFigures::Outlook &o : figures.outlook())
            rows << outlookText(figures, o);
        // Car and Garden, already over, come first, the lower balance first. Clothes runs out
        // later and follows them, even though its −160.00 is lower than either.
        QCOMPARE(rows, (QStringList{
                           "Car 450.00 112.50 1000.00 1125.00 -125.00 Over budget already",
                           "Garden 20.50 5.13 0.00 51.25 -51.25 Over budget already",
                           "Clothes 240.00 60.00 440.00 600.00 -160.00 Runs out in September",
                           "Category 4 0.00 0.00 100.00 0.00 100.00 Lasts to December",
                           "Fun 120.00 30.00 500.00 300.00 200.00 Lasts to December",
                           "Food 900.00 225.00 4000.00 2250.00 1750.00 Lasts to December",
                           "Rent 1600.00 400.00 8000.00 4000.00 4000.00 Lasts to December",
                       }));
        // outlookOf(0) is the whole budget, kept out of outlook(). The pace 3330.50/4 = 832.625
        // shows as 832.63, the projection is 8326.25, and the budget 1460 × 3 + 1380 × 7 =
        // 14040.00 leaves 5713.75.
        QCOMPARE(outlookText(figures, figures.outlookOf(0)),
                 QStringLiteral("Whole budget 3330.50 832.63 14040.00 8326.25 5713.75 Lasts to December"));
    }

    // In the first month of a period the pace is that month's spending; December alone
    // is left after a period begun in December.
    void firstMonthOfAPeriod_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("bars");
        QTest::addColumn<QString>("outlook");
        // Written with first 3, the spending lands in April (month 4). With one month so far the
        // pace is 130.00, and the nine months to December project 1170.00 against 900.00 of
        // budget.
        QTest::newRow("April") << 3 << "4 100.00/130.00/-30.00; 5 100.00; 6 100.00; 7 100.00; 8 100.00; 9 100.00; "
                                       "10 100.00; 11 100.00; 12 100.00"
                               << "Only 130.00 130.00 900.00 1170.00 -270.00 Over budget already";
        // Begun in December, only that month is left: 130.00 spent against a 100.00 budget.
        QTest::newRow("December") << 11 << "12 100.00/130.00/-30.00"
                                  << "Only 130.00 130.00 100.00 130.00 -30.00 Over budget already";
    }
    void firstMonthOfAPeriod()
    {
        QFETCH(int, first);
        QVERIFY(writeChartYear(entries(), first, first + 1, {{7, {QStringLiteral("100.00")}, {QStringLiteral(" 130")}}}));
        ChartFigures::Source source;
        source.directory = entries();
        // Only category 7 gets a name; every other number returns an empty string.
        source.categoryName = [](int c) { return c == 7 ? QStringLiteral("Only") : QString(); };
        const StoreResult<ChartFigures> figures = ChartFigures::read(source);
        QVERIFY(figures.ok());
        QCOMPARE(figures.value.monthsSoFar(), 1);
        QTEST(barsText(figures.value.monthByMonth(7)), "bars");
        // QList::value gives a default Outlook when the list is empty, so a missing row fails on
        // the text rather than crashing.
        QTEST(outlookText(figures.value, figures.value.outlook().value(0)), "outlook");
        // first + 1 is the month the data land in, and its one slice is the whole ring.
        QCOMPARE(slicesText(figures.value.spending(first + 1)), QStringLiteral("Only 130.00 100.0%"));
    }

    // Before a period runs there is nothing to chart and the budget file is not read.
    void noPeriod()
    {
        // While disk lives, every read of the budget file is refused. This test writes no period,
        // and every view comes back empty.
        FaultyFileAccess disk;
        disk.refuse(MonthlyBudgetFile::fileName(), FaultyFileAccess::Refusal::Read);
        const ChartFigures figures = read();
        QVERIFY(!figures.running());
        QCOMPARE(figures.monthsSoFar(), 0);
        QVERIFY(figures.categories().isEmpty());
        QVERIFY(figures.spending(0).slices.isEmpty());
        QVERIFY(figures.monthByMonth(0).isEmpty());
        QVERIFY(figures.outlook().isEmpty());
    }

    // Records are read where they are; a file missing there, or one the disk refuses
    // anywhere, is an error naming it. A budget file never written in the data folder
    // reads as blanks.
    void recordsAndFailures()
    {
        // The records live in a separate temporary folder, which is read with records set and that
        // folder as the directory.
        QTemporaryDir records;
        QVERIFY(writeChartSpring(records.path()));
        QCOMPARE(slicesText(read(true, records.path()).spending(3)),
                 QStringLiteral("Rent 800.00 62.0%; Food 350.25 27.1%; Fun 80.00 6.2%; Clothes 60.00 4.7%"));

        ChartFigures::Source source;
        source.directory = records.path();
        source.records = true;
        // With 16exp.dat removed from the records folder, the read fails instead of reading
        // blanks, and the message names that file.
        QVERIFY(QFile::remove(records.path() + QStringLiteral("/16exp.dat")));
        StoreResult<ChartFigures> missing = ChartFigures::read(source);
        QVERIFY(!missing.ok());
        QVERIFY2(missing.error->message.contains(QStringLiteral("16exp.dat")), qPrintable(missing.error->message));
        // With both files gone, the message names 18exp.dat, so each absence is reported under its
        // own file name.
        QVERIFY(QFile::remove(records.path() + QStringLiteral("/18exp.dat")));
        missing = ChartFigures::read(source);
        QVERIFY(!missing.ok());
        QVERIFY2(missing.error->message.contains(QStringLiteral("18exp.dat")), qPrintable(missing.error->message));

        // Entries gets the same data. The refusal is scoped to the braces below, so the reads
        // after them see the disk as usual.
        QVERIFY(writeChartSpring(entries()));
        {
            FaultyFileAccess disk;
            disk.refuse(MonthlyBudgetFile::fileName(), FaultyFileAccess::Refusal::Read);
            source.directory = entries();
            source.records = false;
            const StoreResult<ChartFigures> refused = ChartFigures::read(source);
            QVERIFY(!refused.ok());
            // The message carries the wording of the refused read rather than a generic failure.
            QVERIFY(refused.error->message.contains(QStringLiteral("permission was denied")));
        }
        // Without 16exp.dat in the data folder, the read succeeds and the period still runs. No
        // category has figures, and March shows 0.00 for budget, spent and balance; left(21)
        // checks only March and the start of April.
        QVERIFY(QFile::remove(entries() + QStringLiteral("/16exp.dat")));
        const ChartFigures blank = read();
        QVERIFY(blank.running());
        QVERIFY(blank.categories().isEmpty());
        QCOMPARE(barsText(blank.monthByMonth(0)).left(21), QStringLiteral("3 0.00/0.00/0.00; 4 0"));
    }
};

QTEST_GUILESS_MAIN(ChartFiguresTest)
#include "ChartFiguresTest.moc"
