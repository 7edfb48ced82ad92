#pragma once

#include "core/planning/BudgetPeriod.h"
#include "core/store/DataFolder.h"
#include "core/store/GridText.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreResult.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The three figures of budget planning as the allowance panel shows them, each in the
// text form it is shown in, with what their signs decide.
struct PlanningFigures
{
    QString allowance;  // as stored in the settings (normally "0.00"; empty after the income's Clear)
    QString assigned;   // "0.00"
    QString unassigned; // allowance less assigned, "0.00"
    bool allowanceNegative = false;
    bool allowanceZero = true;       // no budget can be typed
    bool allowanceAboveZero = false; // the summary can be opened
    bool assignedZero = true;        // no category can be opened
    bool assignedAboveZero = false;  // Clear All and New Budget Period apply
    bool unassignedNegative = false;
    bool unassignedZero = true;      // the budgets are fully assigned

    // The figures of an allowance and an assigned budget given as text.
    static PlanningFigures of(const QString &allowanceText, const QString &assignedText);
};

// Budget planning: the 50 category names and budgets, the allowance, the assigned and
// unassigned budget, and the budget period. Each operation is one of the user's actions
// and gives back what to show or ask; the windows only render it. Every change reaches
// the disk before the model shows it, and a change the store refuses leaves the model
// and the files as they were.
struct ImportPlan;

class PlanningModel : public QObject
{
    Q_OBJECT
public:
    static constexpr int Categories = 50;
    static constexpr int RowsPerGrid = 25;

    // A message for the user; a warning carries the exclamation icon.
    struct Notice
    {
        QString text;
        bool warning = false;
    };

    // What is known of a grid's category file (categories 1-25, 26-50) since the last load.
    enum class FileState {
        Sound,
        Unreadable, // could not be read: edits are refused, the file is never written
        Damaged,    // damaged: the grid started empty; the file is written from the first confirmed edit on
    };

    explicit PlanningModel(const DataFolder &folder, QObject *parent = nullptr);

    // --- What the windows show.
    const PlanningFigures &figures() const { return m_figures; }
    const BudgetPeriod &period() const { return m_period; }
    QString name(int category) const;
    QString budgetText(int category) const;
    QStringList budgetTexts() const; // categories 1 to 50 in order
    bool inUse(int category) const;  // its budget is above 0: its button is enabled
    // The rows of grid 0 (categories 1-25) or 1 (26-50), at least 25, as the files hold them.
    const GridText::Rows &rows(int grid) const { return m_rows[grid]; }
    FileState fileState(int grid) const { return m_files[grid]; }
    // Saved Records are shown: nothing is edited, stored or initiated.
    bool showingRecords() const { return m_records; }

    // --- Loading.
    struct LoadOutcome
    {
        QVector<Notice> notices;         // in the order they arose
        bool recordsFileMissing = false; // saved Records without a category file: the view ends, nothing changed
    };
    // Both category files and the allowance from `directory` (the data folder's Entries,
    // or a directory of saved Records).
    LoadOutcome load(const QString &directory, bool records);
    // The allowance and the period as Entries holds them, before the sheet loads.
    void loadAllowance();
    // The period is read anew from the model's source (Entries, or the Records shown),
    // as after the expense sheet noted an entry or opened the next month. A record that
    // cannot be read leaves the period as not initiated, as a missing file reads.
    void readPeriod();
    // A reviewed statement's ticked transactions stored into their months as one change,
    // as storing each month from the sheet would; then the period is read anew. Nothing
    // is written while saved Records are shown.
    // It is one step of the undo history, named by the statement's file name.
    StoreFailure importStatement(const ImportPlan &plan, const QString &statementName);

    // --- Editing a name or a budget.
    enum class EditStatus {
        Accepted,     // stored (a negative budget is taken as no change)
        EntryRefused, // the typed amount is no number; the edit goes on
        TooLong,      // the category file would not hold the entry whole; the edit goes on
        StoreRefused, // the store refused the change; the edit ends, nothing changed
    };
    struct EditOutcome
    {
        EditStatus status = EditStatus::Accepted;
        QString refusal;         // why, for every status but Accepted (a warning)
        QString cellText;        // the edited cell as it stands now
        bool budgetAboveZero = false; // an accepted budget above 0
        QString adjustedBalance; // month M's adjusted balance when a running period was changed
        QString overAssignment;  // the budgets now exceed the allowance: the message, else empty

