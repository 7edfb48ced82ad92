/*
 * Shows an ImportReview as a table and writes the user's edits back into it. The constructor fills
 * one row per review row, drawing tick and category state with showRow, and only then connects
 * cellChanged to itemChanged. itemChanged passes a tick or category change to the review, redraws
 * rows from the review with showRow, and refreshes the count line and the Import button with
 * showTicked. The category column edits through a delegate whose combo stores the category number
 * in Qt::UserRole. Import emits importRequested rather than accepting, leaving accept() to
 * whatever performs the import.
 */
#include "ui/import/ImportReviewDialog.h"

#include "core/expenses/MonthNames.h"
#include "core/import/StatementAmount.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The category cell's editor: the categories that can take items, and none.
class ReviewCategoryDelegate : public QStyledItemDelegate
{
public:
    // Holds the review's context by reference; it must outlive the delegate.
    ReviewCategoryDelegate(const ImportContext &context, QObject *parent)
        : QStyledItemDelegate(parent), m_context(context)
    {
    }

    // Data 0 stands for no category; of the numbers 1 to ImportContext::Categories, only those for
    // which canTake is true are offered.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("cboCategory"));
        box->setAccessibleName(QStringLiteral("Category of row %1").arg(index.row() + 1));
        box->addItem(QStringLiteral("(none)"), 0);
        for (int c = 1; c <= ImportContext::Categories; ++c)
            if (m_context.canTake(c))
                box->addItem(m_context.name(c), c);
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        // A category the list does not hold falls back to index 0, "(none)".
        box->setCurrentIndex(qMax(0, box->findData(index.data(Qt::UserRole).toInt())));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // Only the number is written, into UserRole; QTableWidget reports it through cellChanged,
        // and itemChanged lets the review decide and showRow set the shown name.
        model->setData(index, static_cast<QComboBox *>(editor)->currentData(), Qt::UserRole);
    }

private:
    const ImportContext &m_context;
};

} // namespace

