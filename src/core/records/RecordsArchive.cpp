/*
 * Saves Records, which are copies of the data folder's Entries files placed in a directory the
 * user types. checkEntry validates that directory, and problemText turns the first problem it
 * finds into the message shown. saveRecords first stores the allowance in Entries. It then copies
 * each file under a hidden temporary name and writes the save date into the settings copy. Only
 * then are all copies renamed onto their real names, after which the typed path is remembered. Any
 * failure removes the temporary copies still pending and reports whether the disk is ready for
 * writing.
 */
#include "core/records/RecordsArchive.h"

#include "core/expenses/MonthNames.h"
#include "core/records/RecordsFolderFile.h"
#include "core/records/RecordsPath.h"
#include "core/store/DataFolder.h"
#include "core/store/FileBytes.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/RecordFile.h"
#include "core/store/RepeatingItemsFile.h"
#include "core/store/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cstdio>

namespace {

// The name a file is copied under until the whole set is complete.
QString partName(const QString &path)
{
    // For example, "/r/a.dat" becomes "/r/.a.dat.saving", hidden beside its target.
    const QFileInfo info(path);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".saving");
}

// The nearest folder of the path that exists.
QString existingAncestor(const QString &path)
{
    QString current = path;
    // Climbs one parent at a time. At the root, path() returns the same string, which ends the
    // loop even if the root does not exist.
    while (!QFileInfo::exists(current)) {
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            break;
        current = parent;
    }
    return current;
}

bool storageNotReady(const QString &path, bool forWriting)
{
    // The storage is looked up from an existing ancestor because the target directory may not
    // exist yet.
    const QStorageInfo storage(existingAncestor(path));
    return !storage.isValid() || !storage.isReady() || (forWriting && storage.isReadOnly());
}

// Moves a finished copy onto its name, replacing an older file of that name.
StoreFailure putInPlace(const QString &part, const QString &target)
{
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) == 0)
        return {};
    // Where renaming cannot replace a file, remove the old one first.
    QFile::remove(target);
    QFile file(part);
    if (!file.rename(target))
        return StoreError::failed(target, file.errorString());
    return {};
}

void removeParts(const QStringList &parts)
{
    for (const QString &part : parts)
        QFile::remove(part);
}

} // namespace

