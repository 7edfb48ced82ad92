#pragma once

#include "core/store/StoreResult.h"

#include <QString>

#include <optional>

class DataFolder;

// System/zoom.dat: the zoom the user chose in the View menu, one line: a step in
// percent ("150") or "fit" for the largest step that fits the screen. Written whole by
// the store's single-file replace; a missing, unreadable or damaged file means fit.
namespace ZoomFile {

// A step in percent, or no value for fit to screen.
using Choice = std::optional<int>;

QString fileName();

// The choice a file's text holds: a step with or without blanks around it and the line
// end; anything else is fit.
Choice parse(const QString &text);
// The line written for a choice, without its line end.
QString text(Choice choice);

Choice read(const DataFolder &folder);
StoreFailure write(const DataFolder &folder, Choice choice);

} // namespace ZoomFile
