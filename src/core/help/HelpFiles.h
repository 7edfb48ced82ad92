#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The files of the Help folder: the detail help Help/hlp.rtf (3000-byte records), the
// short help Help/hlp2.rtf (1400-byte records), the printed manual Help/23exp.txt
// (3350-byte records) and the tutorial pages Help/22expT1.rtf to 22expT8.rtf. Each
// record is one text filled up with blanks. The program carries its own copy of every
// file and writes it out when it is missing.
namespace HelpFiles {

constexpr int DetailRecordLength = 3000;
constexpr int ShortRecordLength = 1400;
constexpr int ManualRecordLength = 3350;
constexpr int DetailRecords = 13;
constexpr int ShortRecords = 7;
constexpr int ManualRecords = 14;
constexpr int TutorialPages = 8;
constexpr int GetStartedRecord = 13; // of Help/hlp.rtf: the get-started dialog's text

QString detailFileName();            // "hlp.rtf"
QString shortFileName();             // "hlp2.rtf"
QString manualFileName();            // "23exp.txt"
QString tutorialFileName(int page);  // "22expT1.rtf" .. "22expT8.rtf"

// Every file of the Help folder by name.
QStringList fileNames();

// The bytes of a help file as the program ships it; empty for an unknown name.
QByteArray builtIn(const QString &fileName);
// The text of one shipped record before its blank padding; empty when the record
// is unused. For the record files only.
QByteArray builtInRecordText(const QString &fileName, int n);

// Creates the Help folder and writes every help file that is missing; existing files
// are left as they are. Reports the folder or file that could not be written.
StoreFailure ensureFiles(const DataFolder &folder);

// Record n of a record file, all its bytes, blanks included. A missing file or a record
// that lies beyond the end of the file is a failure.
StoreResult<QByteArray> readRecord(const DataFolder &folder, const QString &fileName, int recordLength, int n);
StoreResult<QByteArray> readDetail(const DataFolder &folder, int n);
StoreResult<QByteArray> readShort(const DataFolder &folder, int n);
// A whole tutorial page.
StoreResult<QByteArray> readTutorialPage(const DataFolder &folder, int page);
// Records 1 to 14 of the manual as text (Windows-1252), blank padding included.
StoreResult<QStringList> readManual(const DataFolder &folder);

} // namespace HelpFiles
