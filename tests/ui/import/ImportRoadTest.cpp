/*
 * Drives bank statement import end to end through the main frame. A PlanningFixture begins March
 * with Groceries and Leisure. importFile then opens File > Import Statement... with a picker that
 * returns a fixture path, and the tests read the review table through shownRows and set categories
 * with chooseCategory before clicking Import or Cancel. Results are checked in the Groceries
 * expense sheet, in stored month records and in byte snapshots of the data folder, so a refused or
 * cancelled import is shown to leave the stored bytes as they were. The fixture's prompter takes
 * the place of message boxes: answers are queued before a click and each message shown is
 * recorded.
 */
#include "../planning/PlanningFixture.h"
#include "StoredBytes.h"

#include "core/store/MonthExpenseFiles.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/import/CsvMappingDialog.h"
#include "ui/import/ImportReviewDialog.h"
#include "ui/import/StatementImporter.h"
#include "ui/kit/ChildWindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

QString fixture(const QString &name)
{
    // Joins a file name onto the import folder of the test data, the folder the picker is later
    // seen to remember.
    return QStringLiteral(QUORVALE_TEST_DATA "/import/") + name;
}

// Groceries (400) and Leisure (200) on an allowance of 600, the period begun in March
// by Groceries' button and its sheet closed again.
MainFrame &marchBegun(PlanningFixture &f)
{
    MainFrame &frame = f.start();
    f.typeCategory(f.sheet().leftPane.grid, 1, QStringLiteral("Groceries"), QStringLiteral("400"));
    f.typeCategory(f.sheet().leftPane.grid, 2, QStringLiteral("Leisure"), QStringLiteral("200"));
    // The queued Yes answers the prompt the Groceries button raises. Clearing shown afterwards
    // lets each test count only the messages its own steps produce.
    f.prompter.answers = {Prompter::Answer::Yes};
    QTest::mouseClick(f.sheet().Command3[1], Qt::LeftButton);
    // The expense sheet the button opened is closed again, since the import is not offered while a
    // month is open, as qifThroughTheFrame checks.
    QTest::mouseClick(frame.expenseSheet()->cmdExit, Qt::LeftButton);
    f.prompter.shown.clear();
    return frame;
}

// File > Import Statement... as the menu offers it, with `path` picked in the dialog.
ImportReviewDialog *importFile(MainFrame &frame, const QString &path, QStringList *folders = nullptr)
{
    // The picker records the folder it is offered, an empty string while none is remembered, and
    // returns the fixture path as if the user had chosen it.
    frame.setStatementPicker([path, folders](const QString &folder) {
        if (folders)
            *folders << folder;
        return path;
    });
    QMenu *file = frame.findChild<QMenu *>(QStringLiteral("mnuFile"));
    // The item's enabled state is refreshed only when the menu is about to show, so the signal is
    // emitted before the check; without it the item could keep the state of an earlier step.
    emit file->aboutToShow();
    QAction *item = frame.findChild<QAction *>(QStringLiteral("mnuImport"));
    // Null is returned both here and when no review dialog follows. That happens for a CSV file,
    // which opens the mapping step first, and for a damaged file, which only raises a message.
    if (!item->isEnabled())
        return nullptr;
    item->trigger();
    return frame.statementImporter()->reviewDialog();
}

// "Import? Payee: category (reason)" per row as the review shows it.
QStringList shownRows(const ImportReviewDialog *review)
{
    QStringList out;
    const QTableWidget *t = review->tblTransactions;
    // Reads every row in table order; an empty category cell leaves two spaces after the colon, as
    // in "Greenleaf Market:  (Choose a category)".
    for (int r = 0; r < t->rowCount(); ++r)
        out << QStringLiteral("%1 %2: %3 (%4)")
                   .arg(t->item(r, ImportReviewDialog::TickColumn)->checkState() == Qt::Checked ? "[x]" : "[ ]",
                        t->item(r, ImportReviewDialog::PayeeColumn)->text(),
                        t->item(r, ImportReviewDialog::CategoryColumn)->text(),
                        t->item(r, ImportReviewDialog::ReasonColumn)->text());
    return out;
}

