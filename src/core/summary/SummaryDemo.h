#pragma once

#include "core/summary/SummaryView.h"

// The canned March figures that the guided tutorial shows in the summary: the
// accumulated view through March and the view of March alone. Cells not listed stay
// empty.
namespace SummaryDemo {
SummaryView accumulated();
SummaryView monthOnly();
} // namespace SummaryDemo
