#include "ui/widgets/CellEditBox.h"

#include "ui/kit/Cp1252Validator.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"
#include "ui/kit/ZoomChange.h"
#include "ui/widgets/Grid.h"

#include <QKeyEvent>

CellEditBox::CellEditBox(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setValidator(new Cp1252Validator(Cp1252Validator::Controls::Refused, this));
    // The validator sees typing and pasting only; an assistive tool inserts or replaces
    // text around it. Whatever way a text the cell cannot hold comes in, it is refused
    // as a paste is: the box keeps the text it had.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &now) {
        if (now == m_held)
            return;
        if (m_puttingCellText || Cp1252Validator::takes(now, Cp1252Validator::Controls::Refused))
            m_held = now;
        else
            setText(m_held);
    });
    hide();
}

void CellEditBox::setLimit(int characters)
{
    m_limit = characters;
    setMaxLength(qMax(m_limit, text().size()));
}

void CellEditBox::setCellText(const QString &text)
{
    setMaxLength(qMax(m_limit, text.size()));
    m_puttingCellText = true;
    setText(text);
    m_puttingCellText = false;
}

QRect CellEditBox::cellRect(const Grid &grid, int row, int col)
{
    int left = 0;
    for (int c = 0; c < col; ++c)
        left += Twips::toPx(grid.colWidth(c));
    int top = Twips::toPx(grid.rowHeight(0));
    for (int r = grid.topRow(); r < row; ++r)
        top += Twips::toPx(grid.rowHeight(r));
    return QRect(left, top, Twips::toPx(grid.colWidth(col)), Twips::toPx(grid.rowHeight(row)));
}

EntryRule::Entry CellEditBox::confirmAmount(Prompter &prompter)
{
    const EntryRule::Entry entry = EntryRule::confirm(text());
    if (!entry.taken()) {
        prompter.tell(entry.refusal, Prompter::appTitle(), Prompter::Icon::Exclamation);
        setFocus();
    }
    return entry;
}

void CellEditBox::coverCell(const Grid &grid, int row, int col)
{
    const QRect cell = cellRect(grid, row, col).translated(grid.pos());
    setGeometry(cell.adjusted(1, 1, 0, 0));
    m_grid = &grid;
    m_row = row;
    m_col = col;
    m_laid = geometry();
    m_laidZoom = Twips::zoom();
}

bool CellEditBox::event(QEvent *event)
{
    // At a new zoom the box covers its cell again, as long as it still lies where it was
    // laid (scaled with the other widgets, so within a pixel of that); a box the sheet
    // has moved elsewhere since keeps the place it was scaled to.
    if (event->type() == ZoomChange::eventType() && m_grid && m_grid->parentWidget() == parentWidget()) {
        const double ratio = Twips::zoom() / m_laidZoom;
        const QRect now = geometry();
        const auto near = [ratio](int shown, int laid) { return qAbs(shown - laid * ratio) <= 1; };
        if (near(now.left(), m_laid.left()) && near(now.top(), m_laid.top()) && near(now.width(), m_laid.width())
            && near(now.height(), m_laid.height()))
            coverCell(*m_grid, m_row, m_col);
    }
    return QLineEdit::event(event);
}

void CellEditBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool CellEditBox::opensEntry(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2;
}
