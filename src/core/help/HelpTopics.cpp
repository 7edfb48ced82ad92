/*
 * Holds the help-topic table as one static list, built on the first call to all() in manual-page
 * order, and looks topics up in it by helpTopic value. A shortRecord of 0 marks a topic without
 * short help; those four rows also carry no Back button and no back caption.
 */
#include "core/help/HelpTopics.h"

namespace HelpTopics {

const QList<Topic> &all()
{
    // Field order follows Topic: value, menu name, caption, short record and caption, detail
    // record and caption, Back shown and its caption, manual record, heading, page. Printing, for
    // one, has no short record, opens detail record 9 and is manual record 10 on page "-9-".
    static const QList<Topic> topics = {
        {Overview, QStringLiteral("mnuOverview"), QStringLiteral("&Overview"), 0, QString(), 1,
         QStringLiteral("Overview"), false, QString(), 1, QStringLiteral("OVERVIEW"), QStringLiteral("-2-")},
        {Income, QStringLiteral("mnuIncome"), QStringLiteral("&Income"), 3, QStringLiteral("Help - Income"), 5,
         QStringLiteral("Help - Income"), true, QStringLiteral("QV Help - Income"), 2, QStringLiteral("INCOME"),
         QStringLiteral("-3-")},
        {Budgets, QStringLiteral("mnuBudg"), QStringLiteral("&Budgets"), 1, QStringLiteral("Help - Monthly Budgets"), 2,
         QStringLiteral("Help - Monthly Budgets"), true, QStringLiteral("QV Help - Monthly Budgets"), 5,
         QStringLiteral("MONTHLY BUDGETS"), QStringLiteral("-4-")},
        {Expenses, QStringLiteral("mnuExpense"), QStringLiteral("&Expenses"), 2, QStringLiteral("Help - Expenses"), 4,
         QStringLiteral("Help - Expenses"), true, QStringLiteral("QV Help - Expenses"), 6, QStringLiteral("EXPENSES"),
         QStringLiteral("-5-")},
        {Summary, QStringLiteral("mnuSum"), QStringLiteral("&Summary"), 7, QStringLiteral("Help - Summary"), 11,
         QStringLiteral("Help - Summary"), true, QStringLiteral("QV Help - Summary"), 7, QStringLiteral("SUMMARY"),
         QStringLiteral("-6-")},
        {Records, QStringLiteral("mnuRecord"), QStringLiteral("&Records"), 6, QStringLiteral("Help - Records"), 10,
         QStringLiteral("Help - Records"), true, QStringLiteral("QV Help - Records"), 8, QStringLiteral("RECORDS"),
         QStringLiteral("-7-")},
        {Notes, QStringLiteral("mnuNote"), QStringLiteral("&Notes"), 0, QString(), 7, QStringLiteral("Help - Notebook"),
         false, QString(), 9, QStringLiteral("NOTES"), QStringLiteral("-8-")},
        {Printing, QStringLiteral("mnuPrint"), QStringLiteral("Printin&g"), 0, QString(), 9,
         QStringLiteral("Help - Printing"), false, QString(), 10, QStringLiteral("PRINTING"), QStringLiteral("-9-")},
        {Planning, QStringLiteral("mnuRet"), QStringLiteral("P&lanning"), 5, QStringLiteral("Help - Financial Planning"), 8,
         QStringLiteral("Help - Financial Planning"), true, QStringLiteral("QV Help - Planning"), 11,
         QStringLiteral("FINANCIAL PLANNING"), QStringLiteral("-10-")},
        {Categories, QStringLiteral("mnuCat"), QStringLiteral("&Categories"), 0, QString(), 3,
         QStringLiteral("Help - Categories"), false, QString(), 12, QStringLiteral("CATEGORIES"), QStringLiteral("-11-")},
        {NewBudget, QStringLiteral("mnuInitiate"), QStringLiteral("New B&udget"), 4,
         QStringLiteral("Help - New Budget Period"), 6, QStringLiteral("Help - New Budget Period"), true,
         QStringLiteral("QV Help - New Budget Period"), 13, QStringLiteral("NEW BUDGET PERIOD"), QStringLiteral("-12-")},
    };
    // The list is never changed after it is built, so references and pointers into it stay valid
    // for the rest of the program.
    return topics;
}

// A linear search over the eleven rows; a value with no row, such as 9 or 0, gives null, so
// callers must check before using the result.
const Topic *find(int topic)
{
    for (const Topic &t : all())
        if (t.topic == topic)
            return &t;
    return nullptr;
}

} // namespace HelpTopics
