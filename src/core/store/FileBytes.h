#pragma once

#include "core/store/StoreResult.h"

#include <QByteArray>
#include <QString>

// Whole files as bytes.
namespace FileBytes {

// All bytes of the file; a missing file gives StoreError::Kind::Missing.
StoreResult<QByteArray> readFile(const QString &path);

// Replaces the file with the bytes. The old contents stay until the new ones are
// completely written, so a failed write loses nothing.
StoreFailure replaceFile(const QString &path, const QByteArray &bytes);

} // namespace FileBytes
