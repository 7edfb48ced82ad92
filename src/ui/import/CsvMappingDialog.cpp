/*
 * Builds the column-mapping step for a CSV statement: a read-only preview of the table's first
 * rows, one combo per role whose item data is a column index or -1, and combos for date form and
 * decimal mark whose item data is the enum value. The constructor fills the controls from the
 * given mapping with showMapping before it connects any change signal, then calls check once.
 * After that, each change reruns check, which rebuilds the mapping with mapping() and asks it what
 * is still incomplete. Continue is enabled only while that text is empty; Continue accepts the
 * dialog and Cancel rejects it.
 */
#include "ui/import/CsvMappingDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CsvMappingDialog::CsvMappingDialog(const CsvTable &table, const CsvMapping &mapping, const QString &fileName,
                                   QWidget *parent)
    : QDialog(parent), m_table(table), m_columns(table.columnCount())
{
    setObjectName(QStringLiteral("CsvMappingDialog"));
    setWindowTitle(QStringLiteral("Import Statement - Columns of %1").arg(fileName));
    setAccessibleName(windowTitle());
    resize(680, 560);

    auto *layout = new QVBoxLayout(this);
    lblFormat = new QLabel(QStringLiteral("Separator: %1. Characters: %2. The first rows of the file:")
                               .arg(CsvTable::separatorName(table.separator),
                                    StatementText::encodingName(table.encoding)),
                           this);
    lblFormat->setObjectName(QStringLiteral("lblFormat"));
    layout->addWidget(lblFormat);

    // The preview is capped at PreviewRows: a 3-row table shows 3 rows, a 100-row table shows 8.
    tblPreview = new QTableWidget(qMin(int(table.rows.size()), PreviewRows), m_columns, this);
    tblPreview->setObjectName(QStringLiteral("tblPreview"));
    tblPreview->setAccessibleName(QStringLiteral("First rows of the file"));
    tblPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList headers;
    for (int c = 0; c < m_columns; ++c)
        headers << QStringLiteral("Column %1").arg(c + 1);
    tblPreview->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < tblPreview->rowCount(); ++r)
        for (int c = 0; c < m_columns; ++c)
            tblPreview->setItem(r, c, new QTableWidgetItem(table.rows[r].value(c)));
    tblPreview->resizeColumnsToContents();
    // Keeps room for about six rows even when the file has fewer.
    tblPreview->setMinimumHeight(tblPreview->verticalHeader()->defaultSectionSize() * 6);
    layout->addWidget(tblPreview);

    auto *form = new QFormLayout;
    chkHeader = new QCheckBox(QStringLiteral("&First row names the columns"), this);
    chkHeader->setObjectName(QStringLiteral("chkHeader"));
    form->addRow(chkHeader);
    cboDate = columnChoice(QStringLiteral("cboDate"), QStringLiteral("Date column"), QStringLiteral("(choose)"));
    form->addRow(QStringLiteral("&Date:"), cboDate);
    cboPayee = columnChoice(QStringLiteral("cboPayee"), QStringLiteral("Payee column"), QStringLiteral("(choose)"));
    form->addRow(QStringLiteral("&Payee:"), cboPayee);
    cboAmount = columnChoice(QStringLiteral("cboAmount"), QStringLiteral("Amount column"),
                             QStringLiteral("Debit and credit columns"));
    form->addRow(QStringLiteral("&Amount:"), cboAmount);
    cboDebit = columnChoice(QStringLiteral("cboDebit"), QStringLiteral("Debit column (money going out)"),
                            QStringLiteral("(none)"));
    form->addRow(QStringLiteral("D&ebit (money going out):"), cboDebit);
    cboCredit = columnChoice(QStringLiteral("cboCredit"), QStringLiteral("Credit column (money coming in)"),
                             QStringLiteral("(none)"));
    form->addRow(QStringLiteral("C&redit (money coming in):"), cboCredit);
    cboDateForm = new QComboBox(this);
    cboDateForm->setObjectName(QStringLiteral("cboDateForm"));
    cboDateForm->setAccessibleName(QStringLiteral("Date form"));
    for (auto f : {StatementDate::Form::DayMonthYear, StatementDate::Form::MonthDayYear,
                   StatementDate::Form::YearMonthDay})
        cboDateForm->addItem(StatementDate::formName(f), int(f));
    form->addRow(QStringLiteral("Date &form:"), cboDateForm);
    cboDecimal = new QComboBox(this);
    cboDecimal->setObjectName(QStringLiteral("cboDecimal"));
    cboDecimal->setAccessibleName(QStringLiteral("Decimal mark"));
    cboDecimal->addItem(QStringLiteral("Point (1,234.56)"), int(StatementAmount::DecimalMark::Point));
    cboDecimal->addItem(QStringLiteral("Comma (1.234,56)"), int(StatementAmount::DecimalMark::Comma));
    form->addRow(QStringLiteral("Deci&mal mark:"), cboDecimal);
    layout->addLayout(form);

    lblMissing = new QLabel(this);
    lblMissing->setObjectName(QStringLiteral("lblMissing"));
    layout->addWidget(lblMissing);

    auto *buttons = new QDialogButtonBox(this);
    cmdContinue = buttons->addButton(QStringLiteral("&Continue"), QDialogButtonBox::AcceptRole);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Done before the signals below are connected, so setting each box does not run check on a
    // half-filled mapping; check runs once explicitly afterwards.
    showMapping(mapping);
    for (QComboBox *box : {cboDate, cboPayee, cboAmount, cboDebit, cboCredit, cboDateForm, cboDecimal})
        connect(box, &QComboBox::currentIndexChanged, this, &CsvMappingDialog::check);
    connect(chkHeader, &QCheckBox::toggled, this, &CsvMappingDialog::check);
    check();
}

