#pragma once

#include <QAbstractButton>

// A 3-D panel used as a button: a grey face with a caption and an outer bevel that is
// raised (2) or inset (1). The window that holds it sets the bevel as the mouse moves.
// Reached with Tab and pressed with Space or Enter like any button.
class PanelButton : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int Inset = 1;
    static constexpr int Raised = 2;

    PanelButton(const QString &name, const QString &caption, QWidget *parent = nullptr);

    int bevel() const { return m_bevel; }
    void setBevel(int bevel);

signals:
    // The mouse moved over the panel.
    void hovered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_bevel = Raised;
};
