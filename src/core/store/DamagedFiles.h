#pragma once

#include "core/store/DataFolder.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The start-up check for damaged data files. A file is damaged when its size is not a
// whole number of records (or a record file the program makes whole is cut short), when
// it holds NUL bytes or other control characters where text belongs, when a line file
// does not end with its CR LF, or when a settings record does not read as its kind (a
// month number out of range, a flag that is neither 0 nor 1, an amount that is no
// number or beyond any budget), or when a month the budget period has opened has an
// empty file (a month not yet opened has one by rights), or when the list of repeating
// items is not as RepeatingItemsFile writes it. The notes file and 14exp.dat belong to
// the user and are not checked.
namespace DamagedFiles {

// Why the bytes of the data file `fileName` (as in Entries/ or System/) are damaged;
// empty when they are sound or the file is not one that is checked.
QString damage(const QString &fileName, const QByteArray &bytes);

// A data file checked beside the store's own: its path in the data folder
// ("Entries/name.dat") and why its bytes are damaged (empty when they are sound).
struct Check
{
    QString relative;
    std::function<QString(const QByteArray &bytes)> damage;
};

// Checks every data file of the folder that exists, the store's own and `more`. Each
// damaged file is copied aside (keepCopy) before anything can write over it, and gives
// one message naming the file, the damage and the copy.
QStringList checkAndKeepCopies(const DataFolder &folder, const QDate &today, const QList<Check> &more = {});

// Copies the damaged bytes of the file at `path` aside as "name.damaged-yyyy-MM-dd"
// (with "-2", "-3" ... when that name is taken by other bytes; the same bytes are kept
// once) and gives the message: "The file ... is damaged: <why>. A copy of it as it was
// is kept as ...", or that no copy could be kept.
QString keepCopy(const QString &path, const QByteArray &bytes, const QString &why, const QDate &today);

// Why a file of text lines, each ended by CR LF, is damaged: it is empty, it does not
// end with CR LF, or it holds NUL bytes or control characters other than TAB.
QString lineFileDamage(const QByteArray &bytes);

// The copy's path for a file damaged on `day`.
QString copyPath(const QString &path, const QDate &day);

} // namespace DamagedFiles
