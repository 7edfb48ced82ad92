/*
 * Opens saved Records for viewing. The typed entry goes through the same checks as saving, without
 * the writability test. The directory is then resolved to its real path and must hold every
 * required file. Its saved date is read from the copy's settings. Each failure comes back as a
 * StoreError whose message is the text to show.
 */
#include "core/records/RecordsView.h"

#include "core/records/RecordsArchive.h"
#include "core/records/RecordsPath.h"
#include "core/store/CategoryFile.h"
#include "core/store/DataFolder.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/RecordFile.h"
#include "core/store/SettingsFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

StoreError refusal(const QString &path, const QString &text)
{
    return {StoreError::Kind::Failed, path, text};
}

} // namespace

QStringList RecordsView::requiredFileNames()
{
    return {SettingsFile::fileName(), CategoryFile::firstGridFileName(), CategoryFile::secondGridFileName(),
            CategoryFile::incomeFileName(), MonthlyBudgetFile::fileName()};
}

StoreResult<RecordsView> RecordsView::open(const DataFolder &folder, const QString &typed)
{
    const RecordsArchive::EntryCheck check = RecordsArchive::checkEntry(folder, typed, false);
    // Both a missing name and a plain file of that name are reported as Missing, with the same
    // Missing text.
    if (check.problem == RecordsArchive::EntryProblem::Missing
        || check.problem == RecordsArchive::EntryProblem::NotDirectory)
        return {{}, StoreError{StoreError::Kind::Missing, check.directory,
                               RecordsArchive::problemText(RecordsArchive::EntryProblem::Missing)}};
    if (check.problem != RecordsArchive::EntryProblem::None)
        return {{}, refusal(check.directory, RecordsArchive::problemText(check.problem))};

    RecordsView view;
    // The real path is kept, so the view names the directory itself rather than a link or a path
    // with "..".
    view.directory = RecordsPath::realPath(check.directory);
    QStringList missing;
    // Every absent name is collected before refusing, so one message lists them all.
    for (const QString &name : requiredFileNames())
        if (!QFileInfo(QDir(view.directory).filePath(name)).isFile())
            missing << name;
    if (!missing.isEmpty())
        return {{}, refusal(view.directory,
                            QStringLiteral("No saved Records were found in %1 (missing: %2).")
                                .arg(QDir::toNativeSeparators(view.directory), missing.join(QStringLiteral(", "))))};

    // The date is read from the saved copy's own settings, not from the data folder.
    const StoreResult<QString> date = SettingsFile(view.directory).readSetting(SettingRecord::recordsDate);
    if (!date.ok())
        return {{}, date.error};
    // The text is stored after withoutPadding, not as read.
    view.dateText = RecordFile::withoutPadding(date.value);
    return {view, {}};
}
