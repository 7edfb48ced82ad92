#pragma once

#include <QAbstractTableModel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

// The cells behind a Grid. Grid row 0 is the fixed header row and is served as the
// horizontal header; grid row r >= 1 is model row r - 1.
class GridModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int gridRows() const { return m_cells.size(); }
    int gridCols() const { return m_cols; }
    void setGridRows(int rows); // at least 1: the header row always stays
    void setGridCols(int cols); // at least 1

    bool contains(int row, int col) const;
    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    QPixmap picture(int row, int col) const;
    void setPicture(int row, int col, const QPixmap &picture);
    // A word about a cell that is no part of its text: its tip, and what assistive
    // tools read after the text.
    QString note(int row, int col) const;
    void setNote(int row, int col, const QString &note);

    Qt::Alignment alignment(int col) const;
    void setAlignment(int col, Qt::Alignment alignment);

    // Cells drawn in the highlight colours (left = first column, top = first row,
    // in grid numbering); a null rect marks nothing.
    void setMarkedCells(const QRect &cells);

    // While concealed the cells give no text or picture to the view (and so to
    // assistive tools); text() still gives them to the program.
    void setConcealed(bool on);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Cell {
        QString text;
        QPixmap picture;
        QString note;
    };

    void cellChanged(int row, int col);
    void allCellsChanged();

    QVector<QVector<Cell>> m_cells{2, QVector<Cell>(2)};
    int m_cols = 2;
    QVector<Qt::Alignment> m_alignments{Qt::AlignLeft, Qt::AlignLeft};
    QRect m_marked;
    bool m_concealed = false;
};
