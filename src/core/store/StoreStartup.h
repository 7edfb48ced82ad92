#pragma once

#include "core/store/DamagedFiles.h"
#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QDate>
#include <QStringList>

// What the store does at start, before any window reads a file. The frame calls
// StoreStartup::run once, after taking the FolderLock and before FirstRun::ensureFiles.
namespace StoreStartup {

struct Report
{
    StoreFailure failure;  // the journal could not be replayed: tell the user, and stop
    QStringList damaged;   // one message per damaged file found (see DamagedFiles)
    QStringList removed;   // leftover temporary files removed (paths)
};

// Replays or discards an unfinished StoreTransaction, removes leftover temporary files
// of interrupted writes, then checks the data files for damage, the store's own and
// `more`, keeping a copy of each damaged file aside. `today` dates the copies.
Report run(const DataFolder &folder, const QDate &today, const QList<DamagedFiles::Check> &more = {});

// Removes, in the data folder, Entries/ and System/, the temporary files an
// interrupted write leaves: "name.XXXXXX" (six letters or digits) next to a data file
// "name" ending in .dat or .bmp, and the write check of FirstRun. Gives their paths.
QStringList removeLeftoverTemporaries(const DataFolder &folder);

} // namespace StoreStartup
