#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>

// The program's style: the platform's own (or the one asked for with -style), with the
// icons every start asks of it drawn in code. The style's own come from image files,
// and reading the first image loads every image plug-in on the system: the menu bar
// asks for its arrow to the menus it has no room for when it is made, and every window
// in the frame for its menu's icon and the four icons of its own menu, each time one is
// made; the Fusion style also draws a group box's frame from an image.
class FrameStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    // Makes it the application's style, over the style the application has now.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    // The group box frame of the allowance panel, shown at every start: the platform
    // style's own image, read as the PNG it is.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    // Made on first use and kept as long as the style: the application's, to its end.
    mutable QHash<int, QIcon> m_icons;
    mutable QPixmap m_groupBoxPicture;
};
