// A calculator's monthly figure made a category's budget through the planning model:
// which categories are offered, which months it applies in, what is refused, and the
// files each outcome leaves.
#include "FaultyFileAccess.h"
#include "StoredBytes.h"
#include "TempDataFolder.h"

#include "core/planning/BudgetOffer.h"
#include "core/planning/PlanningModel.h"
#include "core/store/CategoryFile.h"
#include "core/store/FirstRun.h"
#include "core/store/SettingsFile.h"

#include <QTest>

namespace {

// A data folder with an allowance of 2500.00 and Food 400.00 and Rent 1200.00 in rows 1
// and 2 (unassigned 900.00), loaded into a model; `latestMonth` > 0 runs the period,
// begun in March, with that month as the latest one opened.
struct OfferFolder
{
    // Builds the folder in a fixed order: first-run files, then the allowance and the category
    // file, then the load, so the model's figures start from an allowance of 2500.00 with 1600.00
    // assigned.
    explicit OfferFolder(int latestMonth)
    {
        // ensureFiles returns something that tests true when it fails, and the whole run stops
        // then, since no row could hold without the files.
        if (FirstRun::ensureFiles(data.folder))
            qFatal("first-run files could not be created");
        const SettingsFile settings = SettingsFile::inEntries(data.folder);
        settings.writeSetting(SettingRecord::allowance, QStringLiteral("2500.00"));
        // Rows are parted by '\r' and a tab parts name from budget, which puts Food in row 1 and
        // Rent in row 2. 2500.00 - 400.00 - 1200.00 leaves the 900.00 unassigned that the refusal
        // rows measure against.
        CategoryFile(data.folder.entries(QStringLiteral("12exp.dat")))
            .saveCategoryText(QStringLiteral("Food\t400.00\rRent\t1200.00"));
        model.load(data.folder.path(QStringLiteral("Entries")), false);
        if (latestMonth > 0) {
            // A period begun on 5 March stores start month 2 and latest month 3, as the initiation
            // test shows. The latest month is then overwritten with the one asked for.
            if (model.initiatePeriod(QDate(2026, 3, 5)))
                qFatal("the period could not be begun");
            // The leading blank gives the same blank-signed form the initiation writes, e.g. " 5".
            settings.writeSetting(SettingRecord::latestMonth, QString::number(latestMonth).prepend(QLatin1Char(' ')));
        }
    }
    // Record (category, month) of the monthly budget file.
    QByteArray budgetRecord(int category, int month) const
    {
        // Waits for the disk flusher to go idle first, so the bytes compared are the ones the
        // model last wrote.
        DiskFlusher::waitIdle();
        // Each record is 30 bytes, and the index counts from 0: category 3 in May is index 36 + 5
        // - 12 = 29, at byte 870. Index 0 lies before category 1's January.
        return data.bytes(QStringLiteral("Entries/16exp.dat")).mid((12 * category + month - 12) * 30, 30);
    }
    QStringList storedRow(int row) const
    {
        // Reads the category file back from disk rather than from the model. Rows are 1-based
        // here, and a row beyond the file gives an empty list.
        return CategoryFile(data.folder.entries(QStringLiteral("12exp.dat"))).loadCategoryRows(data.folder).value.value(row - 1);
    }

    TempDataFolder data;
    // Declared after data, since members are built in declaration order and the model needs
    // data.folder.
    PlanningModel model{data.folder};
};

// Pads each text with blanks to 10 bytes, so a budget, a spent and a balance field make one
// 30-byte record; "888.49" becomes "888.49" followed by four blanks.
QByteArray fields(const QByteArray &budget, const QByteArray &spent, const QByteArray &balance)
{
    const auto field = [](const QByteArray &text) { return text + QByteArray(10 - text.size(), ' '); };
    return field(budget) + field(spent) + field(balance);
}

// The files that differ between two snapshots.
QStringList changedFiles(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    // Walks only the files present afterwards. A new file counts as changed against an empty
    // value, a removed one is not listed, and the order is the map's sorted key order that the
    // expected lists follow.
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changed << it.key();
    return changed;
}

// Marks a row in which the offer is expected to apply and leave no message.
const QString kNoChange = QStringLiteral("-");

} // namespace

