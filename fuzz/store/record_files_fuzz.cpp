// Record files and the journal: any bytes as the monthly budget file, the settings
// file and a journal, read record by record and checked as the start does.
#include "core/store/DamagedFiles.h"
#include "core/store/FileAccess.h"
#include "core/store/FileBytes.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/RecordFile.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreTransaction.h"

#include <QDir>
#include <QTemporaryDir>
#include <QFileDevice>

#include <cstdint>
#include <cstdlib>

// The readers are fuzzed, not the disk: written files need not reach it.
class UnsyncedAccess : public FileAccess
{
public:
    QString sync(QFileDevice &) override { return {}; }
    void syncFolder(const QString &) override {}
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static UnsyncedAccess unsynced;
    FileAccess::install(&unsynced);
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    QList<StoreTransaction::JournalEntry> files;
    if (StoreTransaction::decodeJournal(bytes, &files)) {
        for (const auto &file : files)
            if (file.relative.startsWith(QLatin1Char('/')) || file.relative.contains(QLatin1String("..")))
                std::abort(); // a journal may name files inside the data folder only
        if (StoreTransaction::encodeJournal(files) != bytes)
            std::abort();
    }

    for (const QString &name : {MonthlyBudgetFile::fileName(), SettingsFile::fileName()})
        DamagedFiles::damage(name, bytes);

    if (FileBytes::replaceFileOnDisk(dir.filePath(QStringLiteral("16exp.dat")), bytes)
        || FileBytes::replaceFileOnDisk(dir.filePath(QStringLiteral("18exp.dat")), bytes))
        std::abort();
    const MonthlyBudgetFile budgets(dir.path());
    for (int c : {1, 25, 50})
        for (int k : {0, 1, 12})
            if (!budgets.read(c, k).ok())
                std::abort();
    const SettingsFile settings(dir.path());
    for (int n : {1, SettingRecord::latestMonth, SettingRecord::allowance, 99})
        settings.settingValue(n);
    const RecordFile file(dir.filePath(QStringLiteral("16exp.dat")), QList<int>{10, 10, 10});
    const QByteArray patched = file.withRecords(bytes, 3, {{QStringLiteral("a")}});
    if (patched.size() < qMax<qsizetype>(bytes.size(), 90) || patched.mid(60, 30) != QByteArray("a").leftJustified(30, ' '))
        std::abort();
    return 0;
}
