#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

// A toolbar picture used as a button: a flat coloured face with an icon. Reports mouse
// movement over it so the toolbar can show its tip.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    PictureButton(const QString &name, const QString &tip, const QPixmap &icon, QWidget *parent = nullptr);
    const QString &tip() const { return m_tip; }
    void setIcon(const QPixmap &icon);

signals:
    void hovered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_tip;
    QPixmap m_icon;
};
