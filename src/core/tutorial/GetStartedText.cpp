/*
 * Reads and writes the get-started text as one fixed-length record of the help detail file, and
 * sets the settings switch that stops the dialog at start.
 */
#include "core/tutorial/GetStartedText.h"

#include "core/help/HelpFiles.h"
#include "core/store/Amount.h"
#include "core/store/Cp1252.h"
#include "core/store/RecordFile.h"
#include "core/store/SettingsFile.h"

namespace GetStartedText {

bool shownAtStart(const QString &getStartedOff)
{
    return parseAmount(getStartedOff) == 0;
}

StoreResult<QByteArray> read(const DataFolder &folder)
{
    return HelpFiles::readDetail(folder, HelpFiles::GetStartedRecord);
}

StoreFailure write(const DataFolder &folder, const QByteArray &rtf)
{
    const StoreResult<QByteArray> present = read(folder);
    // The read's error is returned unchanged and nothing is written.
    if (!present.ok())
        return present.error;
    const QByteArray record = rtf.left(HelpFiles::DetailRecordLength).leftJustified(HelpFiles::DetailRecordLength, ' ');
    const RecordFile file(folder.help(HelpFiles::detailFileName()), HelpFiles::DetailRecordLength);
    // The cut or padded bytes are decoded as Windows-1252 text, the form the record file's write
    // takes.
    return file.write(HelpFiles::GetStartedRecord, {Cp1252::decode(record)});
}

StoreFailure switchOff(const DataFolder &folder)
{
    return SettingsFile::inEntries(folder).writeSetting(SettingRecord::skipGetStarted, QStringLiteral("1"));
}

} // namespace GetStartedText
