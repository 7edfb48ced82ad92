// The frame includes every window; that is its job.
#include "ui/planning/BudgetSheet.h"
#include "ui/summary/SummaryWindow.h"
