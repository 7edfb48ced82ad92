// The floor reaching up into a window.
#include "ui/planning/BudgetSheet.h"
