#pragma once

#include "core/store/StoreResult.h"

#include <QString>

class DataFolder;

// Record numbers of the settings record file.
namespace SettingRecord {
constexpr int monthRatio = 1;        // records 1..12: performance of month k is record k, "0.000"
constexpr int periodStartMonth = 21; // month index 0..11 the period began, blank-signed
constexpr int latestMonth = 22;      // latest month opened, 1..12, blank-signed; 0 not initiated
constexpr int entriesMade = 23;      // "1" once initiated or an entry was made
constexpr int recordsDate = 24;      // "   dd mmmm, yyyy" in a Records copy
constexpr int recordsYear = 25;      // "yyyy" in a Records copy
constexpr int skipGetStarted = 34;   // "1" hides the get-started dialog
constexpr int allowance = 35;        // the monthly allowance as shown, normally "0.00"
constexpr int lastReset = 33;        // the reset writes "0" into records 1..lastReset
} // namespace SettingRecord

// 18exp.dat: records of one 25-character field.
class SettingsFile
{
public:
    static constexpr int RecordLength = 25;
    static QString fileName() { return QStringLiteral("18exp.dat"); }

    // The file in `directory` (Entries, or a records directory).
    explicit SettingsFile(const QString &directory);
    static SettingsFile inEntries(const DataFolder &folder);

    const QString &path() const { return m_path; }

    // The 25 characters of record n, padding included.
    StoreResult<QString> readSetting(int n) const;
    StoreFailure writeSetting(int n, const QString &text) const;
    // Record n parsed with parseAmount; never-written records read 0.
    StoreResult<double> settingValue(int n) const;

    // The store's error when the file is not there or cannot be read, as when the data
    // folder was removed or renamed while the program runs; empty otherwise. Reading a
    // record would make a missing file anew and read 0, a period that is not running.
    StoreFailure checkPresent() const;

    // "0" into records 1 to 33; 34 and 35 stay as they are.
    StoreFailure resetPeriod() const;

private:
    QString m_path;
};
