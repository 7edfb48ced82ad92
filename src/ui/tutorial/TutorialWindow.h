#pragma once

#include "core/store/DataFolder.h"
#include "ui/kit/FrameSideCheck.h"
#include "ui/kit/WindowId.h"

#include <QWidget>

#include <functional>

struct AppState;
class AllowanceDisplay;
class PanelButton;
class PanelRow;
class QTextEdit;
class TutorialController;

// The guided tutorial: a small window that shows eight pages one after the other while
// the user tries each step on the real windows. The window starts, starts over and ends
// the run through the TutorialController, which the other windows' demonstrations move
// on from step to step and which turns "Next >>" on for them. While
// it runs the user's figures are hidden and the demonstration stores nothing; when the
// window closes, for whatever reason, the user's figures come back from the saved texts
// and the data files.
class TutorialWindow : public QWidget
{
    Q_OBJECT
public:
    // What the tutorial asks of the frame and the windows behind it.
    struct FrameSide
    {
        std::function<void(const WindowIds &)> closeWindows; // as far as open
        std::function<void()> saveCategoryNames;            // both grids into their files
        // Refills both grids from their files and shows the stored allowance with the
        // assigned and unassigned budget recomputed from the grids.
        std::function<void()> loadCategoryNames;
        std::function<AllowanceDisplay &()> allowance;      // the allowance panel's three amounts
        std::function<void(bool)> setMonthlyIncomeEnabled;  // the allowance panel's "Monthly Income"
        // false: the File and Planning menus, About, Help Topics with Overview and New
        // Budget, Help > Print and Tutorial, Fastkeys F1 and F4, the toolbar's Summary,
        // Notebook and Help and "Show Records" off. true: all of these on again, and the
        // Edit menu and Fastkeys F3 as well.
        std::function<void(bool)> setMenusEnabled;
        std::function<void(const QString &)> setHelpMenuTitle;
        // Rows 1 to 25 of both grids: Budget/mo emptied, category buttons 1 to 50 and the
        // budget sheet window disabled.
        std::function<void()> blankBudgetSheet;
        // The budget sheet window enabled; category button i (1 to 50) enabled when the
        // Budget/mo of its row is above 0, disabled otherwise. Runs after loadCategoryNames.
        std::function<void()> restoreBudgetSheet;
        std::function<void()> showSheets;                  // the budget sheet and allowance panel shown
        std::function<void()> showStrip;                   // the tutorial strip in front, made when needed
        std::function<void(bool)> setStripEnabled;         // the whole tutorial strip
        std::function<void(bool)> setStripCategoryEnabled; // the strip's category button
        std::function<void()> enableExpenseSheet;          // the expense sheet takes the demonstration entry
        std::function<void(bool)> setSummaryButtonEnabled; // the toolbar's Summary (Picture6)
        // The summary strip's Graph on and its "March only" off, the summary showing the
        // accumulated demonstration figures.
        std::function<void()> showSummaryAccumulated;
        std::function<void()> disableSummaryWindow;
        std::function<void()> parkExpenseSheet;            // the expense sheet at left -12000, made when needed
        std::function<void()> raiseFrame;                  // the main window to the front
        std::function<double()> frameHeight;               // the main window's outer height, twips

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"closeWindows", bool(closeWindows)},
                {"saveCategoryNames", bool(saveCategoryNames)},
                {"loadCategoryNames", bool(loadCategoryNames)},
                {"allowance", bool(allowance)},
                {"setMonthlyIncomeEnabled", bool(setMonthlyIncomeEnabled)},
                {"setMenusEnabled", bool(setMenusEnabled)},
                {"setHelpMenuTitle", bool(setHelpMenuTitle)},
                {"blankBudgetSheet", bool(blankBudgetSheet)},
                {"restoreBudgetSheet", bool(restoreBudgetSheet)},
                {"showSheets", bool(showSheets)},
                {"showStrip", bool(showStrip)},
                {"setStripEnabled", bool(setStripEnabled)},
                {"setStripCategoryEnabled", bool(setStripCategoryEnabled)},
                {"enableExpenseSheet", bool(enableExpenseSheet)},
                {"setSummaryButtonEnabled", bool(setSummaryButtonEnabled)},
                {"showSummaryAccumulated", bool(showSummaryAccumulated)},
                {"disableSummaryWindow", bool(disableSummaryWindow)},
                {"parkExpenseSheet", bool(parkExpenseSheet)},
                {"raiseFrame", bool(raiseFrame)},
                {"frameHeight", bool(frameHeight)},
            });
        }
    };

    static constexpr double WidthTwips = 3705;
    static constexpr double HeightTwips = 4290;

    TutorialWindow(AppState &state, const DataFolder &folder, FrameSide side, TutorialController &controller,
             QWidget *parent = nullptr);

    // The start: the other windows closed, the names saved, the user's figures hidden,
    // the menus off, page 1 shown.
    void start();
    void next();      // "Next >>"
    void startOver(); // "<< Start Over"
    void cancel();    // "Cancel": the window closes and the end runs

    void enableNext();
    void bringToFront();

    // The top of the window for the main window's height (the frame's layout rule).
    void applyPlacement();

    // What the start saved of the allowance panel.
    QString savedAllowance() const { return m_savedAllowance; }
    QString savedAssigned() const { return m_savedAssigned; }

    QWidget *picTut;        // the window's face
    QTextEdit *RTB1;        // the current page
    PanelButton *cmdNext;   // "Next >>"
    PanelButton *cmdCancel; // "Cancel"
    PanelButton *cmdBack;   // "<< Start Over"

signals:
    // The end has run; the window is going.
    void ended();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void loadPage(int page);
    void setCaption(const QString &caption);
    void setLeft(double leftTwips);
    void end();

    AppState &m_state;
    DataFolder m_folder;
    FrameSide m_side;
    TutorialController &m_controller;
    PanelRow *m_panels = nullptr; // cmdNext, cmdCancel, cmdBack
    QString m_savedAllowance; // the allowance panel's allowance text at the start
    QString m_savedAssigned;  // its assigned budget text at the start
    bool m_running = false;
};
