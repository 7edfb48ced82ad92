#include "core/import/PayeeRules.h"

#include "core/store/Cp1252.h"
#include "core/store/FileBytes.h"

StoreResult<PayeeRules> PayeeRules::load(const DataFolder &folder)
{
    PayeeRules rules;
    const StoreResult<QByteArray> bytes = FileBytes::readFile(folder.entries(fileName()));
    if (!bytes.ok())
        return {rules, bytes.error->kind == StoreError::Kind::Missing ? StoreFailure() : bytes.error};
    for (const QString &line : Cp1252::decode(bytes.value).split(QStringLiteral("\r\n"))) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        bool ok = false;
        const int category = line.left(tab).toInt(&ok);
        if (tab > 0 && ok && category >= 1 && category <= 50 && tab + 1 < line.size())
            rules.assign(line.mid(tab + 1), category);
    }
    return {rules, {}};
}

int PayeeRules::categoryFor(const QString &payee) const
{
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
    for (const Rule &rule : m_rules)
        text += QString::number(rule.category) + QLatin1Char('\t') + rule.payee + QStringLiteral("\r\n");
    return Cp1252::encode(text);
}
