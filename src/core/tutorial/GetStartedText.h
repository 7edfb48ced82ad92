#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QByteArray>
#include <QString>

// The get-started dialog's side of the data folder: its text, record 13 of
// Help/hlp.rtf, and the switch in settings record 34 that keeps it from showing.
namespace GetStartedText {

// The dialog shows at start while record 34 reads as 0 (empty or blank included).
bool shownAtStart(const QString &getStartedOff);

// Record 13 of Help/hlp.rtf, all 3000 bytes.
StoreResult<QByteArray> read(const DataFolder &folder);
// Writes the text back as record 13: cut to 3000 bytes or filled with blanks up to
// 3000. Only into an existing file that already holds record 13, so nothing around it
// moves and no half file is made.
StoreFailure write(const DataFolder &folder, const QByteArray &rtf);

// "1" with blanks to 25 characters into settings record 34.
StoreFailure switchOff(const DataFolder &folder);

} // namespace GetStartedText
