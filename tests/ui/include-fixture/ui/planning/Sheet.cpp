// A window that reaches up to the frame and across to another window.
#include "ui/kit/AppState.h"
#include "ui/frame/MainFrame.h"
#include "ui/summary/SummaryWindow.h"
