#include "core/export/CsvWriter.h"

#include "core/store/Amount.h"

#include <QRegularExpression>

namespace CsvWriter {

namespace {

// A number as the program writes one ("-3.25", "-24.6"): a spreadsheet reads it as a
// number, never as a formula.
bool isNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

// Text that a spreadsheet would take for a formula, or a cell that begins with a TAB or
// CR, is kept as text by an apostrophe before it.
QString asText(const QString &text)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    if (text.isEmpty() || !starts.contains(text.at(0)) || isNumber(text))
        return text;
    return QLatin1Char('\'') + text;
}

} // namespace

QString field(const QString &cell)
{
    const QString text = asText(cell);
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
                        || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))
                        || text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString record(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &text : fields)
        written << field(text);
    return written.join(QLatin1Char(','));
}

QByteArray document(const QStringList &header, const QVector<QStringList> &records)
{
    QString text = record(header) + QStringLiteral("\r\n");
    for (const QStringList &fields : records)
        text += record(fields) + QStringLiteral("\r\n");
    return text.toUtf8();
}

QString amount(const QString &shown)
{
    return formatAmount(parseAmount(shown), AmountForm::TwoDecimals);
}

} // namespace CsvWriter
