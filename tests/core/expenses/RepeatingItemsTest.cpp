/*
 * Tests the list of expense items that repeat every month. It covers how the list is stored as
 * tab-separated lines, how damage in it is detected and copied aside at startup, and how items are
 * marked, stopped, ended and re-priced. It also covers how opening the next month or a new budget
 * period enters the items into month records and running budget totals. init builds a fresh
 * temporary data folder for each test, with three budgeted categories and a period begun in March
 * (month index 2), and cleanup deletes it. The helpers read stored records back unscrambled, so
 * expectations are plain text.
 */
#include "core/expenses/ExpensePeriod.h"
#include "core/expenses/ExpenseSheetModel.h"
#include "core/expenses/RepeatingItems.h"
#include "core/planning/PlanningModel.h"
#include "core/store/CategoryFile.h"
#include "core/store/FirstRun.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/RecordFile.h"
#include "core/store/RepeatingItemsFile.h"
#include "core/store/Scrambler.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreStartup.h"

#include "FaultyFileAccess.h"
#include "StoredBytes.h"
#include "TempDataFolder.h"

#include <QTest>

namespace {

// Category numbers are 1-based: init stores each one at row number minus one, and the comments
// give the budgets it writes.
constexpr int kHousing = 3;   // budget 1200.00
constexpr int kInsurance = 7; // budget 80.00
constexpr int kAuto = 4;      // budget 150.00, nothing repeats

// The list's path relative to the temporary folder, used with put() and bytes() to write or
// inspect its raw contents.
const char *const kList = "Entries/repeating.dat";

// The unscrambled record of a category in a month file, blank padding included.
QString monthRecord(const DataFolder &folder, int monthIndex, int category)
{
    // Reads record number `category` from the month file of monthIndex, then unscrambles it up to
    // ScrambleLimit so the text can be compared directly.
    const StoreResult<QString> record =
        RecordFile(MonthExpenseFiles(folder).monthFilePath(monthIndex), MonthExpenseFiles::RecordLength).read(category);
    return Scrambler::unscrambleText(record.value, MonthExpenseFiles::ScrambleLimit);
}

// A record of a month opened from the template with these items first.
QString recordWith(const QStringList &items)
{
    // Items are joined by carriage returns, then blank rows ("\t") pad the list to MinimumRows.
    // Each padding row gets a leading "\r" except when nothing precedes it: with no items, r
    // starts at 0 and the first row is a bare "\t". The result is padded with blanks to
    // RecordLength, or cut to it.
    QString text = items.join(QLatin1Char('\r'));
    for (int r = int(items.size()); r < MonthExpenseFiles::MinimumRows; ++r)
        text += r ? QStringLiteral("\r\t") : QStringLiteral("\t");
    return text.leftJustified(MonthExpenseFiles::RecordLength, QLatin1Char(' '), true);
}

BudgetRecord budgetRecord(const DataFolder &folder, int category, int month)
{
    // Takes the value without checking whether the read succeeded, so callers compare fields only.
    return MonthlyBudgetFile::inEntries(folder).read(category, month).value;
}

QString field(const char *text)
{
    // Pads with blanks on the right to the field width without cutting, so field(" 2090") is "
    // 2090" followed by blanks.
    return QString::fromLatin1(text).leftJustified(MonthlyBudgetFile::FieldWidth);
}

} // namespace

class RepeatingItemsTest : public QObject
{
    Q_OBJECT

private:
    // Owned by the test object; it is created fresh in init and deleted in cleanup, so no test
    // sees another's files.
    TempDataFolder *m_data = nullptr;
    const DataFolder &folder() const { return m_data->folder; }
    // Every file's bytes under the temporary folder; comparing two snapshots proves an operation
    // wrote nothing.
    QMap<QString, QByteArray> snapshot() const { return StoredBytes::snapshot(m_data->dir.path()); }

    // Reloads the list from disk on each call. A damaged list still comes back, carrying its
    // damage text.
    RepeatingItems list() const { return RepeatingItems::inEntries(folder()).value; }

