/*
 * Parses and writes the repeating expense list. repeatingItemsOf turns the file's bytes into items
 * and stops at the first bad line with its reason. bytes() writes items back in the same
 * tab-separated, CR LF ended form. damage() runs the parser only for that reason. read() treats a
 * missing file as an empty list and passes every other read error through.
 */
#include "core/store/RepeatingItemsFile.h"

#include "core/store/Cp1252.h"
#include "core/store/DataFolder.h"
#include "core/store/FileBytes.h"

#include <QRegularExpression>

namespace {

// The list's lines as items; the first line that is none gives why in `why`.
QList<RepeatingItem> repeatingItemsOf(const QByteArray &bytes, QString *why)
{
    QList<RepeatingItem> items;
    // Empty bytes give no items and leave `why` untouched, so damage() returns an empty string for
    // an empty file.
    if (bytes.isEmpty())
        return items;
    // Every line, the last one included, must end in CR LF; bytes without that final CR LF are
    // taken as a truncated file.
    if (!bytes.endsWith("\r\n")) {
        *why = QStringLiteral("it is cut off before its end");
        return {};
    }
    // One optional minus sign, 1 to 7 digits, a point and exactly two digits: "12.50" and "-3.00"
    // match, while "12.5", ".50" and "12345678.00" do not.
    static const QRegularExpression amountForm(QStringLiteral("^-?[0-9]{1,7}\\.[0-9]{2}$"));
    // The final CR LF is chopped before splitting so that no empty last line appears;
    // "1\t\t5.00\tRent\r\n" gives one line.
    const QStringList lines = Cp1252::decode(bytes.chopped(2)).split(QStringLiteral("\r\n"));
    for (int n = 0; n < lines.size(); ++n) {
        const QStringList fields = lines[n].split(QLatin1Char('\t'));
        // Builds the reason with a 1-based line number and returns an empty list, so one bad line
        // discards every item read before it.
        const auto bad = [&](const QString &what) {
            *why = QStringLiteral("line %1 %2").arg(n + 1).arg(what);
            return QList<RepeatingItem>();
        };
        if (fields.size() != 4)
            return bad(QStringLiteral("does not hold a category, a month, an amount and an item"));
        RepeatingItem item;
        bool ok = false;
        item.category = fields[0].toInt(&ok);
        // Comparing with QString::number rejects text that toInt still accepts, such as "07" or
        // "+7".
        if (!ok || fields[0] != QString::number(item.category) || item.category < 1
            || item.category > RepeatingItemsFile::Categories)
            return bad(QStringLiteral("names no category"));
        item.since = fields[1].isEmpty() ? -1 : fields[1].toInt(&ok);
        // The month check runs only when the field is filled; an empty field has already been
        // given -1.
        if (!fields[1].isEmpty() && (!ok || fields[1] != QString::number(item.since) || item.since < 0 || item.since > 11))
            return bad(QStringLiteral("names no month"));
        item.amount = fields[2];
        if (!amountForm.match(item.amount).hasMatch())
            return bad(QStringLiteral("holds no amount"));
        item.item = fields[3];
        // The limit applies to the untrimmed text, and text of blanks only counts as empty.
        if (item.item.trimmed().isEmpty() || item.item.size() > RepeatingItemsFile::ItemLimit)
            return bad(QStringLiteral("holds no expense item"));
        for (const QChar c : item.item)
            if (c.unicode() < 0x20)
                return bad(QStringLiteral("holds control characters where text belongs"));
        // Duplicates are compared trimmed and without case within one category: "Rent" and " rent"
        // in category 3 clash, but the same text in two categories is allowed.
        for (const RepeatingItem &earlier : items)
            if (earlier.category == item.category
                && earlier.item.trimmed().compare(item.item.trimmed(), Qt::CaseInsensitive) == 0)
                return bad(QStringLiteral("holds an item of its category a second time"));
        items << item;
    }
    return items;
}

} // namespace

RepeatingItemsFile::RepeatingItemsFile(const QString &directory) : m_path(directory + QLatin1Char('/') + fileName())
{
}

RepeatingItemsFile RepeatingItemsFile::inEntries(const DataFolder &folder)
{
    return RepeatingItemsFile(folder.path(QStringLiteral("Entries")));
}

QByteArray RepeatingItemsFile::bytes(const QList<RepeatingItem> &items)
{
    QString text;
    for (const RepeatingItem &item : items)
        text += QString::number(item.category) + QLatin1Char('\t')
                + (item.since < 0 ? QString() : QString::number(item.since)) + QLatin1Char('\t') + item.amount
                + QLatin1Char('\t') + item.item + QStringLiteral("\r\n");
    return Cp1252::encode(text);
}

QString RepeatingItemsFile::damage(const QByteArray &bytes)
{
    QString why;
    // The parsed items are discarded; only the reason is kept.
    repeatingItemsOf(bytes, &why);
    return why;
}

StoreResult<RepeatingItemsFile::Contents> RepeatingItemsFile::read() const
{
    const StoreResult<QByteArray> bytes = FileBytes::readFile(m_path);
    if (!bytes.ok())
        return {{}, bytes.error->kind == StoreError::Kind::Missing ? StoreFailure() : bytes.error};
    Contents contents;
    // When a line is bad, `items` comes back empty and `damage` holds the reason.
    contents.items = repeatingItemsOf(bytes.value, &contents.damage);
    return {contents, {}};
}

StoreFailure RepeatingItemsFile::write(const QList<RepeatingItem> &items) const
{
    return FileBytes::replaceFile(m_path, bytes(items));
}
