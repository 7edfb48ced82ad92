#pragma once

#include <QString>

// Month numbers and flags as the settings records hold them.
namespace SettingValue {

// The record text of a month or flag in the blank-signed form (" 3", "-1").
QString text(int value);

// A record read as a whole number, cut toward zero: text without a number, and a
// number beyond what a month or flag can be (such as "1E99" in a damaged record), is 0.
int integer(const QString &recordText);

} // namespace SettingValue
