/*
 * Reads and writes the one-line file that keeps the last statement folder.
 */
#include "core/import/ImportFolder.h"

#include "core/store/FileBytes.h"

namespace ImportFolder {

QString fileName()
{
    return QStringLiteral("importdir.dat");
}

QString last(const DataFolder &folder)
{
    const StoreResult<QByteArray> bytes = FileBytes::readFile(folder.system(fileName()));
    // Only the text before the first CRLF counts; a read failure gives an empty folder.
    return bytes.ok() ? QString::fromUtf8(bytes.value).section(QStringLiteral("\r\n"), 0, 0) : QString();
}

StoreFailure remember(const DataFolder &folder, const QString &directory)
{
    return FileBytes::replaceFile(folder.system(fileName()), directory.toUtf8() + "\r\n");
}

} // namespace ImportFolder
