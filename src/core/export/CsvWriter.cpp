#include "core/export/CsvWriter.h"

#include "core/store/Amount.h"

namespace CsvWriter {

QString field(const QString &text)
{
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
