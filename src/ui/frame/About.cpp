/*
 * Lays out the About box at fixed twip positions converted to pixels: the program icon, a
 * rich-text label carrying QCoreApplication's version string, and a default OK button that accepts
 * the dialog.
 */
#include "ui/frame/About.h"

#include "ui/frame/ToolbarIcons.h"
#include "ui/kit/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

// Fixed size, with a title bar showing only a close button; CustomizeWindowHint drops the other
// title-bar buttons.
About::About(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About QV..."));
    setModal(true);
    setFixedSize(Twips::toPx(4770), Twips::toPx(1395));

    auto *icon = new QLabel(this);
    icon->setPixmap(ToolbarIcons::program(Twips::toPx(480)));
    icon->setGeometry(Twips::rect(180, 180, 480, 480));

    auto *text = new QLabel(this);
    text->setObjectName(QStringLiteral("lblAbout"));
    text->setText(QStringLiteral("<b>Quorvale</b> %1<br>Household budget planner")
                      .arg(QCoreApplication::applicationVersion()));
    text->setGeometry(Twips::rect(840, 150, 2600, 700));

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setGeometry(Twips::rect(3600, 180, 900, 360));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
