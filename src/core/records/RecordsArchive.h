#pragma once

#include "core/store/StoreResult.h"

#include <QDate>
#include <QString>
#include <QStringList>

class DataFolder;

// Saving a budget period's files ("Records") into another directory.
namespace RecordsArchive {

// The main files (the list of repeating items last), in the order they are copied, and
// the twelve month files.
QStringList mainFileNames();
QStringList monthFileNames();

// Settings records 24 and 25 of a copy: "   05 March, 2026" and "2026".
QString recordsDateText(const QDate &date);
QString recordsYearText(const QDate &date);

// What stands in the way of using a typed entry as records directory.
enum class EntryProblem {
    None,
    NotAbsolute,  // empty, or not a full path
    DataFolder,   // the data folder or a folder inside it
    Missing,      // nothing of that name exists
    NotDirectory, // a file of that name exists
    DiskNotReady, // the storage under it is not there or takes no writes
};
struct EntryCheck
{
    EntryProblem problem = EntryProblem::None;
    QString directory; // the absolute path the entry names
};
// forWriting: a read-only storage counts as not ready.
EntryCheck checkEntry(const DataFolder &folder, const QString &typed, bool forWriting);

// The program's words for a problem (None and Missing have their own handling).
QString problemText(EntryProblem problem);

// Creates the directory and any missing parents.
StoreFailure createDirectory(const QString &directory);

struct SaveOutcome
{
    StoreFailure failure;     // the save did not complete; the message names the file and why
    bool diskNotReady = false; // the failure came from storage that is not there or read-only
    QStringList skipped;      // month files that could not be saved, each with its reason
};

// Saves the Records of the data folder into `directory` (which exists and passed
// checkEntry): the allowance shown is stored in settings record 35 first; then every
// file is copied byte for byte to a temporary name in the directory, the copy's
// settings records 24 and 25 get today's date, and only when all main files are
// complete are the copies renamed to their names. A main file that cannot be copied
// stops the save, and the directory keeps whatever Records it held before. A month file
// that cannot be copied is skipped and named in `skipped`, and an older file of its
// name in the directory is removed, so it cannot pass for this period's month.
// Finally the typed entry is remembered in System/20exp.dat.
SaveOutcome saveRecords(const DataFolder &folder, const QString &typed, const QString &directory,
                        const QString &allowanceText, const QDate &today);

} // namespace RecordsArchive
