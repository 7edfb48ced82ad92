#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps every caption whole. A label, button or check box whose text needs more room
// than it has grows to the side its text is not aligned to (a centred one to both),
// within its parent, and to the other side where the parent ends first. Its place at
// 100 % stays the design's: the next zoom starts from that again. Widgets placed by a
// layout, word-wrapped and rich-text labels are left to themselves.
//
// Installed on the application, it looks again whenever a caption is shown or resized
// or one of a widget's captions is given a new text: once the event that did so is
// over, so that a window that moves a caption, aligns it anew and gives it a new text
// is measured as it ends up, not half-way.
class CaptionFit : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Widens the caption where its text needs it.
    static void fit(QWidget *caption);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitLater(QWidget *caption);
    void fitPending();

    QList<QPointer<QWidget>> m_pending;
};
