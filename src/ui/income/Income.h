#pragma once

#include "core/store/GridText.h"

#include <QWidget>

class CellEditBox;
class Grid;
class MDIbudget;
class PrintJob;
class QLabel;
class QPushButton;

// The income sheet: the household's monthly income items with an amount each. Every
// opening reads the income file; every close writes it and makes the total the
// allowance on the allowance panel and in the settings file. While Records are shown
// it is read-only, and during the tutorial it runs its demonstration instead.
class Income : public QWidget
{
    Q_OBJECT
public:
    static constexpr int SummedRows = 19; // rows 1 to 19 make the total
    static constexpr int ItemLimit = 20;  // characters of an item

    explicit Income(MDIbudget &frame, QWidget *parent = nullptr);
    ~Income() override;

    // The income printout of the sheet as shown; the print selection keeps the
    // document open for the reports that follow.
    void printIncome(PrintJob &job, bool endDocument = true) const;

    Grid *Grid1;           // items and amounts
    QWidget *Picture1;     // title bar over the header row
    QLabel *Label3;        // "Monthly Income"
    QLabel *Label4;        // "Amount($)"
    QLabel *Label1;        // "Total Monthly Income($):"
    QLabel *Label2;        // the total
    CellEditBox *Text1;    // edit box over the current cell
    QPushButton *cmdPrint;
    QPushButton *cmdClear;
    QPushButton *cmdClose;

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

    MDIbudget &m_frame;
    bool m_closed = false;
};
