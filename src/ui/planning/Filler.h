#pragma once

#include <QWidget>

class MDIbudget;
class QGroupBox;
class QLabel;
class QPushButton;

// The allowance panel beside the budget sheet: the monthly allowance, the assigned and
// the unassigned budget, and the commands Monthly Income, New Budget Period and Clear
// All. The three amounts live in its labels as text. Created once and kept.
class Filler : public QWidget
{
    Q_OBJECT
public:
    explicit Filler(MDIbudget &frame, QWidget *parent = nullptr);

    // The over-assignment message for an unassigned amount below zero.
    static QString overAssignmentText(const QString &unassigned);

    // Label10 = allowance - assigned budget in form "0.00", red when negative.
    void refreshUnassigned();
    // Shows an allowance text on a red background when negative, light grey otherwise.
    void setAllowanceText(const QString &text);
    void setAssignedText(const QString &text);
    // Enables or disables Clear All and New Budget Period together.
    void setPeriodButtonsEnabled(bool on);

    void newBudgetPeriod();
    void clearAll();

    QPushButton *cmdMoInc;   // Monthly Income
    QPushButton *cmdNewBudg; // New Budget Period
    QPushButton *cmdClear;   // Clear All
    QGroupBox *Frame1;       // "Monthly Allowance"
    QWidget *Picture2;       // the allowance box
    QLabel *Label4;          // "$" of the allowance
    QLabel *Label2;          // allowance
    QLabel *Label7;          // "Assigned Budget: "
    QLabel *Label1;          // "$"
    QLabel *Label8;          // assigned budget
    QLabel *Label9;          // "Unassigned Budget:"
    QLabel *Label3;          // "$"
    QLabel *Label10;         // unassigned budget
    QWidget *Image1;         // the decorative picture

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
    void resetPeriodFiles();
    void raiseHelp();

    MDIbudget &m_frame;
};
