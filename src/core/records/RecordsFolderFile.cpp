/*
 * Reads and writes the one-line file in the data folder's System directory that names the records
 * directory saved to last; lastFolder falls back to the first-run default folder when the file is
 * missing or empty.
 */
#include "core/records/RecordsFolderFile.h"

#include "core/store/DataFolder.h"
#include "core/store/FirstRun.h"
#include "core/store/LineFile.h"
#include "core/store/PeriodFiles.h"

namespace RecordsFolderFile {

StoreResult<QString> lastFolder(const DataFolder &folder)
{
    StoreResult<QString> text = LineFile::readWholeText(folder.system(PeriodFiles::recordsFolderFileName()));
    if (!text.ok() && text.error->kind == StoreError::Kind::Missing)
        return {FirstRun::defaultRecordsFolder(), {}};
    if (!text.ok())
        return text;
    // Only a single final CR LF is removed; a lone LF or a second CR LF stays in the text.
    if (text.value.endsWith(QLatin1String("\r\n")))
        text.value.chop(2);
    if (text.value.isEmpty())
        text.value = FirstRun::defaultRecordsFolder();
    return text;
}

StoreFailure remember(const DataFolder &folder, const QString &directory)
{
    return LineFile::writeLineFile(folder.system(PeriodFiles::recordsFolderFileName()), directory);
}

} // namespace RecordsFolderFile
