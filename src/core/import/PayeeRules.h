#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The category the user gave each payee, kept in Entries/payees.dat as Windows-1252
// lines "<category> TAB <payee>", each ended by CR LF. Payees match without regard to
// case.
class PayeeRules
{
public:
    static QString fileName() { return QStringLiteral("payees.dat"); }

    // Why the bytes of payees.dat are damaged ("line 2 is no payee's category"); empty
    // when every line is a rule as bytes() writes it.
    static QString damage(const QByteArray &bytes);
    // The rules of bytes that are not damaged.
    static PayeeRules fromBytes(const QByteArray &bytes);

    // The category (1..50) for the payee, or 0.
    int categoryFor(const QString &payee) const;
    void assign(const QString &payee, int category);

    QByteArray bytes() const;

private:
    struct Rule
    {
        QString payee;
        int category = 0;
    };
    QMap<QString, Rule> m_rules; // by payee in lower case
};
