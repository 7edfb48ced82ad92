// The frame includes every window; that is its job.
#include "ui/planning/budget.h"
#include "ui/summary/sum.h"
