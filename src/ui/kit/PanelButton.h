#pragma once

#include <QAbstractButton>
#include <QVector>

class QFont;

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

// The panels of one window: the one under the mouse is inset, the others raised. The
// window raises them all when the mouse moves over its face.
class PanelRow : public QObject
{
    Q_OBJECT
public:
    explicit PanelRow(QObject *parent) : QObject(parent) {}

    // A panel on parent at geometry (pixels), with its font and the accessible name that
    // says what it does.
    PanelButton *add(const QString &name, const QString &caption, const QString &does, const QRect &geometry,
                     const QFont &font, QWidget *parent);
    void raiseAll();

private:
    QVector<PanelButton *> m_panels;
};
