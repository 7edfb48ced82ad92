/*
 * Reads a QIF file line by line as a small state machine over its ! sections. Fields of bank and
 * credit-card sections are gathered into QifRecords, each closed by ^. Investment sections only
 * count their records. Once the whole file is read, the day order of slashed dates is decided from
 * every record's date. qifTake then turns each record into a transaction or a problem.
 */
#include "core/import/QifReader.h"

#include "core/import/StatementAmount.h"
#include "core/import/StatementDate.h"
#include "core/import/StatementText.h"

namespace {

// The raw field texts of one record, kept until the day order is known.
struct QifRecord
{
    int line = 0;
    QString date, amount, payee, memo;
    QString account;
    // `hasTotal` records that a T was seen, so that a later U cannot replace it.
    bool hasDate = false, hasAmount = false, hasTotal = false;
};

QString qifQuoted(const QString &text)
{
    return QLatin1Char('"') + text.left(40) + QLatin1Char('"');
}

// Missing fields are reported before any parsing. After that, the date, amount and payee are
// checked in that order, and only the first failure is reported.
void qifTake(const QifRecord &r, StatementDate::DayOrder order, Statement &out)
{
    StatementProblem problem{r.line, {}};
    if (!r.hasDate)
        problem.reason = QStringLiteral("the record has no date (D)");
    else if (!r.hasAmount)
        problem.reason = QStringLiteral("the record has no amount (T)");
    if (!problem.reason.isEmpty()) {
        out.problems << problem;
        return;
    }
    const QDate date = StatementDate::parseQif(r.date, order);
    const std::optional<qint64> cents = StatementAmount::parseEither(r.amount);
    // When P is blank, the memo serves as the payee.
    const QString payee = StatementText::cleanPayee(r.payee.trimmed().isEmpty() ? r.memo : r.payee);
    if (!date.isValid())
        problem.reason = QStringLiteral("the date %1 is not a date").arg(qifQuoted(r.date));
    else if (!cents)
        problem.reason = QStringLiteral("the amount %1 is not a number").arg(qifQuoted(r.amount));
    else if (payee.isEmpty())
        problem.reason = QStringLiteral("the record has no payee (P)");
    if (!problem.reason.isEmpty()) {
        out.problems << problem;
        return;
    }
    StatementTransaction t;
    t.date = date;
    t.payee = payee;
    t.cents = *cents;
    t.account = r.account;
    t.line = r.line;
    out.transactions << t;
}

} // namespace

namespace QifReader {

Statement read(const QByteArray &bytes, const QString &fileName, std::optional<StatementDate::DayOrder> order)
{
    Statement out;
    const QStringList lines = StatementText::decode(bytes).text.split(QLatin1Char('\n'));
    enum class Section { None, Account, Records, Investments, Other } section = Section::None;
    QList<QifRecord> records; // read once the file has told the order of its dates
    bool sawInvestments = false;
    bool sawRecords = false;
    QString account;
    QString accountName; // the name in an !Account block, for the records that follow
    QifRecord record;
    bool inRecord = false;
    int firstLine = 0;

    for (int i = 0; i < lines.size(); ++i) {
        // A CR is stripped, so CR LF and LF files read alike.
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const int number = i + 1;
        // The number of the first non-blank line. If it stays 0, the file holds only blank lines.
        if (firstLine == 0)
            firstLine = number;
        if (line.startsWith(QLatin1Char('!'))) {
            const QString header = line.trimmed().toLower();
            if (header.startsWith(QLatin1String("!type:bank")) || header.startsWith(QLatin1String("!type:ccard"))) {
                section = Section::Records;
                sawRecords = true;
                // Records of this section take the name from the last !Account block.
                account = accountName;
            } else if (header.startsWith(QLatin1String("!type:invst"))) {
                section = Section::Investments;
                sawInvestments = true;
            } else if (header == QLatin1String("!account")) {
                section = Section::Account;
            } else if (header.startsWith(QLatin1String("!option")) || header.startsWith(QLatin1String("!clear"))) {
                // switches of the program that wrote the file
            } else {
                section = Section::Other;
            }
            inRecord = false;
            continue;
        }
        // A field line before any header means the file is not QIF, and reading stops there.
        if (section == Section::None) {
            out.error = QStringLiteral("%1 is not a QIF statement: line %2 should start with !Type: but reads %3.")
                            .arg(fileName)
                            .arg(number)
                            .arg(qifQuoted(line.trimmed()));
            return out;
        }
        // The line is not blank here, so it has a first character.
        const QChar code = line[0];
        const QString value = line.mid(1);
        if (section == Section::Account) {
            if (code == QLatin1Char('N'))
                accountName = StatementText::cleanPayee(value);
            continue;
        }
        if (section == Section::Investments) {
            // Trades, dividends and the like: counted, not read.
            if (code == QLatin1Char('^'))
                ++out.investments;
            continue;
        }
        if (section != Section::Records)
            continue;
        if (code == QLatin1Char('^')) {
            if (inRecord)
                records << record;
            inRecord = false;
            continue;
        }
        // The first field after a ^ or a header opens a record, whose line is that field's line.
        if (!inRecord) {
            record = QifRecord();
            record.line = number;
            record.account = account;
            inRecord = true;
        }
        switch (code.unicode()) {
        case 'D':
            record.date = value;
            record.hasDate = true;
            break;
        case 'T':
            record.amount = value;
            // T wins over U in either order. For example, "U12.00" then "T12.50" gives 12.50, and
            // "T12.50" then "U12.00" keeps 12.50.
            record.hasAmount = record.hasTotal = true;
            break;
        case 'U':
            if (!record.hasTotal) {
                record.amount = value;
                record.hasAmount = true;
            }
            break;
        case 'P':
            record.payee = value;
            break;
        case 'M':
            record.memo = value;
            break;
        default:
            break; // N, C, L, A, splits: not needed for an expense item
        }
    }
    // The order is decided only when the caller gave none, from all dates at once.
    if (!order) {
        QStringList dates;
        for (const QifRecord &r : records)
            dates << r.date;
        order = StatementDate::qifOrder(dates, &out.undecidedDate);
    }
    for (const QifRecord &r : records)
        qifTake(r, order.value_or(StatementDate::DayOrder::MonthFirst), out);
    // A record still open at the end has no ^, which suggests the file was cut off.
    if (inRecord)
        out.problems << StatementProblem{record.line, QStringLiteral("the record has no end (^): the file may be cut off")};
    // Only bank, credit-card or investment headers count. A file that has such a header but no
    // records reads as an empty statement without error.
    if (!sawRecords && !sawInvestments && out.ok())
        out.error = firstLine == 0 ? QStringLiteral("%1 is empty.").arg(fileName)
                                   : QStringLiteral("%1 holds no bank or credit card records (!Type:Bank or !Type:CCard).")
                                         .arg(fileName);
    return out;
}

} // namespace QifReader
