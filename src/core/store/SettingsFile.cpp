/*
 * Reads and writes numbered records of 25 characters in the settings file. Each call builds a new
 * RecordFile over the same path.
 */
#include "core/store/SettingsFile.h"

#include "core/store/Amount.h"
#include "core/store/DataFolder.h"
#include "core/store/FileBytes.h"
#include "core/store/RecordFile.h"

SettingsFile::SettingsFile(const QString &directory)
    : m_path(directory + QLatin1Char('/') + fileName())
{
}

SettingsFile SettingsFile::inEntries(const DataFolder &folder)
{
    return SettingsFile(folder.path(QStringLiteral("Entries")));
}

StoreResult<QString> SettingsFile::readSetting(int n) const
{
    return RecordFile(m_path, RecordLength).read(n);
}

StoreFailure SettingsFile::writeSetting(int n, const QString &text) const
{
    return RecordFile(m_path, RecordLength).write(n, {text});
}

StoreResult<double> SettingsFile::settingValue(int n) const
{
    const StoreResult<QString> text = readSetting(n);
    if (!text.ok())
        return {0, text.error};
    // The record's padded text is handed to parseAmount unchanged.
    return {parseAmount(text.value), {}};
}

StoreFailure SettingsFile::checkPresent() const
{
    // Reads a range of zero bytes, so only its error is used.
    return FileBytes::readRange(m_path, 0, 0).error;
}

StoreFailure SettingsFile::resetPeriod() const
{
    // Thirty-three one-field lists, written from record 1 on, cover records 1 through 33.
    const QList<QStringList> zeros(SettingRecord::lastReset, {QStringLiteral("0")});
    return RecordFile(m_path, RecordLength).writeRange(1, zeros);
}
