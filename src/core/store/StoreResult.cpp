/*
 * Builds the two kinds of store error. Each message names the file with the platform's native
 * separators, so the user sees a familiar path.
 */
#include "core/store/StoreResult.h"

#include <QDir>

StoreError StoreError::missing(const QString &path)
{
    return {Kind::Missing, path,
            QStringLiteral("The file %1 was not found.").arg(QDir::toNativeSeparators(path))};
}

StoreError StoreError::failed(const QString &path, const QString &reason)
{
    return {Kind::Failed, path,
            QStringLiteral("The file %1 could not be used: %2")
                .arg(QDir::toNativeSeparators(path), reason)};
}
