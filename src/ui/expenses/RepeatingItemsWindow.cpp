/*
 * Shows the repeating-items list in a read-only table and lets the user change the chosen item's
 * amount or end the item. The constructor builds the controls and then calls load. load reads the
 * list and hands it to showList, which rebuilds m_rows (the map from table row to list index),
 * fills the table and the note, and updates the controls through chosenChanged. changeAmount and
 * endItem each edit a copy of m_list and pass it to store. store saves the copy, adopts it only
 * when the save succeeds, redraws the table and emits changed.
 */
#include "ui/expenses/RepeatingItemsWindow.h"

#include "ui/kit/AppState.h"
#include "ui/kit/Prompter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Sets the table's column order. ColumnCount sizes both the table and the cell array in showList,
// so a new column must go before it.
enum RepeatingColumn { ColumnCategory, ColumnItem, ColumnAmount, ColumnSince, ColumnCount };

} // namespace

RepeatingItemsWindow::RepeatingItemsWindow(AppState &state, const DataFolder &folder, Prompter &prompter, FrameSide side,
                                           QWidget *parent)
    : QDialog(parent), m_state(state), m_folder(folder), m_prompter(prompter), m_side(std::move(side))
{
    // Checked before any control is built, because showList calls both FrameSide functions without
    // testing them.
    FrameSideCheck::require("RepeatingItems", m_side.missing());
    setObjectName(QStringLiteral("RepeatingItems"));
    setWindowTitle(tr("Repeating Items"));
    setAccessibleName(tr("Repeating items"));

    auto *intro = new QLabel(tr("These expense items are entered by themselves in their category whenever a month "
                                "opens. To make an item repeat, choose it in a category's expense sheet and press "
                                "Ctrl+R, or right-click it."),
                             this);
    intro->setWordWrap(true);

    grdItems = new QTableWidget(0, ColumnCount, this);
    grdItems->setObjectName(QStringLiteral("grdItems"));
    grdItems->setAccessibleName(tr("Repeating items: category, item, amount and the month it repeats since"));
    grdItems->setHorizontalHeaderLabels({tr("Category"), tr("Item"), tr("Amount ($)"), tr("Since")});
    // Cells are never edited in place; an amount changes only through txtAmount and changeAmount.
    grdItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole-row, single selection, so chosenIndex always resolves to one list entry.
    grdItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItems->setSelectionMode(QAbstractItemView::SingleSelection);
    grdItems->setTabKeyNavigation(false);
    grdItems->verticalHeader()->hide();
    grdItems->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The Item column takes the spare width; the other columns fit their contents.
    grdItems->horizontalHeader()->setSectionResizeMode(ColumnItem, QHeaderView::Stretch);
    grdItems->setMinimumSize(560, 260);
    // Each selection change re-enables or disables the editing controls and refills txtAmount.
    connect(grdItems, &QTableWidget::itemSelectionChanged, this, &RepeatingItemsWindow::chosenChanged);

    auto *amountLabel = new QLabel(tr("New &amount ($):"), this);
    txtAmount = new QLineEdit(this);
    txtAmount->setObjectName(QStringLiteral("txtAmount"));
    txtAmount->setAccessibleName(tr("New amount of the chosen item ($)"));
    amountLabel->setBuddy(txtAmount);
    cmdChange = new QPushButton(tr("&Change Amount"), this);
    cmdChange->setObjectName(QStringLiteral("cmdChange"));
    // With autoDefault off on all three buttons, none of them acts as the dialog's default. Return
    // in txtAmount therefore reaches changeAmount only through returnPressed.
    cmdChange->setAutoDefault(false);
    cmdEnd = new QPushButton(tr("&End Repeating"), this);
    cmdEnd->setObjectName(QStringLiteral("cmdEnd"));
    cmdEnd->setAutoDefault(false);
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    connect(txtAmount, &QLineEdit::returnPressed, this, &RepeatingItemsWindow::changeAmount);
    connect(cmdChange, &QPushButton::clicked, this, &RepeatingItemsWindow::changeAmount);
    connect(cmdEnd, &QPushButton::clicked, this, &RepeatingItemsWindow::endItem);
    // Close only accepts the dialog; it stores nothing, since every change is stored when it is
    // made.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);

    auto *edit = new QHBoxLayout;
    edit->addWidget(amountLabel);
    edit->addWidget(txtAmount);
    edit->addWidget(cmdChange);
    edit->addSpacing(12);
    edit->addWidget(cmdEnd);
    edit->addStretch(1);
    edit->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(grdItems, 1);
    layout->addWidget(lblNote);
    layout->addLayout(edit);

    // Runs last, because showList and chosenChanged use every control built above.
    load();
}

bool RepeatingItemsWindow::editable() const
{
    // Changes are allowed only on the live list: not while Records are shown, and not after a
    // failed read.
    return !m_state.records.on() && m_problem.isEmpty();
}

// Reads the list from Entries, or from the Records shown.
void RepeatingItemsWindow::load()
{
    // A failed read still hands over its value, which is kept. The error message goes to
    // m_problem, and a non-empty m_problem blocks editing through editable().
    const StoreResult<RepeatingItems> list = RepeatingItems::read(m_state.records.sourceDirectory(m_folder));
    m_list = list.value;
    m_problem = list.ok() ? QString() : list.error->message;
    // Index 0 selects the first row, if there is one.
    showList(0);
}

