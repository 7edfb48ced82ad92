#pragma once

#include <array>

class CellEditBox;
class Grid;
class QLabel;
class QWidget;

// One half of the budget sheet, made twice: 25 categories with their monthly budgets in
// a grid under its column header, the edit box laid over the cell being edited, and the
// marker that shows the number of the category button under the mouse. The pane's
// widgets are the sheet's children; the sheet wires them. Every widget keeps its name
// from the design (Grid1 / Grid4, txtExpense / txtExpense2, Picture8 / Picture9, ...).
class BudgetPane
{
public:
    enum Side { Left = 0, Right = 1 }; // categories 1 to 25, 26 to 50

    // Both halves of a sheet. Their widgets are made in the design's order (the two
    // grids, their headers, the edit boxes, the markers), which is the keyboard's order.
    static std::array<BudgetPane, 2> makeBoth(QWidget *sheet);

    // The category shown in a row (1..25) of this pane's grid.
    int categoryOf(int row) const;
    // The row of the pane's first category, 1 or 26.
    int firstCategory() const { return side == Left ? 1 : 26; }

    const Side side;
    Grid *const grid;
    QWidget *const header;      // the column header over the grid
    QLabel *const caption;      // its text
    CellEditBox *const editBox; // laid over the cell being edited
    QWidget *const marker;      // beside the category button under the mouse
    QLabel *const markerNumber; // its number

private:
    BudgetPane(Side side, Grid *grid, QWidget *header, CellEditBox *editBox, QWidget *marker);
};
