#pragma once

#include "core/planning/BudgetFigures.h"
#include "core/reports/IncomeReport.h"
#include "core/store/DataFolder.h"
#include "ui/kit/FrameSideCheck.h"

#include <QWidget>

#include <functional>

struct AppState;
class CellEditBox;
class Clock;
class Grid;
class PlanningModel;
class PrintJob;
class Prompter;
class QLabel;
class QPushButton;

// The income sheet: the household's monthly income items with an amount each. Every
// opening reads the income file; every close hands the rows to the planning model,
// which writes them and makes their total the allowance. While Records are shown
// it is read-only, and during the tutorial it runs its demonstration instead.
class IncomeSheet : public QWidget
{
    Q_OBJECT
public:
    static constexpr int SummedRows = BudgetFigures::IncomeRows; // rows 1 to 19 make the total
    static constexpr int ItemLimit = 20;  // characters of an item

    IncomeSheet(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, PlanningModel &model,
           QWidget *parent = nullptr);
    ~IncomeSheet() override;

    // The income printout of the sheet as shown; the print selection keeps the
    // document open for the reports that follow.
    void printIncome(PrintJob &job, bool endDocument = true) const;
    // What the printout shows: the date line, the rows and the total as on the sheet.
    IncomeReport::Sheet incomeSheet() const;

    Grid *Grid1 = nullptr;           // items and amounts
    QWidget *Picture1 = nullptr;     // title bar over the header row
    QLabel *Label3 = nullptr;        // "Monthly Income"
    QLabel *Label4 = nullptr;        // "Amount($)"
    QLabel *Label1 = nullptr;        // "Total Monthly Income($):"
    QLabel *Label2 = nullptr;        // the total
    CellEditBox *Text1 = nullptr;    // edit box over the current cell
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdClose = nullptr;

signals:
    // The close ended the tutorial's income demonstration.
    void tutorialIncomeClosed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void open();
    void readIncomeFile();
    void computeTotal();
    void gridClicked();
    void enterPressed();
    void placeBox();
    void clearAmounts();
    void printClicked();
    // The closing steps; false when the income file could not be written.
    bool closing();
    bool refuseIfTooLong(int row, int col, const QString &text);
    QString sourceDirectory() const;

    AppState &m_state;
    DataFolder m_folder;
    Prompter &m_prompter;
    Clock &m_clock;
    PlanningModel &m_model;
    bool m_totalShown = false; // Label2 shows the total (Clear empties it)
    bool m_closed = false;
};
