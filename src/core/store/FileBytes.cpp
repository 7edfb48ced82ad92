#include "core/store/FileBytes.h"

#include <QFile>
#include <QSaveFile>

namespace FileBytes {

StoreResult<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {{}, StoreError::missing(path)};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, StoreError::failed(path, file.errorString())};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, StoreError::failed(path, file.errorString())};
    return {bytes, {}};
}

StoreFailure replaceFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return StoreError::failed(path, file.errorString());
    return {};
}

} // namespace FileBytes
