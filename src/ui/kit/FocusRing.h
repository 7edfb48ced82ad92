#pragma once

#include <QWidget>

// A dotted frame in the theme's focus colour over a widget whose style shows nothing
// when it has the keyboard's focus (a grid, a text view): shown while the widget has it.
class FocusRing : public QWidget
{
    Q_OBJECT
public:
    // Made as a child of `watched`, over everything inside it.
    static FocusRing *follow(QWidget *watched);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusRing(QWidget *watched);
};
