#pragma once

#include "core/import/CsvMapping.h"
#include "core/import/CsvTable.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The mapping step of a CSV statement: the file's first rows, and which column holds
// the date, the payee and the amount (or debit and credit), the date form and the
// decimal mark. Continue is offered once the mapping can read the table.
class CsvMappingDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int PreviewRows = 8;

    CsvMappingDialog(const CsvTable &table, const CsvMapping &mapping, const QString &fileName,
                     QWidget *parent = nullptr);

    // The mapping as the controls now say.
    CsvMapping mapping() const;

    QTableWidget *tblPreview = nullptr;   // the first rows of the file
    QLabel *lblFormat = nullptr;          // separator and character set found
    QCheckBox *chkHeader = nullptr;       // the first row names the columns
    QComboBox *cboDate = nullptr;
    QComboBox *cboPayee = nullptr;
    QComboBox *cboAmount = nullptr;       // a column, or "Debit and credit columns"
    QComboBox *cboDebit = nullptr;
    QComboBox *cboCredit = nullptr;
    QComboBox *cboDateForm = nullptr;
    QComboBox *cboDecimal = nullptr;
    QLabel *lblMissing = nullptr;         // what the mapping still lacks
    QPushButton *cmdContinue = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    QComboBox *columnChoice(const QString &name, const QString &accessibleName, const QString &none);
    void showMapping(const CsvMapping &mapping);
    void check();

    const CsvTable &m_table;
    int m_columns = 0;
};
