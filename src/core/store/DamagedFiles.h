#pragma once

#include "core/store/DataFolder.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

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

// Checks every data file of the folder that exists. Each damaged file is copied aside
// as "name.damaged-yyyy-MM-dd" (with "-2", "-3" ... when that name is taken by other
// bytes) before anything can write over it, and gives one message naming the file,
// the damage and the copy.
QStringList checkAndKeepCopies(const DataFolder &folder, const QDate &today);

// The copy's path for a file damaged on `day`.
QString copyPath(const QString &path, const QDate &day);

} // namespace DamagedFiles
