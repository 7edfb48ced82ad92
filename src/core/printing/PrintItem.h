#pragma once

#include <QString>

// One item of PrintJob::printItems: a text, a number (printed in blank-signed form),
// a move to a print column, or a move by the width of some blanks.
class PrintItem
{
public:
    enum class Kind { Text, Number, ToColumn, Blanks };

    PrintItem(const QString &text) : m_kind(Kind::Text), m_text(text) {}
    PrintItem(const char *text) : m_kind(Kind::Text), m_text(QString::fromUtf8(text)) {}

    static PrintItem number(double value) { return PrintItem(Kind::Number, value); }
    static PrintItem toColumn(int column) { return PrintItem(Kind::ToColumn, column); }
    static PrintItem blanks(int count) { return PrintItem(Kind::Blanks, count); }

    Kind kind() const { return m_kind; }
    const QString &text() const { return m_text; }
    double value() const { return m_value; }

private:
    PrintItem(Kind kind, double value) : m_kind(kind), m_value(value) {}

    Kind m_kind;
    QString m_text;
    double m_value = 0;
};