    // Loads, marks and saves in one go, so every call rewrites the file. QCOMPARE and QVERIFY
    // return only from this helper on failure, so the calling test carries on after a failure is
    // recorded.
    void mark(int category, const char *item, const char *amount, int monthIndex = 2) const
    {
        RepeatingItems items = list();
        QCOMPARE(items.mark(category, monthIndex, QString::fromLatin1(item), QString::fromLatin1(amount)), QString());
        QVERIFY(!items.save(folder(), StepTitle::repeat(1, QStringLiteral("Rent"))));
    }

private slots:
    // Housing (1200.00), Auto (150.00) and Insurance (80.00); a period begun in March.
    void init()
    {
        // Each test gets its own folder; FirstRun creates the standard files before anything is
        // written into them.
        m_data = new TempDataFolder;
        QVERIFY(!FirstRun::ensureFiles(folder()));
        // One row per budget category, each with an empty name and an empty budget cell until
        // filled below.
        GridText::Rows names(CategoryFile::BudgetRows, QStringList{QString(), QString()});
        names[kHousing - 1] = {QStringLiteral("Housing"), QStringLiteral("1200.00")};
        names[kAuto - 1] = {QStringLiteral("Auto"), QStringLiteral("150.00")};
        names[kInsurance - 1] = {QStringLiteral("Insurance"), QStringLiteral("80.00")};
        QVERIFY(!CategoryFile(folder().entries(CategoryFile::firstGridFileName()))
                     .saveCategoryText(GridText::gridText(names)));
        // Fifty budget strings, empty except for the three categories named above.
        QStringList budgets(50);
        for (int c : {kHousing, kAuto, kInsurance})
            budgets[c - 1] = names[c - 1][1];
        // Starts the period at month index 2, March, with those budgets.
        QVERIFY(!ExpensePeriod::initiate(folder(), 2, budgets));
    }
    void cleanup()
    {
        delete m_data;
        m_data = nullptr;
    }

