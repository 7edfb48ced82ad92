/*
 * Implements a spreadsheet-like grid on a QTableView whose grid row 0 is the horizontal header, so
 * grid row r is model row r − 1 throughout. Sizes are kept in twips in m_rowHeights and
 * m_colWidths, where index 0 is the header height, and they are converted to pixels on every
 * change and on each zoom event. The grid keeps its own current cell (m_row, m_col) and selection
 * rectangle instead of the view's; the view is set up with no editing and no selection. Mouse and
 * key events are taken in eventFilter, turned into signals, and mostly consumed, so the view's own
 * navigation never runs.
 */
#include "ui/widgets/Grid.h"

#include "ui/kit/FocusRing.h"
#include "ui/kit/Twips.h"
#include "ui/kit/ZoomChange.h"
#include "ui/kit/Theme.h"
#include "ui/widgets/GridModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

Grid::Grid(QWidget *parent)
    : QWidget(parent), m_model(new GridModel(this)), m_view(new QTableView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_view->setModel(m_model);
    m_view->setFrameShape(QFrame::NoFrame);
    // Editing and selecting are left to the grid's owner and to the marks kept in the model; the
    // view only draws the cells and holds a current index for the focus ring.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    // Per-item scrolling makes the vertical scroll bar's value the first model row shown, which
    // topRow and setTopRow rely on.
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setTabKeyNavigation(false);
    m_view->setAutoScroll(false);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideNone);
    m_view->setCornerButtonEnabled(false);
    m_view->setGridStyle(Qt::SolidLine);
    m_view->viewport()->setMouseTracking(true);
    FocusRing::follow(m_view); // the style marks no cell of a grid without a selection

    QHeaderView *rowHeader = m_view->verticalHeader();
    // Only grid row 0 has a header; the row header is hidden and serves only to size model rows.
    rowHeader->hide();
    rowHeader->setMinimumSectionSize(0);
    rowHeader->setSectionResizeMode(QHeaderView::Fixed);
    rowHeader->setDefaultSectionSize(Twips::toPx(defaultRowHeight));

    QHeaderView *header = m_view->horizontalHeader(); // grid row 0
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(Twips::toPx(defaultColWidth));
    header->setStretchLastSection(false);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->viewport()->setMouseTracking(true);

    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    header->viewport()->installEventFilter(this);
    // Focus given to the grid goes to the view, whose key presses the filter turns into cell
    // moves.
    setFocusProxy(m_view);
    setScrollBars(false);

    m_rowHeights.fill(defaultRowHeight, m_model->gridRows());
    m_colWidths.fill(defaultColWidth, m_model->gridCols());
    for (int r = 0; r < m_rowHeights.size(); ++r)
        applyRowHeight(r);
    // Model row 0 is grid row 1, the first row under the header.
    m_view->setCurrentIndex(m_model->index(0, 0));
}

Grid::~Grid() = default;

int Grid::rows() const
{
    return m_model->gridRows();
}

void Grid::setRows(int rows)
{
    // A grid keeps at least its header row; rows added past the old count get the default height,
    // and a current row beyond the new end moves to the last row.
    rows = qMax(1, rows);
    const int old = m_model->gridRows();
    m_model->setGridRows(rows);
    m_rowHeights.resize(rows);
    for (int r = old; r < rows; ++r) {
        m_rowHeights[r] = defaultRowHeight;
        applyRowHeight(r);
    }
    if (m_row >= rows)
        setCurrentCell(rows - 1, m_col);
}

int Grid::cols() const
{
    return m_model->gridCols();
}

void Grid::setCols(int cols)
{
    // New columns go through setColWidth so that both the twips list and the header section get
    // the default width.
    cols = qMax(1, cols);
    const int old = m_model->gridCols();
    m_model->setGridCols(cols);
    m_colWidths.resize(cols);
    for (int c = old; c < cols; ++c)
        setColWidth(c, defaultColWidth);
    if (m_col >= cols)
        setCurrentCell(m_row, cols - 1);
}

void Grid::setRow(int row)
{
    // Out-of-range rows and columns are ignored and leave the current cell where it is.
    if (row >= 0 && row < rows())
        setCurrentCell(row, m_col);
}

void Grid::setCol(int col)
{
    if (col >= 0 && col < cols())
        setCurrentCell(m_row, col);
}

QString Grid::text() const
{
    return m_model->text(m_row, m_col);
}

void Grid::setText(const QString &text)
{
    m_model->setText(m_row, m_col, text);
}

QString Grid::cellText(int row, int col) const
{
    return m_model->text(row, col);
}

void Grid::setCellText(int row, int col, const QString &text)
{
    m_model->setText(row, col, text);
}

QPixmap Grid::cellPicture(int row, int col) const
{
    return m_model->picture(row, col);
}

void Grid::setCellPicture(int row, int col, const QPixmap &picture)
{
    m_model->setPicture(row, col, picture);
}

QString Grid::cellNote(int row, int col) const
{
    return m_model->note(row, col);
}

void Grid::setCellNote(int row, int col, const QString &note)
{
    m_model->setNote(row, col, note);
}

