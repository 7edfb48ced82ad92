#include "core/import/Statement.h"

QString StatementProblem::text() const
{
    const QString sentence = reason.endsWith(QLatin1Char('.')) ? reason : reason + QLatin1Char('.');
    return line > 0 ? QStringLiteral("Line %1: %2").arg(line).arg(sentence) : sentence;
}
