#pragma once

#include "core/planning/BudgetOffer.h"
#include "ui/kit/FrameSideCheck.h"

#include <QWidget>

#include <functional>

class CellEditBox;
class PlanningModel;
class Prompter;
class QComboBox;
class QLabel;
class QPushButton;

// The small window a calculator opens over itself to make its monthly figure a
// category's budget: the category (a new one gets a name), the amount and, while the
// budget period runs, the months it applies in. OK hands them to the planning model as
// a budget typed into the category's cell; Cancel and Esc change nothing.
class UseAsBudget : public QWidget
{
    Q_OBJECT
public:
    // What the window asks of the frame.
    struct FrameSide
    {
        // A budget was applied: the budget sheet shows what a confirmed budget changes
        // beside the category's row (its button, the period commands, the Summary).
        std::function<void(int category, bool aboveZero)> budgetApplied;

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"budgetApplied", bool(budgetApplied)},
            });
        }
    };

    UseAsBudget(Prompter &prompter, PlanningModel &model, FrameSide side, const QString &amount,
                QWidget *parent = nullptr);

    QComboBox *cboCategory;  // the 50 categories by number and name
    CellEditBox *txtName;    // the name of a new category
    CellEditBox *txtAmount;  // the budget per month
    QLabel *lblMonths;       // the months it applies in; hidden while no period runs
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

signals:
    // The window is closing, whether the budget was applied or not.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void categoryChosen();
    void apply();

    Prompter &m_prompter;
    BudgetOffer m_offer;
    PlanningModel &m_model;
    FrameSide m_side;
    QString m_typedName; // kept while a named category is chosen
};
