/*
 * Builds the welcome dialog, fills its read-only view from the text GetStartedText reads, and
 * wires its buttons. open shows the dialog in its child frame and places it through placed.
 * Cancel, Escape and Tutorial all close that frame; Tutorial then emits tutorialWanted. The check
 * box records the switch-off in AppState and in the data folder. The hidden save button writes
 * back the bytes kept from the read.
 */
#include "ui/tutorial/GetStartedDialog.h"

#include "core/help/RtfReader.h"
#include "core/tutorial/GetStartedText.h"
#include "ui/kit/PanelButton.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

namespace {
// The fixed size uses this height rather than HeightTwips (2820), so the button row at 2520 plus
// its 255 height (2775) fits with room below.
constexpr double kWindowHeight = 2850; // the buttons end at 2775
} // namespace

GetStartedDialog::GetStartedDialog(AppState &state, const DataFolder &folder, Prompter &prompter, FrameSide side, QWidget *parent)
    : QWidget(parent), m_state(state), m_folder(folder), m_prompter(prompter), m_side(std::move(side))
{
    // Checked first because open calls m_side.frameSize() without testing it.
    FrameSideCheck::require("getstarted", m_side.missing());
    setObjectName(QStringLiteral("getstarted"));
    setWindowTitle(QStringLiteral("Let's Get Started"));
    setAccessibleName(QStringLiteral("Let's Get Started"));
    setFont(Look::msSansSerifOrArial(true));
    setFixedSize(Twips::toPx(WidthTwips - 15), Twips::toPx(kWindowHeight));
    // Without tracking, mouseMoveEvent only arrives while a mouse button is held, and the Tutorial
    // button would keep its inset bevel after the pointer leaves it.
    setMouseTracking(true);
    Look::setBackColour(this, ColourRole::ClassicFace);

    RTB1 = new QTextEdit(this);
    RTB1->setObjectName(QStringLiteral("RTB1"));
    RTB1->setAccessibleName(QStringLiteral("Getting started"));
    RTB1->setGeometry(Twips::rect(120, 120, 5295, 2295));
    RTB1->setReadOnly(true);
    // The text can be selected and copied but not edited, which is why saveText can write m_rtf
    // instead of reading the view back.
    RTB1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab leaves the view instead of inserting a tab character, so the tab order set below can
    // move through it.
    RTB1->setTabChangesFocus(true);
    RTB1->setFont(Look::arial(false, 9));

    SSCheck1 = new QCheckBox(QStringLiteral("Don't show me in the future"), this);
    SSCheck1->setObjectName(QStringLiteral("SSCheck1"));
    SSCheck1->setAccessibleName(QStringLiteral("Don't show me in the future"));
    SSCheck1->setGeometry(Twips::rect(120, 2520, 2415, 225));
    SSCheck1->setFont(Look::msSansSerifOrArial(false));
    connect(SSCheck1, &QCheckBox::clicked, this, &GetStartedDialog::checkClicked);

    cmdSave = Look::button(this, QStringLiteral("cmdSave"), QStringLiteral("S"), Twips::rect(2760, 2520, 255, 255));
    cmdSave->setAccessibleName(QStringLiteral("S: save the welcome text"));
    cmdSave->hide();
    connect(cmdSave, &QPushButton::clicked, this, &GetStartedDialog::saveText);

    cmdTut = new PanelButton(QStringLiteral("cmdTut"), QStringLiteral("Tutorial"), this);
    cmdTut->setGeometry(Twips::rect(3120, 2520, 1095, 255));
    cmdTut->setFont(Look::msSansSerif(false));
    cmdTut->setAccessibleName(QStringLiteral("Start the tutorial"));
    // Hovering sets the bevel inset, and mouseMoveEvent over the dialog's own area sets it raised
    // again.
    connect(cmdTut, &PanelButton::hovered, this, [this] { cmdTut->setBevel(PanelButton::Inset); });
    connect(cmdTut, &QAbstractButton::clicked, this, [this] {
        close();
        emit tutorialWanted();
    });

    cmdClose = Look::button(this, QStringLiteral("cmdClose"), QStringLiteral("Cancel"), Twips::rect(4440, 2520, 975, 255),
                            Look::arial(false));
    cmdClose->setAccessibleName(QStringLiteral("Cancel: close this window"));
    connect(cmdClose, &QPushButton::clicked, this, &GetStartedDialog::close);

    // Tab runs Tutorial, Cancel, check box, view.
    setTabOrder(cmdTut, cmdClose);
    setTabOrder(cmdClose, SSCheck1);
    setTabOrder(SSCheck1, RTB1);

    // A missing help file or record leaves the view empty.
    const StoreResult<QByteArray> text = GetStartedText::read(m_folder);
    // m_read is true even when the bytes turn out not to be RTF; the view then stays empty, but
    // saveText still writes the kept bytes back.
    m_read = text.ok();
    if (m_read) {
        m_rtf = text.value;
        const RtfReader::Document doc = RtfReader::read(m_rtf);
        if (doc.isRtf)
            Look::showRichText(RTB1, doc.html);
    }
}

QPointF GetStartedDialog::placed(const QSizeF &frameSize, const QSizeF &dialogSize)
{
    // Example: a 12000 by 9000 twip frame and a 5505 by 2820 dialog give x = (12000 - 5505) / 2 =
    // 3247.5 and y = 3090 - 2000 = 1090. With a frame 6000 high, y would be 1590 - 2000 = -410,
    // which is clamped to 0.
    return {(frameSize.width() - dialogSize.width()) / 2,
            qMax(0.0, (frameSize.height() - dialogSize.height()) / 2 - 2000)};
}

void GetStartedDialog::open()
{
    // The frame is measured after it is shown, so placement uses its size as shown.
    ChildWindow::show(this);
    QWidget *frame = ChildWindow::frameOf(this);
    // The frame's pixel size is turned into twips, so both sizes given to placed are in the same
    // unit as frameSize.
    const QPointF at = placed(m_side.frameSize(), {Twips::fromPx(frame->width()), Twips::fromPx(frame->height())});
    ChildWindow::place(this, at.x(), at.y());
    cmdTut->setFocus();
}

// Checking and clearing alike switch the dialog off for later starts.
void GetStartedDialog::checkClicked()
{
    m_state.getStartedOff = QStringLiteral("1");
    // A failed write is only reported; the switch-off in AppState stays set for this run.
    if (const StoreFailure failure = GetStartedText::switchOff(m_folder))
        m_prompter.tell(QStringLiteral("The choice could not be kept for the next start.\n") + failure->message,
                        Prompter::appTitle(), Prompter::Icon::Exclamation);
}

// The view takes no typing, so its RTF is the text as read; it goes back cut or filled
// to the record's 3000 bytes, and only where record 13 was there to be read.
void GetStartedDialog::saveText()
{
    if (!m_read)
        return;
    if (const StoreFailure failure = GetStartedText::write(m_folder, m_rtf))
        m_prompter.tell(QStringLiteral("The welcome text could not be saved.\n") + failure->message,
                        Prompter::appTitle(), Prompter::Icon::Exclamation);
}

void GetStartedDialog::close()
{
    // This member hides QWidget::close rather than overriding it. Only calls made through
    // GetStartedDialog, as the connections here are, close the enclosing frame.
    ChildWindow::frameOf(this)->close();
}

void GetStartedDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape with any modifier goes on to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GetStartedDialog::mouseMoveEvent(QMouseEvent *event)
{
    // Any move over the dialog's own surface raises the bevel again.
    cmdTut->setBevel(PanelButton::Raised);
    QWidget::mouseMoveEvent(event);
}
