/*
 * Guesses, checks, applies and stores the column mapping that turns a CSV table into statement
 * transactions. guess() reads the first row as a header unless some cell in it parses as a date,
 * picks columns by header words, then samples up to 20 data rows for a date form and a decimal
 * mark. incomplete() tells whether the chosen columns fit a table, and apply() reads each row into
 * a transaction, or into a problem giving its line and first reason. toText() and fromText() carry
 * the mapping as one line of nine fields, and equality compares those lines.
 */
#include "core/import/CsvMapping.h"

#include "core/import/StatementText.h"

namespace {

// Words are tried in their order, each against every column from the left, so an earlier word
// outranks an earlier column; a match is a substring of the trimmed, lowercased cell, so "Booking
// date" matches "date".
int csvColumnNamed(const QStringList &header, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        for (int c = 0; c < header.size(); ++c)
            if (header[c].trimmed().toLower().contains(QLatin1String(name)))
                return c;
    return -1;
}

QString csvQuoted(const QString &text)
{
    // At most 40 characters of the cell go into a problem's reason.
    return QLatin1Char('"') + text.left(40) + QLatin1Char('"');
}

} // namespace

CsvMapping CsvMapping::guess(const CsvTable &table)
{
    CsvMapping m;
    // An empty table gives the default mapping: a header row assumed and no columns chosen.
    if (table.rows.isEmpty())
        return m;
    const QStringList first = table.rows.first();
    // A first row of names holds no date and no amount.
    m.headerRow = true;
    // Any cell that parses as a date in any of the three forms marks the row as data; then no
    // column is found by name and all stay -1.
    for (const QString &cell : first)
        for (auto form : {StatementDate::Form::DayMonthYear, StatementDate::Form::MonthDayYear,
                          StatementDate::Form::YearMonthDay})
            if (StatementDate::parse(cell, form).isValid())
                m.headerRow = false;
    if (m.headerRow) {
        m.dateColumn = csvColumnNamed(first, {"date", "datum", "buchungstag", "booking", "posted"});
        m.payeeColumn = csvColumnNamed(first, {"payee", "description", "empf", "name", "beneficiary", "merchant",
                                               "details", "memo", "text"});
        m.debitColumn = csvColumnNamed(first, {"debit", "soll", "withdrawal", "paid out", "money out"});
        m.creditColumn = csvColumnNamed(first, {"credit", "haben", "deposit", "paid in", "money in"});
        // Debit and credit are used only as a pair of distinct columns; otherwise both are dropped
        // and a single amount column is looked for.
        if (m.debitColumn < 0 || m.creditColumn < 0 || m.debitColumn == m.creditColumn) {
            m.debitColumn = m.creditColumn = -1;
            m.amountColumn = csvColumnNamed(first, {"amount", "betrag", "value", "sum"});
        }
    }
    // The date form and decimal mark that read every sampled cell.
    const int start = m.headerRow ? 1 : 0;
    const int end = qMin(int(table.rows.size()), start + 20);
    if (m.dateColumn >= 0) {
        for (auto form : {StatementDate::Form::DayMonthYear, StatementDate::Form::MonthDayYear,
                          StatementDate::Form::YearMonthDay}) {
            // With no sampled rows, all starts false and the default form stays.
            bool all = start < end;
            for (int r = start; r < end && all; ++r)
                all = StatementDate::parse(table.rows[r].value(m.dateColumn), form).isValid();
            if (all) {
                m.dateForm = form;
                break;
            }
        }
    }
    // One amount cell ending in a comma and two digits, with no point after the comma, switches
    // the mark to Comma, and nothing switches it back: "1.234,56" has its last comma 3 from the
    // end, while "1,234.56" and "12,345" do not. An unused column gives an empty cell and is
    // skipped by c >= 0.
    for (int r = start; r < end; ++r)
        for (int c : {m.amountColumn, m.debitColumn, m.creditColumn}) {
            const QString cell = table.rows[r].value(c).trimmed();
            const int comma = cell.lastIndexOf(QLatin1Char(','));
            if (c >= 0 && comma >= 0 && cell.size() - comma == 3 && !cell.mid(comma).contains(QLatin1Char('.')))
                m.decimalMark = StatementAmount::DecimalMark::Comma;
        }
    return m;
}

QString CsvMapping::incomplete(int columns) const
{
    const auto valid = [columns](int c) { return c >= 0 && c < columns; };
    // Checks come in the order the user must fix them; only the first lack is told.
    if (!valid(dateColumn))
        return QStringLiteral("Choose the column of the date.");
    if (!valid(payeeColumn))
        return QStringLiteral("Choose the column of the payee.");
    // Without an amount column, debit and credit must both fit the table and differ.
    if (amountColumn < 0 && !(valid(debitColumn) && valid(creditColumn) && debitColumn != creditColumn))
        return QStringLiteral("Choose the column of the amount, or the columns of debit and credit.");
    if (amountColumn >= 0 && !valid(amountColumn))
        return QStringLiteral("Choose the column of the amount, or the columns of debit and credit.");
    return {};
}

