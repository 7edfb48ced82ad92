#pragma once

#include <QList>
#include <QString>

// The help topics: for each value of helpTopic its Help Topics menu item, its short and
// detail help records with the window captions, and its page of the printed manual.
namespace HelpTopics {

struct Topic
{
    int topic = 0;
    QString menuName;      // object name of its Help Topics item
    QString menuCaption;   // the item's caption, & before the access key
    int shortRecord = 0;   // record of Help/hlp2.rtf; 0: no short help, the item opens the detail
    QString shortCaption;
    int detailRecord = 0;  // record of Help/hlp.rtf
    QString detailCaption;
    bool backShown = false; // "<< Back" in the detail view
    QString backCaption;    // caption of the short view that Back returns to
    int manualRecord = 0;   // record of Help/23exp.txt
    QString manualHeading;
    QString manualPage;     // page label in the manual
};

// Every topic, in the order of the manual's pages (Overview first).
const QList<Topic> &all();
// The topic with this helpTopic value, or null (9, 11, 13 and anything else unknown).
const Topic *find(int topic);

constexpr int Budgets = 1;
constexpr int Categories = 2;
constexpr int Expenses = 3;
constexpr int Overview = 4;
constexpr int Income = 5;
constexpr int Notes = 6;
constexpr int Printing = 7;
constexpr int Records = 8;
constexpr int Planning = 10;
constexpr int Summary = 12;
constexpr int NewBudget = 14;

} // namespace HelpTopics