int Grid::colWidth(int col) const
{
    // QList::value gives 0 for a column outside the grid, as rowHeight does for a row.
    return m_colWidths.value(col);
}

void Grid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols())
        return;
    m_colWidths[col] = qMax(0, twips);
    m_view->horizontalHeader()->resizeSection(col, Twips::toPx(m_colWidths[col]));
}

int Grid::rowHeight(int row) const
{
    return m_rowHeights.value(row);
}

void Grid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= rows())
        return;
    m_rowHeights[row] = qMax(0, twips);
    applyRowHeight(row);
}

Qt::Alignment Grid::colAlignment(int col) const
{
    return m_model->alignment(col);
}

void Grid::setColAlignment(int col, Qt::Alignment alignment)
{
    // Only the horizontal alignment bits are kept; any vertical flags passed in are dropped.
    m_model->setAlignment(col, alignment & Qt::AlignHorizontal_Mask);
}

int Grid::topRow() const
{
    // The scroll value counts model rows, so a value of 0 means grid row 1 is the first row shown
    // under the header.
    return m_view->verticalScrollBar()->value() + 1;
}

void Grid::setTopRow(int row)
{
    // Without the layout pass the scroll bar could still hold an older, smaller range and clamp
    // the new value.
    m_view->doItemsLayout(); // brings the scroll range up to date
    m_view->verticalScrollBar()->setValue(row - 1);
}

void Grid::setSelection(int row1, int col1, int row2, int col2)
{
    // The corners are put in order, with x as column and y as row: (5, 2, 3, 1) gives columns 1 to
    // 2 and rows 3 to 5.
    m_selection = QRect(QPoint(qMin(col1, col2), qMin(row1, row2)),
                        QPoint(qMax(col1, col2), qMax(row1, row2)));
    updateMarks();
}

QString Grid::clip() const
{
    // Only the part of the selection inside the grid is copied; cells are joined by TAB and rows
    // by CR, so a 2×2 range gives "a\tb\rc\td".
    const QRect range = selectionInGrid();
    QStringList lines;
    for (int r = range.top(); r <= range.bottom(); ++r) {
        QStringList cells;
        for (int c = range.left(); c <= range.right(); ++c)
            cells << m_model->text(r, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

void Grid::addItem(const QString &text)
{
    const int row = rows();
    setRows(row + 1);
    // Fields past the last column are dropped, and a text with fewer fields leaves the remaining
    // cells of the new row as the model has them.
    const QStringList cells = text.split(QLatin1Char('\t'));
    for (int c = 0; c < cells.size() && c < cols(); ++c)
        m_model->setText(row, c, cells[c]);
}

void Grid::setHighlight(bool on)
{
    m_highlight = on;
    updateMarks();
}

QColor Grid::backColor() const
{
    return m_view->palette().color(QPalette::Base);
}

void Grid::setBackColor(ColourRole role)
{
    // Both roles are painted so that the area outside the cells takes the same colour as the
    // cells.
    Theme::paint(m_view, QPalette::Base, role);
    Theme::paint(m_view, QPalette::Window, role);
}

QColor Grid::foreColor() const
{
    return m_view->palette().color(QPalette::Text);
}

void Grid::setForeColor(ColourRole role)
{
    Theme::paint(m_view, QPalette::Text, role);
}

void Grid::setScrollBars(bool on)
{
    m_scrollBars = on;
    // The vertical bar is always shown when on, and the horizontal bar only when the columns
    // overflow.
    m_view->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool Grid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu && (watched == m_view || watched == m_view->viewport())) {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        QPoint global = menu->globalPos();
        // A context menu from the keyboard opens at the bottom-left of the current cell; the
        // header row has no model index, so a menu there keeps its own position.
        if (menu->reason() != QContextMenuEvent::Mouse && m_row > 0) {
            const QRect cell = m_view->visualRect(m_model->index(m_row - 1, m_col));
            global = m_view->viewport()->mapToGlobal(cell.bottomLeft());
        }
        if (isEnabled())
            emit contextMenuRequested(global);
        // Consumed even when disabled, so the view never shows a menu of its own.
        return true;
    }
    if (watched == m_view) {
        if (event->type() == QEvent::KeyPress)
            return handleKey(static_cast<QKeyEvent *>(event));
        return false;
    }
    if (watched == m_view->viewport() || watched == m_view->horizontalHeader()->viewport())
        return isEnabled() && handleMouse(static_cast<QWidget *>(watched), event);
    return false;
}

bool Grid::event(QEvent *event)
{
    if (event->type() == ZoomChange::eventType()) {
        // After a zoom change the stored twips are turned into pixels again, so the sizes follow
        // the new zoom without losing precision to repeated scaling.
        m_view->verticalHeader()->setDefaultSectionSize(Twips::toPx(defaultRowHeight));
        m_view->horizontalHeader()->setDefaultSectionSize(Twips::toPx(defaultColWidth));
        for (int r = 0; r < m_rowHeights.size(); ++r)
            applyRowHeight(r);
        for (int c = 0; c < m_colWidths.size(); ++c)
            m_view->horizontalHeader()->resizeSection(c, Twips::toPx(m_colWidths[c]));
    }
    return QWidget::event(event);
}

void Grid::showEvent(QShowEvent *event)
{
    // Screen readers meet the table itself, which takes the focus.
    m_view->setAccessibleName(accessibleName());
    m_view->setAccessibleDescription(accessibleDescription());
    QWidget::showEvent(event);
}

bool Grid::handleMouse(QWidget *source, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = source->mapTo(this, mouse->position().toPoint());
        m_view->setFocus(Qt::MouseFocusReason);
        // mousePressed is emitted for every button, but only a left press can lead to clicked on
        // release.
        m_pressed = mouse->button() == Qt::LeftButton; // only the left button clicks
        emit mousePressed(mouse->button(), pos);
        if (source == m_view->viewport()) {
            const QModelIndex index = m_view->indexAt(mouse->position().toPoint());
            // A press on the header leaves the current cell unchanged; a press on a cell moves to
            // model row + 1.
            if (index.isValid())
                setCurrentCell(index.row() + 1, index.column());
        }
        // The press is consumed, so the view never moves its own current index or starts a drag.
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_pressed) {
            m_pressed = false;
            emit clicked();
        }
        return true;
    case QEvent::MouseButtonDblClick:
        emit doubleClicked();
        return true;
    case QEvent::Wheel:
        return !m_scrollBars; // a grid without scroll bars keeps its rows where they are
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        emit mouseMoved(source->mapTo(this, mouse->position().toPoint()));
        // Moves over the view's cells are consumed; moves over the header pass on so the header
        // can still draw its hover.
        return source == m_view->viewport(); // the header may still show its hover
    }
    default:
        return false;
    }
}

