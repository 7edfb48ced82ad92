#pragma once

#include "core/printing/PrintPage.h"

#include <QString>

// Recorded pages as plain text, for comparing printouts with expected texts. Each page
// starts with "--- page N"; then one line per item, sorted by y, then x (whole twips):
//   "y x [font] text"                  font: b, u, size and /face, e.g. [b18], [12/Arial]
//   "y x line x2 y2 #rrggbb"
//   "y x box x2 y2 #rrggbb" (+ " filled")
namespace PageText {
QString render(const PrintPages &pages);
}
