/*
 * Supplies the program's proxy style: a handful of standard icons are drawn in code by
 * ToolbarIcons functions and cached per icon, and under a Fusion base the group box frame is
 * painted from that style's built-in picture, read explicitly as PNG. Every other request passes
 * to the base style the proxy wraps. install makes that base a fresh instance of the current
 * style's kind and hands the proxy to QApplication. Both caches are filled on the first request
 * and reused for the rest of the style's life.
 */
#include "ui/frame/FrameStyle.h"

#include "ui/frame/ToolbarIcons.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QImageReader>
#include <QStyleFactory>
#include <QStyleOption>

void FrameStyle::install()
{
    // A new base is created from the current style's name rather than wrapping the current object,
    // because QApplication::setStyle replaces and deletes the style it held.
    QApplication::setStyle(new FrameStyle(QStyleFactory::create(QApplication::style()->name())));
}

QIcon FrameStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    using Draw = QPixmap (*)(int);
    // Stays null only on the default path, which returns before it is used.
    Draw draw = nullptr;
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton: draw = ToolbarIcons::moreToTheRight; break;
    case SP_TitleBarMenuButton: draw = ToolbarIcons::program; break; // the frame's icon, as shown
    case SP_TitleBarNormalButton: draw = ToolbarIcons::restoreWindow; break;
    case SP_TitleBarMinButton: draw = ToolbarIcons::minimiseWindow; break;
    case SP_TitleBarMaxButton: draw = ToolbarIcons::maximiseWindow; break;
    case SP_TitleBarCloseButton: draw = ToolbarIcons::closeWindow; break;
    default: return QProxyStyle::standardIcon(icon, option, widget);
    }
    // Made once, at two sizes for the screens' scales; every window shares them.
    QIcon &shown = m_icons[int(icon)];
    // An empty entry means this is the first request: both sizes are drawn once, and QIcon picks
    // the one nearer the screen's scale from then on.
    if (shown.isNull())
        for (const int size : {16, 32})
            shown.addPixmap(draw(size));
    return shown;
}

void FrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    // Only the group box frame under a Fusion base takes the custom path. The name is compared
    // without case, so "Fusion" and "fusion" both match.
    if (element != PE_FrameGroupBox || baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // As the Fusion style draws it, from its own picture.
    if (m_groupBoxPicture.isNull()) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        // The reader is given the format and told not to detect it, so it goes straight to the PNG
        // handler.
        reader.setAutoDetectImageFormat(false);
        m_groupBoxPicture = QPixmap::fromImage(reader.read());
    }
    constexpr int topMargin = 3;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    // A checkable or titled box leaves room above the frame for the taller of the indicator and a
    // text line, plus the margin. With a 15-pixel indicator and a 17-pixel line that is 17 + 3 =
    // 20 pixels; a plain untitled box gets only 3.
    const int top = box && !box->isCheckable() && box->title().isEmpty()
                        ? topMargin
                        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + topMargin;
    // The 6-pixel margins keep the picture's corners unstretched while its edges and middle
    // stretch to fill the rect.
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), m_groupBoxPicture);
}
