#pragma once

#include "core/store/StoreResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

class DataFolder;

// One repeating expense item as its list file holds it.
struct RepeatingItem
{
    int category = 0; // 1..50
    int since = -1;   // month index (0 = January) it repeats from; -1: from the next period's start
    QString item;     // the expense item's text
    QString amount;   // its amount in form "0.00"

    bool operator==(const RepeatingItem &other) const
    {
        return category == other.category && since == other.since && item == other.item && amount == other.amount;
    }
};

// Entries/repeating.dat: the repeating expense items, in the order they were marked, one
// a line in Windows-1252: category TAB since TAB amount TAB item, then CR LF. `since` is
// empty for an item kept for the next period. An empty file holds no item.
class RepeatingItemsFile
{
public:
    static constexpr int ItemLimit = 25;  // characters of an expense item
    static constexpr int Categories = 50;
    static QString fileName() { return QStringLiteral("repeating.dat"); }

    // The list in `directory`: Entries, or a directory of saved Records.
    explicit RepeatingItemsFile(const QString &directory);
    static RepeatingItemsFile inEntries(const DataFolder &folder);
    const QString &path() const { return m_path; }

    // The file's bytes for a list.
    static QByteArray bytes(const QList<RepeatingItem> &items);
    // Why the bytes are not a list as written above (a line cut off or not of four
    // fields, a category outside 1..50, a month outside 0..11, an amount not in form
    // "0.00" or beyond 9999999.99, an item empty, too long or holding control
    // characters, an item twice in a category); empty when they are sound.
    static QString damage(const QByteArray &bytes);

    struct Contents
    {
        QList<RepeatingItem> items;
        QString damage; // the file is damaged: why (then no item is read from it)
    };
    // The items of the file. A missing file holds none; a damaged one gives none and
    // says why; a file that cannot be read is the error.
    StoreResult<Contents> read() const;
    // Replaces the file with the list.
    StoreFailure write(const QList<RepeatingItem> &items) const;

private:
    QString m_path;
};
