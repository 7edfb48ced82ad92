#pragma once

#include "core/store/GridText.h"

// The part of a grid text that the user wrote: the rows up to the last one holding any
// text. Empty rows after it (such as those each load adds at the end) carry nothing,
// so cutting them off when the text is stored loses nothing.
namespace UserGridText {

QString text(const GridText::Rows &rows);

// Whether the user's part of the grid text is stored whole (see CategoryFile::Limit).
bool fits(const GridText::Rows &rows);

} // namespace UserGridText
