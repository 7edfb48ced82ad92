/*
 * Clicks and double-clicks a grid cell on the inner QTableView's viewport, at the centre of the
 * rectangle CellEditBox gives for that cell.
 */
#pragma once

#include "ui/kit/Twips.h"
#include "ui/widgets/CellEditBox.h"
#include "ui/widgets/Grid.h"

#include <QTableView>
#include <QTest>

// Mouse work on a grid cell, as the user does it.
namespace GridMouse {
inline QWidget *viewport(Grid *grid)
{
    return grid->findChild<QTableView *>()->viewport();
}
inline QPoint centre(Grid *grid, int row, int col)
{
    const QRect cell = CellEditBox::cellRect(*grid, row, col);
    // The cell rectangle's centre is moved up by the height of row 0, converted from twips to
    // pixels, to give the point in viewport coordinates.
    return cell.center() - QPoint(0, Twips::toPx(grid->rowHeight(0)));
}
inline void click(Grid *grid, int row, int col)
{
    QTest::mouseClick(viewport(grid), Qt::LeftButton, {}, centre(grid, row, col));
}
inline void doubleClick(Grid *grid, int row, int col)
{
    // The double-click follows a full single click on the same point.
    QTest::mouseClick(viewport(grid), Qt::LeftButton, {}, centre(grid, row, col));
    QTest::mouseDClick(viewport(grid), Qt::LeftButton, {}, centre(grid, row, col));
}
} // namespace GridMouse
