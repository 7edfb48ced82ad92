/*
 * Builds the two halves of the budget sheet from a two-entry design table indexed by
 * BudgetPane::Side. Each free helper makes one kind of widget as a child of the sheet and gives it
 * the design's object name, place and words. makeBoth calls them kind by kind for both sides, then
 * hands the pointers to the private constructor. The constructor finds each header's caption and
 * each marker's number as their QLabel child.
 */
#include "ui/planning/BudgetPane.h"

#include "core/planning/BudgetFigures.h"
#include "ui/kit/Look.h"
#include "ui/kit/Theme.h"
#include "ui/kit/Twips.h"
#include "ui/widgets/CellEditBox.h"
#include "ui/widgets/Grid.h"

#include <QLabel>

namespace {

// Positions and sizes in twips, turned into pixels through Twips; the top is shared by both grids,
// while each grid's left and height come from its design.
constexpr double kPaneGridTop = 810;
constexpr double kPaneGridWidth = 3755;
constexpr int kPaneNameWidth = 2460;
constexpr int kPaneBudgetWidth = 1230;
constexpr int kPaneHeaderHeight = 220;
// Passed to each edit box's setLimit.
constexpr int kPaneBoxLimit = 26;

// What differs between the two halves: the design's names, places and words.
struct PaneDesign
{
    const char *grid, *header, *caption, *divider, *box, *marker, *markerNumber;
    double gridLeft, gridHeight, markerLeft;
    const char *purpose, *captionText, *boxName;
};

// Entry 0 is the left pane and entry 1 the right, because makeBoth indexes this array with
// BudgetPane::Left and BudgetPane::Right; the values follow the field order of PaneDesign. The
// runs of spaces in captionText are all that places the two words over the columns.
const PaneDesign kPaneDesigns[2] = {
    {"Grid1", "Picture1", "Label2", "Line7", "txtExpense", "Picture8", "Label10", 435, 6260, 135,
     "Categories 1 to 25 and their budgets per month",
     "                     Expenses                      Budget/mo($)", "Category 1 to 25 entry"},
    {"Grid4", "Picture3", "Label3", "Line8", "txtExpense2", "Picture9", "Label9", 4280, 6255, 8070,
     "Categories 26 to 50 and their budgets per month",
     "                   Expenses                        Budget/mo($)", "Category 26 to 50 entry"},
};

// The grey headings and category markers.
void paneCaptionBand(QLabel *label)
{
    Theme::sheetOfRoles(label, QStringLiteral("QLabel { background: %1; color: %2; }"),
                        {ColourRole::CaptionBand, ColourRole::CaptionBandText});
}

Grid *paneGrid(QWidget *sheet, const PaneDesign &design)
{
    auto *grid = new Grid(sheet);
    grid->setObjectName(QLatin1String(design.grid));
    grid->setAccessibleName(QLatin1String(design.purpose));
    grid->setGeometry(Twips::rect(design.gridLeft, kPaneGridTop, kPaneGridWidth, design.gridHeight));
    grid->setCols(2);
    grid->setColWidth(0, kPaneNameWidth);
    grid->setColWidth(1, kPaneBudgetWidth);
    grid->setColAlignment(1, Qt::AlignRight);
    // Row 0 is the header row; categories start at row 1.
    grid->setRowHeight(0, kPaneHeaderHeight);
    grid->setHighlight(false);
    grid->setBackColor(ColourRole::GridBack);
    grid->setForeColor(ColourRole::GridText);
    return grid;
}

QWidget *paneHeader(QWidget *sheet, const PaneDesign &design, const Grid *grid)
{
    auto *strip = new QWidget(sheet);
    strip->setObjectName(QLatin1String(design.header));
    // The strip starts at the grid's top-left corner and is as wide as the grid, so it lies over
    // the grid's top.
    strip->setGeometry(QRect(grid->pos(), QSize(grid->width(), Twips::toPx(250))));
    auto *label = new QLabel(QLatin1String(design.captionText), strip);
    label->setObjectName(QLatin1String(design.caption));
    label->setGeometry(strip->rect());
    label->setFont(Look::arial());
    paneCaptionBand(label);
    auto *divider = new QWidget(strip);
    divider->setObjectName(QLatin1String(design.divider));
    // A one-pixel rule at the name column's width, so it falls on the line between the name and
    // budget columns.
    divider->setGeometry(Twips::toPx(kPaneNameWidth), 0, 1, strip->height());
    Theme::sheetOfRoles(divider, QStringLiteral("background: %1;"), {ColourRole::BandRule});
    // Tracking lets plain mouse moves reach the sheet's event filter, which hides the markers,
    // without a button held.
    for (QWidget *w : {strip, static_cast<QWidget *>(label), divider})
        w->setMouseTracking(true);
    return strip;
}

CellEditBox *paneBox(QWidget *sheet, const PaneDesign &design)
{
    auto *box = new CellEditBox(sheet);
    box->setObjectName(QLatin1String(design.box));
    box->setLimit(kPaneBoxLimit);
    box->setFont(Look::msSansSerif(false));
    Theme::sheetOfRoles(box, QStringLiteral("QLineEdit { background: %1; color: %2; }"),
                        {ColourRole::Base, ColourRole::BaseText});
    box->setAccessibleName(QLatin1String(design.boxName));
    return box;
}

QWidget *paneMarker(QWidget *sheet, const PaneDesign &design)
{
    auto *marker = new QWidget(sheet);
    marker->setObjectName(QLatin1String(design.marker));
    // Only the x of this place lasts: showMarker moves the marker vertically to the hovered button
    // each time.
    marker->setGeometry(Twips::rect(design.markerLeft, 1090, 270, 190));
    auto *label = new QLabel(marker);
    label->setObjectName(QLatin1String(design.markerNumber));
    label->setGeometry(marker->rect());
    label->setAlignment(Qt::AlignCenter);
    paneCaptionBand(label);
    marker->setCursor(Qt::PointingHandCursor);
    // Hidden until showMarker shows it beside a button.
    marker->hide();
    return marker;
}

} // namespace

// caption and markerNumber rely on paneHeader and paneMarker each making exactly one QLabel.
BudgetPane::BudgetPane(Side side, Grid *grid, QWidget *header, CellEditBox *editBox, QWidget *marker)
    : side(side), grid(grid), header(header), caption(header->findChild<QLabel *>()), editBox(editBox),
      marker(marker), markerNumber(marker->findChild<QLabel *>())
{
}

std::array<BudgetPane, 2> BudgetPane::makeBoth(QWidget *sheet)
{
    const PaneDesign &left = kPaneDesigns[Left], &right = kPaneDesigns[Right];
    Grid *grids[] = {paneGrid(sheet, left), paneGrid(sheet, right)};
    QWidget *headers[] = {paneHeader(sheet, left, grids[0]), paneHeader(sheet, right, grids[1])};
    CellEditBox *boxes[] = {paneBox(sheet, left), paneBox(sheet, right)};
    QWidget *markers[] = {paneMarker(sheet, left), paneMarker(sheet, right)};
    // Both pane values are built only after all eight widgets exist, so the creation order stays
    // grids, headers, boxes, markers.
    return {BudgetPane(Left, grids[0], headers[0], boxes[0], markers[0]),
            BudgetPane(Right, grids[1], headers[1], boxes[1], markers[1])};
}

int BudgetPane::categoryOf(int row) const
{
    return BudgetFigures::categoryOf(side, row);
}
