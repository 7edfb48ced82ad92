#pragma once

#include "core/planning/PlanningModel.h"
#include "ui/kit/AllowanceDisplay.h"
#include "ui/kit/FrameSideCheck.h"
#include "ui/kit/WindowId.h"

#include <QWidget>

#include <functional>
#include <optional>

struct AppState;
class Prompter;
class QGroupBox;
class QLabel;
class QPushButton;

// The allowance panel beside the budget sheet: the monthly allowance, the assigned and
// the unassigned budget as the planning model gives them, and the commands Monthly
// Income, New Budget Period and Clear All. Created once and kept.
class AllowancePanel : public QWidget, public AllowanceDisplay
{
    Q_OBJECT
public:
    // What the panel asks of the frame.
    struct FrameSide
    {
        std::function<void()> hideEditBoxes;             // the budget sheet's edit boxes
        std::function<void()> highlightOff;              // the budget sheet's marked row
        std::function<void()> openIncomeSheet;           // beside the panel, its Close in focus
        std::function<void(const WindowIds &)> closeWindows;
        std::function<void()> raiseHelp;                 // the help window in front while open
        std::function<void()> emptyBudgets;              // budgets emptied: category buttons off
        std::function<void(bool)> setSummaryEnabled;     // the toolbar's Summary button

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"hideEditBoxes", bool(hideEditBoxes)},
                {"highlightOff", bool(highlightOff)},
                {"openIncomeSheet", bool(openIncomeSheet)},
                {"closeWindows", bool(closeWindows)},
                {"raiseHelp", bool(raiseHelp)},
                {"emptyBudgets", bool(emptyBudgets)},
                {"setSummaryEnabled", bool(setSummaryEnabled)},
            });
        }
    };

    AllowancePanel(AppState &state, Prompter &prompter, PlanningModel &model, FrameSide side, QWidget *parent = nullptr);

    // The three amounts as shown (AllowanceDisplay): the model's, or the tutorial's
    // example figures set through the setters until the model changes. The allowance
    // shows on a red background when negative, light grey otherwise; the unassigned
    // budget red when negative.
    QString allowanceText() const override;
    QString assignedText() const override;
    QString unassignedText() const override;
    void setAllowanceText(const QString &text) override;
    void setAssignedText(const QString &text) override;
    void setPeriodButtonsEnabled(bool on) override;
    void setPanelEnabled(bool on) override { setEnabled(on); }

    // The budget sheet has loaded: the allowance box and Monthly Income appear.
    void sheetLoaded();
    // The income sheet's close during the tutorial's income demonstration.
    void showTutorialIncome();

    void newBudgetPeriod();
    void clearAll();

    QPushButton *cmdMoInc = nullptr;   // Monthly Income
    QPushButton *cmdNewBudg = nullptr; // New Budget Period
    QPushButton *cmdClear = nullptr;   // Clear All
    QGroupBox *Frame1 = nullptr;       // "Monthly Allowance"
    QWidget *Picture2 = nullptr;       // the allowance box
    QLabel *Label4 = nullptr;          // "$" of the allowance
    QLabel *Label2 = nullptr;          // allowance
    QLabel *Label7 = nullptr;          // "Assigned Budget: "
    QLabel *Label1 = nullptr;          // "$"
    QLabel *Label8 = nullptr;          // assigned budget
    QLabel *Label9 = nullptr;          // "Unassigned Budget:"
    QLabel *Label3 = nullptr;          // "$"
    QLabel *Label10 = nullptr;         // unassigned budget
    QWidget *Image1 = nullptr;         // the decorative picture

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QRect imageRect();
    void openIncome();
    // Step 1 of both period commands: the other windows closed, the edit boxes hidden,
    // the highlights off.
    void clearTheDesk();
    const PlanningFigures &shown() const { return m_example ? *m_example : m_model.figures(); }
    void showExample(const PlanningFigures &figures);
    void showFigures();

    AppState &m_state;
    Prompter &m_prompter;
    PlanningModel &m_model;
    FrameSide m_side;
    std::optional<PlanningFigures> m_example; // the tutorial's figures in place of the model's
};