bool Grid::handleKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false; // moves the focus on
    // Every key except Tab is reported first, including the keys that move the cell, so a listener
    // sees Enter, F2 and typing.
    emit keyPressed(event->key(), event->modifiers());
    int row = m_row;
    int col = m_col;
    const int lastRow = rows() - 1;
    switch (event->key()) {
    // Up, PageUp and Home stop at row 1, or at row 0 when the grid has only its header (lastRow 0
    // gives qMin(1, 0) = 0).
    case Qt::Key_Up: row = qMax(qMin(1, lastRow), row - 1); break;
    case Qt::Key_Down: row = qMin(lastRow, row + 1); break;
    case Qt::Key_Left: col = qMax(0, col - 1); break;
    case Qt::Key_Right: col = qMin(cols() - 1, col + 1); break;
    case Qt::Key_PageUp: row = qMax(qMin(1, lastRow), row - rowsPerPage()); break;
    case Qt::Key_PageDown: row = qMin(lastRow, row + rowsPerPage()); break;
    case Qt::Key_Home: row = qMin(1, lastRow); break;
    case Qt::Key_End: row = lastRow; break;
    // Other keys are consumed without moving, so the view neither searches by typed letters nor
    // edits.
    default: return true;
    }
    setCurrentCell(row, col);
    // Row 0 is the header and is always in sight, so only data rows are scrolled to.
    if (row > 0)
        m_view->scrollTo(m_model->index(row - 1, col));
    return true;
}

void Grid::setCurrentCell(int row, int col)
{
    // The selection and marks are reset even when the cell does not change, but currentCellChanged
    // fires only for a real move.
    m_selection = QRect(col, row, 1, 1);
    updateMarks();
    if (row > 0)
        m_view->setCurrentIndex(m_model->index(row - 1, col));
    if (row == m_row && col == m_col)
        return;
    m_row = row;
    m_col = col;
    emit currentCellChanged();
}

void Grid::applyRowHeight(int row)
{
    const int px = Twips::toPx(m_rowHeights[row]);
    // Grid row 0 sets the header's fixed height; every other row sizes model section row − 1.
    if (row == 0)
        m_view->horizontalHeader()->setFixedHeight(px);
    else
        m_view->verticalHeader()->resizeSection(row - 1, px);
}

QRect Grid::selectionInGrid() const
{
    return m_selection.intersected(QRect(0, 0, cols(), rows()));
}

void Grid::updateMarks()
{
    // With highlighting off no cell is marked, even though the selection is still kept.
    m_model->setMarkedCells(m_highlight ? selectionInGrid() : QRect());
}

int Grid::rowsPerPage() const
{
    // The count of whole default-height rows in the viewport: 160 pixels at a 16-pixel default row
    // gives 10 rows. The pitch is at least 1 pixel and the result at least 1, so a tiny zoom or an
    // empty viewport never divides by zero or moves by zero.
    const int pitch = qMax(1, Twips::toPx(defaultRowHeight));
    return qMax(1, m_view->viewport()->height() / pitch);
}

QList<QStringList> Grid::dataRows() const
{
    QList<QStringList> out;
    // The header row is skipped, and only the first two columns of each row are taken.
    for (int r = 1; r < rows(); ++r)
        out.append({cellText(r, 0), cellText(r, 1)});
    return out;
}

void Grid::setConcealed(bool on)
{
    m_model->setConcealed(on);
}
