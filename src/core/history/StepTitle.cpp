/*
 * Describes one undoable step by a kind, a category, a month, a count and a text. It renders that
 * step as a translated menu title and stores it in the history. Each factory fills only the fields
 * its kind's title uses and sets month -1 when there is none. text() picks a translated pattern by
 * kind. encode() and decode() write and read the five fields in the same order, with the month
 * shifted by one so that -1 is stored as 0.
 */
#include "core/history/StepTitle.h"

#include "core/expenses/MonthNames.h"

#include <QCoreApplication>

namespace {

const char *const kStepContext = "StepTitle";

// Translates in the StepTitle context; `n` picks a plural form for "%n" patterns, and -1 means
// none.
QString stepWords(const char *source, int n = -1)
{
    return QCoreApplication::translate(kStepContext, source, nullptr, n);
}

} // namespace

StepTitle::StepTitle(Kind kind, int category, int month, int count, QString text)
    : m_kind(kind), m_category(category), m_month(month), m_count(count), m_text(std::move(text))
{
}

StepTitle StepTitle::name(int category, const QString &categoryName)
{
    return {Kind::Name, category, -1, 0, categoryName};
}

StepTitle StepTitle::budget(int category, const QString &categoryName)
{
    return {Kind::Budget, category, -1, 0, categoryName};
}

StepTitle StepTitle::useAsBudget(int category, const QString &categoryName)
{
    return {Kind::UseAsBudget, category, -1, 0, categoryName};
}

StepTitle StepTitle::income()
{
    return {Kind::Income, 0, -1, 0, {}};
}

StepTitle StepTitle::entry(int monthIndex, int category, const QString &categoryName)
{
    return {Kind::Entry, category, monthIndex, 0, categoryName};
}

StepTitle StepTitle::store(int monthIndex, int category, const QString &categoryName)
{
    return {Kind::Store, category, monthIndex, 0, categoryName};
}

StepTitle StepTitle::nextMonth(int monthIndex)
{
    return {Kind::NextMonth, 0, monthIndex, 0, {}};
}

StepTitle StepTitle::initiation(int monthIndex)
{
    return {Kind::Initiation, 0, monthIndex, 0, {}};
}

StepTitle StepTitle::newPeriod()
{
    return {Kind::NewPeriod, 0, -1, 0, {}};
}

StepTitle StepTitle::clearAll()
{
    return {Kind::ClearAll, 0, -1, 0, {}};
}

StepTitle StepTitle::import(const QString &statementName, int items)
{
    return {Kind::Import, 0, -1, items, statementName};
}

// Trimming makes titles whose items differ only by surrounding blanks compare equal.
StepTitle StepTitle::repeat(int category, const QString &item)
{
    return {Kind::Repeat, category, -1, 0, item.trimmed()};
}

StepTitle StepTitle::stopRepeating(int category, const QString &item)
{
    return {Kind::StopRepeating, category, -1, 0, item.trimmed()};
}

StepTitle StepTitle::repeatingChange(int category, const QString &item)
{
    return {Kind::RepeatingChange, category, -1, 0, item.trimmed()};
}

QString StepTitle::categoryText() const
{
    // A blank name falls back to the number: category 7 named "  " gives "category 7".
    const QString name = m_text.trimmed();
    // QT_TRANSLATE_NOOP only marks the source text for extraction; stepWords() translates it at
    // run time.
    return name.isEmpty() ? stepWords(QT_TRANSLATE_NOOP("StepTitle", "category %1")).arg(m_category) : name;
}

QString StepTitle::text() const
{
    // Indices outside 0 to 11, including the -1 of kinds without a month, leave the month name
    // empty.
    const QString month = m_month >= 0 && m_month < 12 ? MonthNames::fullName(m_month) : QString();
    switch (m_kind) {
    // A title of kind None has no text and gives an empty string.
    case Kind::None:
        break;
    case Kind::Name:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Name of %1")).arg(categoryText());
    case Kind::Budget:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Budget of %1")).arg(categoryText());
    case Kind::UseAsBudget:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Use as Budget for %1")).arg(categoryText());
    case Kind::Income:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Income"));
    case Kind::Entry:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Entry in %1, %2")).arg(month, categoryText());
    case Kind::Store:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Store of %1, %2")).arg(month, categoryText());
    case Kind::NextMonth:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Opening of %1")).arg(month);
    case Kind::Initiation:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Initiation in %1")).arg(month);
    case Kind::NewPeriod:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "New Budget Period"));
    case Kind::ClearAll:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Clear All"));
    case Kind::Import:
        // One item has its own wording; any other count uses the %n plural form, so 3 gives "(3
        // items)".
        if (m_count == 1)
            return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Import of %1 (1 item)")).arg(m_text);
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Import of %1 (%n items)"), m_count).arg(m_text);
    case Kind::Repeat:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Repeat Every Month of %1")).arg(m_text);
    case Kind::StopRepeating:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Stop Repeating of %1")).arg(m_text);
    case Kind::RepeatingChange:
        return stepWords(QT_TRANSLATE_NOOP("StepTitle", "Repeating Amount of %1")).arg(m_text);
    }
    return QString();
}

// Compares every field, so two steps of one kind still differ by category, month, count or text.
bool StepTitle::operator==(const StepTitle &other) const
{
    return m_kind == other.m_kind && m_category == other.m_category && m_month == other.m_month
           && m_count == other.m_count && m_text == other.m_text;
}

void StepTitle::encode(QByteArray &out) const
{
    HistoryCoding::putNumber(out, quint64(m_kind));
    HistoryCoding::putNumber(out, quint64(m_category));
    // Month -1 is stored as 0 and month 0 as 1, which keeps the stored number unsigned.
    HistoryCoding::putNumber(out, quint64(m_month + 1));
    HistoryCoding::putNumber(out, quint64(m_count));
    HistoryCoding::putText(out, m_text);
}

bool StepTitle::decode(HistoryCoding::Reader &in, StepTitle *title)
{
    qint64 kind = 0, category = 0, month = 0, count = 0;
    // Kind 0 (None) is refused, as are categories above 50, stored months above 12 (index 11) and
    // counts above 2^30.
    if (!in.number(&kind, qint64(Kind::RepeatingChange)) || kind == 0 || !in.number(&category, 50) || !in.number(&month, 12)
        || !in.number(&count, 1 << 30) || !in.text(&title->m_text))
        return false;
    title->m_kind = Kind(kind);
    title->m_category = int(category);
    // Undoes the shift made by encode(): a stored 0 returns to -1.
    title->m_month = int(month) - 1;
    title->m_count = int(count);
    return true;
}