        bool accepted() const { return status == EditStatus::Accepted; }
    };
    // An edit of column 0 (name) or 1 (budget) of a category begins: the period as it
    // stands now decides whether a budget change writes the monthly budget file.
    void beginEdit(int category, int column);
    // The text typed into the edit begun last.
    EditOutcome confirmEdit(const QString &typed);
    // A name, or a budget (with a new name when `name` is not null), confirmed at once,
    // as typing it into the category's cell does.
    EditOutcome confirmName(int category, const QString &name);
    EditOutcome confirmBudget(int category, const QString &typed, const QString &name = QString());
    // A budget worked out elsewhere (Use as Budget), stored as confirmBudget does and
    // named for where it came from in the undo history.
    EditOutcome confirmOfferedBudget(int category, const QString &typed, const QString &name = QString());

    // Both category files as the model holds them (a file that could not be read or
    // was found damaged and not edited since stays as it is); nothing while saved
    // Records are shown.
    StoreFailure saveNames();

    // --- A category's button.
    enum class OpenStep {
        Refused,    // nothing opens: `refusal` says why
        Incomplete, // budgets are not fully assigned: incompleteText() once the sheet was shown
        Initiate,   // the period is not running: ask initiationQuestion()
        Open,       // the expense sheet opens on the latest month
    };
    struct OpenOutcome
    {
        OpenStep step = OpenStep::Refused;
        Notice refusal;
        QString overAssignment; // shown first when the budgets exceed the allowance
    };
    // Reads the period (records 21 to 23) from the model's source.
    OpenOutcome openCategory(int category);
    // The user agreed: the period runs from today's month; the failure, or empty.
    StoreFailure initiatePeriod(const QDate &today);
    static int startMonthOf(const QDate &today); // month index 0..11

    // --- The allowance panel's commands; each runs after the user said Yes.
    // New Budget Period keeps the repeating items for the new period or drops them, in
    // the same change as the period's files.
    StoreFailure newBudgetPeriod(bool keepRepeatingItems = true);
    // Whether New Budget Period has repeating items to ask about.
    bool hasRepeatingItems() const;
    struct ClearOutcome
    {
        StoreFailure failure;   // nothing changed
        QString overAssignment; // a negative allowance: budgets emptied, the period not reset
    };
    ClearOutcome clearAll();

    // The income sheet closes with these rows; its total (empty when the sheet shows
    // none, as after its Clear) becomes the allowance.
    StoreFailure closeIncome(const GridText::Rows &incomeRows, bool totalShown);
    static QString incomeTotalText(const GridText::Rows &incomeRows);

    // --- The program's words.
    static QString noBudgetsText();
    static QString incompleteText();
    static QString initiationQuestion(const QDate &today);
    static QString initiationFailedText(const StoreError &error);
    static QString newPeriodQuestion();
    static QString clearAllQuestion();
    // The sheet's and the category buttons' over-assignment messages for an unassigned amount below 0.
    static QString overAssignmentText(const QString &unassignedText);
    static QString overAssignedText(const QString &unassignedText);

signals:
    // The allowance, the assigned or the unassigned budget changed.
    void figuresChanged();
    // Names and budgets were loaded or emptied.
    void categoriesChanged();
    // A category's name or budget was confirmed.
    void categoryChanged(int category);
    // The period's start, latest month or entries-made flag changed.
    void periodChanged();

private:
    struct Edit
    {
        int category = 0;
        int column = 0;
        int latestMonth = 0; // the period's latest month when the edit began; 0 none runs
        StoreFailure settingsError;
        QString oldBudget;
        bool offered = false; // Use as Budget, not typed
    };
    EditOutcome apply(const Edit &edit, const QString &typed, const QString &name);
    // Stores the rows of the edited category's grid; the refusal, or empty.
    QString store(const Edit &edit, int column, const GridText::Rows &rows, QString *adjustedBalance);
    Edit editOf(int category, int column) const;
    void setFigures(const QString &allowanceText, const QString &assignedText);
    SettingsFile settings() const; // the model's source: Entries, or the Records shown
    void setPeriod(const BudgetPeriod &period);
    void periodReset();
    QString tooLongText(int grid) const;
    QString unreadableText(int grid) const;
    QString damagedText(int grid, const QString &path, const QString &why) const;

    DataFolder m_folder;
    QString m_directory; // where the category files and settings were loaded from
    bool m_records = false;
    GridText::Rows m_rows[2];
    FileState m_files[2] = {FileState::Sound, FileState::Sound};
    PlanningFigures m_figures;
    BudgetPeriod m_period;
    std::optional<Edit> m_edit;
};
