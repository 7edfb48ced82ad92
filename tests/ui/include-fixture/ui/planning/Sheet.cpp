// A window that reaches up to the frame and across to another window.
#include "ui/kit/AppState.h"
#include "ui/frame/MDIbudget.h"
#include "ui/summary/sum.h"
