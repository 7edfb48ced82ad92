/*
 * Tests BudgetFigures' arithmetic over grid text: the total of assigned budgets across two
 * category grids in two summation orders, the income total, the unassigned rest and its text, and
 * the mapping between category numbers and grid rows. The grids are GridText::Rows whose second
 * cell holds the amount. Amount cells are read by their leading number, so text without one counts
 * as zero.
 */
#include "core/planning/BudgetFigures.h"

#include <QTest>

#include <cstring>

namespace {
// A grid of 25 category rows with the given budgets in rows 1, 2, ... and more rows after.
GridText::Rows budgets(const QStringList &amounts, int rows = 25)
{
    // amounts.value(r) gives an empty string past the end of the list, so rows beyond the given
    // amounts have blank budgets.
    GridText::Rows grid;
    for (int r = 0; r < rows; ++r)
        grid.append({QStringLiteral("name %1").arg(r + 1), amounts.value(r)});
    return grid;
}
} // namespace

class BudgetFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void assigned_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<double>("total");
        QTest::newRow("empty") << QStringList() << QStringList() << 0.0;
        // 150 + 99.99 + 0.01 + 1000 = 1250, with the blank cell counting 0.
        QTest::newRow("both grids") << QStringList{"150.00", "", "99.99"} << QStringList{"0.01", "1000"} << 1250.0;
        // Only the leading number counts: 'abc' and 'Food' give 0, ' 12.50' gives 12.5, and
        // '1,000.50' stops at the comma and gives 1, for 13.5 in total.
        QTest::newRow("text without a number counts 0")
            << QStringList{"abc", " 12.50", "1,000.50"} << QStringList{"Food"} << 13.5;
        QTest::newRow("negative kept") << QStringList{"-5", "10"} << QStringList() << 5.0;
        QTest::newRow("cents add up") << QStringList{"0.10", "0.20"} << QStringList{"0.30", "0.40"} << 1.0;
    }
    void assigned()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(double, total);
        // Both orders must agree on these rows; QCOMPARE on doubles is fuzzy, so a last-bit
        // difference would still pass here.
        QCOMPARE(BudgetFigures::assignedByGrid(budgets(first), budgets(second)), total);
        QCOMPARE(BudgetFigures::assignedByRow(budgets(first), budgets(second)), total);
    }

    void onlyTwentyFiveRowsCarryBudgets()
    {
        QStringList amounts;
        for (int r = 0; r < 30; ++r)
            amounts << QStringLiteral("1.00");
        // Thirty rows of 1.00 give 25, because rows 26 to 30 are ignored. The second call puts the
        // long grid second to check the same cap there.
        QCOMPARE(BudgetFigures::assignedByGrid(budgets(amounts, 30), budgets({}, 3)), 25.0);
        QCOMPARE(BudgetFigures::assignedByRow(budgets({}, 3), budgets(amounts, 30)), 25.0);
    }

    // The two orders are the two the sheet has always used; their sums differ in the last
    // bit for these budgets, so each window keeps its own. Compared bit for bit: 1.3 in
    // grid order, the double just below it in row order.
    void summationOrders()
    {
        // Compares raw bit patterns, because the fuzzy QCOMPARE on doubles would accept the
        // one-bit difference.
        const auto bits = [](double value) {
            quint64 word;
            std::memcpy(&word, &value, sizeof word);
            return word;
        };
        const GridText::Rows first = budgets({"0.1", "0.2"});
        const GridText::Rows second = budgets({"0.7", "0.3"});
        QCOMPARE(bits(BudgetFigures::assignedByGrid(first, second)), bits(0x1.4cccccccccccdp+0));
        QCOMPARE(bits(BudgetFigures::assignedByRow(first, second)), bits(0x1.4ccccccccccccp+0));
    }

    void incomeTotal()
    {
        GridText::Rows rows;
        for (int r = 1; r <= 21; ++r)
            rows.append({QStringLiteral("item"), QStringLiteral("10.00")});
        rows[0][1] = QStringLiteral("2500.00");
        rows[1][1] = QStringLiteral("         3240.00");
        // Rows 1 and 2 carry 2500 and 3240, leading blanks allowed. Of the other 19 rows only 17
        // count: the total covers the first 19 rows, so rows 20 and 21 are left out.
        QCOMPARE(BudgetFigures::incomeTotal(rows), 2500.0 + 3240.0 + 17 * 10.0);
        // An empty list totals 0.
        QCOMPARE(BudgetFigures::incomeTotal({}), 0.0);
    }

    void unassignedAndOverAssignment_data()
    {
        QTest::addColumn<QString>("allowance");
        QTest::addColumn<QString>("assigned");
        QTest::addColumn<double>("unassigned");
        QTest::addColumn<QString>("over");
        QTest::newRow("rest left") << "2500.00" << "150.00" << 2350.0 << "2350";
        QTest::newRow("exactly assigned") << "3000.00" << "3000.00" << 0.0 << "0";
        // unassigned is allowance minus assigned: 100 − 112.50 = −12.5. overAssignment writes its
        // size as 12.5 with no trailing zeros, and the 2350 row shows a positive rest is also
        // written as its plain number.
        QTest::newRow("over by cents") << "100.00" << "112.50" << -12.5 << "12.5";
        // A blank allowance counts as 0.
        QTest::newRow("no allowance") << "" << "0.00" << 0.0 << "0";
    }
    void unassignedAndOverAssignment()
    {
        QFETCH(QString, allowance);
        QFETCH(QString, assigned);
        QFETCH(double, unassigned);
        QFETCH(QString, over);
        QCOMPARE(BudgetFigures::unassigned(allowance, assigned), unassigned);
        QCOMPARE(BudgetFigures::overAssignment(unassigned), over);
    }

    void categoriesAndGrids_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 1 << 0 << 1;
        QTest::newRow("last of the first grid") << 25 << 0 << 25;
        // Categories 1–25 are rows 1–25 of grid 0, and 26–50 are rows 1–25 of grid 1; categoryOf
        // must invert gridRowOf.
        QTest::newRow("first of the second grid") << 26 << 1 << 1;
        QTest::newRow("last") << 50 << 1 << 25;
    }
    void categoriesAndGrids()
    {
        QFETCH(int, category);
        QFETCH(int, grid);
        QFETCH(int, row);
        const BudgetFigures::GridRow at = BudgetFigures::gridRowOf(category);
        QCOMPARE(at.grid, grid);
        QCOMPARE(at.row, row);
        QCOMPARE(BudgetFigures::categoryOf(grid, row), category);
    }
};

QTEST_GUILESS_MAIN(BudgetFiguresTest)
#include "BudgetFiguresTest.moc"
