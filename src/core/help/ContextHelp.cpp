/*
 * Tests the situation against fixed rules in order and returns at the first match, so while the
 * summary is active a shown category is ignored; only the print panel rule yields the
 * PrintingDetail view.
 */
#include "core/help/ContextHelp.h"

#include "core/help/HelpTopics.h"

namespace ContextHelp {

Choice choose(const Situation &s)
{
    if (s.active == ActiveWindow::Summary)
        return {HelpTopics::Summary, View::Short};
    if (s.currentCategory > 0)
        return {HelpTopics::Expenses, View::Short};
    if (s.active == ActiveWindow::Income)
        return {HelpTopics::Income, View::Short};
    if (s.active == ActiveWindow::Calculator)
        return {HelpTopics::Planning, View::Short};
    if (s.recordsPanelShown)
        return {HelpTopics::Records, View::Short};
    if (s.printPanelShown)
        return {HelpTopics::Printing, View::PrintingDetail};
    return {HelpTopics::Budgets, View::Short};
}

} // namespace ContextHelp
