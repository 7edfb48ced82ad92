#pragma once

#include "core/store/DamagedFiles.h"
#include "core/store/DataFolder.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The import's own data files, Entries/imported.dat (ImportedIds) and
// Entries/payees.dat (PayeeRules): checked at start like the store's files, and read by
// an import only when sound.
namespace ImportFiles {

// The most either file may hold: some 400 000 imported transactions' ids.
constexpr qint64 SizeLimit = 16 * 1024 * 1024;

// "it is 50 MB, more than it ever holds (16 MB)" for a file beyond SizeLimit, else empty.
QString sizeDamage(qint64 size);

// Both files, for StoreStartup::run.
QList<DamagedFiles::Check> checks();

// The bytes of Entries/`fileName` for an import: empty for a missing file. A file that
// cannot be read or is damaged (`damage`) gives nothing and a message in `notes`,
// followed by `consequence`; a damaged one is copied aside first (DamagedFiles::keepCopy),
// as it is written again by the import.
std::optional<QByteArray> soundBytes(const DataFolder &folder, const QString &fileName,
                                     QString (*damage)(const QByteArray &), const QString &consequence,
                                     const QDate &today, QStringList *notes);

} // namespace ImportFiles