namespace RecordsArchive {

QStringList mainFileNames()
{
    // Copied in this order, and a failure with any one of these stops the whole save.
    return {QStringLiteral("16exp.dat"), QStringLiteral("12exp.dat"), QStringLiteral("17exp.dat"),
            QStringLiteral("13exp.dat"), QStringLiteral("18exp.dat"), QStringLiteral("14exp.dat"),
            QStringLiteral("15exp.dat"), QStringLiteral("19exp.dat"), RepeatingItemsFile::fileName()};
}

QStringList monthFileNames()
{
    QStringList names;
    // Month indexes 0 to 11 give the twelve month files.
    for (int m = 0; m <= 11; ++m)
        names << MonthExpenseFiles::monthFileName(m);
    return names;
}

QString recordsDateText(const QDate &date)
{
    // The text is three spaces, then the day as two digits, the month's full name, a comma and a
    // four-digit year. Day 5 prints as "05" and year 987 as "0987".
    return QStringLiteral("   %1 %2, %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(MonthNames::fullName(date.month() - 1))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString recordsYearText(const QDate &date)
{
    return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

EntryCheck checkEntry(const DataFolder &folder, const QString &typed, bool forWriting)
{
    EntryCheck check;
    check.directory = RecordsPath::absolute(typed);
    // An empty result means the typed text was not an absolute path.
    if (check.directory.isEmpty()) {
        check.problem = EntryProblem::NotAbsolute;
        return check;
    }
    // Checks run in order and the first problem found is returned. The disk check comes before the
    // existence check, so a not-ready disk is not reported as a missing directory.
    if (RecordsPath::withinDataFolder(check.directory, folder)) {
        check.problem = EntryProblem::DataFolder;
        return check;
    }
    if (storageNotReady(check.directory, forWriting)) {
        check.problem = EntryProblem::DiskNotReady;
        return check;
    }
    const QFileInfo info(check.directory);
    if (!info.exists())
        check.problem = EntryProblem::Missing;
    else if (!info.isDir())
        check.problem = EntryProblem::NotDirectory;
    return check;
}

QString problemText(EntryProblem problem)
{
    switch (problem) {
    case EntryProblem::NotAbsolute:
        return QStringLiteral("Please type the full path of a directory, starting with / or ~/.");
    case EntryProblem::DataFolder:
        return QStringLiteral("The Quorvale directory is not allowed!");
    case EntryProblem::Missing:
        return QStringLiteral("Directory does not exist!");
    case EntryProblem::NotDirectory:
        return QStringLiteral("A file of that name exists; please type the name of a directory.");
    case EntryProblem::DiskNotReady:
        return QStringLiteral("Disk not ready");
    // None has no message and falls through to the empty text.
    case EntryProblem::None:
        break;
    }
    return QString();
}

StoreFailure createDirectory(const QString &directory)
{
    // mkpath also succeeds when the directory already exists; isDir then confirms that a
    // directory, not a file, stands there.
    if (QDir().mkpath(directory) && QFileInfo(directory).isDir())
        return {};
    return StoreError{StoreError::Kind::Failed, directory,
                      QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(directory))};
}

SaveOutcome saveRecords(const DataFolder &folder, const QString &typed, const QString &directory,
                        const QString &allowanceText, const QDate &today)
{
    SaveOutcome outcome;
    // Removes the given temporary copies, records the error, checks the disk again and returns the
    // outcome.
    const auto fail = [&](StoreError error, const QStringList &parts) {
        removeParts(parts);
        outcome.failure = std::move(error);
        outcome.diskNotReady = storageNotReady(directory, true);
        return outcome;
    };

    // A failure here happens before any copy exists, so there is nothing to remove.
    if (StoreFailure error = SettingsFile::inEntries(folder).writeSetting(SettingRecord::allowance, allowanceText))
        return fail(*error, {});

    // Copies to temporary names: main files (a failure stops), then month files.
    QStringList parts, targets;
    const QString base = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    // Reads the whole Entries file and writes it under its temporary name. On success, parts and
    // targets grow together, so parts[i] always belongs to targets[i].
    const auto copy = [&](const QString &name) -> StoreFailure {
        const StoreResult<QByteArray> bytes = FileBytes::readFile(folder.entries(name));
        if (!bytes.ok())
            return bytes.error;
        const QString part = partName(base + name);
        if (StoreFailure error = FileBytes::replaceFile(part, bytes.value)) {
            // This partial copy is not yet in parts, so it is removed here.
            QFile::remove(part);
            return error;
        }
        parts << part;
        targets << base + name;
        return {};
    };
    for (const QString &name : mainFileNames()) {
        if (StoreFailure error = copy(name))
            return fail(*error, parts);
    }
    QStringList staleMonths;
    for (const QString &name : monthFileNames()) {
        // A month file that cannot be copied does not stop the save. Its message is added to
        // skipped, and any older file of that name in the directory is marked for removal.
        if (StoreFailure error = copy(name)) {
            outcome.skipped << error->message;
            staleMonths << base + name;
        }
    }

    // The copy carries the date it was saved.
    const RecordFile settingsCopy(partName(base + SettingsFile::fileName()), SettingsFile::RecordLength);
    // The save date goes only into the settings file's temporary copy, not into Entries.
    if (StoreFailure error = settingsCopy.write(SettingRecord::recordsDate, {recordsDateText(today)}))
        return fail(*error, parts);
    if (StoreFailure error = settingsCopy.write(SettingRecord::recordsYear, {recordsYearText(today)}))
        return fail(*error, parts);

    for (int i = 0; i < parts.size(); ++i) {
        // Renames follow copy order. If rename i fails, the copies from i on are still under
        // temporary names and are removed. The files before i have already replaced their targets,
        // which is why the message says the Records are incomplete.
        if (StoreFailure error = putInPlace(parts[i], targets[i])) {
            error->message += QStringLiteral(" The Records in this directory are incomplete; please save them again.");
            return fail(*error, parts.mid(i));
        }
    }

    // A month file left from an earlier save would pass for this period's month.
    for (const QString &stale : staleMonths)
        QFile::remove(stale);

    // By this point the files are already in place, so a failure here removes nothing.
    if (StoreFailure error = RecordsFolderFile::remember(folder, RecordsPath::remembered(typed)))
        return fail(*error, {});
    return outcome;
}

} // namespace RecordsArchive
