#pragma once

#include "core/import/CsvMapping.h"
#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QStringList>

#include <optional>

// The mappings the user confirmed, by the header row of the file they were made for,
// kept in System/csvmaps.dat: one line per header, "<key> <mapping>", the key a hash
// of the header's fields.
namespace CsvMappingMemory {

QString fileName();

// The mapping last confirmed for a file with this header row; nothing when there is
// none (or the file cannot be read: a forgotten mapping is asked again).
std::optional<CsvMapping> recall(const DataFolder &folder, const QStringList &header);

// Keeps `mapping` for the header row, replacing what was kept for it.
StoreFailure remember(const DataFolder &folder, const QStringList &header, const CsvMapping &mapping);

} // namespace CsvMappingMemory
