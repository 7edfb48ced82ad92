/*
 * Keeps the grid's cells (text, picture, note) and one alignment per column, and serves them to a
 * Qt item view. The setters and getters take grid rows, where row 0 is the header, while rowCount,
 * data and flags use model rows, one lower. Each setter changes the store and then reports the
 * change through cellChanged or allCellsChanged. Concealment and the marked rectangle change no
 * cell, only what data() returns, so both ask the view to fetch every data cell again.
 */
#include "ui/widgets/GridModel.h"

#include <QGuiApplication>
#include <QPalette>

void GridModel::setGridRows(int rows)
{
    // Never below 1, so the header row survives; model rows are grid rows minus one, e.g. going
    // from 5 grid rows to 2 removes model rows 1 to 3.
    rows = qMax(1, rows);
    const int old = m_cells.size();
    if (rows < old) {
        beginRemoveRows(QModelIndex(), rows - 1, old - 2);
        m_cells.resize(rows);
        endRemoveRows();
    } else if (rows > old) {
        // Going from 2 grid rows to 4 adds model rows 1 and 2; the new inner vectors start empty
        // and must be sized to the column count before endInsertRows lets the view read them.
        beginInsertRows(QModelIndex(), old - 1, rows - 2);
        m_cells.resize(rows);
        for (int r = old; r < rows; ++r)
            m_cells[r].resize(m_cols);
        endInsertRows();
    }
}

void GridModel::setGridCols(int cols)
{
    cols = qMax(1, cols);
    const int old = m_cols;
    if (cols == old)
        return;
    if (cols < old)
        beginRemoveColumns(QModelIndex(), cols, old - 1);
    else
        beginInsertColumns(QModelIndex(), old, cols - 1);
    // Rows and alignments change between begin and end, so the view sees the new column count only
    // once the store matches it; new columns start left aligned.
    m_cols = cols;
    for (auto &row : m_cells)
        row.resize(cols);
    m_alignments.resize(cols);
    for (int c = old; c < cols; ++c)
        m_alignments[c] = Qt::AlignLeft;
    if (cols < old)
        endRemoveColumns();
    else
        endInsertColumns();
}

bool GridModel::contains(int row, int col) const
{
    return row >= 0 && row < m_cells.size() && col >= 0 && col < m_cols;
}

QString GridModel::text(int row, int col) const
{
    return contains(row, col) ? m_cells[row][col].text : QString();
}

void GridModel::setText(int row, int col, const QString &text)
{
    // Cells outside the grid are ignored, and an unchanged text sends no signal.
    if (!contains(row, col) || m_cells[row][col].text == text)
        return;
    m_cells[row][col].text = text;
    cellChanged(row, col);
}

QPixmap GridModel::picture(int row, int col) const
{
    return contains(row, col) ? m_cells[row][col].picture : QPixmap();
}

void GridModel::setPicture(int row, int col, const QPixmap &picture)
{
    if (!contains(row, col))
        return;
    m_cells[row][col].picture = picture;
    // Unlike text and note, a picture signals even when it is set to the same pixmap.
    cellChanged(row, col);
}

QString GridModel::note(int row, int col) const
{
    return contains(row, col) ? m_cells[row][col].note : QString();
}

void GridModel::setNote(int row, int col, const QString &note)
{
    if (!contains(row, col) || m_cells[row][col].note == note)
        return;
    m_cells[row][col].note = note;
    cellChanged(row, col);
}

Qt::Alignment GridModel::alignment(int col) const
{
    return col >= 0 && col < m_cols ? m_alignments[col] : Qt::AlignLeft;
}

void GridModel::setAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= m_cols)
        return;
    m_alignments[col] = alignment;
    // Only data rows are signalled, since the header always aligns left; with no data row there is
    // no valid index to name.
    if (m_cells.size() > 1)
        emit dataChanged(index(0, col), index(m_cells.size() - 2, col), {Qt::TextAlignmentRole});
}

void GridModel::setMarkedCells(const QRect &cells)
{
    if (cells == m_marked)
        return;
    m_marked = cells;
    allCellsChanged();
}

void GridModel::setConcealed(bool on)
{
    if (on == m_concealed)
        return;
    m_concealed = on;
    allCellsChanged();
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // The header row is not a model row, so a grid of 1 row has no data rows.
    return parent.isValid() ? 0 : m_cells.size() - 1;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // Model row 0 is grid row 1; the marked rectangle is in grid numbering with x as column and y
    // as row, hence contains(col, row).
    const int row = index.row() + 1;
    const int col = index.column();
    if (!index.isValid() || !contains(row, col))
        return {};
    const bool marked = m_marked.contains(col, row);
    switch (role) {
    case Qt::DisplayRole:
        return m_concealed ? QVariant() : QVariant(m_cells[row][col].text);
    case Qt::DecorationRole:
        return m_concealed || m_cells[row][col].picture.isNull() ? QVariant() : QVariant(m_cells[row][col].picture);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return m_concealed || m_cells[row][col].note.isEmpty() ? QVariant() : QVariant(m_cells[row][col].note);
    case Qt::AccessibleTextRole:
        // The cell's text with its note, so that a reader that reads names only hears both.
        if (m_concealed || m_cells[row][col].note.isEmpty())
            return {};
        // E.g. text "Rent" with note "repeats every month" reads "Rent, repeats every month".
        return QString(m_cells[row][col].text + QStringLiteral(", ") + m_cells[row][col].note);
    case Qt::TextAlignmentRole:
        // A right-aligned column gives AlignRight | AlignVCenter; only the horizontal part is set
        // per column.
        return QVariant::fromValue(m_alignments[col] | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // Marking uses the application palette's highlight colours, not a selection held by the
        // view.
        return marked ? QVariant(QGuiApplication::palette().highlight()) : QVariant();
    case Qt::ForegroundRole:
        return marked ? QVariant(QGuiApplication::palette().highlightedText()) : QVariant();
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only column sections exist; the header serves no note and ignores the column alignment.
    if (orientation != Qt::Horizontal || !contains(0, section))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_cells[0][section].text;
    case Qt::DecorationRole:
        return m_cells[0][section].picture.isNull() ? QVariant() : QVariant(m_cells[0][section].picture);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    // Cells are enabled but neither selectable nor editable, so the view keeps no selection of its
    // own.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void GridModel::cellChanged(int row, int col)
{
    // Header changes go to the header; any other grid row r is model row r - 1.
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col, col);
    else
        emit dataChanged(index(row - 1, col), index(row - 1, col));
}

void GridModel::allCellsChanged()
{
    // Needs at least one data row; m_cols is at least 1, so the last column index is valid.
    if (m_cells.size() > 1)
        emit dataChanged(index(0, 0), index(m_cells.size() - 2, m_cols - 1));
}