class BudgetOfferTest : public QObject
{
    Q_OBJECT

private slots:
    // Only rows 1 and 2 have names, so 3, the lowest unnamed number, is the first new one, and
    // each unnamed number up to 50 reads "(new category)".
    void offersEveryCategoryByNumberAndName()
    {
        OfferFolder f(0);
        BudgetOffer offer(f.model);
        QCOMPARE(offer.choiceText(1), QStringLiteral("1  Food"));
        QCOMPARE(offer.choiceText(3), QStringLiteral("3  (new category)"));
        QCOMPARE(offer.choiceText(50), QStringLiteral("50  (new category)"));
        QVERIFY(!offer.isNew(2));
        QVERIFY(offer.isNew(26));
        QCOMPARE(offer.firstNew(), 3);
    }

    // The months follow the latest month as the settings hold it now, also when the
    // model has not read it since (the expense sheet opened the next month).
    void monthsTheBudgetAppliesIn()
    {
        OfferFolder f(0);
        BudgetOffer offer(f.model);
        // No period runs, so there are no months to name.
        QCOMPARE(offer.monthsText(), QString());
        // initiatePeriod returns no error here. Begun on 2 May, the latest month is 5, which gives
        // May to December.
        QVERIFY(!f.model.initiatePeriod(QDate(2026, 5, 2)));
        QCOMPARE(offer.monthsText(), QStringLiteral("May to December"));
        // Written straight to the settings without telling the model. A single month is named
        // alone, without "to".
        SettingsFile::inEntries(f.data.folder).writeSetting(SettingRecord::latestMonth, QStringLiteral(" 12"));
        QCOMPARE(offer.monthsText(), QStringLiteral("December"));
    }

    // Each row runs one offer on a fresh OfferFolder, and its amount is measured against the
    // fixture's 900.00 unassigned.
    void apply_data()
    {
        QTest::addColumn<int>("latestMonth"); // 0: no period runs
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("diskRefuses");
        QTest::addColumn<QString>("message"); // "-" none; a refusal changes no file
        QTest::addColumn<QStringList>("row");  // the category's name and budget afterwards
        QTest::addColumn<QString>("unassigned");
        QTest::addColumn<QStringList>("changed");

        const QString over50 = QStringLiteral("The assigned budgets exeed the Allowance! Please reduce budget by $50, "
                                              "or increase your Monthly Income by that amount.");
        const QStringList nothing;
        const QStringList categoryFile{"Entries/12exp.dat"};
        const QStringList withMonths{"Entries/12exp.dat", "Entries/16exp.dat"};

        // 900.00 - 888.49 leaves 11.51. With no period running, only the category file changes.
        QTest::newRow("new category named in row 3") << 0 << 3 << "888.49" << "Car loan" << false << kNoChange
                                                     << QStringList{"Car loan", "888.49"} << "11.51" << categoryFile;
        // Food going from 400.00 to 450.00 takes 50.00 more and leaves 850.00. The typed name is
        // ignored for a category that already has one.
        QTest::newRow("existing category keeps its name")
            << 0 << 1 << "450" << "not used" << false << kNoChange << QStringList{"Food", "450.00"} << "850.00"
            << categoryFile;
        // Rent going from 1200.00 to 1064.48 frees 135.52, which gives 1035.52 unassigned.
        QTest::newRow("lowering a budget") << 0 << 2 << "1064.48" << "" << false << kNoChange
                                           << QStringList{"Rent", "1064.48"} << "1035.52" << categoryFile;
        // Category 26 is stored in 13exp.dat, so that file alone changes, and 900.00 leaves
        // exactly 0.00.
        QTest::newRow("exactly the unassigned amount") << 0 << 26 << "900" << "Savings" << false << kNoChange
                                                       << QStringList{"Savings", "900.00"} << "0.00"
                                                       << QStringList{"Entries/13exp.dat"};
        // 950.00 is 50.00 over the 900.00 unassigned, so nothing is written and the row stays
        // empty.
        QTest::newRow("more than the unassigned amount is refused")
            << 0 << 3 << "950.00" << "Car loan" << false << over50 << QStringList{"", ""} << "900.00" << nothing;
        // Raising Food by 950.00 exceeds the allowance by the same 50.00 as the new category
        // above.
        QTest::newRow("raising an existing budget beyond the allowance is refused")
            << 0 << 1 << "1350" << "" << false << over50 << QStringList{"Food", "400.00"} << "900.00" << nothing;
        // A name of blanks only counts as no name.
        QTest::newRow("a new category needs a name") << 0 << 3 << "100" << "  " << false
                                                     << "Please type a name for the new category."
                                                     << QStringList{"", ""} << "900.00" << nothing;
        QTest::newRow("no number") << 0 << 3 << "12abc" << "Car loan" << false
                                   << "\"12abc\" is not an amount. Please type the amount as a number, such as 12.50."
                                   << QStringList{"", ""} << "900.00" << nothing;
        // With the period running since May, the monthly budget file changes along with the
        // category file.
        QTest::newRow("running period from May") << 5 << 3 << "888.49" << "Car loan" << false << kNoChange
                                                 << QStringList{"Car loan", "888.49"} << "11.51" << withMonths;
        // One cent over is enough to refuse, and the message names $0.01.
        QTest::newRow("refused in a running period") << 5 << 3 << "900.01" << "Car loan" << false
                                                     << QStringLiteral("The assigned budgets exeed the Allowance! "
                                                                       "Please reduce budget by $0.01, or increase "
                                                                       "your Monthly Income by that amount.")
                                                     << QStringList{"", ""} << "900.00" << nothing;
        // In this row the message comes from the disk error, so apply checks only how it ends.
        QTest::newRow("the disk refuses") << 5 << 3 << "888.49" << "Car loan" << true << "(disk)"
                                          << QStringList{"", ""} << "900.00" << nothing;
    }
    void apply()
    {
        QFETCH(int, latestMonth);
        QFETCH(int, category);
        QFETCH(QString, amount);
        QFETCH(QString, name);
        QFETCH(bool, diskRefuses);
        QFETCH(QString, message);
        QFETCH(QStringList, row);
        QFETCH(QString, unassigned);
        QFETCH(QStringList, changed);

        OfferFolder f(latestMonth);
        // Taken before the offer exists, so any file that the offer or its apply writes shows in
        // the comparison.
        const auto before = StoredBytes::snapshot(f.data.folder.root());
        BudgetOffer offer(f.model);
        BudgetOffer::Outcome outcome;
        {
            // The refusal lives in this block so that it covers only the apply call and not the
            // later snapshot.
            FaultyFileAccess disk;
            if (diskRefuses)
                disk.refuse(QStringLiteral("/Entries/"), FaultyFileAccess::Refusal::Write);
            outcome = offer.apply(category, amount, name);
        }
        const auto after = StoredBytes::snapshot(f.data.folder.root());

        QCOMPARE(outcome.applied, message == kNoChange);
        if (diskRefuses)
            QVERIFY2(outcome.message.endsWith(QStringLiteral("permission was denied.")), qPrintable(outcome.message));
        else
            QCOMPARE(outcome.message, message == kNoChange ? QString() : message);
        // Over-allowance refusals are not warnings. Each other refusal in the table, the disk's
        // included, is a warning.
        QCOMPARE(outcome.warning, !outcome.applied && !message.startsWith(QStringLiteral("The assigned")));
        QCOMPARE(changedFiles(before, after), changed);
        // A refused offer leaves an unnamed category with an empty name and budget, as {"", ""}.
        QCOMPARE((QStringList{f.model.name(category), f.model.budgetText(category)}), row);
        QCOMPARE(f.model.figures().unassigned, unassigned);
        // storedRow reads 12exp.dat, which holds only categories 1 to 25.
        if (outcome.applied && category <= 25)
            QCOMPARE(f.storedRow(category), row);
    }

