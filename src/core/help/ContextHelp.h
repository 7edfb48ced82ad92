#pragma once

// Which help F1 and the toolbar's help button show: the topic that fits the window the
// user is working in. The first rule that matches decides:
//   the summary is the active window            -> Summary, short help
//   the expense sheet shows a category          -> Expenses, short help
//   the income sheet is the active window       -> Income, short help
//   the calculator dialog is the active window  -> Planning, short help
//   the budget sheet's records panel is shown   -> Records, short help
//   the budget sheet's print panel is shown     -> Printing, its detail text in the
//                                                  short view's window
//   otherwise                                   -> Monthly Budgets, short help
namespace ContextHelp {

enum class ActiveWindow { Other, Summary, Income, Calculator };

struct Situation
{
    ActiveWindow active = ActiveWindow::Other;
    int currentCategory = 0;       // the expense sheet's category; 0 none
    bool recordsPanelShown = false; // the budget sheet's Picture4
    bool printPanelShown = false;   // the budget sheet's Picture5
};

enum class View { Short, PrintingDetail };

struct Choice
{
    int topic = 0; // a helpTopic value
    View view = View::Short;

    bool operator==(const Choice &o) const { return topic == o.topic && view == o.view; }
};

Choice choose(const Situation &situation);

} // namespace ContextHelp
