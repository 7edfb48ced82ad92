#pragma once

#include <QVector>
#include <QWidget>

struct AppState;
struct CalculationOutcome;
struct CalculatorValues;
class Clock;
class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;

// The calculator dialog: one small child window laid out for the calculator chosen in
// the Planning menu. The arrays hold the run-time elements; an element not created for
// the current calculator is null.
class CalculatorWindow : public QWidget
{
    Q_OBJECT
public:
    CalculatorWindow(AppState &state, Prompter &prompter, Clock &clock, CalculatorValues &values, QWidget *parent = nullptr);

    // Lays the dialog out for a calculator (1 to 6); called once, after the dialog has
    // been put into its sub-window.
    void setUp(int kind);

    QVector<QLineEdit *> txt;     // input boxes txt(0) to txt(3)
    QVector<QLabel *> Label1;     // prompts and result captions, Label1(0) to Label1(6)
    QLabel *Label2;               // the result
    QLabel *Label3;               // the Loan's first due date
    QWidget *Line2;               // red line under the input column
    QVector<QWidget *> Line4;     // the frame around the input column
    QVector<QWidget *> Shape2;    // bullets of the extra result lines
    QPushButton *cmdCancel;
    QPushButton *cmdClear;
    QPushButton *cmdCalculate;
    QPushButton *cmdUseBudget; // Loan, Mortgage, Savings: the monthly figure as a category's budget

signals:
    // The dialog is closing (Cancel, Esc, the close box, or closed by the program).
    void closed();
    // The user asks to make the monthly figure (form "0.00") a category's budget.
    void useAsBudget(const QString &amount);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *createLabel1(int index);
    QLineEdit *createTxt(int index);
    void setFrameBottom(double bottom);
    void setTabOrder();
    void fitLabels();
    void clear();
    void calculate();
    void showResult(int kind, const CalculationOutcome &outcome);
    void markInvalid(int kind);
    void enableUseBudget();

    AppState &m_state;
    Prompter &m_prompter;
    Clock &m_clock;
    CalculatorValues &m_values;
    QString m_monthlyBudget; // what Use as Budget offers: the figure shown, or empty
};
