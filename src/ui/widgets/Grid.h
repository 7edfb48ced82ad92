#pragma once

#include "core/theme/ThemeColours.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class GridModel;
class QTableView;

// The spreadsheet-like grid of the sheets. Rows and columns count from 0; row 0 is the
// one fixed header row, data rows start at 1, no column is fixed. Sizes are in twips
// and the rows are drawn exactly at the heights given (no frame, grid lines inside the
// cells), so a box laid over a cell by adding up row heights from the first row shown
// covers it. The grid is not edited in place: the sheets lay their own edit box over it.
class Grid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int defaultRowHeight = 240; // twips
    static constexpr int defaultColWidth = 960;  // twips

    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    int rows() const;
    void setRows(int rows); // 1 keeps only the header row
    int cols() const;
    void setCols(int cols);

    // The current cell; values outside the grid are ignored.
    int row() const { return m_row; }
    void setRow(int row);
    int col() const { return m_col; }
    void setCol(int col);
    QString text() const;
    void setText(const QString &text);

    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString &text);
    QPixmap cellPicture(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap &picture); // a null pixmap removes it
    // A word about a cell that is no part of its text ("repeats every month"): shown as
    // its tip and read by assistive tools after the cell's text. Empty removes it.
    QString cellNote(int row, int col) const;
    void setCellNote(int row, int col, const QString &note);

    int colWidth(int col) const; // twips
    void setColWidth(int col, int twips);
    int rowHeight(int row) const; // twips
    void setRowHeight(int row, int twips);
    Qt::Alignment colAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment); // Qt::AlignLeft or Qt::AlignRight

    int topRow() const; // first data row shown
    void setTopRow(int row);

    // The selection range, corners in any order. Setting the current cell, by program,
    // mouse or keyboard, makes the range that one cell.
    void setSelection(int row1, int col1, int row2, int col2);
    // The grid text of the selection range: cells joined by TAB, rows by CR, nothing
    // after the last row; an empty cell adds nothing.
    QString clip() const;
    // Adds a row at the bottom from a text whose TABs separate the cell texts.
    void addItem(const QString &text);
    // The data rows (row 1 first) as the texts of their first two cells.
    QList<QStringList> dataRows() const;

    bool highlight() const { return m_highlight; }
    void setHighlight(bool on); // marks the selection range

    QColor backColor() const;
    void setBackColor(ColourRole role);
    QColor foreColor() const;
    void setForeColor(ColourRole role);
    void setScrollBars(bool on); // vertical bar always, horizontal when needed

    // While concealed the grid shows no cell text or picture to the eye or to assistive
    // tools (the password lock); the cells keep their contents for the program.
    void setConcealed(bool on);

signals:
    void currentCellChanged();
    void clicked();
    void doubleClicked();
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void mousePressed(Qt::MouseButton button, const QPoint &pos); // pos in grid pixels
    // The context menu was asked for over the current cell, by the right mouse button
    // (which makes the cell under it current and is no click) or by the keyboard (the
    // menu key, Shift+F10); globalPos is where the menu belongs.
    void contextMenuRequested(const QPoint &globalPos);
    void mouseMoved(const QPoint &pos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool handleMouse(QWidget *source, QEvent *event);
    bool handleKey(QKeyEvent *event);
    void setCurrentCell(int row, int col);
    void applyRowHeight(int row);
    QRect selectionInGrid() const; // normalised and cut to the grid; x = column, y = row
    void updateMarks();
    int rowsPerPage() const;

    GridModel *m_model;
    QTableView *m_view;
    QVector<int> m_rowHeights; // twips, one per grid row
    QVector<int> m_colWidths;  // twips, one per column
    int m_row = 1;
    int m_col = 0;
    QRect m_selection{0, 1, 1, 1};
    bool m_highlight = false;
    bool m_pressed = false;
    bool m_scrollBars = false;
};
