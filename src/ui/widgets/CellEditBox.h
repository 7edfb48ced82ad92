#pragma once

#include "core/planning/EntryRule.h"

#include <QLineEdit>
#include <QPointer>

class Grid;
class Prompter;

// The borderless box that a sheet lays over the current cell of its grid to edit it.
// It refuses characters that the data files cannot hold (Windows-1252) and control
// characters such as TAB and line breaks, keeps the typed text within a character
// limit, and reports Enter instead of passing it on.
class CellEditBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit CellEditBox(QWidget *parent = nullptr);

    // The most characters the user may type; a longer text put in by the program is
    // kept whole (only typing more is refused).
    void setLimit(int characters);
    int limit() const { return m_limit; }

    // Puts a cell's text into the box.
    void setCellText(const QString &text);

    // The box's text as a confirmed amount (EntryRule::confirm). A refused amount is
    // told through `prompter`; the box keeps its text and takes the focus back.
    EntryRule::Entry confirmAmount(Prompter &prompter);

    // Lays the box over a cell of `grid`, which must share the box's parent: the
    // cell's rectangle as the grid draws it (the row heights from the header and the
    // first row shown down to the row above, the column widths to its left), less one
    // pixel on the left and top so the grid lines stay in sight.
    void coverCell(const Grid &grid, int row, int col);

    // The cell's rectangle in pixels within the grid, as the grid draws it.
    static QRect cellRect(const Grid &grid, int row, int col);

    // The keys that open the box on a grid's current cell from the keyboard, as a click
    // (or double-click) on the cell does with the mouse: Enter and F2.
    static bool opensEntry(int key);

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override; // covers its cell again at a new zoom

private:
    int m_limit = 32767;
    QString m_held;                // the text last taken in
    bool m_puttingCellText = false; // a cell's text is put in by the program
    QPointer<const Grid> m_grid;    // the cell covered last
    int m_row = 0;
    int m_col = 0;
    QRect m_laid;                   // where the box was laid over it, at
    double m_laidZoom = 1.0;        // this zoom
};
