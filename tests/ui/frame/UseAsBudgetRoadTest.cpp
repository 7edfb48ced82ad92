// A calculator's monthly figure made a category's budget through the real frame: the
// Loan's payment becomes a new category's budget on the sheet, the allowance panel and
// the disk; more than the unassigned budget is refused; Cancel and Esc change nothing.
#include "../planning/PlanningFixture.h"
#include "StoredBytes.h"

#include "core/store/CategoryFile.h"
#include "core/store/MonthlyBudgetFile.h"
#include "ui/calculators/CalculatorWindow.h"
#include "ui/calculators/UseAsBudget.h"
#include "ui/kit/ChildWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QPushButton>

namespace {

// An allowance of 2500.00 with Food 400.00 in row 1 and Rent in row 2, on the started frame.
struct LoanRoad : PlanningFixture
{
    explicit LoanRoad(const QString &rent) : PlanningFixture(QStringLiteral("2500.00"))
    {
        if (CategoryFile(data.folder.entries(QStringLiteral("12exp.dat")))
                .saveCategoryText(QStringLiteral("Food\t400.00\rRent\t") + rent))
            qFatal("category file not written");
        start();
        QApplication::setActiveWindow(frame.get());
        active = QTest::qWaitForWindowActive(frame.get());
    }

    // Loan 10000 over 12 months at 12 %, calculated; the calculator as it stands then.
    CalculatorWindow *loan()
    {
        frame->findChild<QAction *>(QStringLiteral("mnuLoan"))->trigger();
        CalculatorWindow *r = frame->findChild<CalculatorWindow *>();
        for (int k = 1; k <= 3; ++k)
            QTest::keyClicks(r->txt[k], QStringList{"", "10000", "12", "12"}[k]);
        QTest::mouseClick(r->cmdCalculate, Qt::LeftButton);
        return r;
    }

    // Alt+U anywhere in the calculator: Use as Budget, or null.
    UseAsBudget *useAsBudget(CalculatorWindow *r)
    {
        QTest::keyClick(r->txt[1], Qt::Key_U, Qt::AltModifier);
        QTest::qWaitFor([this] { return frame->findChild<UseAsBudget *>() != nullptr; }); // the button's press shows first
        return frame->findChild<UseAsBudget *>();
    }

    UseAsBudget *openWindow() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return frame->findChild<UseAsBudget *>();
    }

    QString monthBudget(int category, int month) const
    {
        return MonthlyBudgetFile::inEntries(data.folder).read(category, month).value.monthBudget.trimmed();
    }

    bool active = false;
};

} // namespace

