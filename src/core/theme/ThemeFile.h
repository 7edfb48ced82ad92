#pragma once

#include "core/store/StoreResult.h"

#include <QString>

class DataFolder;

// What the user chose in View > Theme: the desktop's (light or dark as its windows are),
// or one of the three themes whatever the desktop shows.
enum class ThemeChoice { System, Light, Dark, HighContrast };

// System/theme.dat: the theme choice, one line ("system", "light", "dark" or
// "high contrast"). Written whole by the store's single-file replace; a missing,
// unreadable or damaged file means System.
namespace ThemeFile {

QString fileName();

// The choice a file's text holds, in any case, with or without blanks around it and the
// line end; anything else is System.
ThemeChoice parse(const QString &text);
// The line written for a choice, without its line end.
QString text(ThemeChoice choice);

ThemeChoice read(const DataFolder &folder);
StoreFailure write(const DataFolder &folder, ThemeChoice choice);

} // namespace ThemeFile
