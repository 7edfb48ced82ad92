#pragma once

#include "core/calculators/CalculatorValues.h"

#include <QObject>
#include <QPointer>

struct AppState;
class Clock;
class Prompter;
class QMdiArea;
class Retire;

// Runs the Planning menu's calculators: builds the dialog for the calculator chosen,
// closes it, and keeps the calculators' working values for the whole run. The main
// frame owns one instance.
class CalculatorController : public QObject
{
    Q_OBJECT
public:
    CalculatorController(AppState &state, Prompter &prompter, Clock &clock, QMdiArea *area,
                         QObject *parent = nullptr);

    // The Planning menu is about to show: forgets the calculator chosen last and closes
    // an open dialog; the other windows' state stays as it is.
    void planningMenuOpened();

    // Opens the dialog for a calculator (1 to 6), built afresh.
    void open(int kind);

    // Closes the dialog when it is open (the tutorial start and the menu use this).
    void closeDialog();

    Retire *dialog() const; // the open dialog, or null
    const CalculatorValues &values() const { return m_values; }

signals:
    // The Tutorial menu item is off while the dialog exists.
    void tutorialItemEnabled(bool enabled);

private:
    void dialogClosed();

    AppState &m_state;
    Prompter &m_prompter;
    Clock &m_clock;
    QMdiArea *m_area;
    CalculatorValues m_values;
    QPointer<Retire> m_dialog;
};
