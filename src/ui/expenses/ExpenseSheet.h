#pragma once

#include "core/expenses/ExpenseSheetModel.h"
#include "core/planning/BudgetPeriod.h"
#include "core/printing/PrintPage.h"
#include "core/store/DataFolder.h"
#include "ui/kit/FrameSideCheck.h"

#include <QVector>
#include <QWidget>

#include <functional>

struct AppState;
class CellEditBox;
class Clock;
class Grid;
class Prompter;
class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

// The expense sheet: the items of one category in one month with the month's
// expenditure, assigned budget, total budget and balance. Month buttons switch between
// the months of the period opened so far; only the latest month can be edited, through
// an edit box laid over the grid's current cell. Its two Close commands end a visit
// (one of them stores the month), Next opens the following month, Print prints it.
// Loaded once and kept: closing moves it out of sight.
class ExpenseSheet : public QWidget
{
    Q_OBJECT
public:
    // What the sheet reads from the frame and the other windows.
    struct FrameSide
    {
        std::function<QString(int category)> budgetText;   // the category's budget cell
        std::function<QString(int category)> categoryName; // the category's name cell
        std::function<void()> periodChanged; // a month was stored or the next month opened
        std::function<BudgetPeriod()> period; // the planning model's period

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"budgetText", bool(budgetText)},
                {"categoryName", bool(categoryName)},
                {"periodChanged", bool(periodChanged)},
                {"period", bool(period)},
            });
        }
    };

    static constexpr double OutOfSight = -12000; // left edge of a closed sheet, twips

    ExpenseSheet(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, FrameSide side,
            QWidget *parent = nullptr);

    // Month button k (1 = January .. 12): shows that month of currentCategory.
    void showExpenseMonth(int k);
    // The prompt in the first item cell after a period initiation.
    void showEntryHint();
    // The tutorial's March of " Auto Fuel": Jan and Feb shown disabled, the "Mar" button,
    // budget 200.00, total and balance 203.00; the sheet stays disabled until the
    // tutorial's next page enables it.
    void showTutorialMarch();

    // Stores the month shown when it is the latest month of a shown category outside
    // the Records view; false (after telling the user) when a file could not be written.
    bool saveExpenseMonth();
    void storingClose();  // Command1(currentMonth)
    void plainClose();    // cmdExit
    void openNextMonth(); // cmdNext
    void printSheet();    // cmdPrint

    // The selected text of the edit box (the Edit menu's Copy).
    QString selectedText() const;

    // The item of the grid's current row repeats every month from now on, or no longer
    // (the row's context menu, Ctrl+R and Ctrl+Shift+R). The list is stored at once.
    void repeatCurrentItem();
    void stopRepeatingCurrentItem();
    // The list of repeating items was changed in its own window: the marks are made anew.
    void repeatingItemsChanged();

    QLabel *Label1 = nullptr;                  // " Month"
    QVector<QPushButton *> Command2; // month buttons, index 1..12 (13 never shown)
    QFrame *Shape1 = nullptr;                  // yellow marker behind the month shown
    QPushButton *cmdNext = nullptr;            // opens the next month
    QPushButton *cmdTut = nullptr;             // "Mar", shown only by the tutorial
    QWidget *Picture1 = nullptr;               // title bar over the grid's header
    QLabel *Label3 = nullptr;                  // "Expense Items"
    QLabel *Label4 = nullptr;                  // "Amount ($)"
    Grid *Grid1 = nullptr;                     // the items: item, amount
    QScrollBar *VScroll1 = nullptr;            // lies over the grid's scroll bar while a cell is edited
    CellEditBox *Text1 = nullptr;              // the edit box
    // The month's figures under the grid and their captions (Label2_9, Label2_5, Label2_1,
    // Label2_3, Label2_7, Label2_4, Label2_8); the assigned budget's figure is txtBudg.
    QLabel *expenditureCaption = nullptr;
    QLabel *expenditureFigure = nullptr;
    QLabel *budgetCaption = nullptr;
    QLabel *totalCaption = nullptr;
    QLabel *totalFigure = nullptr;
    QLabel *balanceCaption = nullptr;
    QLabel *balanceFigure = nullptr;
    QLabel *txtBudg = nullptr;                 // assigned budget of the month
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;            // Close that stores nothing
    QVector<QPushButton *> Command1; // Close that stores month 0..11
    QAction *actRepeat = nullptr;              // "Repeat Every Month", Ctrl+R
    QAction *actStopRepeat = nullptr;          // "Stop Repeating", Ctrl+Shift+R

signals:
    // A click opened the latest month for entries: the budget sheet waits until the close.
    void editingBegan();
    // A visit ended outside the tutorial: the highlight goes off, the budget sheet and the
    // toolbar buttons and File menu are enabled again. byClose: ended by a Close button
    // (then the Monthly Income button takes the focus and the Tutorial entry returns).
    void visitEnded(bool byClose);
    // The tutorial's expense demonstration was closed (at step 4).
    void tutorialExpenseClosed();
    // The sheet was unloaded during tutorial step 5.
    void tutorialExpenseUnloaded();
    // A printout was finished, with its pages.
    void printed(const PrintPages &pages);

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void gridPressed(const QPoint &pos);
    void gridClicked();
    void openEditBox();
    void enterPressed();
    void confirmItem();
    void confirmAmount();
    bool taken(const ExpenseSheetModel::Cell &cell);
    void noteEntry();
    void hideEditBox();
    void showMonth();
    void showFigures();
    void showCaptions(const QString &monthCaption);
    void moveOutOfSight();
    void tellPeriodChanged();
    int latestMonth() const;
    QString recordsDirectory() const;
    void setHiddenCloses();
    void showRepeatMarks();
    void updateRepeatActions();
    void showRepeatMenu(const QPoint &globalPos);

    AppState &m_state;
    DataFolder m_folder;
    Prompter &m_prompter;
    Clock &m_clock;
    FrameSide m_side;
    ExpenseSheetModel m_model;   // the month shown
    bool m_acceptsClicks = false;
    bool m_pressOnHeader = false;
};
