#pragma once

#include "core/history/HistoryCoding.h"

#include <QString>

// What the user did in a step, as the Edit menu names it ("Budget of Food", "Import of
// march.ofx (12 items)", "Store of March, Food"). The history keeps the step's kind and
// its particulars, and the words are made in the user's language when shown.
class StepTitle
{
public:
    enum class Kind {
        None = 0,
        Name,
        Budget,
        UseAsBudget,
        Income,
        Entry,
        Store,
        NextMonth,
        Initiation,
        NewPeriod,
        ClearAll,
        Import,
        Repeat,         // an expense item marked to repeat every month
        StopRepeating,  // a repeating item ended
        RepeatingChange, // a repeating item's amount changed from the next month on
    };

    StepTitle() = default;

    // A category is named by its name, or by its number while it has none.
    static StepTitle name(int category, const QString &categoryName);
    static StepTitle budget(int category, const QString &categoryName);
    static StepTitle useAsBudget(int category, const QString &categoryName);
    static StepTitle income();
    static StepTitle entry(int monthIndex, int category, const QString &categoryName);
    static StepTitle store(int monthIndex, int category, const QString &categoryName);
    static StepTitle nextMonth(int monthIndex);
    static StepTitle initiation(int monthIndex);
    static StepTitle newPeriod();
    static StepTitle clearAll();
    static StepTitle import(const QString &statementName, int items);
    // A repeating expense item of a category, named by its text.
    static StepTitle repeat(int category, const QString &item);
    static StepTitle stopRepeating(int category, const QString &item);
    static StepTitle repeatingChange(int category, const QString &item);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::None; }
    // The words, as in "Undo %1".
    QString text() const;

    bool operator==(const StepTitle &other) const;

    void encode(QByteArray &out) const;
    static bool decode(HistoryCoding::Reader &in, StepTitle *title);

private:
    StepTitle(Kind kind, int category, int month, int count, QString text);
    QString categoryText() const;

    Kind m_kind = Kind::None;
    int m_category = 0; // 1..50
    int m_month = -1;   // month index 0..11
    int m_count = 0;    // items imported
    QString m_text;     // the category's name, or the statement's file name
};
