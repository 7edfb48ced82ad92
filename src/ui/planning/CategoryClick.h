#pragma once

#include "ui/kit/FrameSideCheck.h"
#include "ui/kit/WindowId.h"

#include <functional>

struct AppState;
class Clock;
class PlanningModel;
class Prompter;
class BudgetSheet;

// The click on a category button beside the budget sheet: the planning model checks
// that the budgets are fully assigned and initiates the budget period on the first
// click of a period; the click marks the category's row, asks what the model asks and
// opens the expense sheet on the category's latest month.
class CategoryClick
{
public:
    // What the click asks of the frame: its menus and toolbar, and the expense sheet
    // (loaded on first use by each of these).
    struct FrameSide
    {
        std::function<void(const WindowIds &)> closeWindows;
        std::function<void(bool)> setTutorialItemEnabled;
        std::function<void(bool)> setFileMenuEnabled;
        std::function<void(bool)> setPlanningMenuEnabled;
        std::function<void(bool)> setToolbarButtonsEnabled; // Summary, Notebook, Calculator
        std::function<void(bool)> setSummaryButtonEnabled;
        std::function<void(int month)> showExpenseMonth;    // month 1 to 12 of currentCategory
        std::function<void()> showEntryHint;                // the prompt in the first item cell
        std::function<void(int category)> placeExpenseSheet; // beside or over the category's grid
        std::function<void()> showExpenseSheet;             // shown, enabled and in focus

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"closeWindows", bool(closeWindows)},
                {"setTutorialItemEnabled", bool(setTutorialItemEnabled)},
                {"setFileMenuEnabled", bool(setFileMenuEnabled)},
                {"setPlanningMenuEnabled", bool(setPlanningMenuEnabled)},
                {"setToolbarButtonsEnabled", bool(setToolbarButtonsEnabled)},
                {"setSummaryButtonEnabled", bool(setSummaryButtonEnabled)},
                {"showExpenseMonth", bool(showExpenseMonth)},
                {"showEntryHint", bool(showEntryHint)},
                {"placeExpenseSheet", bool(placeExpenseSheet)},
                {"showExpenseSheet", bool(showExpenseSheet)},
            });
        }
    };

    CategoryClick(AppState &state, Prompter &prompter, Clock &clock, PlanningModel &model, BudgetSheet &sheet,
                  FrameSide side);

    // Category button n (1 to 50).
    void categoryButtonClick(int n);

private:
    bool initiatePeriod();

    AppState &m_state;
    Prompter &m_prompter;
    Clock &m_clock;
    PlanningModel &m_model;
    BudgetSheet &m_sheet;
    FrameSide m_side;
};