ImportReviewDialog::ImportReviewDialog(ImportReview &review, const Statement &statement, const QString &fileName,
                                       QWidget *parent)
    : QDialog(parent), m_review(review)
{
    setObjectName(QStringLiteral("ImportReviewDialog"));
    setWindowTitle(QStringLiteral("Import Statement - %1").arg(fileName));
    setAccessibleName(windowTitle());
    resize(760, 480);

    auto *layout = new QVBoxLayout(this);
    lblLeftOut = new QLabel(this);
    lblLeftOut->setObjectName(QStringLiteral("lblLeftOut"));
    lblLeftOut->setWordWrap(true);
    const QString leftOut = statement.leftOutText();
    lblLeftOut->setText(leftOut);
    lblLeftOut->setAccessibleName(leftOut);
    layout->addWidget(lblLeftOut);
    // Six columns, in the order of the Column enum.
    tblTransactions = new QTableWidget(int(review.rows().size()), 6, this);
    tblTransactions->setObjectName(QStringLiteral("tblTransactions"));
    tblTransactions->setAccessibleName(QStringLiteral("Transactions of the statement"));
    tblTransactions->setHorizontalHeaderLabels(
        {QStringLiteral("Import"), QStringLiteral("Date"), QStringLiteral("Payee"), QStringLiteral("Amount ($)"),
         QStringLiteral("Category"), QStringLiteral("Why not")});
    tblTransactions->setItemDelegateForColumn(CategoryColumn, new ReviewCategoryDelegate(review.context(), this));
    // Editing is possible only where an item has ItemIsEditable, which showRow grants to the
    // category cell of open rows alone.
    tblTransactions->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tblTransactions->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the table instead of walking its cells.
    tblTransactions->setTabKeyNavigation(false);
    tblTransactions->verticalHeader()->hide();
    // Set around the filling; showRow saves and restores the flag, so it stays true through every
    // row.
    m_showing = true;
    for (int row = 0; row < review.rows().size(); ++row) {
        const StatementTransaction &t = review.rows()[row].transaction;
        auto *tick = new QTableWidgetItem;
        tblTransactions->setItem(row, TickColumn, tick);
        tblTransactions->setItem(row, DateColumn, new QTableWidgetItem(t.date.toString(QStringLiteral("MMM d, yyyy"))));
        tblTransactions->setItem(row, PayeeColumn, new QTableWidgetItem(t.payee));
        // A rounded amount shows the file's own beside it.
        auto *amount = new QTableWidgetItem(
            t.exactAmount.isEmpty() ? StatementAmount::text(t.cents)
                                    : QStringLiteral("%1 (from %2)").arg(StatementAmount::text(t.cents), t.exactAmount));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tblTransactions->setItem(row, AmountColumn, amount);
        tblTransactions->setItem(row, CategoryColumn, new QTableWidgetItem);
        tblTransactions->setItem(row, ReasonColumn, new QTableWidgetItem);
        // Plain text columns are neither editable nor checkable; the tick and category flags come
        // from showRow per row.
        for (int c : {DateColumn, PayeeColumn, AmountColumn, ReasonColumn})
            tblTransactions->item(row, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        showRow(row);
    }
    m_showing = false;
    tblTransactions->resizeColumnsToContents();
    // At least 160 pixels so the category editor has room for names.
    tblTransactions->setColumnWidth(CategoryColumn, qMax(tblTransactions->columnWidth(CategoryColumn), 160));
    tblTransactions->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for every column, the reasons included, as far as the screen allows.
    int columns = 2 * tblTransactions->frameWidth() + tblTransactions->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < tblTransactions->columnCount(); ++c)
        columns += tblTransactions->columnWidth(c);
    const QMargins margins = layout->contentsMargins();
    // Nine tenths of the screen's available width; without a screen the wanted width itself, so no
    // limit applies.
    const int available = screen() ? screen()->availableGeometry().width() * 9 / 10 : columns;
    // Never narrower than the initial 760, never wider than the screen share unless that is below
    // 760: wanted 1100 with a 1280 screen gives 1100, with a 1024 screen 921, and wanted 600 stays
    // 760.
    resize(qBound(width(), columns + margins.left() + margins.right(), qMax(width(), available)), height());
    // Connected only after the filling, so building the table never calls itemChanged.
    connect(tblTransactions, &QTableWidget::cellChanged, this, &ImportReviewDialog::itemChanged);
    layout->addWidget(tblTransactions);

    lblTicked = new QLabel(this);
    lblTicked->setObjectName(QStringLiteral("lblTicked"));
    layout->addWidget(lblTicked);

    lblProblems = new QLabel(QStringLiteral("Lines that could not be read (nothing of them is imported):"), this);
    lblProblems->setObjectName(QStringLiteral("lblProblems"));
    lstProblems = new QListWidget(this);
    lstProblems->setObjectName(QStringLiteral("lstProblems"));
    lstProblems->setAccessibleName(QStringLiteral("Lines that could not be read"));
    for (const StatementProblem &p : statement.problems)
        lstProblems->addItem(p.text());
    lstProblems->setMaximumHeight(90);
    // The caption and list appear only when some lines could not be read.
    lblProblems->setVisible(!statement.problems.isEmpty());
    lstProblems->setVisible(!statement.problems.isEmpty());
    layout->addWidget(lblProblems);
    layout->addWidget(lstProblems);

    auto *buttons = new QDialogButtonBox(this);
    cmdImport = buttons->addButton(QStringLiteral("&Import"), QDialogButtonBox::AcceptRole);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The dialog stays open after Import; whoever handles importRequested calls accept().
    connect(buttons, &QDialogButtonBox::accepted, this, &ImportReviewDialog::importRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Sets the initial count and whether Import is enabled.
    showTicked();
    tblTransactions->setFocus();
    // Starts on the first row's tick so Space ticks it at once.
    if (tblTransactions->rowCount() > 0)
        tblTransactions->setCurrentCell(0, TickColumn);
}

void ImportReviewDialog::showRow(int row)
{
    const ImportReview::Row &r = m_review.rows()[row];
    const ImportContext &context = m_review.context();
    const bool wasShowing = m_showing;
    m_showing = true;
    QTableWidgetItem *tick = tblTransactions->item(row, TickColumn);
    // A row can be ticked only while the review has it open and it has a category; otherwise the
    // checkbox cannot be toggled but still shows the review's ticked state.
    const bool tickable = m_review.open(row) && r.category != 0;
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (tickable ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
    tick->setCheckState(r.ticked ? Qt::Checked : Qt::Unchecked);
    // Spoken text, since the checkbox alone carries no words for a screen reader.
    tick->setData(Qt::AccessibleTextRole, r.ticked ? QStringLiteral("Import: yes") : QStringLiteral("Import: no"));
    QTableWidgetItem *category = tblTransactions->item(row, CategoryColumn);
    // UserRole holds the number the delegate's setEditorData selects; category 0 shows no text.
    category->setData(Qt::UserRole, r.category);
    category->setText(r.category ? context.name(r.category) : QString());
    category->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable
                       | (m_review.open(row) ? Qt::ItemIsEditable : Qt::NoItemFlags));
    tblTransactions->item(row, ReasonColumn)->setText(m_review.reasonText(row));
    // Restored rather than cleared, so a call during the constructor's filling leaves the flag
    // set.
    m_showing = wasShowing;
}

void ImportReviewDialog::showTicked()
{
    const ImportContext &context = m_review.context();
    // latestMonth 0 means no month is open; otherwise it is 1-based and fullName is given
    // latestMonth - 1, so 3 becomes fullName(2).
    const QString month = context.latestMonth ? MonthNames::fullName(context.latestMonth - 1) : QString();
    const QString text = context.latestMonth
                             ? QStringLiteral("%1 of %2 transactions ticked to go into %3.")
                                   .arg(m_review.tickedCount())
                                   .arg(m_review.rows().size())
                                   .arg(month)
                             : QStringLiteral("No month is open for entries: nothing can be imported.");
    lblTicked->setText(text);
    lblTicked->setAccessibleName(text);
    // Import is enabled only while at least one row is ticked.
    cmdImport->setEnabled(m_review.tickedCount() > 0);
}

void ImportReviewDialog::itemChanged(int row, int column)
{
    // Ignores the changes the dialog makes itself through showRow's setCheckState, setData and
    // setText.
    if (m_showing)
        return;
    // The review receives the new tick; the showRow below then draws what the review holds.
    if (column == TickColumn)
        m_review.setTicked(row, tblTransactions->item(row, TickColumn)->checkState() == Qt::Checked);
    else if (column == CategoryColumn
             && m_review.setCategory(row, tblTransactions->item(row, CategoryColumn)->data(Qt::UserRole).toInt())) {
        for (int r = 0; r < tblTransactions->rowCount(); ++r)
            showRow(r); // the payee's other rows may have come along
    }
    // Runs for every column, so the cell always ends up showing the review's state, whatever the
    // table was just set to.
    showRow(row);
    showTicked();
}