    // What a running period from May leaves in the monthly budget file: the months
    // before May as the initiation wrote them, May to December the new budget with
    // its balance to date growing by it each month.
    void runningPeriodWritesMayToDecember()
    {
        // The period was begun in March and then moved on to May.
        OfferFolder f(5);
        // Kept to show that the months before May stay as they were.
        const QByteArray april = f.budgetRecord(3, 4);
        BudgetOffer offer(f.model);
        QVERIFY(offer.apply(3, QStringLiteral("888.49"), QStringLiteral("Car loan")).applied);
        QCOMPARE(f.budgetRecord(3, 4), april);
        QCOMPARE(f.budgetRecord(3, 5), fields("888.49", "0", " 888.49"));
        // The balance to date grows by the budget each month: June is 2 × 888.49 = 1776.98, and
        // December, the eighth month from May, is 8 × 888.49 = 7107.92.
        QCOMPARE(f.budgetRecord(3, 6), fields("888.49", "0", " 1776.98"));
        QCOMPARE(f.budgetRecord(3, 12), fields("888.49", "0", " 7107.92"));
        // Food's May balance is 3 × 400 = 1200, counted from March and written without decimals.
        QCOMPARE(f.budgetRecord(1, 5), fields("400.00", "0", " 1200")); // Food, untouched
    }
};

QTEST_GUILESS_MAIN(BudgetOfferTest)
#include "BudgetOfferTest.moc"
