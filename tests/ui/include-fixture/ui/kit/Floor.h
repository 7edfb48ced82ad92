// The floor reaching up into a window.
#include "ui/planning/budget.h"