Statement CsvMapping::apply(const CsvTable &table) const
{
    Statement out;
    for (int r = headerRow ? 1 : 0; r < table.rows.size(); ++r) {
        const QStringList &row = table.rows[r];
        StatementProblem problem{table.lines.value(r), {}};
        // The highest column any field needs; with needed 4, a row of 3 fields is told "the row
        // has 3 fields, column 5 is missing", counting columns from 1.
        const int needed = qMax(qMax(dateColumn, payeeColumn), qMax(amountColumn, qMax(debitColumn, creditColumn)));
        if (row.size() <= needed) {
            problem.reason = QStringLiteral("the row has %1 fields, column %2 is missing").arg(row.size()).arg(needed + 1);
            out.problems << problem;
            continue;
        }
        const QString dateText = row[dateColumn];
        const QDate date = StatementDate::parse(dateText, dateForm);
        const QString payee = StatementText::cleanPayee(row[payeeColumn]);
        std::optional<qint64> cents;
        QString amountText;
        if (amountColumn >= 0) {
            amountText = row[amountColumn];
            cents = StatementAmount::parse(amountText, decimalMark);
        } else {
            const QString debit = row[debitColumn].trimmed();
            const QString credit = row[creditColumn].trimmed();
            // Only one of debit and credit may be filled, and the filled one sets the sign
            // whatever is written: a credit becomes positive and a debit negative, so a debit
            // parsed as 1250 is stored as -1250.
            amountText = debit.isEmpty() ? credit : debit;
            if (!debit.isEmpty() && !credit.isEmpty()) {
                problem.reason = QStringLiteral("the row has both a debit and a credit");
            } else if (!amountText.isEmpty()) {
                cents = StatementAmount::parse(amountText, decimalMark);
                if (cents)
                    cents = debit.isEmpty() ? qAbs(*cents) : -qAbs(*cents);
            }
        }
        // Only the first reason is kept, in this order: one already set, then the date, the
        // amount, and the payee.
        const auto reason = [&]() -> QString {
            if (!problem.reason.isEmpty())
                return problem.reason;
            if (dateText.trimmed().isEmpty())
                return QStringLiteral("the date is missing");
            if (!date.isValid())
                return QStringLiteral("the date %1 is not a date of the form %2")
                    .arg(csvQuoted(dateText), StatementDate::formName(dateForm));
            if (amountText.trimmed().isEmpty())
                return QStringLiteral("the amount is missing");
            if (!cents)
                return QStringLiteral("the amount %1 is not a number").arg(csvQuoted(amountText));
            if (payee.isEmpty())
                return QStringLiteral("the payee is missing");
            return {};
        };
        problem.reason = reason();
        if (!problem.reason.isEmpty()) {
            out.problems << problem;
            continue;
        }
        StatementTransaction t;
        t.date = date;
        t.payee = payee;
        // Reaching here the reason is empty, so the date is valid and cents holds a value.
        t.cents = *cents;
        t.line = problem.line;
        out.transactions << t;
    }
    return out;
}

QString CsvMapping::toText() const
{
    // Nine fields, such as "v1 1 0 2 3 -1 -1 0 0" for a header row, the date in column 0, the
    // payee in 2 and one amount in 3.
    return QStringList{QStringLiteral("v1"), QString::number(int(headerRow)), QString::number(dateColumn),
                       QString::number(payeeColumn), QString::number(amountColumn), QString::number(debitColumn),
                       QString::number(creditColumn), QString::number(int(dateForm)),
                       QString::number(int(decimalMark))}
        .join(QLatin1Char(' '));
}

std::optional<CsvMapping> CsvMapping::fromText(const QString &text)
{
    const QStringList f = text.split(QLatin1Char(' '));
    // Only a text of exactly nine fields tagged v1 is read; anything else gives nothing.
    if (f.size() != 9 || f[0] != QLatin1String("v1"))
        return std::nullopt;
    int v[8];
    for (int i = 0; i < 8; ++i) {
        bool ok = false;
        v[i] = f[i + 1].toInt(&ok);
        // Each number must read and lie in -1..999.
        if (!ok || v[i] < -1 || v[i] > 999)
            return std::nullopt;
    }
    // The header flag may be at most 1, the date form 0..2 and the decimal mark 0..1 before they
    // are cast to their types.
    if (v[0] > 1 || v[6] < 0 || v[6] > 2 || v[7] < 0 || v[7] > 1)
        return std::nullopt;
    CsvMapping m;
    m.headerRow = v[0] == 1;
    m.dateColumn = v[1];
    m.payeeColumn = v[2];
    m.amountColumn = v[3];
    m.debitColumn = v[4];
    m.creditColumn = v[5];
    m.dateForm = StatementDate::Form(v[6]);
    m.decimalMark = StatementAmount::DecimalMark(v[7]);
    return m;
}

bool CsvMapping::operator==(const CsvMapping &o) const
{
    // Equal exactly when all nine fields are equal.
    return toText() == o.toText();
}
