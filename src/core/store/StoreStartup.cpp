/*
 * Runs the start-up steps in a fixed order. The journal is replayed first, and a failure there
 * ends the run at once. Leftover temporaries are removed next, then the data files are checked for
 * damage.
 */
#include "core/store/StoreStartup.h"

#include "core/store/DamagedFiles.h"
#include "core/store/FileBytes.h"
#include "core/store/StoreTransaction.h"

#include <QDir>
#include <QRegularExpression>

namespace StoreStartup {

QStringList removeLeftoverTemporaries(const DataFolder &folder)
{
    static const QRegularExpression temporary(
        QStringLiteral("^(?:.+\\.(?:dat|bmp)|\\.quorvale-write-check)\\.[A-Za-z0-9]{6}$"));
    QStringList removed;
    // An empty entry stands for the data folder's root itself.
    for (const QString &sub : {QString(), QStringLiteral("Entries"), QStringLiteral("System")}) {
        const QDir dir(sub.isEmpty() ? folder.root() : folder.path(sub));
        const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : names) {
            // The write check is matched by its exact name as well as with a six-character suffix.
            if (name == QLatin1String(".quorvale-write-check") || temporary.match(name).hasMatch()) {
                const QString path = dir.filePath(name);
                // removeFile gives an empty result on success, so only paths that were actually
                // removed are reported.
                if (!FileBytes::removeFile(path))
                    removed << path;
            }
        }
    }
    return removed;
}

Report run(const DataFolder &folder, const QDate &today, const QList<DamagedFiles::Check> &more)
{
    Report report;
    report.failure = StoreTransaction::recover(folder);
    if (report.failure)
        return report;
    report.removed = removeLeftoverTemporaries(folder);
    report.damaged = DamagedFiles::checkAndKeepCopies(folder, today, more);
    return report;
}

} // namespace StoreStartup
