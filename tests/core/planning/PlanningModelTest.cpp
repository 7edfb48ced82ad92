// The planning model on a fresh data folder, without any window: every user action with
// its figures, messages and the bytes it leaves in the files.
#include "FaultyFileAccess.h"
#include "StoredBytes.h"
#include "TempDataFolder.h"

#include "core/planning/PlanningModel.h"
#include "core/store/CategoryFile.h"
#include "core/store/FirstRun.h"
#include "core/store/SettingsFile.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// A setting record as stored: the text padded with blanks to 25 bytes.
QByteArray padded(const QByteArray &text)
{
    // Pads with blanks to the 25 bytes of a settings record; " 3" is stored followed by 23 blanks.
    return text + QByteArray(25 - text.size(), ' ');
}

// Record n of the monthly budget file: three fields of 10 bytes.
QByteArray budgetRecord(const TempDataFolder &data, int n)
{
    // Records are numbered from 1 here, and record 12 × category + month - 11 holds a category's
    // month. Food as category 2 in March is record 16, and record 1 lies before category 1's
    // months.
    return data.bytes(QStringLiteral("Entries/16exp.dat")).mid((n - 1) * 30, 30);
}

QByteArray fields(const QByteArray &budget, const QByteArray &spent, const QByteArray &balance)
{
    // Pads each field with blanks to 10 bytes, so the three make one 30-byte record.
    const auto field = [](const QByteArray &text) { return text + QByteArray(10 - text.size(), ' '); };
    return field(budget) + field(spent) + field(balance);
}

// A data folder in its first state with an allowance and the names and budgets of
// categories 1 to 25, loaded into a model.
struct Planning
{
    // Writes the allowance, then the category file when a grid is given, then loads. A null
    // firstGrid leaves the first-run category file as it was.
    explicit Planning(const QString &allowance, const QString &firstGrid = QString())
    {
        // A true result from ensureFiles is a failure, and it stops the run.
        if (FirstRun::ensureFiles(data.folder))
            qFatal("first-run files could not be created");
        setting(SettingRecord::allowance, allowance);
        if (!firstGrid.isNull())
            CategoryFile(data.folder.entries(QStringLiteral("12exp.dat"))).saveCategoryText(firstGrid);
        load();
    }
    void setting(int record, const QString &text) const
    {
        SettingsFile::inEntries(data.folder).writeSetting(record, text);
    }
    QByteArray settingBytes(int record) const
    {
        // Waits for the disk flusher to go idle, so the record read is the one last written.
        DiskFlusher::waitIdle();
        return StoredBytes::settingBytes(data.folder.path(QStringLiteral("Entries")), record);
    }
    // Loads from the Entries folder with false; the records tests pass true with a folder of their
    // own.
    PlanningModel::LoadOutcome load() { return model.load(data.folder.path(QStringLiteral("Entries")), false); }
    GridText::Rows stored(const QString &fileName) const
    {
        // Reads the file back from disk as 0-based rows of name and budget.
        return CategoryFile(data.folder.entries(fileName)).loadCategoryRows(data.folder).value;
    }
    // Begins the period in March with the budgets as they stand.
    void initiateMarch()
    {
        // Begun on 5 March, the settings get start month 2 and latest month 3, as the initiation
        // test shows.
        QVERIFY(!model.initiatePeriod(QDate(2026, 3, 5)));
    }

    TempDataFolder data;
    // Declared after data, which must exist before the model is built from its folder.
    PlanningModel model{data.folder};
};

// The sheet's wording for being $20 over; openCategory words its own over-assignment differently.
const QString kOverSheet = QStringLiteral(
    "The assigned budgets exeed the Allowance! Please reduce budget by $20, or increase your Monthly Income by that "
    "amount.");

} // namespace

