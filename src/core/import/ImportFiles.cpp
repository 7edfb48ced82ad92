/*
 * Checks and reads the import's two data files. sizeDamage applies their shared size limit, and
 * checks lists both for the startup check. soundBytes reads one for an import, giving sound bytes,
 * empty bytes for a missing file, or nothing with a note.
 */
#include "core/import/ImportFiles.h"

#include "core/import/ImportedIds.h"
#include "core/import/PayeeRules.h"
#include "core/store/FileBytes.h"

namespace ImportFiles {

QString sizeDamage(qint64 size)
{
    if (size <= SizeLimit)
        return {};
    // Whole megabytes, rounded down: 50.7 MB reads as 50 MB, and exactly SizeLimit passes.
    return QStringLiteral("it is %1 MB, more than it ever holds (%2 MB)")
        .arg(size / (1024 * 1024))
        .arg(SizeLimit / (1024 * 1024));
}

QList<DamagedFiles::Check> checks()
{
    return {{QStringLiteral("Entries/") + ImportedIds::fileName(), &ImportedIds::damage},
            {QStringLiteral("Entries/") + PayeeRules::fileName(), &PayeeRules::damage}};
}

std::optional<QByteArray> soundBytes(const DataFolder &folder, const QString &fileName,
                                     QString (*damage)(const QByteArray &), const QString &consequence,
                                     const QDate &today, QStringList *notes)
{
    const QString path = folder.entries(fileName);
    const StoreResult<QByteArray> bytes = FileBytes::readFile(path);
    // A missing file is no fault: it reads as empty, with no note.
    if (!bytes.ok() && bytes.error->kind == StoreError::Kind::Missing)
        return QByteArray();
    if (!bytes.ok()) {
        *notes << bytes.error->message + QLatin1Char(' ') + consequence;
        return std::nullopt;
    }
    const QString why = damage(bytes.value);
    if (why.isEmpty())
        return bytes.value;
    *notes << DamagedFiles::keepCopy(path, bytes.value, why, today) + QLatin1Char(' ') + consequence;
    return std::nullopt;
}

} // namespace ImportFiles
