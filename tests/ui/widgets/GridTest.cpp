/*
 * Exercises Grid, whose row 0 is a header and whose later rows are data, through its program calls
 * and through real mouse, key and wheel input on a shown widget. Sizes are set in twips and
 * converted with Twips::toPx, so position checks add twip heights and widths to find where a row
 * or column starts. clickAt sends a click to whichever child widget lies under a grid point, and
 * the inner QTableView is reached with findChild for keys, wheel events and its model.
 */
#include "ui/kit/Twips.h"
#include "ui/widgets/Grid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// Presses and releases the left button at a point of the grid, on whichever part lies there.
void clickAt(Grid &grid, QPoint pos)
{
    QWidget *target = grid.childAt(pos);
    QVERIFY2(target, "nothing under the point");
    // The point is given in grid coordinates and mapped into the target child's own coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, pos));
}

// The colour a data cell is filled with; invalid when it shows the grid's background.
QColor cellBackground(Grid &grid, int row, int col)
{
    const QAbstractItemModel *model = grid.findChild<QTableView *>()->model();
    // Grid row 1 is model row 0, so the index is taken one row lower.
    const QVariant brush = model->data(model->index(row - 1, col), Qt::BackgroundRole);
    return brush.isValid() ? brush.value<QBrush>().color() : QColor();
}

} // namespace

class GridTest : public QObject
{
    Q_OBJECT

private slots:
    void setRowsKeepsHeaderAndClampsCurrentCell();
    void clip_data();
    void clip();
    void addItem_data();
    void addItem();
    void addedRowsReadBackAsGridText();
    void rowsAreDrawnAtTheirTwipHeights();
    void columnsAreDrawnAtTheirTwipWidths();
    void currentCellFollowsProgramMouseAndKeys();
    void clickSignalsComeInOrder();
    void disabledGridIgnoresClicks();
    void wheelScrollsOnlyWithScrollBars();
    void highlightMarksTheSelectionRows();
};

void GridTest::setRowsKeepsHeaderAndClampsCurrentCell()
{
    Grid grid;
    grid.setCellText(0, 0, QStringLiteral("Item"));
    grid.setRows(5);
    grid.setCellText(4, 1, QStringLiteral("x"));
    grid.setRow(4);
    grid.setCol(1);

    // Shrinking to one row keeps the header and pulls the current row back from 4 to 0.
    grid.setRows(1);
    QCOMPARE(grid.rows(), 1);
    QCOMPARE(grid.cellText(0, 0), QStringLiteral("Item"));
    QCOMPARE(grid.row(), 0);

    // Zero is not accepted as a row count; the header row remains.
    grid.setRows(0);
    QCOMPARE(grid.rows(), 1);
    grid.setRows(3);
    QCOMPARE(grid.cellText(2, 1), QString()); // rows come back empty
    QCOMPARE(grid.rowHeight(2), Grid::defaultRowHeight);

    // Dropping column 1 pulls the current column back to 0 and its header text is gone.
    grid.setCols(1);
    QCOMPARE(grid.col(), 0);
    QCOMPARE(grid.cellText(0, 1), QString());
}

void GridTest::clip_data()
{
    QTest::addColumn<QStringList>("rows"); // data rows, cells TAB-separated
    QTest::addColumn<QRect>("range");      // x = first column, y = first row
    QTest::addColumn<QString>("expected");

    const QStringList rows{QStringLiteral("Food\t150.00"), QStringLiteral("Rent\t900.00"), QString()};
    QTest::newRow("two columns, last row empty, ends with TAB")
        << rows << QRect(0, 1, 2, 3) << QStringLiteral("Food\t150.00\rRent\t900.00\r\t");
    QTest::newRow("one cell") << rows << QRect(1, 2, 1, 1) << QStringLiteral("900.00");
    QTest::newRow("one column") << rows << QRect(0, 1, 1, 2) << QStringLiteral("Food\rRent");
    // Empty cells keep their separators, so "\t5" and "a\t" come back unchanged.
    QTest::newRow("empty middle cell adds nothing")
        << QStringList{QStringLiteral("\t5"), QStringLiteral("a\t")} << QRect(0, 1, 2, 2)
        << QStringLiteral("\t5\ra\t");
    QTest::newRow("header row included") << rows << QRect(0, 0, 2, 2)
                                         << QStringLiteral("Item\tAmount\rFood\t150.00");
    // Rows 2–10 and columns 0–4 are cut to the grid's rows 2–3 and columns 0–1.
    QTest::newRow("range beyond the grid is cut") << rows << QRect(0, 2, 5, 9)
                                                  << QStringLiteral("Rent\t900.00\r\t");
}

