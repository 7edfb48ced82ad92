/*
 * Turns a reader's results into the sentences the user sees: one per problem, and one summary of
 * what was left out and what was rounded.
 */
#include "core/import/Statement.h"

QString StatementProblem::text() const
{
    // A period is added only when the reason does not already end with one.
    const QString sentence = reason.endsWith(QLatin1Char('.')) ? reason : reason + QLatin1Char('.');
    // A line of 0 or less gives the sentence with no "Line" prefix.
    return line > 0 ? QStringLiteral("Line %1: %2").arg(line).arg(sentence) : sentence;
}

QString Statement::leftOutText() const
{
    // Uses the singular text for 1, and otherwise fills the count into the plural text's %1.
    const auto count = [](qsizetype n, const char *one, const char *many) {
        return n == 1 ? QString::fromLatin1(one) : QString::fromLatin1(many).arg(n);
    };
    QStringList why;
    if (investments > 0)
        why << count(investments, "1 investment, not spending", "%1 investments, not spending");
    if (!problems.isEmpty())
        why << count(problems.size(), "1 that could not be read (listed below)",
                     "%1 that could not be read (listed below)");
    // For example, 2 investments and 1 problem give "3 transactions of the file are left out: 2
    // investments, not spending; 1 that could not be read (listed below)."
    const qsizetype left = investments + problems.size();
    QString text = left == 0 ? count(transactions.size(), "Nothing of the file is left out: its 1 transaction is listed.",
                                     "Nothing of the file is left out: all %1 transactions are listed.")
                             : count(left, "1 transaction of the file is left out: ",
                                     "%1 transactions of the file are left out: ")
                                   + why.join(QStringLiteral("; ")) + QLatin1Char('.');
    // A transaction counts as rounded when parseOfx gave it an exact amount.
    const qsizetype rounded = std::count_if(transactions.cbegin(), transactions.cend(),
                                            [](const StatementTransaction &t) { return !t.exactAmount.isEmpty(); });
    if (rounded > 0)
        text += QLatin1Char(' ')
                + count(rounded, "1 amount is rounded to the cent, as its Amount cell shows.",
                        "%1 amounts are rounded to the cent, as their Amount cells show.");
    return text;
}