void RepeatingItemsWindow::showList(int chosenIndex)
{
    // By category, each category's items in the order they were marked.
    m_rows.clear();
    // Groups the rows by category 1..Categories, keeping list order within each category; an item
    // with a category outside that range gets no row. Example: items with categories [3, 1, 3]
    // give m_rows [1, 0, 2].
    for (int c = 1; c <= RepeatingItemsFile::Categories; ++c)
        for (int i = 0; i < m_list.items().size(); ++i)
            if (m_list.items()[i].category == c)
                m_rows << i;
    // Read once, so every Since cell and the note use the same month.
    const int latest = m_side.latestMonth();
    grdItems->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const RepeatingItem &item = m_list.items()[m_rows[r]];
        QString category = m_side.categoryName(item.category).trimmed();
        // A blank category name cell falls back to the category's number.
        if (category.isEmpty())
            category = tr("Category %1").arg(item.category);
        const QString cells[ColumnCount] = {category, item.item.trimmed(), item.amount,
                                            RepeatingItems::sinceText(item, latest)};
        for (int col = 0; col < ColumnCount; ++col) {
            auto *cell = new QTableWidgetItem(cells[col]);
            if (col == ColumnAmount)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdItems->setItem(r, col, cell);
        }
    }
    // Reselects the row holding chosenIndex. If no row holds it, the row number chosenIndex is
    // used, clamped to 0..rows-1: with chosenIndex 5 and three rows, row 2 is selected.
    const int row = int(m_rows.indexOf(chosenIndex));
    if (!m_rows.isEmpty())
        grdItems->selectRow(row >= 0 ? row : qMin(int(m_rows.size()) - 1, qMax(0, chosenIndex)));

    // Only one message is shown, the first that applies: read failure, damage, Records, empty
    // list, otherwise the change note for the latest month.
    QString note;
    if (!m_problem.isEmpty())
        note = tr("The repeating items cannot be read: %1").arg(m_problem);
    else if (!m_list.damage().isEmpty())
        note = tr("The list of repeating items was damaged (%1); it starts empty.").arg(m_list.damage());
    else if (m_state.records.on())
        note = tr("These are the repeating items of the Records shown; they can be read, not changed.");
    else if (m_rows.isEmpty())
        note = tr("No item repeats yet.");
    else
        note = RepeatingItems::changeNote(latest);
    lblNote->setText(note);
    // Called directly because selectRow may leave the selection unchanged, or no row may exist;
    // the controls must still follow the new list.
    chosenChanged();
}

int RepeatingItemsWindow::chosenIndex() const
{
    const int row = grdItems->currentRow();
    const bool selected = !grdItems->selectedItems().isEmpty();
    // Returns -1 when nothing is selected, even while currentRow still points at a row.
    return selected && row >= 0 && row < m_rows.size() ? m_rows[row] : -1;
}

void RepeatingItemsWindow::chosenChanged()
{
    const int index = chosenIndex();
    const bool on = editable() && index >= 0;
    txtAmount->setEnabled(on);
    cmdChange->setEnabled(on);
    cmdEnd->setEnabled(on);
    // The chosen amount is shown even while the box is disabled (Records or a read problem), and
    // cleared when no row is chosen.
    txtAmount->setText(index >= 0 ? m_list.items()[index].amount : QString());
}

bool RepeatingItemsWindow::store(const RepeatingItems &list, int chosen, const StepTitle &title)
{
    // On a failed save the user is told, and m_list and the table keep their old state.
    if (const StoreFailure error = list.save(m_folder, title)) {
        m_prompter.tell(error->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
        return false;
    }
    m_list = list;
    showList(chosen);
    // Emitted only after the file was written.
    emit changed();
    return true;
}

void RepeatingItemsWindow::changeAmount()
{
    const int index = chosenIndex();
    if (!editable() || index < 0)
        return;
    // Works on a copy, so a refused amount or a failed save leaves m_list untouched.
    RepeatingItems list = m_list;
    // A non-empty result is the reason the amount was refused; focus returns to the box for
    // retyping.
    if (const QString refused = list.changeAmount(index, txtAmount->text()); !refused.isEmpty()) {
        m_prompter.tell(refused, Prompter::appTitle(), Prompter::Icon::Exclamation);
        txtAmount->setFocus();
        return;
    }
    // The step title for the history is taken from the item as it was before the change.
    const RepeatingItem &item = m_list.items()[index];
    if (store(list, index, StepTitle::repeatingChange(item.category, item.item)))
        grdItems->setFocus();
}

void RepeatingItemsWindow::endItem()
{
    const int index = chosenIndex();
    if (!editable() || index < 0)
        return;
    const RepeatingItem &item = m_list.items()[index];
    const QString question = tr("%1 of %2 will no longer be entered in the months that open from now on; the "
                                "months that hold it keep it. Do you want to end it?")
                                 .arg(item.item.trimmed(), grdItems->item(grdItems->currentRow(), ColumnCategory)->text());
    // Answering No changes nothing.
    if (!m_prompter.askYesNo(question, tr("End Repeating"), Prompter::Icon::Question))
        return;
    RepeatingItems list = m_list;
    list.end(index);
    // The result is not needed: on failure store has already told the user and kept the old list.
    store(list, index, StepTitle::stopRepeating(item.category, item.item));
}