class UseAsBudgetRoadTest : public QObject
{
    Q_OBJECT

private slots:
    // By keyboard: Alt+U, the first row without a name is offered, Tab to its name,
    // Enter applies. The sheet, the panel, the category button and the files follow.
    void loanPaymentBecomesANewCategorysBudget_data()
    {
        QTest::addColumn<bool>("periodRuns"); // begun in May
        QTest::addColumn<QString>("months");   // what the window says of them
        QTest::addColumn<QStringList>("monthBudgets"); // category 3, January to December
        const QStringList reset(12, QStringLiteral("0"));
        QStringList fromMay(4, QString());
        for (int k = 5; k <= 12; ++k)
            fromMay << QStringLiteral("888.49");
        QTest::newRow("before the period") << false << "" << reset;
        QTest::newRow("period running from May") << true << "May to December" << fromMay;
    }
    void loanPaymentBecomesANewCategorysBudget()
    {
        QFETCH(bool, periodRuns);
        QFETCH(QString, months);
        QFETCH(QStringList, monthBudgets);
        LoanRoad f(QStringLiteral("1200.00"));
        QVERIFY(f.active);
        if (periodRuns)
            QVERIFY(!f.frame->planningModel().initiatePeriod(QDate(2026, 5, 4)));
        QCOMPARE(f.panel().Label10->text(), QStringLiteral("900.00"));

        CalculatorWindow *r = f.loan();
        QCOMPARE(r->Label2->text(), QStringLiteral("888.49"));
        QVERIFY(r->cmdUseBudget->isEnabled());
        UseAsBudget *w = f.useAsBudget(r);
        QVERIFY(w);
        QVERIFY(!r->isEnabled()); // the calculator waits
        QCOMPARE(w->cboCategory->count(), 50);
        QCOMPARE(w->cboCategory->currentText(), QStringLiteral("3  (new category)"));
        QCOMPARE(w->cboCategory->itemText(1), QStringLiteral("2  Rent"));
        QCOMPARE(w->txtAmount->text(), QStringLiteral("888.49"));
        QCOMPARE(w->lblMonths->isVisibleTo(w), !months.isEmpty());
        if (!months.isEmpty())
            QCOMPARE(w->lblMonths->accessibleName(), QStringLiteral("Applies in: ") + months);
        QVERIFY(w->cboCategory->hasFocus());

        QTest::keyClick(w->cboCategory, Qt::Key_Tab);
        QVERIFY(w->txtName->hasFocus());
        QTest::keyClicks(w->txtName, QStringLiteral("Car loan"));
        QTest::keyClick(w->txtName, Qt::Key_Return);

        QCOMPARE(f.prompter.texts(), QStringList());
        QVERIFY(!f.openWindow());
        QVERIFY(r->isEnabled());
        QCOMPARE(f.sheet().leftPane.grid->cellText(3, 0), QStringLiteral("Car loan"));
        QCOMPARE(f.sheet().leftPane.grid->cellText(3, 1), QStringLiteral("888.49"));
        QVERIFY(f.sheet().Command3[3]->isEnabled());
        QCOMPARE(f.panel().Label8->text(), QStringLiteral("2488.49"));
        QCOMPARE(f.panel().Label10->text(), QStringLiteral("11.51"));
        QCOMPARE(f.panel().Label10->accessibleName(), QStringLiteral("Unassigned budget: $ 11.51"));
        DiskFlusher::waitIdle();
        QCOMPARE(CategoryFile(f.data.folder.entries(QStringLiteral("12exp.dat"))).loadCategoryRows(f.data.folder).value.value(2),
                 (QStringList{"Car loan", "888.49"}));
        QStringList stored;
        for (int month = 1; month <= 12; ++month)
            stored << f.monthBudget(3, month);
        QCOMPARE(stored, monthBudgets);
    }

    // A new category without a name, then more than the unassigned budget: the sheet's
    // message, no file changed, and the window stays for a smaller amount; Esc then
    // leaves everything as it was.
    void largerThanUnassignedIsRefused()
    {
        LoanRoad f(QStringLiteral("1700.00")); // 400.00 unassigned
        QVERIFY(f.active);
        CalculatorWindow *r = f.loan();
        const auto before = StoredBytes::snapshot(f.data.folder.root());
        UseAsBudget *w = f.useAsBudget(r);
        QVERIFY(w);
        w->cboCategory->setCurrentIndex(1); // Rent: its name is kept, not asked
        QVERIFY(!w->txtName->isEnabled());
        QCOMPARE(w->txtName->text(), QStringLiteral("Rent"));
        w->cboCategory->setCurrentIndex(4);
        QTest::mouseClick(w->cmdOK, Qt::LeftButton); // no name yet
        QVERIFY(w->txtName->hasFocus());
        QTest::keyClicks(w->txtName, QStringLiteral("Car loan"));
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);

        QCOMPARE(f.prompter.texts(),
                 (QStringList{QStringLiteral("Please type a name for the new category."),
                              QStringLiteral("The assigned budgets exeed the Allowance! Please reduce budget by "
                                             "$488.49, or increase your Monthly Income by that amount.")}));
        QCOMPARE(f.prompter.shown.last().title, QStringLiteral("Quorvex"));
        QCOMPARE(f.openWindow(), w);
        QVERIFY(w->txtAmount->hasFocus());
        QCOMPARE(f.sheet().leftPane.grid->cellText(5, 0), QString());
        QCOMPARE(f.panel().Label10->text(), QStringLiteral("400.00"));
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root()), before);

        QTest::keyClick(w->txtAmount, Qt::Key_Escape);
        QVERIFY(!f.openWindow());
        QVERIFY(r->isEnabled());
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root()), before);
        QCOMPARE(f.frame->state().namesDirty, 0);
    }

    // The window goes with the calculator it stands over.
    void closingTheCalculatorClosesTheWindow()
    {
        LoanRoad f(QStringLiteral("1200.00"));
        CalculatorWindow *r = f.loan();
        QVERIFY(f.useAsBudget(r));
        ChildWindow::frameOf(r)->close();
        QVERIFY(!f.openWindow());
        QVERIFY(!f.frame->findChild<CalculatorWindow *>());
    }
};

QTEST_MAIN(UseAsBudgetRoadTest)
#include "UseAsBudgetRoadTest.moc"
