#include "core/store/FirstRun.h"

#include "core/store/CategoryFile.h"
#include "core/store/Cp1252.h"
#include "core/store/FileBytes.h"
#include "core/store/GridText.h"
#include "core/store/LineFile.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/RepeatingItemsFile.h"
#include "core/store/PeriodFiles.h"
#include "core/store/RecordFile.h"
#include "core/store/Scrambler.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

#include <functional>

namespace {

constexpr int CategoryGridRows = 25;
constexpr int IncomeGridRows = 21;

// All records in one write, so that a first start cut off by a full disk leaves no
// settings file with some of its records.
StoreFailure writeSettings(const SettingsFile &settings)
{
    QList<QStringList> records(SettingRecord::skipGetStarted, {QStringLiteral("0")});
    records << QStringList{QStringLiteral("0.00")}; // the allowance
    return RecordFile(settings.path(), SettingsFile::RecordLength).replaceAll(records);
}

StoreError folderProblem(const QString &path, const QString &what)
{
    return {StoreError::Kind::Failed, path,
            QStringLiteral("The folder %1 %2").arg(QDir::toNativeSeparators(path), what)};
}

void appendLe(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

namespace FirstRun {

QString defaultRecordsFolder()
{
    return QDir::homePath() + QStringLiteral("/QV-Records");
}

QByteArray dotBitmap()
{
    constexpr int side = 8;
    constexpr int rowBytes = side * 3; // already a multiple of four
    constexpr int headerBytes = 14 + 40;
    QByteArray bytes;
    bytes.append("BM");
    appendLe(bytes, headerBytes + rowBytes * side, 4); // file size
    appendLe(bytes, 0, 4);                             // reserved
    appendLe(bytes, headerBytes, 4);                   // offset of the pixels
    appendLe(bytes, 40, 4);                            // info header size
    appendLe(bytes, side, 4);                          // width
    appendLe(bytes, side, 4);                          // height, rows bottom-up
    appendLe(bytes, 1, 2);                             // planes
    appendLe(bytes, 24, 2);                            // bits per pixel
    appendLe(bytes, 0, 4);                             // no compression
    appendLe(bytes, rowBytes * side, 4);               // pixel bytes
    appendLe(bytes, 2835, 4);                          // 72 dpi
    appendLe(bytes, 2835, 4);
    appendLe(bytes, 0, 4);
    appendLe(bytes, 0, 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double dx = x - 3.5, dy = y - 3.5;
            const bool dot = dx * dx + dy * dy <= 10.0;
            bytes.append(dot ? "\x00\x00\xFF" : "\xFF\xFF\xFF", 3); // blue, green, red
        }
    }
    return bytes;
}

QByteArray monthTemplate()
{
    const QString record =
        Scrambler::scrambleText(GridText::emptyRows(MonthExpenseFiles::MinimumRows),
                                MonthExpenseFiles::ScrambleLimit)
            .leftJustified(MonthExpenseFiles::RecordLength, QLatin1Char(' '));
    return Cp1252::encode(record).repeated(MonthExpenseFiles::Categories);
}

StoreFailure ensureFiles(const DataFolder &folder)
{
    for (const char *sub : {"Entries", "System", "Help"}) {
        const QString path = folder.path(QLatin1String(sub));
        if (!QDir().mkpath(path))
            return folderProblem(path, QStringLiteral("could not be created."));
        // Every entry is stored here at once; a folder that takes no writes would only
        // lose what the user types.
        if (FileBytes::probeFolder(path))
            return folderProblem(path, QStringLiteral("cannot be written to."));
    }

    const auto emptyGrid = [](int rows) {
        return [rows](const QString &path) {
            return CategoryFile(path).saveCategoryText(GridText::emptyRows(rows));
        };
    };
    const auto bytes = [](const QByteArray &content) {
        return [content](const QString &path) { return FileBytes::replaceFile(path, content); };
    };

    QList<QPair<QString, std::function<StoreFailure(const QString &)>>> files;
    for (int m = 0; m <= 11; ++m)
        files.append({folder.entries(MonthExpenseFiles::monthFileName(m)), bytes({})});
    files.append({folder.entries(CategoryFile::firstGridFileName()), emptyGrid(CategoryGridRows)});
    files.append({folder.entries(CategoryFile::secondGridFileName()), emptyGrid(CategoryGridRows)});
    files.append({folder.entries(QStringLiteral("14exp.dat")), bytes({})});
    files.append({folder.entries(QStringLiteral("15exp.dat")), bytes({})});
    files.append({folder.entries(MonthlyBudgetFile::fileName()),
                  [&](const QString &) { return MonthlyBudgetFile::inEntries(folder).reset(); }});
    files.append({folder.entries(CategoryFile::incomeFileName()), emptyGrid(IncomeGridRows)});
    files.append({folder.entries(SettingsFile::fileName()),
                  [&](const QString &) { return writeSettings(SettingsFile::inEntries(folder)); }});
    files.append({folder.entries(QStringLiteral("19exp.dat")), bytes("\r\n")});
    files.append({RepeatingItemsFile::inEntries(folder).path(), bytes({})});
    files.append({folder.system(PeriodFiles::recordsFolderFileName()), [](const QString &path) {
                      return LineFile::writeLineFile(path, defaultRecordsFolder());
                  }});
    files.append({folder.system(MonthExpenseFiles::templateFileName()), bytes(monthTemplate())});
    files.append({folder.system(QStringLiteral("dot.bmp")), bytes(dotBitmap())});

    // The missing files are made as one change: one flush of its journal, and a start
    // cut off half-way leaves all of them or none.
    StoreTransaction group(folder);
    for (const auto &[path, create] : files) {
        if (QFileInfo::exists(path)) {
            // A file that cannot be read would leave its window empty, and that empty
            // state would be stored over the file later.
            if (FileBytes::checkReadable(path))
                return StoreError::failed(path, QStringLiteral("it cannot be read."));
            continue;
        }
        if (StoreFailure error = create(path))
            return error;
    }
    return group.commit();
}

} // namespace FirstRun