void GridTest::clip()
{
    QFETCH(QStringList, rows);
    QFETCH(QRect, range);
    QFETCH(QString, expected);

    Grid grid;
    grid.setRows(1);
    grid.setCellText(0, 0, QStringLiteral("Item"));
    grid.setCellText(0, 1, QStringLiteral("Amount"));
    for (const QString &row : rows)
        grid.addItem(row);
    // corners given in reverse order must select the same range
    grid.setSelection(range.bottom(), range.right(), range.top(), range.left());
    QCOMPARE(grid.clip(), expected);
}

void GridTest::addItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("Food TAB 150.00") << QStringLiteral("Food\t150.00")
                                     << QStringList{QStringLiteral("Food"), QStringLiteral("150.00")};
    QTest::newRow("empty text gives an empty row") << QString() << QStringList{QString(), QString()};
    QTest::newRow("missing cell stays empty") << QStringLiteral("Food") << QStringList{QStringLiteral("Food"), QString()};
    QTest::newRow("lone TAB") << QStringLiteral("\t") << QStringList{QString(), QString()};
    QTest::newRow("cells beyond the last column are dropped")
        << QStringLiteral("a\tb\tc") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
}

void GridTest::addItem()
{
    QFETCH(QString, text);
    QFETCH(QStringList, cells);

    Grid grid;
    // A default grid holds the header and one data row, so one addItem brings the count to 3 and
    // must leave row 1 alone.
    grid.setCellText(1, 0, QStringLiteral("kept"));
    grid.addItem(text);
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.cellText(1, 0), QStringLiteral("kept"));
    QCOMPARE(QStringList({grid.cellText(2, 0), grid.cellText(2, 1)}), cells);
}

void GridTest::addedRowsReadBackAsGridText()
{
    // Includes an all-empty row and a non-numeric amount, so the round trip must keep text exactly
    // as given.
    const QStringList lines{QStringLiteral("Food\t150.00"), QStringLiteral("\t"),
                            QStringLiteral("Gas\tabc"), QStringLiteral("\t12.5")};
    Grid grid;
    grid.setRows(1);
    for (const QString &line : lines)
        grid.addItem(line);
    grid.setSelection(1, 0, grid.rows() - 1, 1);
    QCOMPARE(grid.clip(), lines.join(QLatin1Char('\r')));
}

void GridTest::rowsAreDrawnAtTheirTwipHeights()
{
    // Header 220 twips, data rows of mixed heights: a box placed by adding the twip
    // heights of the rows shown above the current one must land on that row.
    const QVector<int> heights{220, 240, 250, 225, 240, 300, 240, 240, 240, 240, 240, 240};
    Grid grid;
    grid.setRows(heights.size());
    for (int r = 0; r < heights.size(); ++r)
        grid.setRowHeight(r, heights[r]);
    // Room for the header and six 240-twip rows; rows that don't fit wholly are not checked.
    grid.resize(Twips::toPx(2000), Twips::toPx(220 + 240 * 6));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    for (int top : {1, 4}) {
        grid.setTopRow(top);
        QCOMPARE(grid.topRow(), top);
        // Counting starts under the header, which stays visible whatever the top row is.
        int y = Twips::toPx(heights[0]);
        // Stops at the first row whose full height no longer fits in the widget.
        for (int r = top; r < heights.size() && y + Twips::toPx(heights[r]) <= grid.height(); ++r) {
            const int h = Twips::toPx(heights[r]);
            // Each row is hit at its first and last pixel, so a row drawn at any other height than
            // its twips would fail one of the two clicks.
            clickAt(grid, QPoint(5, y));
            QCOMPARE(grid.row(), r);
            // Moved away between the two clicks so the second click has to set the row itself
            // (except for row 1).
            grid.setRow(1);
            clickAt(grid, QPoint(5, y + h - 1));
            QCOMPARE(grid.row(), r);
            y += h;
        }
        // More than the header plus four 240-twip rows' worth of height was walked, so the loop
        // did not stop early.
        QVERIFY(y > Twips::toPx(heights[0]) + 4 * Twips::toPx(240)); // several rows were checked
    }
}

