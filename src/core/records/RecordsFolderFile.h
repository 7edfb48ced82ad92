#pragma once

#include "core/store/StoreResult.h"

#include <QString>

class DataFolder;

// System/20exp.dat: a line file holding the records directory saved to last.
namespace RecordsFolderFile {

// The text the records box opens with: the file's content less its final CR LF. A
// missing or empty file offers the default records folder.
StoreResult<QString> lastFolder(const DataFolder &folder);

// Remembers the directory for the next time.
StoreFailure remember(const DataFolder &folder, const QString &directory);

} // namespace RecordsFolderFile