    void fileReadsWhatItWrote()
    {
        const QList<RepeatingItem> items = {{kHousing, 2, QStringLiteral("Rent"), QStringLiteral("1045.00")},
                                            {kInsurance, -1, QStringLiteral("Caf\u00e9 club"), QStringLiteral("-3.50")}};
        // Fields are written as category, month index (left empty for -1), amount, then item, each
        // line ending in CRLF. The é is written as the single Latin-1 byte 0xE9.
        QCOMPARE(RepeatingItemsFile::bytes(items), QByteArray("3\t2\t1045.00\tRent\r\n7\t\t-3.50\tCaf\xe9 club\r\n"));
        QVERIFY(!RepeatingItemsFile::inEntries(folder()).write(items));
        const StoreResult<RepeatingItemsFile::Contents> back = RepeatingItemsFile::inEntries(folder()).read();
        QVERIFY(back.ok());
        QCOMPARE(back.value.items, items);
        QCOMPARE(back.value.damage, QString());
    }

    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("damage");
        // An empty file is valid: it simply holds no items.
        QTest::newRow("empty: no item") << QByteArray() << "";
        QTest::newRow("cut off") << QByteArray("3\t2\t1045.00\tRent") << "it is cut off before its end";
        QTest::newRow("three fields") << QByteArray("3\t1045.00\tRent\r\n")
                                      << "line 1 does not hold a category, a month, an amount and an item";
        // Line numbers in damage messages count from 1, and category 51 lies beyond the fifty
        // budget categories.
        QTest::newRow("category 51") << QByteArray("3\t2\t1.00\tA\r\n51\t2\t1.00\tB\r\n") << "line 2 names no category";
        // A category number with a leading zero is refused even though its value is valid.
        QTest::newRow("category 03") << QByteArray("03\t2\t1.00\tA\r\n") << "line 1 names no category";
        // Month indices start at 0 (initiate with 0 is January elsewhere); 12 is refused.
        QTest::newRow("month 12") << QByteArray("3\t12\t1.00\tA\r\n") << "line 1 names no month";
        QTest::newRow("amount not in form 0.00") << QByteArray("3\t2\t1045\tRent\r\n") << "line 1 holds no amount";
        // Eight digits before the point exceed what an amount may hold.
        QTest::newRow("amount too large") << QByteArray("3\t2\t10000000.00\tRent\r\n") << "line 1 holds no amount";
        QTest::newRow("item blank") << QByteArray("3\t2\t1.00\t  \r\n") << "line 1 holds no expense item";
        // Twenty-five characters are allowed; twenty-six are not.
        QTest::newRow("item of 26 characters") << QByteArray("3\t2\t1.00\t") + QByteArray(26, 'x') + "\r\n"
                                               << "line 1 holds no expense item";
        QTest::newRow("item with a control character") << QByteArray("3\t2\t1.00\tRe\x01nt\r\n")
                                                       << "line 1 holds control characters where text belongs";
        // Duplicates are matched without regard to case or surrounding blanks: " rent" repeats
        // "Rent".
        QTest::newRow("item twice in its category") << QByteArray("3\t2\t1.00\tRent\r\n3\t4\t2.00\t rent\r\n")
                                                    << "line 2 holds an item of its category a second time";
        // The same item in different categories is not damage.
        QTest::newRow("same item in two categories") << QByteArray("3\t2\t1.00\tRent\r\n4\t\t2.00\tRent\r\n") << "";
    }
    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, damage);
        QCOMPARE(RepeatingItemsFile::damage(bytes), damage);
    }

    // Found at start: copied aside and named; the list then reads as none.
    void damagedListIsCopiedAsideAtStart()
    {
        // Two Rent lines in Housing make the list damaged.
        const QByteArray damaged("3\t2\t1045.00\tRent\r\n3\t2\t9.00\tRent\r\n");
        m_data->put(QString::fromLatin1(kList), damaged);
        // The fixed date becomes the suffix of the copy's name.
        const StoreStartup::Report report = StoreStartup::run(folder(), QDate(2026, 3, 9));
        QCOMPARE(report.damaged,
                 QStringList(QStringLiteral("The file %1 is damaged: line 2 holds an item of its category a second "
                                            "time. A copy of it as it was is kept as %1.damaged-2026-03-09.")
                                 .arg(folder().entries(QStringLiteral("repeating.dat")))));
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/repeating.dat.damaged-2026-03-09")), damaged);
        // The damaged list reads as empty but still reports its damage.
        QVERIFY(list().isEmpty());
        QVERIFY(!list().damage().isEmpty());
    }

    void markingAndEnding()
    {
        // An amount of "1045" is stored in the form 1045.00.
        mark(kHousing, "Rent", "1045");
        mark(kInsurance, "Car insurance", "45");
        QCOMPARE(m_data->bytes(QString::fromLatin1(kList)),
                 QByteArray("3\t2\t1045.00\tRent\r\n7\t2\t45.00\tCar insurance\r\n"));

        RepeatingItems items = list();
        // Matching ignores case and surrounding blanks.
        QVERIFY(items.repeatsIn(kHousing, 2, QStringLiteral(" RENT ")));
        // Month 1 lies before March, from which Rent was marked, so it does not repeat there.
        QVERIFY(!items.repeatsIn(kHousing, 1, QStringLiteral("Rent"))); // before it was marked
        QVERIFY(!items.repeatsIn(kAuto, 2, QStringLiteral("Rent")));
        // stop reports true only when it removed an item, so the second call finds nothing.
        QVERIFY(items.stop(kHousing, QStringLiteral("rent")));
        QVERIFY(!items.stop(kHousing, QStringLiteral("rent")));
        QVERIFY(!items.save(folder(), StepTitle::repeat(1, QStringLiteral("Rent"))));
        QCOMPARE(m_data->bytes(QString::fromLatin1(kList)), QByteArray("7\t2\t45.00\tCar insurance\r\n"));

        // Car insurance is the only item left at this point; after end(0) and a save the file is
        // empty.
        items.end(0);
        QVERIFY(!items.save(folder(), StepTitle::repeat(1, QStringLiteral("Rent"))));
        QCOMPARE(m_data->bytes(QString::fromLatin1(kList)), QByteArray());
    }

    void markingRefused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("empty row") << " " << "12.00" << "Only a row that holds an expense item can repeat.";
        QTest::newRow("no amount") << "Water" << "" << "Water cannot repeat without an amount: please give it an amount first.";
        QTest::newRow("amount no number") << "Water" << "abc"
                                          << "Water cannot repeat without an amount: please give it an amount first.";
        QTest::newRow("repeats already") << "rent " << "9.00" << "rent repeats every month already.";
        QTest::newRow("a 61st item") << "Item 61" << "1.00"
                                     << "Item 61 cannot repeat: with it, the repeating items of its category would "
                                        "hold 61 expense items, and a month of a category holds at most 60.";
    }
    void markingRefused()
    {
        QFETCH(QString, item);
        QFETCH(QString, amount);
        QFETCH(QString, refusal);
        // Rent plus Items 1 to 59 make sixty Housing items, the most a month holds. Only the "a
        // 61st item" row writes this list; the other rows mark Rent alone.
        QByteArray bytes("3\t2\t1045.00\tRent\r\n");
        for (int i = 1; i < 60; ++i)
            bytes += "3\t2\t1.00\tItem " + QByteArray::number(i) + "\r\n";
        if (QTest::currentDataTag() == QByteArray("a 61st item"))
            m_data->put(QString::fromLatin1(kList), bytes);
        else
            mark(kHousing, "Rent", "1045.00");
        RepeatingItems items = list();
        // A copy taken before the refused mark, to prove a refusal leaves the items unchanged.
        const RepeatingItems before = items;
        // The refusal repeats the item text as typed, so "rent " appears in its message.
        QCOMPARE(items.mark(kHousing, 2, item, amount), refusal);
        QCOMPARE(items.items(), before.items());
    }

    // Next from March enters Rent into Housing's April and two items into Insurance's,
    // and stores both months as the storing close does; Auto and the other months stay.
    void nextEntersRepeatingItemsOfEveryCategory()
    {
        // 1045.00 spent of 1200.00 in March leaves a balance of 155.
        ExpensePeriod::StoredMonth march; // Housing's March as stored: Rent 1045.00 of 1200.00
        march.category = kHousing;
        march.monthIndex = 2;
        march.monthBudget = QStringLiteral("1200.00");
        march.expenditure = 1045;
        march.balance = 155;
        march.assigned = 1200;
        march.gridText = QStringLiteral("Rent\t1045.00");
        QVERIFY(!ExpensePeriod::saveMonth(folder(), march));
        mark(kHousing, "Rent", "1045.00");
        mark(kInsurance, "Car insurance", "45.00");
        // "20.5" is stored as 20.50.
        mark(kInsurance, "Home", "20.5");
        // Bytes of the monthly budget file before Next, so every record Next should not touch can
        // be checked afterwards.
        const QByteArray budgetsBefore = m_data->bytes(QStringLiteral("Entries/16exp.dat"));

        // Month index 3 is April, one after the period's March.
        QVERIFY(!ExpensePeriod::openNextMonth(folder(), 3));

        QCOMPARE(monthRecord(folder(), 3, kHousing), recordWith({QStringLiteral("Rent\t1045.00")}));
        QCOMPARE(monthRecord(folder(), 3, kInsurance),
                 recordWith({QStringLiteral("Car insurance\t45.00"), QStringLiteral("Home\t20.50")}));
        // Auto has no repeating items, so its April holds only blank rows.
        QCOMPARE(monthRecord(folder(), 3, kAuto), recordWith({}));
        // April: Housing spent 1045 + 1045, balance 155 + 1200 - 1045; Insurance spent
        // 65.50, balance 80 + 80 - 65.50; each later month one budget more.
        const char *housing[] = {" 310", " 1510", " 2710", " 3910", " 5110", " 6310", " 7510", " 8710", " 9910"};
        const char *insurance[] = {" 94.5", " 174.5", " 254.5", " 334.5", " 414.5", " 494.5", " 574.5", " 654.5", " 734.5"};
        // Budget-file months count from 1, so k = 4 is April, the month with index 3. Spent to
        // date stays the same through December, while each month adds one budget to the balance:
        // Housing's May is 310 + 1200 = 1510.
        for (int k = 4; k <= 12; ++k) {
            QCOMPARE(budgetRecord(folder(), kHousing, k).monthBudget, field("1200.00"));
            QCOMPARE(budgetRecord(folder(), kHousing, k).spentToDate, field(" 2090"));
            QCOMPARE(budgetRecord(folder(), kHousing, k).balanceToDate, field(housing[k - 4]));
            QCOMPARE(budgetRecord(folder(), kInsurance, k).monthBudget, field("80.00"));
            QCOMPARE(budgetRecord(folder(), kInsurance, k).spentToDate, field(" 65.5"));
            QCOMPARE(budgetRecord(folder(), kInsurance, k).balanceToDate, field(insurance[k - 4]));
        }
        // Nothing else of the monthly budget file changed: March, and every other category.
        QByteArray expected = budgetsBefore;
        const QByteArray after = m_data->bytes(QStringLiteral("Entries/16exp.dat"));
        for (int c : {kHousing, kInsurance}) {
            // Budget records are 30 bytes long and numbered from 1, so this is the byte offset of
            // a category's April record. The nine records from April to December are taken from
            // the new file, and every other byte must match the old one.
            const int from = (MonthlyBudgetFile::budgetRecordNumber(c, 4) - 1) * 30;
            expected.replace(from, 9 * 30, after.mid(from, 9 * 30));
        }
        QCOMPARE(after, expected);
        // The latest month is now stored as April, with a blank sign: the first three characters
        // are " 4 ".
        QCOMPARE(SettingsFile::inEntries(folder()).readSetting(SettingRecord::latestMonth).value.left(3),
                 QStringLiteral(" 4 "));
    }

    // Items that would not fit the new month refuse the whole Next, naming the category
    // and the month; nothing is written.
    void nextRefusesItemsBeyondAMonth_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("message");
        // Rent in Housing plus 61 Insurance items, one more than a month holds.
        QByteArray rows("3\t2\t1045.00\tRent\r\n");
        for (int i = 1; i <= 61; ++i)
            rows += "7\t2\t1.00\tItem " + QByteArray::number(i) + "\r\n";
        QTest::newRow("61 items") << rows
                                  << "April cannot be opened: with its repeating items, Insurance in April would "
                                     "hold 61 expense items, and a month of a category holds at most 60. Nothing was "
                                     "changed. Please end or shorten some of the repeating items of Insurance "
                                     "(Planning > Repeating Items).";
        QByteArray characters;
        // Starting at 10 keeps every number two digits long, so all 55 item names are 25
        // characters. With a ten-character amount each, Housing's April runs past the 1980
        // characters a month holds.
        for (int i = 10; i < 65; ++i)
            characters += "3\t2\t1000000.00\tItem of twenty-five ch " + QByteArray::number(i) + "\r\n"; // 25 characters
        QTest::newRow("2044 characters")
            << characters
            << "April cannot be opened: with its repeating items, Housing in April would take 2044 characters, and a "
               "month of a category holds at most 1980. Nothing was changed. Please end or shorten some of the "
               "repeating items of Housing (Planning > Repeating Items).";
    }
    void nextRefusesItemsBeyondAMonth()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, message);
        m_data->put(QString::fromLatin1(kList), list);
        const QMap<QString, QByteArray> before = snapshot();

        // A refused Next returns a failure that carries the message shown to the user.
        const StoreFailure refused = ExpensePeriod::openNextMonth(folder(), 3);
        QVERIFY(refused);
        QCOMPARE(refused->message, message);
        // An equal snapshot shows the refusal wrote nothing, not even a partial month.
        QCOMPARE(snapshot(), before);
    }

    // An amount changed while April is the latest month: April keeps 1045.00, May and on take 1100.00.
    void amountChangedFromALaterMonth()
    {
        mark(kHousing, "Rent", "1045.00");
        // April is entered with Rent at 1045.00 before the amount changes.
        QVERIFY(!ExpensePeriod::openNextMonth(folder(), 3));
        RepeatingItems items = list();
        // A thousands separator is accepted, and "1,100" is stored as 1100.00.
        QCOMPARE(items.changeAmount(0, QStringLiteral("1,100")), QString());
        QCOMPARE(items.changeAmount(0, QStringLiteral("lots")),
                 QStringLiteral("\"lots\" is not an amount. Please type the amount as a number, such as 12.50."));
        QVERIFY(!items.save(folder(), StepTitle::repeat(1, QStringLiteral("Rent"))));
        QCOMPARE(m_data->bytes(QString::fromLatin1(kList)), QByteArray("3\t2\t1100.00\tRent\r\n"));

        QVERIFY(!ExpensePeriod::openNextMonth(folder(), 4));

        // April's record is not rewritten; only months opened after the change take the new
        // amount.
        QCOMPARE(monthRecord(folder(), 3, kHousing), recordWith({QStringLiteral("Rent\t1045.00")}));
        QCOMPARE(monthRecord(folder(), 4, kHousing), recordWith({QStringLiteral("Rent\t1100.00")}));
        // 1045 in April plus 1100 in May; no later month is open, so December's total is the same.
        QCOMPARE(budgetRecord(folder(), kHousing, 5).spentToDate, field(" 2145"));
        QCOMPARE(budgetRecord(folder(), kHousing, 12).spentToDate, field(" 2145"));
    }

    // The statement import's question: is this payee's amount entered already in the
    // month as a repeating item?
    void importRecognisesAnEnteredItem_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("payee");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<bool>("entered");
        // Cents are whole hundredths: 104500 is 1045.00. The payee matches the item regardless of
        // case.
        QTest::newRow("payee and amount of Rent") << kHousing << "RENT" << qint64(104500) << true;
        // One cent short of the entered amount is not a match.
        QTest::newRow("another amount") << kHousing << "Rent" << qint64(104499) << false;
        QTest::newRow("an item that does not repeat") << kHousing << "Plumber" << qint64(8000) << false;
        QTest::newRow("another category") << kInsurance << "Rent" << qint64(104500) << false;
    }
    void importRecognisesAnEnteredItem()
    {
        QFETCH(int, category);
        QFETCH(QString, payee);
        QFETCH(qint64, cents);
        QFETCH(bool, entered);
        mark(kHousing, "Rent", "1045.00");
        QVERIFY(!ExpensePeriod::openNextMonth(folder(), 3));
        // April's Housing record now also holds Plumber, which is entered but not a repeating
        // item, so it is still not recognised.
        QVERIFY(!MonthExpenseFiles(folder()).writeMonthRecord(
            3, kHousing, QStringLiteral("Rent\t1045.00\rPlumber\t80.00")));
        const StoreResult<bool> found = RepeatingItems::enteredInMonth(folder(), category, 3, payee, cents);
        QVERIFY(found.ok());
        QCOMPARE(found.value, entered);
        // A month that does not hold it (March, before it was entered) never does.
        QVERIFY(!RepeatingItems::enteredInMonth(folder(), kHousing, 2, QStringLiteral("Rent"), 104500).value);
    }

    // New Budget Period keeps the items for the new period or drops them, in one change
    // with the period's files; the next initiation enters kept ones into its start month.
    void newPeriodKeepsOrDropsItems()
    {
        mark(kHousing, "Rent", "1045.00");
        PlanningModel model(folder());
        QVERIFY(model.hasRepeatingItems());
        // Keeping the items blanks their month field until the next initiation gives them a start
        // month.
        QVERIFY(!model.newBudgetPeriod(true));
        QCOMPARE(m_data->bytes(QString::fromLatin1(kList)), QByteArray("3\t\t1045.00\tRent\r\n"));
        QCOMPARE(RepeatingItems::sinceText(list().items().first(), 0), QStringLiteral("Next period"));

        QStringList budgets(50);
        budgets[kHousing - 1] = QStringLiteral("1200.00");
        // Initiating at January fills the kept item's month with 0 and enters Rent into January.
        QVERIFY(!ExpensePeriod::initiate(folder(), 0, budgets));
        QCOMPARE(m_data->bytes(QString::fromLatin1(kList)), QByteArray("3\t0\t1045.00\tRent\r\n"));
        QCOMPARE(monthRecord(folder(), 0, kHousing), recordWith({QStringLiteral("Rent\t1045.00")}));
        QCOMPARE(budgetRecord(folder(), kHousing, 1).spentToDate, field(" 1045"));
        // 1200 budget minus 1045 entered leaves 155.
        QCOMPARE(budgetRecord(folder(), kHousing, 1).balanceToDate, field(" 155"));
        QCOMPARE(RepeatingItems::sinceText(list().items().first(), 1), QStringLiteral("January"));

        // Dropping the items empties the file.
        QVERIFY(!model.newBudgetPeriod(false));
        QCOMPARE(m_data->bytes(QString::fromLatin1(kList)), QByteArray());
        QVERIFY(!model.hasRepeatingItems());
    }

    // A disk that refuses the list leaves it and the sheet's marks as they were.
    void sheetMarksAndStoresThroughTheList()
    {
        ExpenseSheetModel sheet(folder());
        // A fresh March sheet for Housing with a budget of 1200.00.
        QCOMPARE(sheet.open(kHousing, 2, 3, QStringLiteral("1200.00")), QString());
        QVERIFY(sheet.confirmItem(1, QStringLiteral("Rent")).taken());
        QVERIFY(sheet.confirmAmount(1, QStringLiteral("1045")).taken());
        QVERIFY(sheet.canRepeat(1));
        QVERIFY(!sheet.canRepeat(2)); // an empty row
        {
            // The refusal lasts only for this scope. While it holds, repeat fails with a message,
            // and the sheet's mark and the list file stay as they were.
            FaultyFileAccess disk;
            disk.refuse(QStringLiteral("repeating.dat"), FaultyFileAccess::Refusal::Write);
            QVERIFY(!sheet.repeat(1).isEmpty());
        }
        QVERIFY(!sheet.repeats(1));
        QCOMPARE(m_data->bytes(QString::fromLatin1(kList)), QByteArray());

        // With the disk writable again, the same repeat succeeds and the list gets its line.
        QCOMPARE(sheet.repeat(1), QString());
        QVERIFY(sheet.repeats(1));
        QVERIFY(sheet.canStopRepeating(1));
        QCOMPARE(m_data->bytes(QString::fromLatin1(kList)), QByteArray("3\t2\t1045.00\tRent\r\n"));
        // The mark is no part of the item: the month stores "Rent".
        QCOMPARE(sheet.cellText(1, 0), QStringLiteral("Rent"));
        QCOMPARE(sheet.store(), QString());
        QCOMPARE(monthRecord(folder(), 2, kHousing), recordWith({QStringLiteral("Rent\t1045.00")}));

        // Shown from saved Records the item is marked, but nothing can be marked or
        // stopped; neither in the tutorial's March.
        ExpenseSheetModel records(folder());
        // Opened with the Entries folder as the source of saved records, the sheet shows marks but
        // offers neither marking nor stopping.
        records.open(kHousing, 2, 3, QStringLiteral("1200.00"), folder().path(QStringLiteral("Entries")));
        QVERIFY(records.repeats(1));
        QVERIFY(!records.canRepeat(1) && !records.canStopRepeating(1));
        ExpenseSheetModel tutorial(folder());
        tutorial.openDemonstration();
        QVERIFY(!tutorial.canRepeat(1) && !tutorial.canStopRepeating(1));

        // Stopping from the sheet removes the item from the stored list at once.
        QCOMPARE(sheet.stopRepeating(1), QString());
        QVERIFY(!sheet.repeats(1));
        QCOMPARE(m_data->bytes(QString::fromLatin1(kList)), QByteArray());
    }
};

QTEST_GUILESS_MAIN(RepeatingItemsTest)
#include "RepeatingItemsTest.moc"