void GridTest::columnsAreDrawnAtTheirTwipWidths()
{
    Grid grid;
    grid.setCols(3);
    grid.setColWidth(0, 2460);
    grid.setColWidth(1, 1230);
    grid.setColWidth(2, 867);
    QCOMPARE(grid.colWidth(0), 2460);
    grid.resize(Twips::toPx(6000), Twips::toPx(1000));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // A couple of pixels below 240 twips, inside the first data row.
    const int y = Twips::toPx(240) + 2;
    int x = 0;
    // x adds up the widths 2460, 1230 and 867 twips; each column is hit at its first and last
    // pixel.
    for (int c = 0; c < 3; ++c) {
        const int w = Twips::toPx(grid.colWidth(c));
        clickAt(grid, QPoint(x, y));
        QCOMPARE(grid.col(), c);
        clickAt(grid, QPoint(x + w - 1, y));
        QCOMPARE(grid.col(), c);
        x += w;
    }
}

void GridTest::currentCellFollowsProgramMouseAndKeys()
{
    Grid grid;
    grid.setRows(4);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy changed(&grid, &Grid::currentCellChanged);
    QSignalSpy keys(&grid, &Grid::keyPressed);

    grid.setRow(2);
    grid.setCol(1);
    // One signal each for the row and the column change.
    QCOMPARE(changed.count(), 2);
    // Setting the same row again sends nothing, and out-of-range values are dropped, so the count
    // stays at 2.
    grid.setRow(2);
    grid.setRow(4);  // beyond the last row: ignored
    grid.setCol(-1); // ignored
    QCOMPARE(changed.count(), 2);
    QCOMPARE(QPoint(grid.col(), grid.row()), QPoint(1, 2));

    grid.setText(QStringLiteral("12.00"));
    QCOMPARE(grid.cellText(2, 1), QStringLiteral("12.00"));
    grid.setSelection(1, 0, 3, 1);
    grid.setRow(3); // a new current cell makes the selection that cell
    QCOMPARE(grid.clip(), QString());
    grid.setRow(2);
    // Moving back to row 2 makes (2,1) the selection, so clip returns its text.
    QCOMPARE(grid.clip(), QStringLiteral("12.00"));

    QWidget *view = grid.findChild<QTableView *>();
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down); // stays on the last row
    QTest::keyClick(view, Qt::Key_Left);
    // Two Downs from row 2 reach row 3 and stop there; Left goes from column 1 to 0.
    QCOMPARE(QPoint(grid.col(), grid.row()), QPoint(0, 3));
    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_Up); // the header row is never reached by keys
    QCOMPARE(grid.row(), 1);
    // Each of the five key presses is reported, first of them the Down.
    QCOMPARE(keys.count(), 5);
    QCOMPARE(keys.first().at(0).toInt(), int(Qt::Key_Down));

    // A point past column 0's default width and past two 240-twip rows: column 1, row 2.
    clickAt(grid, QPoint(Twips::toPx(Grid::defaultColWidth) + 3, Twips::toPx(240 * 2) + 3));
    QCOMPARE(QPoint(grid.col(), grid.row()), QPoint(1, 2));
    QCOMPARE(grid.text(), QStringLiteral("12.00"));
}

