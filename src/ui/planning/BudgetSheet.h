#pragma once

#include "core/planning/PlanningModel.h"
#include "core/store/DataFolder.h"
#include "ui/kit/FrameSideCheck.h"
#include "ui/kit/WindowId.h"
#include "ui/planning/BudgetPane.h"

#include <QVector>
#include <QWidget>

#include <array>
#include <functional>

struct AppState;
class AllowanceDisplay;
class CellEditBox;
class Grid;
class Prompter;
class QLabel;
class QPushButton;

// The budget sheet, the program's home window: the 50 categories with their monthly
// budgets in two panes (categories 1-25 and 26-50), each flanked by its numbered
// category buttons. It shows the planning model's names and budgets; a cell is
// edited through an edit box laid over it, and what is typed goes to the model, whose
// outcome the sheet shows. Loaded once and kept for the whole run.
class BudgetSheet : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Categories = 50;
    static constexpr int RowsPerGrid = 25;

    // What the sheet asks of the frame.
    struct FrameSide
    {
        std::function<void(const WindowIds &)> closeWindows;
        std::function<void()> raiseHelp;               // the help window in front while it is open
        std::function<void()> focusHelp;               // and with the keyboard
        std::function<void(bool)> setTutorialItemEnabled;
        std::function<void()> enableSummary;           // toolbar Summary button and F3
        std::function<void()> enableFileAndPlanningMenus;
        std::function<void()> showPanel;               // the allowance panel beside the sheet
        std::function<void()> hideRecordsBox;          // the records-directory box the sheet hosts
        std::function<void()> showGetStarted;          // the get-started dialog
        std::function<void()> exitRecordsView;         // as the toolbar's Exit Records does

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"closeWindows", bool(closeWindows)},
                {"raiseHelp", bool(raiseHelp)},
                {"focusHelp", bool(focusHelp)},
                {"setTutorialItemEnabled", bool(setTutorialItemEnabled)},
                {"enableSummary", bool(enableSummary)},
                {"enableFileAndPlanningMenus", bool(enableFileAndPlanningMenus)},
                {"showPanel", bool(showPanel)},
                {"hideRecordsBox", bool(hideRecordsBox)},
                {"showGetStarted", bool(showGetStarted)},
                {"exitRecordsView", bool(exitRecordsView)},
            });
        }
    };

    BudgetSheet(AppState &state, const DataFolder &folder, Prompter &prompter, PlanningModel &model,
           AllowanceDisplay &panel, FrameSide side, QWidget *parent = nullptr);

    // Shows the sheet together with the allowance panel.
    void showBudgetSheet();

    // Loads the model from the category files (of the Records while they are shown).
    void loadCategoryNames();
    // Writes the names and budgets to their category files; false (after telling the
    // user) when a file could not be written. A file that could not be read, or was
    // found damaged and has had no edit confirmed since, stays as it is.
    bool saveCategoryNames();

    void beginCellEdit(Grid *grid);
    void confirmCellEdit(Grid *grid);
    void hideEditBoxes();
    void highlightOff();
    // A budget was confirmed for a category, in its cell or from elsewhere through the
    // model (which redraws the row): its button, the period commands and the Summary
    // follow it.
    void budgetConfirmed(int category, bool aboveZero);

    // The category buttons 1..50.
    QPushButton *categoryButton(int n) const { return Command3.value(n); }
    // Enables each category button of a grid by whether its category has a budget above 0.
    void enableCategoryButtons(Grid *grid);
    void setCategoryButtonsEnabled(bool on);

    // The budget text of the category whose button was clicked last, as it was then.
    const QString &chosenBudget() const { return m_chosenBudget; }
    void setChosenBudget(const QString &budget) { m_chosenBudget = budget; }
    // The adjusted balance of the latest month that the last budget change stored.
    const QString &adjustedBalance() const { return m_adjustedBalance; }

    int hoveredCategory() const { return m_hoveredCategory; }

    // The category's grid (the left pane's for 1 to 25, the right pane's for 26 to 50)
    // and its row there.
    Grid *gridOf(int category) const;
    static int rowOf(int category);

    // The budgets were emptied (Clear All): the category buttons off, no row marked.
    void emptyBudgets();

    // The two halves: categories 1 to 25 (Grid1) and 26 to 50 (Grid4).
    const std::array<BudgetPane, 2> panes;
    const BudgetPane &leftPane = panes[BudgetPane::Left];
    const BudgetPane &rightPane = panes[BudgetPane::Right];
    QVector<QPushButton *> Command3; // category buttons, index 1..50 (0 unused)
    QLabel *Picture6 = nullptr;          // title picture
    QPushButton *Command1 = nullptr;     // hidden "O": shows the get-started dialog

signals:
    // A category button or a hover marker was clicked.
    void categoryButtonClicked(int n);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeCategoryButtons();
    void wirePane(const BudgetPane &pane);
    void showCategories(); // both grids from the model
    void showCategory(int category);
    void tell(const PlanningModel::Notice &notice);
    void gridClicked();
    void gridDoubleClicked(Grid *grid);
    void closeOtherWindows();
    void showMarker(int n);
    void hideMarkers();
    const BudgetPane &paneOf(const Grid *grid) const;
    QString sourceDirectory() const;

    AppState &m_state;
    DataFolder m_folder;
    Prompter &m_prompter;
    PlanningModel &m_model;
    AllowanceDisplay &m_panel; // the period commands and the panel's enabling
    FrameSide m_side;
    QString m_chosenBudget;
    QString m_adjustedBalance;
    int m_hoveredCategory = 0;
};
