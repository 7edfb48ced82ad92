#pragma once

#include "core/theme/ThemeColours.h"
#include "core/tutorial/TutorialSteps.h"
#include "ui/kit/FrameSideCheck.h"

#include <QWidget>

#include <functional>

struct AppState;
class AllowanceDisplay;
class QLabel;
class QLineEdit;
class QPushButton;

// The tutorial's strip over the budget sheet: one imitated row with the category button
// "1", the name " Auto Fuel" and its budget box. Enter in the budget box shows the
// budget demonstration (always 200.00); the category button opens the expense sheet for
// the expense demonstration. Nothing typed here is kept.
class TutorialStrip : public QWidget
{
    Q_OBJECT
public:
    struct FrameSide
    {
        std::function<AllowanceDisplay &()> allowance; // the allowance panel's three amounts
        // The expense sheet closed and made again at its tutorial place, set up for March
        // of the demonstration and disabled until "Next >>".
        std::function<void()> openExpenseDemo;
        // A demonstration of the strip is done (BudgetEntered, CategoryClicked): the
        // tutorial moves on.
        std::function<void(TutorialSteps::Report)> reportDone;

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"allowance", bool(allowance)},
                {"openExpenseDemo", bool(openExpenseDemo)},
                {"reportDone", bool(reportDone)},
            });
        }
    };

    static constexpr double WidthTwips = 4050;
    static constexpr double HeightTwips = 225;

    TutorialStrip(AppState &state, FrameSide side, QWidget *parent = nullptr);

    // The expense sheet's Close ended the expense demonstration: the row in its own
    // colours again, the strip off.
    void expenseClosed();

    QPushButton *Command1; // the category button "1"
    QLabel *Label1;        // the category name
    QWidget *Picture1;     // cover over the budget box
    QLineEdit *Text1;      // the budget box
    QLabel *Text2;         // the budget "200.00" shown after Enter
    QWidget *Picture2;     // the active category button, shown under the mouse
    QLabel *Label2;        // " 1" in Picture2

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void budgetEntered();
    void categoryClicked();
    void setRowColours(ColourRole back, ColourRole text);

    AppState &m_state;
    FrameSide m_side;
};
