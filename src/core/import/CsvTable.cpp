/*
 * Turns a statement's bytes into rows of fields. read decodes the bytes, scores comma, semicolon
 * and TAB on the first rows through csvSplitScore, then splits the whole text with the winner.
 * split makes one pass over the characters, tracking whether it is inside quotes and whether the
 * current field began with one, and records each kept row's starting line in `lines`. A format
 * error stops the split at once, leaving the rows gathered so far and a message in `error`.
 */
#include "core/import/CsvTable.h"

#include <QMap>

namespace {

constexpr int kCsvSniffRows = 20;

// How well `separator` splits the first rows: the common field count when most rows
// agree on one above 1, otherwise 0.
int csvSplitScore(const QString &text, QChar separator)
{
    // Only the first 64 KiB are split. A quote left open at that edge, or any other split error,
    // still leaves the rows before it to be counted.
    const CsvTable table = CsvTable::split(text.left(64 * 1024), separator, QString());
    QMap<int, int> counts;
    const int rows = qMin(int(table.rows.size()), kCsvSniffRows);
    for (int r = 0; r < rows; ++r)
        if (!(table.rows[r].size() == 1 && table.rows[r][0].isEmpty()))
            ++counts[int(table.rows[r].size())];
    // QMap walks field counts in ascending order, so on a tie in rows the later, larger count
    // wins.
    int best = 0, bestRows = 0, used = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        used += it.value();
        if (it.value() > bestRows || (it.value() == bestRows && it.key() > best))
            best = it.key(), bestRows = it.value();
    }
    // Example: of 20 rows, 18 with 5 fields and 2 with 1 give 5 * 1000 + 18 = 5018. With at most
    // 20 rows counted, more fields always outranks more agreeing rows.
    return best > 1 && bestRows * 2 > used ? best * 1000 + bestRows : 0;
}

} // namespace

CsvTable CsvTable::read(const QByteArray &bytes, const QString &fileName)
{
    const StatementText::Decoded decoded = StatementText::decode(bytes);
    QChar best = QLatin1Char(',');
    int bestScore = 0;
    // Only a strictly higher score replaces the best. On equal scores comma beats semicolon beats
    // TAB, and comma stays when none scores.
    for (const QChar candidate : {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')}) {
        const int score = csvSplitScore(decoded.text, candidate);
        if (score > bestScore)
            best = candidate, bestScore = score;
    }
    CsvTable table = split(decoded.text, best, fileName);
    table.encoding = decoded.encoding;
    // A split error is kept as it is. Otherwise a zero score means no candidate gave columns, and
    // the message tells an empty file from one without columns.
    if (table.error.isEmpty() && bestScore == 0)
        table.error = table.rows.isEmpty()
                          ? QStringLiteral("%1 is empty.").arg(fileName)
                          : QStringLiteral("%1 is not a table of transactions: no comma, semicolon or TAB splits its "
                                           "lines into the same columns.")
                                .arg(fileName);
    return table;
}

CsvTable CsvTable::split(const QString &text, QChar separator, const QString &fileName)
{
    CsvTable table;
    table.separator = separator;
    QStringList row;
    QString field;
    bool quoted = false;      // inside quotes
    bool wasQuoted = false;   // the field began with a quote
    int line = 1;
    int rowLine = 1;
    int quoteLine = 1;
    // A row that is one blank field is dropped, even a lone quoted empty one, so it adds nothing
    // to `rows` or `lines`.
    const auto endRow = [&]() {
        row << field;
        if (!(row.size() == 1 && row[0].trimmed().isEmpty()))
            table.rows << row, table.lines << rowLine;
        row.clear();
        field.clear();
        wasQuoted = false;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes is one literal quote; any other quote closes the
                // field.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                    field += c, ++i;
                else
                    quoted = false;
            } else {
                // Newlines inside quotes stay in the field but still advance the count, so later
                // rows report their real line.
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty() && !wasQuoted) {
            field.clear();
            quoted = wasQuoted = true;
            quoteLine = line;
        } else if (c == separator) {
            row << field;
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            endRow();
            rowLine = ++line;
        } else if (!wasQuoted) {
            field += c;
        } else if (!c.isSpace()) {
            table.error = QStringLiteral("%1 cannot be read: on line %2 a quoted field is followed by text.")
                              .arg(fileName)
                              .arg(line);
            return table;
        }
    }
    if (quoted) {
        table.error = QStringLiteral("%1 cannot be read: the quote opened on line %2 is not closed; the file may be "
                                     "cut off.")
                          .arg(fileName)
                          .arg(quoteLine);
        return table;
    }
    // Closes a last row that has no line end. Text ending in a line end leaves nothing here.
    if (!field.isEmpty() || !row.isEmpty())
        endRow();
    return table;
}

QString CsvTable::separatorName(QChar separator)
{
    if (separator == QLatin1Char(';'))
        return QStringLiteral("semicolon");
    if (separator == QLatin1Char('\t'))
        return QStringLiteral("TAB");
    return QStringLiteral("comma");
}

int CsvTable::columnCount() const
{
    int n = 0;
    for (const QStringList &row : rows)
        n = qMax(n, int(row.size()));
    return n;
}
