/*
 * Keeps the category the user gave each payee, as Windows-1252 lines of "category TAB payee".
 * damage accepts only lines exactly as bytes writes them. fromBytes expects bytes that damage has
 * passed. Rules are keyed by the payee in lower case, so a later assign for the same payee in any
 * case replaces the earlier rule and its spelling.
 */
#include "core/import/PayeeRules.h"

#include "core/import/ImportFiles.h"
#include "core/import/StatementText.h"
#include "core/store/Cp1252.h"
#include "core/store/DamagedFiles.h"

#include <QStringList>

namespace {

constexpr int RuleCategories = 50;

// The category of a rule's line as bytes() writes it ("7"), or 0.
int ruleCategory(const QString &field)
{
    bool ok = false;
    const int category = field.toInt(&ok);
    // The text must equal the number's own form, so "07", "+7" or " 7" give 0, as does anything
    // outside 1..50.
    return ok && category >= 1 && category <= RuleCategories && field == QString::number(category) ? category : 0;
}

QStringList ruleLines(const QByteArray &bytes)
{
    QStringList lines = Cp1252::decode(bytes).split(QStringLiteral("\r\n"));
    // The CR LF ending the last line leaves one empty piece, which is dropped.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QString PayeeRules::damage(const QByteArray &bytes)
{
    if (QString size = ImportFiles::sizeDamage(bytes.size()); !size.isEmpty())
        return size;
    if (QString lines = DamagedFiles::lineFileDamage(bytes); !lines.isEmpty())
        return lines;
    const QStringList lines = ruleLines(bytes);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const int tab = int(line.indexOf(QLatin1Char('\t')));
        const QString payee = line.mid(tab + 1);
        // A line is accepted only if its payee is non-empty and already cleaned, as assign stores
        // what bytes writes back.
        if (tab < 0 || ruleCategory(line.left(tab)) == 0 || payee.isEmpty()
            || payee != StatementText::cleanPayee(payee))
            return QStringLiteral("line %1 is no payee's category").arg(i + 1);
    }
    return {};
}

PayeeRules PayeeRules::fromBytes(const QByteArray &bytes)
{
    PayeeRules rules;
    for (const QString &line : ruleLines(bytes)) {
        const int tab = int(line.indexOf(QLatin1Char('\t')));
        // A line whose tab is at the start, or that has no tab, is skipped.
        if (tab > 0)
            rules.assign(line.mid(tab + 1), ruleCategory(line.left(tab)));
    }
    return rules;
}

int PayeeRules::categoryFor(const QString &payee) const
{
    // An unknown payee gives the default Rule, whose category is 0.
    return m_rules.value(payee.toLower()).category;
}

void PayeeRules::assign(const QString &payee, int category)
{
    if (!payee.isEmpty())
        m_rules.insert(payee.toLower(), Rule{payee, category});
}

QByteArray PayeeRules::bytes() const
{
    QString text;
    // QMap iterates in ascending key order, so the file comes out sorted by lower-case payee.
    for (const Rule &rule : m_rules)
        text += QString::number(rule.category) + QLatin1Char('\t') + rule.payee + QStringLiteral("\r\n");
    return Cp1252::encode(text);
}