class PlanningModelTest : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsFilesAsFigures()
    {
        Planning p(QStringLiteral("2500.00"), QStringLiteral("Food\t150.00\rRent\t1200.5\rNotes\tabc"));
        QCOMPARE(p.model.name(2), QStringLiteral("Rent"));
        QCOMPARE(p.model.budgetText(2), QStringLiteral("1200.5")); // as stored
        QCOMPARE(p.model.figures().allowance, QStringLiteral("2500.00"));
        // 150.00 + 1200.5 + 0 for "abc" gives 1350.50, and 2500.00 - 1350.50 leaves 1149.50.
        QCOMPARE(p.model.figures().assigned, QStringLiteral("1350.50"));
        QCOMPARE(p.model.figures().unassigned, QStringLiteral("1149.50"));
        QVERIFY(p.model.inUse(1));
        QVERIFY(!p.model.inUse(3)); // text without a number counts 0
        QCOMPARE(p.model.rows(0).size(), 25);
        QCOMPARE(p.model.rows(1).size(), 26); // its 25 stored rows and the empty one a load adds
    }

    void loadReportsDamagedAndMissingFiles()
    {
        Planning p(QStringLiteral("100.00"), QStringLiteral("Food\t100.00"));
        // 700 bytes without a line end count as damaged, and the load answers with one warning
        // notice.
        p.data.put(QStringLiteral("Entries/13exp.dat"), QByteArray(700, 'x')); // no line end: damaged
        const PlanningModel::LoadOutcome loaded = p.load();
        QCOMPARE(loaded.notices.size(), 1);
        QVERIFY(loaded.notices[0].warning);
        QVERIFY(loaded.notices[0].text.startsWith(
            QStringLiteral("The names and budgets of categories 26 to 50 start empty: their file ")));
        // File state 1 is the file for categories 26 to 50, the one the notice names.
        QCOMPARE(p.model.fileState(1), PlanningModel::FileState::Damaged);
        // A second load gives no notice for the same damage.
        QVERIFY(p.load().notices.isEmpty()); // told once

        // Saved Records without a category file: the view ends and the model stays.
        TempDataFolder records;
        QVERIFY(!CategoryFile(records.folder.path(QStringLiteral("12exp.dat"))).saveCategoryText(QStringLiteral("Gas\t9")));
        QSignalSpy changed(&p.model, &PlanningModel::figuresChanged);
        // Loading Saved Records that lack a file reports "File not found", keeps the model's
        // categories and sends no figuresChanged.
        const PlanningModel::LoadOutcome shown = p.model.load(records.folder.root(), true);
        QVERIFY(shown.recordsFileMissing);
        QCOMPARE(shown.notices.size(), 1);
        QCOMPARE(shown.notices[0].text, QStringLiteral("File not found"));
        QCOMPARE(p.model.name(1), QStringLiteral("Food"));
        QCOMPARE(changed.count(), 0);
    }

    // Saved Records are shown as they are: nothing is changed, saved into Entries or initiated.
    void recordsAreReadOnly()
    {
        Planning p(QStringLiteral("500.00"), QStringLiteral("Food\t500.00"));
        TempDataFolder records;
        for (const char *name : {"12exp.dat", "13exp.dat"})
            QVERIFY(!CategoryFile(records.folder.path(QString::fromLatin1(name))).saveCategoryText(QStringLiteral("Gas\t70.00")));
        QVERIFY(!SettingsFile(records.folder.root()).writeSetting(SettingRecord::allowance, QStringLiteral("140.00")));
        // 70.00 in category 1 and 70.00 in category 26 make the 140.00 assigned.
        QVERIFY(p.model.load(records.folder.root(), true).notices.isEmpty());
        QCOMPARE(p.model.figures().assigned, QStringLiteral("140.00"));
        const auto before = StoredBytes::snapshot(p.data.folder.root());

        // With records shown, a budget edit is refused, saving names reports no error, and the
        // snapshot comparison below shows that no file in the data folder changed.
        QCOMPARE(p.model.confirmBudget(1, QStringLiteral("10")).status, PlanningModel::EditStatus::StoreRefused);
        QVERIFY(!p.model.saveNames());
        // No period runs, yet the category opens at once without asking to initiate.
        QCOMPARE(p.model.openCategory(26).step, PlanningModel::OpenStep::Open); // no period, no initiation
        QCOMPARE(StoredBytes::snapshot(p.data.folder.root()), before);
        QCOMPARE(p.model.budgetText(26), QStringLiteral("70.00"));
    }

    // Typing a budget into a cell, before the period runs: the entry rule, the refusals
    // and the totals, with the category file as the outcome leaves it.
    void confirmBudget_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("assigned");
        QTest::addColumn<QString>("unassigned");
        QTest::addColumn<QString>("overAssignment");
        QTest::addColumn<QString>("storedBudget");

        using S = PlanningModel::EditStatus;
        // Each row types into Food, category 2, on a sheet with Rent 900.00 and Food 40.00 against
        // 1000.00, so 940.00 is assigned and 60.00 unassigned before the edit. 900 + 150 = 1050 is
        // 50 over, and the edit is accepted with the over-assignment message.
        QTest::newRow("150 becomes 150.00") << "150" << int(S::Accepted) << "" << "150.00" << "1050.00" << "-50.00"
                                            << "The assigned budgets exeed the Allowance! Please reduce budget by $50, "
                                               "or increase your Monthly Income by that amount."
                                            << "150.00";
        // Blanks are trimmed, and 1000.00 exactly fills the allowance, so no message is given.
        QTest::newRow("fills the allowance") << " 100 " << int(S::Accepted) << "" << "100.00" << "1000.00" << "0.00"
                                             << "" << "100.00";
        QTest::newRow("over by 20") << "120" << int(S::Accepted) << "" << "120.00" << "1020.00" << "-20.00"
                                    << kOverSheet << "120.00";
        // An empty budget counts 0, and both the cell and the file hold empty text.
        QTest::newRow("empty counts 0") << "" << int(S::Accepted) << "" << "" << "900.00" << "100.00" << "" << "";
        // A negative amount passes the entry rule and is accepted, yet the cell and the file keep
        // 40.00.
        QTest::newRow("negative leaves the cell") << "-5" << int(S::Accepted) << "" << "40.00" << "940.00" << "60.00"
                                                  << "" << "40.00";
        // Refused entries leave the totals and the file as they were.
        QTest::newRow("no number") << "12abc" << int(S::EntryRefused)
                                   << "\"12abc\" is not an amount. Please type the amount as a number, such as 12.50."
                                   << "" << "940.00" << "60.00" << "" << "40.00";
        QTest::newRow("too large") << "10000000" << int(S::EntryRefused)
                                   << "This amount is too large. An amount can be at most 9999999.99." << ""
                                   << "940.00" << "60.00" << "" << "40.00";
    }
    void confirmBudget()
    {
        QFETCH(QString, typed);
        QFETCH(int, status);
        QFETCH(QString, refusal);
        QFETCH(QString, cell);
        QFETCH(QString, assigned);
        QFETCH(QString, unassigned);
        QFETCH(QString, overAssignment);
        QFETCH(QString, storedBudget);

        Planning p(QStringLiteral("1000.00"), QStringLiteral("Rent\t900.00\rFood\t40.00"));
        const PlanningModel::EditOutcome outcome = p.model.confirmBudget(2, typed);
        QCOMPARE(int(outcome.status), status);
        QCOMPARE(outcome.refusal, refusal);
        QCOMPARE(outcome.cellText, cell);
        QCOMPARE(p.model.figures().assigned, assigned);
        QCOMPARE(p.model.figures().unassigned, unassigned);
        QCOMPARE(outcome.overAssignment, overAssignment);
        // Row index 1 of the file is category 2, Food.
        QCOMPARE(p.stored(QStringLiteral("12exp.dat")).value(1), (QStringList{QStringLiteral("Food"), storedBudget}));
        QCOMPARE(p.model.budgetText(2), storedBudget);
    }

    // A budget change while the period runs writes months M to 12 of the category in
    // the monthly budget file, together with the category file.
    void confirmBudgetInRunningPeriod()
    {
        Planning p(QStringLiteral("1000.00"), QStringLiteral("Rent\t900.00\rFood\t100.00"));
        p.initiateMarch();
        // Food's February, kept to show that months before the edit's month stay.
        const QByteArray february = budgetRecord(p.data, 15);
        QCOMPARE(budgetRecord(p.data, 16), fields("100.00", "0", " 100")); // Food, March
        // Written straight to the settings; the edit then writes from April, the month they hold.
        p.setting(SettingRecord::latestMonth, QStringLiteral(" 4")); // April is the latest month

        const PlanningModel::EditOutcome outcome = p.model.confirmBudget(2, QStringLiteral("150"));
        QVERIFY(outcome.accepted());
        // The adjusted balance is April's, the same figure as in the record below but without the
        // blank sign.
        QCOMPARE(outcome.adjustedBalance, QStringLiteral("250"));
        QCOMPARE(budgetRecord(p.data, 15), february);
        QCOMPARE(budgetRecord(p.data, 16), fields("100.00", "0", " 100"));
        QCOMPARE(budgetRecord(p.data, 17), fields("150.00", "0", " 250")); // April: 200 + 150 - 100
        // Each later month adds 150: May is 250 + 150 = 400, and December, eight months after
        // April, is 250 + 8 × 150 = 1450.
        QCOMPARE(budgetRecord(p.data, 18), fields("150.00", "0", " 400"));
        QCOMPARE(budgetRecord(p.data, 25), fields("150.00", "0", " 1450")); // December
        // Rent's April balance of 2 × 900 = 1800 shows that other categories stay as they were.
        QCOMPARE(budgetRecord(p.data, 5), fields("900.00", "0", " 1800")); // Rent, April, untouched
        QCOMPARE(p.stored(QStringLiteral("12exp.dat")).value(1), (QStringList{"Food", "150.00"}));
        QCOMPARE(p.model.figures().assigned, QStringLiteral("1050.00"));
    }

    // The edit's month is the one the settings held when the edit began.
    void budgetEditKeepsTheMonthItBeganIn()
    {
        Planning p(QStringLiteral("1000.00"), QStringLiteral("Rent\t1000.00"));
        p.initiateMarch();
        // Opens the budget cell, column 1, of category 1.
        p.model.beginEdit(1, 1);
        QVERIFY(!p.model.newBudgetPeriod()); // reset while the box is open
        // Taken after the reset, so the comparison shows that confirming the edit leaves the
        // monthly budget file as the reset left it.
        const QByteArray before = p.data.bytes(QStringLiteral("Entries/16exp.dat"));
        QVERIFY(p.model.confirmEdit(QStringLiteral("800")).accepted());
        QCOMPARE(p.data.bytes(QStringLiteral("Entries/16exp.dat")), before);
        // The category file still takes the new budget.
        QCOMPARE(p.stored(QStringLiteral("12exp.dat")).value(0), (QStringList{"Rent", "800.00"}));
    }

    // "Use as Budget" from a calculator: category 3 gets a name and a budget in one go,
    // with the outcome typing both gives.
    void budgetWithNameAsTyping()
    {
        // The third row holds an empty name and budget, so category 3 is new in both folders.
        Planning typed(QStringLiteral("2000.00"), QStringLiteral("Rent\t900.00\rFood\t200.00\r\t"));
        typed.initiateMarch();
        typed.setting(SettingRecord::latestMonth, QStringLiteral(" 3"));
        // Column 0 is the name and column 1 the budget, so typing takes two edits, the name first.
        typed.model.beginEdit(3, 0);
        QVERIFY(typed.model.confirmEdit(QStringLiteral("Car loan")).accepted());
        typed.model.beginEdit(3, 1);
        const PlanningModel::EditOutcome byTyping = typed.model.confirmEdit(QStringLiteral("888.49"));

        Planning used(QStringLiteral("2000.00"), QStringLiteral("Rent\t900.00\rFood\t200.00\r\t"));
        used.initiateMarch();
        used.setting(SettingRecord::latestMonth, QStringLiteral(" 3"));
        // The calculator path gives the budget and the name in one call.
        const PlanningModel::EditOutcome byCalculator =
            used.model.confirmBudget(3, QStringLiteral("888.49"), QStringLiteral("Car loan"));

        for (const PlanningModel::EditOutcome &outcome : {byTyping, byCalculator}) {
            QVERIFY(outcome.accepted());
            QCOMPARE(outcome.cellText, QStringLiteral("888.49"));
            QVERIFY(outcome.budgetAboveZero);
        }
        for (Planning *p : {&typed, &used}) {
            QCOMPARE(p->model.name(3), QStringLiteral("Car loan"));
            // 900.00 + 200.00 + 888.49 = 1988.49, which leaves 11.51 of the 2000.00.
            QCOMPARE(p->model.figures().assigned, QStringLiteral("1988.49"));
            QCOMPARE(p->model.figures().unassigned, QStringLiteral("11.51"));
            QCOMPARE(p->stored(QStringLiteral("12exp.dat")).value(2), (QStringList{"Car loan", "888.49"}));
            // Record 28 is category 3 in March: 12 × 3 + 3 - 11.
            QCOMPARE(budgetRecord(p->data, 28), fields("888.49", "0", " 888.49")); // category 3, March
        }
        // Both paths must leave the two files alike byte for byte.
        QCOMPARE(used.data.bytes(QStringLiteral("Entries/16exp.dat")), typed.data.bytes(QStringLiteral("Entries/16exp.dat")));
        QCOMPARE(used.data.bytes(QStringLiteral("Entries/12exp.dat")), typed.data.bytes(QStringLiteral("Entries/12exp.dat")));
    }

    void confirmName()
    {
        Planning p(QStringLiteral("1000.00"), QStringLiteral("Rent\t900.00"));
        // Category 26 is stored in 13exp.dat. Naming it stores an empty budget and leaves the
        // totals alone.
        const PlanningModel::EditOutcome named = p.model.confirmName(26, QStringLiteral("Gifts"));
        QVERIFY(named.accepted());
        QCOMPARE(p.stored(QStringLiteral("13exp.dat")).value(0), (QStringList{"Gifts", ""}));
        QCOMPARE(p.model.figures().assigned, QStringLiteral("900.00"));

        // With 24 names of 22 characters the category file's 600 characters hold 582.
        for (int n = 27; n <= 50; ++n)
            QVERIFY(p.model.confirmName(n, QString(22, QLatin1Char('n'))).accepted());
        // Replacing "Gifts" with 26 characters adds 21 to the 582, which gives 603, beyond the
        // 600.
        const QByteArray before = p.data.bytes(QStringLiteral("Entries/13exp.dat"));
        const PlanningModel::EditOutcome tooLong = p.model.confirmName(26, QString(26, QLatin1Char('g')));
        QCOMPARE(tooLong.status, PlanningModel::EditStatus::TooLong);
        QCOMPARE(tooLong.refusal,
                 QStringLiteral("This entry does not fit. The names and budgets of categories 26 to 50 can hold 600 "
                                "characters in all, and this entry would go beyond that. Please use a shorter name or "
                                "shorten another name in this column."));
        // The refused name leaves both the model and the file as they were.
        QCOMPARE(p.model.name(26), QStringLiteral("Gifts"));
        QCOMPARE(p.data.bytes(QStringLiteral("Entries/13exp.dat")), before);
    }

    void nameOfUnreadableFileIsRefused()
    {
        Planning p(QStringLiteral("1000.00"), QStringLiteral("Rent\t900.00"));
        {
            FaultyFileAccess disk;
            // Refused only while this block runs, so the load alone meets the refusal.
            disk.refuse(QStringLiteral("12exp.dat"), FaultyFileAccess::Refusal::Read);
            QCOMPARE(p.load().notices.size(), 1);
        }
        // The model keeps the state from the load even though the file can be read again.
        QCOMPARE(p.model.fileState(0), PlanningModel::FileState::Unreadable);
        const PlanningModel::EditOutcome outcome = p.model.confirmName(1, QStringLiteral("Food"));
        QCOMPARE(outcome.status, PlanningModel::EditStatus::StoreRefused);
        QVERIFY(outcome.refusal.startsWith(
            QStringLiteral("The names and budgets of categories 1 to 25 cannot be changed: their file ")));
        // saveNames reports no error and leaves alone the file it could not read.
        QVERIFY(!p.model.saveNames()); // leaves that file alone
        QCOMPARE(p.stored(QStringLiteral("12exp.dat")).value(0), (QStringList{"Rent", "900.00"}));
    }

    void openCategory_data()
    {
        QTest::addColumn<QString>("allowance");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("latestMonth");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("overAssignment");
        using O = PlanningModel::OpenStep;
        // Food has no budget, so nothing is assigned and entries are refused.
        QTest::newRow("nothing assigned") << "500.00" << "Food\t" << " 0" << int(O::Refused)
                                          << "You must assign Monthly Budgets before Expense entries can be made!" << "";
        // 500.01 against 500 leaves one cent unassigned, so the open is incomplete and gives no
        // message.
        QTest::newRow("0.01 unassigned") << "500.01" << "Food\t500" << " 0" << int(O::Incomplete) << "" << "";
        // 480 against 500 is 20 over, and this path words the message differently from the sheet.
        QTest::newRow("over by 20") << "480.00" << "Food\t500" << " 0" << int(O::Incomplete) << ""
                                    << "The assigned budgets exeed the Allowance! You must either, reduce assigned "
                                       "budgets by $20 ,or increase your income by $20.";
        // With everything assigned and no period running, the category asks to initiate.
        QTest::newRow("not running") << "500.00" << "Food\t500" << " 0" << int(O::Initiate) << "" << "";
        QTest::newRow("running") << "500.00" << "Food\t500" << " 5" << int(O::Open) << "" << "";
    }
    void openCategory()
    {
        QFETCH(QString, allowance);
        QFETCH(QString, grid);
        QFETCH(QString, latestMonth);
        QFETCH(int, step);
        QFETCH(QString, message);
        QFETCH(QString, overAssignment);
        Planning p(allowance, grid);
        p.setting(SettingRecord::latestMonth, latestMonth);
        // The latest month was written after the load, so this call must read the period anew.
        const PlanningModel::OpenOutcome open = p.model.openCategory(1);
        QCOMPARE(int(open.step), step);
        QCOMPARE(open.refusal.text, message);
        QCOMPARE(open.overAssignment, overAssignment);
        // " 5" trims to 5, and " 0" to 0.
        if (open.step != PlanningModel::OpenStep::Refused)
            QCOMPARE(p.model.period().latestMonth, latestMonth.trimmed().toInt());
    }

    void openCategoryWithoutSettings()
    {
        Planning p(QStringLiteral("500.00"), QStringLiteral("Food\t500"));
        // With the settings file removed, the open is refused with a warning that names the file,
        // and the file is not created again.
        QVERIFY(QFile::remove(p.data.folder.entries(QStringLiteral("18exp.dat"))));
        const PlanningModel::OpenOutcome open = p.model.openCategory(1);
        QCOMPARE(open.step, PlanningModel::OpenStep::Refused);
        QVERIFY(open.refusal.warning);
        QVERIFY(open.refusal.text.startsWith(QStringLiteral("The file ")));
        QVERIFY(!p.data.exists(QStringLiteral("Entries/18exp.dat")));
    }

    void initiation()
    {
        Planning p(QStringLiteral("500.00"), QStringLiteral("Food\t300.00\rCar\t200.00"));
        // The question names the month of the date it is given.
        QCOMPARE(PlanningModel::initiationQuestion(QDate(2026, 3, 5)),
                 QStringLiteral("You are about to initiate Quorvale for the period of March through the end of the "
                                "year! Do you want to proceed?\n\r"));
        p.initiateMarch();
        // Begun in March, the start month is stored as " 2" and the latest month as " 3", both
        // blank-signed.
        QCOMPARE(p.settingBytes(SettingRecord::periodStartMonth), padded(" 2"));
        QCOMPARE(p.settingBytes(SettingRecord::latestMonth), padded(" 3"));
        QCOMPARE(p.settingBytes(SettingRecord::entriesMade), padded("1"));
        // Initiation copies the System file into Entries byte for byte.
        QCOMPARE(p.data.bytes(QStringLiteral("Entries/2exp.dat")), p.data.bytes(QStringLiteral("System/21exp.dat")));
        // Record 2 is Food's January, before the period began.
        QCOMPARE(budgetRecord(p.data, 2), fields("300.00", "0", "-300")); // Food, January
        QCOMPARE(budgetRecord(p.data, 16), fields("200.00", "0", " 200")); // Car, March
        QCOMPARE(p.model.period().latestMonth, 3);
        // With the period running, category 2 opens at once.
        QCOMPARE(p.model.openCategory(2).step, PlanningModel::OpenStep::Open);
    }

    void newBudgetPeriod()
    {
        Planning p(QStringLiteral("500.00"), QStringLiteral("Food\t500.00"));
        p.initiateMarch();
        // Set to show that the reset keeps this record.
        p.setting(SettingRecord::skipGetStarted, QStringLiteral("1"));
        QVERIFY(!p.model.newBudgetPeriod());
        // The reset empties 2exp.dat, the copy the initiation made.
        QCOMPARE(p.data.bytes(QStringLiteral("Entries/2exp.dat")), QByteArray());
        QCOMPARE(budgetRecord(p.data, 16), fields("0", "0", "0"));
        // 601 records: one before category 1 and 12 months for each of the 50 categories.
        QCOMPARE(p.data.bytes(QStringLiteral("Entries/16exp.dat")).size(), 601 * 30);
        QCOMPARE(p.settingBytes(SettingRecord::latestMonth), padded("0"));
        QCOMPARE(p.settingBytes(SettingRecord::skipGetStarted), padded("1"));
        QCOMPARE(p.settingBytes(SettingRecord::allowance), padded("500.00"));
        // The period's files and records are cleared, but the budgets and the allowance stay.
        QCOMPARE(p.model.budgetText(1), QStringLiteral("500.00")); // the budgets stay
        QCOMPARE(p.model.figures().assigned, QStringLiteral("500.00"));
        // A latest month of 0 means no period runs, so the next open asks to initiate.
        QCOMPARE(p.model.openCategory(1).step, PlanningModel::OpenStep::Initiate);
    }

    void clearAll_data()
    {
        QTest::addColumn<QString>("allowance");
        QTest::addColumn<QString>("unassigned");
        QTest::addColumn<QString>("overAssignment");
        QTest::addColumn<QByteArray>("latestMonth");
        // A positive allowance resets the latest month to "0".
        QTest::newRow("allowance 2500") << "2500.00" << "2500.00" << "" << QByteArray("0");
        // With -20.00 and nothing assigned, 0 - (-20) gives the sheet's $20 over-assignment, and
        // the latest month " 3" stays.
        QTest::newRow("negative allowance keeps the period")
            << "-20.00" << "-20.00" << kOverSheet << QByteArray(" 3");
    }
    void clearAll()
    {
        QFETCH(QString, allowance);
        QFETCH(QString, unassigned);
        QFETCH(QString, overAssignment);
        QFETCH(QByteArray, latestMonth);
        Planning p(QStringLiteral("500.00"), QStringLiteral("Food\t300.00\rCar\t200.00"));
        p.initiateMarch();
        // Writes the allowance after the initiation and reloads, so the model sees it before the
        // clear.
        p.setting(SettingRecord::allowance, allowance);
        p.load();
        QSignalSpy shown(&p.model, &PlanningModel::categoriesChanged);
        const PlanningModel::ClearOutcome cleared = p.model.clearAll();
        QVERIFY(!cleared.failure);
        QCOMPARE(cleared.overAssignment, overAssignment);
        // categoriesChanged is sent once for the whole clear.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(p.model.figures().assigned, QStringLiteral("0.00"));
        QCOMPARE(p.model.figures().unassigned, unassigned);
        // The clear empties the budgets but keeps the names.
        QCOMPARE(p.model.name(2), QStringLiteral("Car"));
        QCOMPARE(p.model.budgetText(2), QString());
        QCOMPARE(p.stored(QStringLiteral("12exp.dat")).mid(0, 2),
                 (GridText::Rows{{"Food", ""}, {"Car", ""}}));
        QCOMPARE(p.settingBytes(SettingRecord::latestMonth), padded(latestMonth));
    }

    void incomeClose_data()
    {
        QTest::addColumn<bool>("totalShown");
        QTest::addColumn<QString>("allowance");
        QTest::addColumn<QString>("unassigned");
        // 2000.00 + 500.50 + 0 for "abc" gives 2500.50, and less Rent's 1200.00 that leaves
        // 1300.50.
        QTest::newRow("total") << true << "2500.50" << "1300.50";
        // Without a total the allowance is stored empty, and unassigned is 0 - 1200.00.
        QTest::newRow("emptied by Clear") << false << "" << "-1200.00";
    }
    void incomeClose()
    {
        QFETCH(bool, totalShown);
        QFETCH(QString, allowance);
        QFETCH(QString, unassigned);
        Planning p(QStringLiteral("0.00"), QStringLiteral("Rent\t1200.00"));
        GridText::Rows rows{{"Salary", "2000.00"}, {"Rent", "500.50"}, {"Bonus", "abc"}};
        // Fills rows 4 to 19 with empty rows, so "Row 20" is the twentieth.
        for (int r = rows.size(); r < 19; ++r)
            rows.append(QStringList{QString(), QString()});
        rows.append(QStringList{"Row 20", "99.00"}); // beyond the 19 rows that make the total
        QSignalSpy changed(&p.model, &PlanningModel::figuresChanged);
        QVERIFY(!p.model.closeIncome(rows, totalShown));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(p.model.figures().allowance, allowance);
        QCOMPARE(p.model.figures().unassigned, unassigned);
        // The allowance record holds the figure as shown, padded to 25 bytes.
        QCOMPARE(p.settingBytes(SettingRecord::allowance), padded(allowance.toLatin1()));
        // Row 20 is still stored in 17exp.dat, though it is not counted.
        QCOMPARE(p.stored(QStringLiteral("17exp.dat")).value(19), (QStringList{"Row 20", "99.00"}));
    }

    // A change the disk refuses is told and leaves the model and every file as they were.
    void storeRefusalChangesNothing_data()
    {
        // Each row picks one action, run while every write under Entries is refused.
        QTest::addColumn<int>("action");
        QTest::newRow("budget in a running period") << 0;
        QTest::newRow("name") << 1;
        QTest::newRow("initiation") << 2;
        QTest::newRow("new budget period") << 3;
        QTest::newRow("clear all") << 4;
        QTest::newRow("income close") << 5;
    }
    void storeRefusalChangesNothing()
    {
        QFETCH(int, action);
        Planning p(QStringLiteral("500.00"), QStringLiteral("Food\t300.00\rCar\t200.00"));
        // Row 2 tests the initiation itself, so there the period is not begun first.
        if (action != 2)
            p.initiateMarch();
        const auto before = StoredBytes::snapshot(p.data.folder.root());
        const PlanningFigures figures = p.model.figures();
        const BudgetPeriod period = p.model.period();

        FaultyFileAccess disk;
        disk.refuse(QStringLiteral("/Entries/"), FaultyFileAccess::Refusal::Write);
        QString told;
        switch (action) {
        case 0: told = p.model.confirmBudget(1, QStringLiteral("250")).refusal; break;
        case 1: told = p.model.confirmName(1, QStringLiteral("Groceries")).refusal; break;
        // value_or turns an unexpected success into an empty message, so the check below fails and
        // prints it.
        case 2: told = p.model.initiatePeriod(QDate(2026, 3, 5)).value_or(StoreError()).message; break;
        case 3: told = p.model.newBudgetPeriod().value_or(StoreError()).message; break;
        case 4: told = p.model.clearAll().failure.value_or(StoreError()).message; break;
        case 5: told = p.model.closeIncome({{"Salary", "900.00"}}, true).value_or(StoreError()).message; break;
        }
        QVERIFY2(told.startsWith(QStringLiteral("The file ")) && told.endsWith(QStringLiteral("permission was denied.")),
                 qPrintable(told));
        // Nothing on disk, in the figures or in the period may change.
        QCOMPARE(StoredBytes::snapshot(p.data.folder.root()), before);
        QCOMPARE(p.model.figures().assigned, figures.assigned);
        QCOMPARE(p.model.figures().allowance, figures.allowance);
        QCOMPARE(p.model.period().latestMonth, period.latestMonth);
        QCOMPARE(p.model.name(1), QStringLiteral("Food"));
        QCOMPARE(p.model.budgetText(1), QStringLiteral("300.00"));
    }
};

QTEST_GUILESS_MAIN(PlanningModelTest)
#include "PlanningModelTest.moc"
