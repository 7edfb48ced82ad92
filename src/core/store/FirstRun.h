#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QByteArray>
#include <QString>

// The files a fresh data folder needs, in their first state: the state after Clear
// All with an allowance of "0.00", empty category and income grids, no password, the
// default records folder, the empty month template and the negative-balance marker.
namespace FirstRun {

// Creates Entries/ and System/ and every missing file; existing files are left as
// they are. Reports the first folder or file that could not be created, a folder
// that cannot be written to (a file is written there and removed to find out) and an
// existing file that cannot be read.
StoreFailure ensureFiles(const DataFolder &folder);

// The records directory offered when none was used yet: the home folder + "/QV-Records".
QString defaultRecordsFolder();

// The bytes of System/dot.bmp: an 8 x 8 24-bit bitmap with a red dot on white.
QByteArray dotBitmap();

// The template System/21exp.dat: 50 records holding 60 empty rows, scrambled.
QByteArray monthTemplate();

} // namespace FirstRun