// Chooses a category in a row's cell as its list would.
void chooseCategory(ImportReviewDialog *review, int row, int category)
{
    // Sets the category number straight into the cell's UserRole without the editor. 1 is
    // Groceries and 2 Leisure, the grid rows marchBegun typed them into. The dialog reacts as to a
    // choice: the other rows of that payee get the category and are ticked.
    review->tblTransactions->item(row, ImportReviewDialog::CategoryColumn)->setData(Qt::UserRole, category);
}

} // namespace

// Each slot builds its own fixture and March period, so no slot relies on files stored by another.
class ImportRoadTest : public QObject
{
    Q_OBJECT

private slots:
    // A QIF statement, one payee given a category, Import: Groceries' sheet shows the
    // items and the balance; the same file again ticks nothing and changes no byte.
    void qifThroughTheFrame()
    {
        PlanningFixture f(QStringLiteral("600.00"));
        MainFrame &frame = marchBegun(f);
        QStringList folders;
        ImportReviewDialog *review = importFile(frame, fixture(QStringLiteral("harbourside-march.qif")), &folders);
        QVERIFY(review && review->isVisible());
        // The first import is offered no remembered folder, hence one empty string.
        QCOMPARE(folders, QStringList{QString()});
        // Nothing starts ticked: rows without a category wait for one, the payroll row is money
        // coming in, and the last row's date lies outside March.
        QCOMPARE(shownRows(review),
                 (QStringList{"[ ] Greenleaf Market:  (Choose a category)",
                              "[ ] Tidewater Logistics Payroll:  (Money coming in)",
                              "[ ] Corner Bakery:  (Choose a category)",
                              "[ ] Northgate Fuel Station 0441:  (Choose a category)",
                              "[ ] Greenleaf Market:  (Choose a category)", "[ ] Greenleaf Market:  (Choose a category)",
                              "[ ] Corner Bakery:  (Not in March)"}));
        QVERIFY(!review->cmdImport->isEnabled());
        QVERIFY(!review->lstProblems->isVisible());

        // Giving row 0 Groceries also fills rows 4 and 5, the other Greenleaf Market rows, and
        // ticks all three: 3 of 7.
        chooseCategory(review, 0, 1);
        QCOMPARE(shownRows(review).at(4), QStringLiteral("[x] Greenleaf Market: Groceries ()"));
        QCOMPARE(review->lblTicked->text(), QStringLiteral("3 of 7 transactions ticked to go into March."));
        // Space on a tick leaves the row out, and again takes it in.
        review->tblTransactions->setCurrentCell(5, ImportReviewDialog::TickColumn);
        QTest::keyClick(review->tblTransactions->viewport(), Qt::Key_Space);
        QCOMPARE(review->lblTicked->text(), QStringLiteral("2 of 7 transactions ticked to go into March."));
        QTest::keyClick(review->tblTransactions->viewport(), Qt::Key_Space);
        // The money-coming-in row has no checkable flag, so the user cannot tick it.
        QCOMPARE(review->tblTransactions->item(1, 0)->flags() & Qt::ItemIsUserCheckable, Qt::NoItemFlags);
        // With rows 0, 4 and 5 ticked the import goes through without a message.
        QTest::mouseClick(review->cmdImport, Qt::LeftButton);
        QVERIFY(f.prompter.shown.isEmpty());

        QTest::mouseClick(f.sheet().Command3[1], Qt::LeftButton);
        ExpenseSheet *expense = frame.expenseSheet();
        QVERIFY(ChildWindow::isShown(expense));
        QCOMPARE(expense->Grid1->cellText(1, 0), QStringLiteral("Greenleaf Market"));
        QCOMPARE(expense->Grid1->cellText(3, 1), QStringLiteral("31.57"));
        // The two labels add up to Groceries' amount: 117.26 + 282.74 = 400.
        QCOMPARE(expense->findChild<QLabel *>(QStringLiteral("Label2_5"))->text(), QStringLiteral("117.26"));
        QCOMPARE(expense->findChild<QLabel *>(QStringLiteral("Label2_8"))->text(), QStringLiteral("282.74"));
        // While the month is open the import is not offered.
        QVERIFY(!importFile(frame, fixture(QStringLiteral("harbourside-march.qif"))));
        QTest::mouseClick(expense->cmdExit, Qt::LeftButton);

        // The snapshot is taken before the second import so Cancel can be shown to leave every
        // stored byte as it was; the folder picked is the same one, so the remembered folder does
        // not change either.
        const QMap<QString, QByteArray> before = StoredBytes::snapshot(f.data.folder.root());
        folders.clear();
        review = importFile(frame, fixture(QStringLiteral("harbourside-march.qif")), &folders);
        // The second pick is offered the folder of the file picked before.
        QCOMPARE(folders, QStringList{QStringLiteral(QUORVALE_TEST_DATA "/import")});
        // Rows already imported come back unticked with their category and reason, so the count
        // drops to 0 and Import is disabled.
        QCOMPARE(shownRows(review).first(), QStringLiteral("[ ] Greenleaf Market: Groceries (Imported before)"));
        QCOMPARE(review->lblTicked->text(), QStringLiteral("0 of 7 transactions ticked to go into March."));
        QVERIFY(!review->cmdImport->isEnabled());
        QTest::mouseClick(review->cmdCancel, Qt::LeftButton);
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root()), before);
    }

    // An overlapping OFX statement ticks only what the first did not bring.
    void overlappingOfxTicksOnlyNewOnes()
    {
        PlanningFixture f(QStringLiteral("600.00"));
        MainFrame &frame = marchBegun(f);
        ImportReviewDialog *first = importFile(frame, fixture(QStringLiteral("harbourside-march.ofx")));
        chooseCategory(first, 1, 1); // Greenleaf Market
        chooseCategory(first, 3, 2); // Corner Bakery
        QTest::mouseClick(first->cmdImport, Qt::LeftButton);

        // Measured against what the first import stored: the Greenleaf row it brought is unticked
        // as imported before, the new Greenleaf row is ticked with the category the payee got
        // earlier, and the rest wait for a category or lie outside March.
        ImportReviewDialog *second = importFile(frame, fixture(QStringLiteral("harbourside-overlap.ofx")));
        QCOMPARE(shownRows(second), (QStringList{"[ ] Northgate Fuel Station 0441:  (Choose a category)",
                                                 "[ ] Maple Street Dental:  (Choose a category)",
                                                 "[ ] Greenleaf Market: Groceries (Imported before)",
                                                 "[ ] Riverside Cinema:  (Choose a category)",
                                                 "[x] Greenleaf Market: Groceries ()",
                                                 "[ ] Corner Bakery: Leisure (Not in March)"}));
        QTest::mouseClick(second->cmdImport, Qt::LeftButton);
        // Record (2, 1) takes the March Groceries items: the two Greenleaf rows of the first file,
        // the one new row of the second, then blank rows.
        QCOMPARE(MonthExpenseFiles(f.data.folder).readMonthRecord(2, 1).value.mid(0, 4),
                 (GridText::Rows{{"Greenleaf Market", "54.12"}, {"Greenleaf Market", "31.57"},
                                 {"Greenleaf Market", "42.80"}, {"", ""}}));
    }

    // The bank's OFX of the month a QIF brought already: the four payments March holds
    // are unticked with their reason, the line above the list says nothing is left
    // out, and the user may still tick one.
    void sameMonthFromAnotherFormat()
    {
        PlanningFixture f(QStringLiteral("600.00"));
        MainFrame &frame = marchBegun(f);
        ImportReviewDialog *first = importFile(frame, fixture(QStringLiteral("harbourside-march.qif")));
        chooseCategory(first, 0, 1); // Greenleaf Market
        chooseCategory(first, 2, 2); // Corner Bakery
        chooseCategory(first, 3, 2); // Northgate Fuel Station 0441
        // Categories given to rows 0, 2 and 3 tick five rows: the three Greenleaf rows, Corner
        // Bakery and the fuel station. The Corner Bakery row outside March stays unticked.
        QCOMPARE(first->lblTicked->text(), QStringLiteral("5 of 7 transactions ticked to go into March."));
        QTest::mouseClick(first->cmdImport, Qt::LeftButton);

        // The OFX file of the same month finds four payments already stored in March. It leaves
        // them unticked and names the category they are in, even though they did not come from
        // this file.
        ImportReviewDialog *review = importFile(frame, fixture(QStringLiteral("harbourside-march.ofx")));
        QVERIFY(review);
        QCOMPARE(shownRows(review),
                 (QStringList{"[ ] Corner Bakery: Leisure (Not in March)",
                              "[ ] Greenleaf Market: Groceries (Already in Groceries, March)",
                              "[ ] Tidewater Logistics Payroll:  (Money coming in)",
                              "[ ] Corner Bakery: Leisure (Already in Leisure, March)",
                              "[ ] Northgate Fuel Station 0441: Leisure (Already in Leisure, March)",
                              "[ ] Maple Street Dental:  (Choose a category)",
                              "[ ] Greenleaf Market: Groceries (Already in Groceries, March)"}));
        QCOMPARE(review->lblLeftOut->text(), QStringLiteral("Nothing of the file is left out: all 7 transactions are listed."));
        QCOMPARE(review->lblLeftOut->accessibleName(), review->lblLeftOut->text());
        auto *layout = static_cast<QBoxLayout *>(review->layout());
        // The left-out line must sit above the table in the dialog's box layout.
        QVERIFY(layout->indexOf(review->lblLeftOut) < layout->indexOf(review->tblTransactions));
        QCOMPARE(review->lblTicked->text(), QStringLiteral("0 of 7 transactions ticked to go into March."));
        QVERIFY(!review->cmdImport->isEnabled());
        // A row that is already in March may still be ticked by hand, which enables Import.
        review->tblTransactions->setCurrentCell(1, ImportReviewDialog::TickColumn);
        QTest::keyClick(review->tblTransactions->viewport(), Qt::Key_Space);
        QCOMPARE(review->lblTicked->text(), QStringLiteral("1 of 7 transactions ticked to go into March."));
        QVERIFY(review->cmdImport->isEnabled());
        QTest::mouseClick(review->cmdCancel, Qt::LeftButton);
        // Neither the cancelled review nor any earlier step of this slot showed a message.
        QVERIFY(f.prompter.shown.isEmpty());
    }

    // A QIF file whose dates read either way asks once; the answer reads all of them.
    void qifDateOrderAskedOnce()
    {
        PlanningFixture f(QStringLiteral("600.00"));
        MainFrame &frame = marchBegun(f);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("kontoauszug.qif")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Every day and month part here is 12 or less, so both orders read the dates.
        file.write("!Type:Bank\r\nD05/03/2026\r\nT-4.50\r\nPBakery\r\n^\r\nD12/03/2026\r\nT-12.00\r\nPMarket\r\n^\r\n");
        file.close();
        // The queued Yes answers the single date-order question: day first.
        f.prompter.answers = {Prompter::Answer::Yes};
        ImportReviewDialog *review = importFile(frame, file.fileName());
        QVERIFY(review);
        QCOMPARE(f.prompter.texts(),
                 QStringList{"The dates in kontoauszug.qif can be read with the day first or with the month first: "
                             "05/03/2026 is 5 March 2026 with the day first, or 3 May 2026 with the month first.\n\n"
                             "Are the dates written with the day first?"});
        // Day first turns 05/03 and 12/03 into 5 and 12 March.
        QCOMPARE(review->tblTransactions->item(0, ImportReviewDialog::DateColumn)->text(), QStringLiteral("Mar 5, 2026"));
        QCOMPARE(review->tblTransactions->item(1, ImportReviewDialog::DateColumn)->text(), QStringLiteral("Mar 12, 2026"));
        QCOMPARE(shownRows(review), (QStringList{"[ ] Bakery:  (Choose a category)", "[ ] Market:  (Choose a category)"}));
        QTest::mouseClick(review->cmdCancel, Qt::LeftButton);
    }

    // A damaged imported.dat is told at the import, and the review ticks nothing it
    // cannot rule out; a rounded OFX amount shows the file's own.
    void damagedIdsToldAtImport()
    {
        PlanningFixture f(QStringLiteral("600.00"));
        MainFrame &frame = marchBegun(f);
        // imported.dat now holds a line that is no id, so the review cannot tell which rows were
        // imported before.
        f.data.put(QStringLiteral("Entries/imported.dat"), "garbage\r\n");
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("broker.ofx")));
        QFile march(fixture(QStringLiteral("harbourside-march.ofx")));
        QVERIFY(file.open(QIODevice::WriteOnly) && march.open(QIODevice::ReadOnly));
        // Every -54.12 of the March file becomes -00000054.1249. That amount has leading zeros and
        // a fourth decimal place, which the import rounds to the cent while showing the file's own
        // text beside it.
        file.write(march.readAll().replace("<TRNAMT>-54.12", "<TRNAMT>-00000054.1249"));
        file.close();
        ImportReviewDialog *review = importFile(frame, file.fileName());
        QVERIFY(review);
        const QString path = QDir::toNativeSeparators(f.data.folder.path(QStringLiteral("Entries/imported.dat")));
        QCOMPARE(f.prompter.texts(),
                 QStringList{"The file " + path + " is damaged: line 1 is no transaction's id. A copy of it as it was "
                             "is kept as " + path + ".damaged-2026-03-05. The review cannot tell which transactions "
                             "were imported before, so it ticks none that could have been; the file is written again "
                             "from what you import."});
        QCOMPARE(shownRows(review).at(1),
                 QStringLiteral("[ ] Greenleaf Market:  (Could not check whether it was imported before)"));
        QCOMPARE(review->tblTransactions->item(1, ImportReviewDialog::AmountColumn)->text(),
                 QStringLiteral("-54.12 (from -54.1249)"));
        // The line above the list also counts the one rounded amount.
        QCOMPARE(review->lblLeftOut->text(), QStringLiteral("Nothing of the file is left out: all 7 transactions are "
                                                            "listed. 1 amount is rounded to the cent, as its Amount "
                                                            "cell shows."));
        QTest::mouseClick(review->cmdCancel, Qt::LeftButton);
    }

    // A CSV file goes through the mapping step, which is remembered for its header; a
    // damaged file is named in a message and changes nothing.
    void csvMappingStepAndDamagedFile()
    {
        PlanningFixture f(QStringLiteral("600.00"));
        MainFrame &frame = marchBegun(f);
        // A CSV file opens the mapping dialog first, so importFile finds no review and returns
        // null.
        QVERIFY(!importFile(frame, fixture(QStringLiteral("nordhafen-maerz.csv"))));
        CsvMappingDialog *mapping = frame.statementImporter()->mappingDialog();
        QVERIFY(mapping && mapping->isVisible());
        // The preview shows the accented payee read in the character set the format line names.
        QCOMPARE(mapping->lblFormat->text(),
                 QStringLiteral("Separator: semicolon. Characters: Windows-1252. The first rows of the file:"));
        QCOMPARE(mapping->tblPreview->item(1, 1)->text(), QStringLiteral("Caf\u00e9 M\u00fcller"));
        // The mapping comes prefilled: amounts from separate debit and credit columns, debit from
        // column 4, and the decimal choice at index 1, so Continue is enabled at once.
        QCOMPARE(mapping->cboAmount->currentText(), QStringLiteral("Debit and credit columns"));
        QCOMPARE(mapping->cboDebit->currentText(), QStringLiteral("Column 4: Soll"));
        QCOMPARE(mapping->cboDecimal->currentIndex(), 1);
        QVERIFY(mapping->cmdContinue->isEnabled());
        // Unsetting the date column names what is missing and disables Continue until a date
        // column is chosen again.
        mapping->cboDate->setCurrentIndex(0);
        QCOMPARE(mapping->lblMissing->text(), QStringLiteral("Choose the column of the date."));
        QVERIFY(!mapping->cmdContinue->isEnabled());
        mapping->cboDate->setCurrentIndex(1);
        mapping->cboPayee->setCurrentIndex(3); // Verwendungszweck: two rows have none
        QTest::mouseClick(mapping->cmdContinue, Qt::LeftButton);
        ImportReviewDialog *review = frame.statementImporter()->reviewDialog();
        QVERIFY(review);
        // The two rows without a payee go to the problem list instead of the table, which keeps
        // the other 3.
        QCOMPARE(review->tblTransactions->rowCount(), 3);
        QCOMPARE(review->lstProblems->count(), 2);
        QCOMPARE(review->lstProblems->item(0)->text(), QStringLiteral("Line 4: the payee is missing."));
        QTest::mouseClick(review->cmdCancel, Qt::LeftButton);

        // The same file again opens the mapping with the payee choice remembered from the first
        // run.
        QVERIFY(!importFile(frame, fixture(QStringLiteral("nordhafen-maerz.csv"))));
        mapping = frame.statementImporter()->mappingDialog();
        QCOMPARE(mapping->cboPayee->currentIndex(), 3);
        QTest::mouseClick(mapping->cmdCancel, Qt::LeftButton);

        const QMap<QString, QByteArray> before =
            StoredBytes::snapshot(f.data.folder.root(), {QStringLiteral("System/importdir.dat")});
        QTemporaryDir dir;
        QFile cut(dir.filePath(QStringLiteral("cut.ofx")));
        QFile whole(fixture(QStringLiteral("harbourside-march.ofx")));
        QVERIFY(cut.open(QIODevice::WriteOnly) && whole.open(QIODevice::ReadOnly));
        // Only the first 900 bytes of the March file are kept, so the file ends before its closing
        // tag.
        cut.write(whole.readAll().left(900));
        cut.close();
        // A cut file ends in one message and no dialog.
        QVERIFY(!importFile(frame, cut.fileName()));
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown[0].text,
                 QStringLiteral("cut.ofx is cut off: it ends on line 19 before its closing </OFX>."));
        // Only the folder the file was picked from is kept.
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root(), {QStringLiteral("System/importdir.dat")}), before);
    }

    // A month that would pass 60 items is named, the review stays open and nothing is
    // written; leaving rows out lets the rest in.
    void fullMonthKeepsTheReviewOpen()
    {
        PlanningFixture f(QStringLiteral("600.00"));
        MainFrame &frame = marchBegun(f);
        // 58 items stored in March Groceries; the three ticked Greenleaf rows would make 61, one
        // more than the 60 a month holds.
        GridText::Rows full(58, QStringList{QStringLiteral("Bread"), QStringLiteral("1.00")});
        QVERIFY(!MonthExpenseFiles(f.data.folder).writeMonthRecord(2, 1, GridText::gridText(full)));
        ImportReviewDialog *review = importFile(frame, fixture(QStringLiteral("harbourside-march.qif")));
        // Taken after the 58 rows are written and the review is open, so it holds exactly what the
        // refused import must not change.
        const QMap<QString, QByteArray> before = StoredBytes::snapshot(f.data.folder.root());
        chooseCategory(review, 0, 1);
        QTest::mouseClick(review->cmdImport, Qt::LeftButton);
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown[0].text, QStringLiteral("Groceries in March would hold 61 expense items, and a month "
                                                          "of a category holds at most 60. Nothing was imported."));
        // The importer keeps the same review dialog, so the user can change the ticks and try
        // again.
        QCOMPARE(frame.statementImporter()->reviewDialog(), review);
        QVERIFY(review->isVisible());
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root()), before);

        // Unticking one Greenleaf row leaves 58 + 2 = 60 items, exactly the limit, so Import goes
        // through and closes the review.
        review->tblTransactions->item(5, ImportReviewDialog::TickColumn)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(review->cmdImport, Qt::LeftButton);
        QVERIFY(!review->isVisible());
        // Row 60, the record's last, with the blanks that pad the record after it.
        QCOMPARE(MonthExpenseFiles(f.data.folder).readMonthRecord(2, 1).value.at(59).join(QLatin1Char('\t')).trimmed(),
                 QStringLiteral("Greenleaf Market\t31.57"));
    }

    // Not offered while Records are shown or the tutorial runs.
    void notOfferedInRecordsOrTutorial()
    {
        PlanningFixture f(QStringLiteral("600.00"));
        MainFrame &frame = marchBegun(f);
        QAction *item = frame.findChild<QAction *>(QStringLiteral("mnuImport"));
        QMenu *file = frame.findChild<QMenu *>(QStringLiteral("mnuFile"));
        const QList<QAction *> actions = file->actions();
        // The import item sits directly after mnuPrinting in the File menu.
        QCOMPARE(actions.indexOf(item), actions.indexOf(frame.findChild<QAction *>(QStringLiteral("mnuPrinting"))) + 1);
        QCOMPARE(item->text(), QStringLiteral("&Import Statement..."));
        // Showing Records disables the item at the next refresh.
        frame.state().records.show(QString(), QString());
        emit file->aboutToShow();
        QVERIFY(!item->isEnabled());
        frame.state().records.end();
        // A tutorial step disables it as well; setting Off and refreshing enables it again.
        frame.state().tutorialStep = TutorialStep::AwaitingIncome;
        emit file->aboutToShow();
        QVERIFY(!item->isEnabled());
        frame.state().tutorialStep = TutorialStep::Off;
        emit file->aboutToShow();
        QVERIFY(item->isEnabled());
    }
};

QTEST_MAIN(ImportRoadTest)
#include "ImportRoadTest.moc"