void GridTest::clickSignalsComeInOrder()
{
    Grid grid;
    grid.setRows(3);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QStringList order;
    connect(&grid, &Grid::mousePressed, [&](Qt::MouseButton button, const QPoint &pos) {
        order << QStringLiteral("press %1 %2,%3").arg(int(button)).arg(pos.x()).arg(pos.y());
    });
    connect(&grid, &Grid::currentCellChanged, [&] { order << QStringLiteral("cell %1").arg(grid.row()); });
    connect(&grid, &Grid::clicked, [&] { order << QStringLiteral("click"); });
    connect(&grid, &Grid::doubleClicked, [&] { order << QStringLiteral("double"); });
    QSignalSpy moved(&grid, &Grid::mouseMoved);

    const int y = Twips::toPx(240 * 2) + 1; // inside row 2
    clickAt(grid, QPoint(4, y));
    // Qt::LeftButton is 1, and the press reports the point in grid coordinates before the cell
    // change and the click.
    QCOMPARE(order, QStringList({QStringLiteral("press 1 4,%1").arg(y), QStringLiteral("cell 2"),
                                 QStringLiteral("click")}));

    order.clear();
    QWidget *viewport = grid.findChild<QTableView *>()->viewport();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(&grid, QPoint(4, y)));
    QVERIFY(order.contains(QStringLiteral("double")));
    // The double-click lands on the cell already current, so no cell change is reported.
    QVERIFY(!order.contains(QStringLiteral("cell 2")));

    order.clear();
    clickAt(grid, QPoint(4, 2)); // on the header row: the current cell stays
    // A click on the header row is reported but leaves the current cell where it was.
    QCOMPARE(order, QStringList({QStringLiteral("press 1 4,2"), QStringLiteral("click")}));
    QCOMPARE(grid.row(), 2);

    QTest::mouseMove(viewport, QPoint(10, 10));
    // QTRY_VERIFY polls, since the move may be delivered after mouseMove returns.
    QTRY_VERIFY(!moved.isEmpty());
}

void GridTest::disabledGridIgnoresClicks()
{
    Grid grid;
    grid.setRows(3);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setEnabled(false);
    QSignalSpy clicks(&grid, &Grid::clicked);
    clickAt(grid, QPoint(4, Twips::toPx(240 * 2) + 1));
    QCOMPARE(clicks.count(), 0);
    // The grid starts with row 1 current and the click left it there.
    QCOMPARE(grid.row(), 1);
}

void GridTest::wheelScrollsOnlyWithScrollBars()
{
    Grid grid;
    grid.setRows(40);
    grid.resize(400, Twips::toPx(240 * 10));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QWidget *viewport = grid.findChild<QTableView *>()->viewport();
    const auto wheelDown = [&] {
        // An angle delta of −120 is one wheel notch downwards.
        QWheelEvent wheel(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    };

    wheelDown();
    // Without scroll bars the wheel leaves the top row at 1; once they are on it scrolls.
    QCOMPARE(grid.topRow(), 1);
    grid.setScrollBars(true);
    wheelDown();
    QVERIFY(grid.topRow() > 1);
}

void GridTest::highlightMarksTheSelectionRows()
{
    Grid grid;
    grid.setRows(4);
    grid.setSelection(2, 0, 2, 1);
    // A selection alone does not colour its cells.
    QVERIFY(!cellBackground(grid, 2, 0).isValid());

    grid.setHighlight(true);
    const QColor marked = cellBackground(grid, 2, 0);
    QVERIFY(marked.isValid());
    // Both cells of the selected row share one colour while rows 1 and 3 stay uncoloured.
    QCOMPARE(cellBackground(grid, 2, 1), marked);
    QVERIFY(!cellBackground(grid, 1, 0).isValid());
    QVERIFY(!cellBackground(grid, 3, 1).isValid());

    grid.setHighlight(false);
    QVERIFY(!cellBackground(grid, 2, 1).isValid());
    // Turning the highlight off keeps the range: row 2's two empty cells still give "\t".
    QCOMPARE(grid.clip(), QStringLiteral("\t")); // the range stays for its text
}

QTEST_MAIN(GridTest)
#include "GridTest.moc"
