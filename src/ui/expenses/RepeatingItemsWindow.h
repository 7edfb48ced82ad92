#pragma once

#include "core/expenses/RepeatingItems.h"
#include "core/store/DataFolder.h"
#include "ui/kit/FrameSideCheck.h"

#include <QDialog>
#include <QList>

#include <functional>

struct AppState;
class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Planning > Repeating Items: every repeating expense item with its category, amount and
// the month it repeats since. The amount of the chosen item can be changed (the months
// opened from then on take it) and an item can end. Saved Records show their list, to
// read only.
class RepeatingItemsWindow : public QDialog
{
    Q_OBJECT
public:
    struct FrameSide
    {
        std::function<QString(int category)> categoryName;
        std::function<int()> latestMonth;              // 1..12, 0 while no period runs

        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"categoryName", bool(categoryName)},
                {"latestMonth", bool(latestMonth)},
            });
        }
    };

    RepeatingItemsWindow(AppState &state, const DataFolder &folder, Prompter &prompter, FrameSide side,
                         QWidget *parent = nullptr);

    QTableWidget *grdItems = nullptr; // category, item, amount, since
    QLineEdit *txtAmount = nullptr;   // the chosen item's new amount
    QPushButton *cmdChange = nullptr;
    QPushButton *cmdEnd = nullptr;
    QPushButton *cmdClose = nullptr;
    QLabel *lblNote = nullptr;

    // Changes the chosen item's amount to the typed one, and ends the chosen item (after
    // asking); each is stored at once.
    void changeAmount();
    void endItem();

signals:
    // The list in the data folder changed.
    void changed();

private:
    void load();
    void showList(int chosenIndex);
    void chosenChanged();
    int chosenIndex() const; // in the list, -1 when none
    bool editable() const;
    bool store(const RepeatingItems &list, int chosenIndex, const StepTitle &title);

    AppState &m_state;
    DataFolder m_folder;
    Prompter &m_prompter;
    FrameSide m_side;
    RepeatingItems m_list;
    QList<int> m_rows; // the list index of each table row
    QString m_problem; // why the list could not be read, or is damaged
};
