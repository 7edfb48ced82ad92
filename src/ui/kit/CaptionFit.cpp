/*
 * Widens labels, push buttons and check boxes whose caption needs more width than the widget gives
 * its text. eventFilter collects widgets from Show and Resize, and the direct children of a widget
 * that gets LayoutRequest, into m_pending. A single queued fitPending call then fits each pending
 * widget that still exists and is visible, so a burst of events costs one pass. fit skips widgets
 * placed by a layout and measures the widest line against the room. It then grows the geometry
 * within the parent, starting on the side the alignment favours.
 */
#include "ui/kit/CaptionFit.h"

#include "ui/kit/ZoomChange.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyleOptionButton>

#include <utility>

namespace {

// The caption as shown: "&&" is an ampersand, a lone "&" marks the access key.
QString fitWithoutAccessKey(const QString &text)
{
    QString shown = text;
    // QChar(1) holds each escaped ampersand while the lone ones are removed, so "Save && &Close"
    // shows as "Save & Close".
    shown.replace(QLatin1String("&&"), QString(QChar(1)));
    shown.remove(QLatin1Char('&'));
    shown.replace(QChar(1), QLatin1Char('&'));
    return shown;
}

struct FitCaption
{
    QString text;                 // as shown
    int room = 0;                 // the width the widget gives its text
    Qt::Alignment alignment;      // where the text stands
};

// What the widget shows and the room it has; no text where it is no caption to fit.
FitCaption fitCaptionOf(QWidget *widget)
{
    FitCaption caption;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Rich or word-wrapped text returns an empty caption, which fit then skips.
        if (label->textFormat() == Qt::RichText || label->wordWrap()
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return {};
        // Only a label with a buddy treats "&" as an access key; other labels show it as written.
        caption.text = label->buddy() ? fitWithoutAccessKey(label->text()) : label->text();
        // The room is the contents width less the margin on both sides and any positive indent.
        caption.room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
        caption.alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        caption.text = fitWithoutAccessKey(button->text());
        // The room is the style's contents rectangle for this button with its text.
        caption.room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        caption.alignment = Qt::AlignHCenter;
    } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        caption.text = fitWithoutAccessKey(check->text());
        caption.room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
        caption.alignment = Qt::AlignLeft;
    }
    return caption;
}

bool fitPlacedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    // Windows, widgets without a parent and widgets in the parent's layout are left alone, since
    // their geometry is not set here.
    return !parent || widget->isWindow()
           || (parent->layout() && parent->layout()->indexOf(const_cast<QWidget *>(widget)) >= 0);
}

int fitWidestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    // For multi-line text, the widest line decides.
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

void CaptionFit::fit(QWidget *caption)
{
    if (fitPlacedByLayout(caption))
        return;
    const FitCaption shown = fitCaptionOf(caption);
    if (shown.text.trimmed().isEmpty())
        return;
    // This is the number of pixels short: text 120 wide in room 100 gives 20.
    const int missing = fitWidestLine(caption->fontMetrics(), shown.text) - shown.room;
    if (missing <= 0)
        return;
    const QRect room = caption->parentWidget()->rect();
    QRect grown = caption->geometry();
    int leftward = 0;
    // A right-aligned caption grows leftward only, a centred one leftward by half rounded up, and
    // a left-aligned one starts rightward.
    if (shown.alignment & Qt::AlignRight)
        leftward = missing;
    else if (shown.alignment & Qt::AlignHCenter)
        leftward = (missing + 1) / 2;
    // Each side as far as the parent allows; what one side cannot take, the other does.
    leftward = qMin(leftward, qMax(0, grown.left() - room.left()));
    // With missing 21 and centred, leftward starts at 11. With 4 pixels free on the left and 30 on
    // the right, leftward becomes 4 and rightward 17, growing by 21. With only 10 free on the
    // right, the caption grows by 14 and is left short.
    int rightward = qMin(missing - leftward, qMax(0, room.right() - grown.right()));
    leftward = qMin(missing - rightward, qMax(0, grown.left() - room.left()));
    grown.adjust(-leftward, 0, rightward, 0);
    // The geometry is set only when it changed, through ZoomChange.
    if (grown != caption->geometry())
        ZoomChange::setAdjustedGeometry(caption, grown);
}

bool CaptionFit::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // A widget's layout request queues its direct children, whose captions may have changed.
    case QEvent::LayoutRequest: // a child's text or visibility changed
        if (watched->isWidgetType())
            for (QWidget *child : static_cast<QWidget *>(watched)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                fitLater(child);
        break;
    case QEvent::Show:
    case QEvent::Resize:
        if (watched->isWidgetType())
            fitLater(static_cast<QWidget *>(watched));
        break;
    default:
        break;
    }
    // Events are never consumed here.
    return QObject::eventFilter(watched, event);
}

void CaptionFit::fitLater(QWidget *caption)
{
    // Only labels and buttons are queued; other button kinds give an empty caption, so fit stops
    // at once.
    if (!qobject_cast<QLabel *>(caption) && !qobject_cast<QAbstractButton *>(caption))
        return;
    // A queued call is posted only when the list was empty, so one pass serves every widget queued
    // before it runs.
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(this, &CaptionFit::fitPending, Qt::QueuedConnection);
    if (!m_pending.contains(caption))
        m_pending.append(caption);
}

void CaptionFit::fitPending()
{
    // The list is emptied first, so events raised while fitting queue a fresh pass. QPointer reads
    // null for widgets deleted meanwhile.
    const QList<QPointer<QWidget>> pending = std::exchange(m_pending, {});
    for (const QPointer<QWidget> &caption : pending)
        if (caption && caption->isVisible())
            fit(caption);
}
