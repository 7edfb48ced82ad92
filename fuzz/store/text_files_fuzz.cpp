// Category and month files: any bytes as a category file and as a month expense file,
// read into rows as the sheets do.
#include "core/store/CategoryFile.h"
#include "core/store/DamagedFiles.h"
#include "core/store/FileAccess.h"
#include "core/store/FileBytes.h"
#include "core/store/LineFile.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/UserGridText.h"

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
    // Kept across runs, so every input uses one folder; the unsynced access is installed again on
    // each call.
    static QTemporaryDir dir;
    static UnsyncedAccess unsynced;
    FileAccess::install(&unsynced);
    static const DataFolder folder(dir.path());
    // Made once, so the files written below have their Entries folder.
    static const bool made = QDir(dir.path()).mkpath(QStringLiteral("Entries"));
    Q_UNUSED(made);
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    // Only crashes count here: the damage text for each file name is thrown away.
    for (const QString &name : {QStringLiteral("12exp.dat"), QStringLiteral("3exp.dat"), QStringLiteral("19exp.dat")})
        DamagedFiles::damage(name, bytes);

    const QString category = folder.entries(QStringLiteral("12exp.dat"));
    // A true result means the write failed. The bytes must reach the scratch file whatever they
    // hold.
    if (FileBytes::replaceFileOnDisk(category, bytes))
        std::abort();
    // Reading must succeed on any bytes. Its rows are then fed through the grid text functions
    // only to catch crashes.
    const StoreResult<GridText::Rows> rows = CategoryFile(category).loadCategoryRows(folder);
    if (!rows.ok())
        std::abort();
    CategoryFile::assignedBudget(rows.value, rows.value);
    UserGridText::text(rows.value);
    GridText::gridText(rows.value);

    if (FileBytes::replaceFileOnDisk(folder.entries(QStringLiteral("3exp.dat")), bytes))
        std::abort();
    const MonthExpenseFiles months(folder);
    // For each of three categories, month 3's file must read as at least MinimumRows rows,
    // whatever it holds.
    for (int c : {1, 2, 50}) {
        const StoreResult<GridText::Rows> month = months.readMonthRecord(3, c);
        if (!month.ok() || month.value.size() < MonthExpenseFiles::MinimumRows)
            std::abort();
    }
    // Latin-1 maps each byte to one character, so every input gives a text.
    LineFile::splitStoredText(QString::fromLatin1(bytes));
    return 0;
}