// Item 0 is the `none` entry with data -1; item c+1 holds column c, labelled with the first row's
// cell trimmed and cut to 24 characters, so a first-row cell "  Posting date " in the second
// column gives "Column 2: Posting date" and an empty one gives "Column 2". With no rows at all,
// value(0) is an empty list and every label is plain "Column n".
QComboBox *CsvMappingDialog::columnChoice(const QString &name, const QString &accessibleName, const QString &none)
{
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->addItem(none, -1);
    const QStringList first = m_table.rows.value(0);
    for (int c = 0; c < m_columns; ++c) {
        const QString sample = first.value(c).trimmed().left(24);
        box->addItem(sample.isEmpty() ? QStringLiteral("Column %1").arg(c + 1)
                                      : QStringLiteral("Column %1: %2").arg(c + 1).arg(sample),
                     c);
    }
    return box;
}

void CsvMappingDialog::showMapping(const CsvMapping &m)
{
    // findData returns -1 for a value no item holds, such as column 7 of a 5-column table; qMax
    // turns that into index 0, the none entry, instead of leaving the box with no current item.
    const auto choose = [](QComboBox *box, int value) { box->setCurrentIndex(qMax(0, box->findData(value))); };
    chkHeader->setChecked(m.headerRow);
    choose(cboDate, m.dateColumn);
    choose(cboPayee, m.payeeColumn);
    choose(cboAmount, m.amountColumn);
    choose(cboDebit, m.debitColumn);
    choose(cboCredit, m.creditColumn);
    choose(cboDateForm, int(m.dateForm));
    choose(cboDecimal, int(m.decimalMark));
}

CsvMapping CsvMappingDialog::mapping() const
{
    CsvMapping m;
    m.headerRow = chkHeader->isChecked();
    m.dateColumn = cboDate->currentData().toInt();
    m.payeeColumn = cboPayee->currentData().toInt();
    m.amountColumn = cboAmount->currentData().toInt();
    // Split mode is the Amount box on its -1 entry; only then are debit and credit read, so a
    // choice still showing in the disabled boxes never reaches the mapping while one amount column
    // is chosen.
    const bool split = m.amountColumn < 0;
    m.debitColumn = split ? cboDebit->currentData().toInt() : -1;
    m.creditColumn = split ? cboCredit->currentData().toInt() : -1;
    // The items were added with int(f) and int(mark), so the stored int converts back to the same
    // enum value.
    m.dateForm = StatementDate::Form(cboDateForm->currentData().toInt());
    m.decimalMark = StatementAmount::DecimalMark(cboDecimal->currentData().toInt());
    return m;
}

void CsvMappingDialog::check()
{
    // Debit and Credit are usable only in split mode, matching what mapping() reads.
    const bool split = cboAmount->currentData().toInt() < 0;
    cboDebit->setEnabled(split);
    cboCredit->setEnabled(split);
    // The mapping's own text on what it lacks for a table of m_columns columns; empty means it can
    // read the table, and then Continue is enabled.
    const QString missing = mapping().incomplete(m_columns);
    lblMissing->setText(missing);
    lblMissing->setAccessibleName(missing);
    cmdContinue->setEnabled(missing.isEmpty());
}
