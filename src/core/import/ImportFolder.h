#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QString>

// The folder the last statement was picked from, kept in System/importdir.dat (UTF-8,
// one line), so the file dialog opens there next time.
namespace ImportFolder {

QString fileName();

// The folder last kept; empty when none is (or it cannot be read).
QString last(const DataFolder &folder);

StoreFailure remember(const DataFolder &folder, const QString &directory);

} // namespace ImportFolder
