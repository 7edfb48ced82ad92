#pragma once

#include <QList>

// The frame's child windows, as the other windows name them when they ask the frame to
// close or raise one. The frame alone maps them to the windows it holds.
enum class WindowId {
    budget,     // budget sheet
    Filler,     // allowance panel
    Income,     // income sheet
    Expense,    // expense sheet
    Retire,     // calculator dialog
    sum,        // summary
    graph,      // bar graph
    help,       // help window
    password,   // password window
    Tutorial,   // tutorial window
    TutPic,     // tutorial strip over the budget sheet
    TutPic2,    // tutorial strip beside the summary
    getstarted, // get-started dialog
    charts,     // charts of the period
};

using WindowIds = QList<WindowId>;
