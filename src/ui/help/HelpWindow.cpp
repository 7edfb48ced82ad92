/*
 * A help child window with two read-only rich-text views: RTB2 holds a topic's short text in a
 * narrow window, RTB1 its detailed text in a wide one. Each way of showing help calls create(),
 * which resets the controls to the design, sets the short layout and shows the frame. The caller
 * then loads a record, swaps the visible view, sets the caption and places the window. The topic
 * and the open flag live in the shared AppState, so Back, More Help and Print all work from the
 * stored topic, and FrameSide tells the frame of creation, closing and focus. The window filters
 * its children's keys, so its shortcuts and Esc work anywhere in it and the views take no typing.
 */
#include "ui/help/HelpWindow.h"

#include "core/help/HelpFiles.h"
#include "core/help/HelpTopics.h"
#include "core/help/RtfReader.h"
#include "core/reports/HelpReport.h"
#include "ui/kit/PanelButton.h"
#include "ui/printing/Printer.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/FocusRing.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"
#include "ui/kit/Theme.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

// This caption stands until a topic sets its own.
const QString kDesignCaption = QStringLiteral("QV Help");

// Short window: the short view with "<< More Help" and "Cancel" side by side.
constexpr double kShortWidth = 3530;
constexpr double kShortHeight = 5800;
// Wide window of the detail view.
constexpr double kDetailWidth = 5715;
constexpr double kDetailHeight = 7035;

void moveTo(QWidget *control, double left, double top)
{
    // Twips are turned into pixels at the current zoom, within the help widget.
    control->move(Twips::toPx(left), Twips::toPx(top));
}

QTextEdit *view(QWidget *parent, const QString &name, const QString &purpose, const QRect &geometry)
{
    auto *edit = new QTextEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(purpose);
    edit->setGeometry(geometry);
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FocusRing::follow(edit); // a read-only view shows no cursor
    // Tab leaves the view rather than being typed into it.
    edit->setTabChangesFocus(true);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setFont(Look::arial(false, 9));
    return edit;
}

} // namespace

HelpWindow::HelpWindow(AppState &state, const DataFolder &folder, Prompter &prompter, FrameSide side, QWidget *parent)
    : QWidget(parent), m_state(state), m_folder(folder), m_prompter(prompter), m_side(std::move(side))
{
    // The side's callbacks are checked first, before any control exists.
    FrameSideCheck::require("help", m_side.missing());
    setObjectName(QStringLiteral("help"));
    setMouseTracking(true);
    buildControls();
    resetToDesign();
}

void HelpWindow::buildControls()
{
    // This is the widget's design size. The frame around it is sized later by setWindowSize.
    resize(Twips::toPx(5595), Twips::toPx(6630));
    const QFont font = Look::msSansSerifOrArial(false);

    // Both views share the top-left corner (60, 360). RTB2 is smaller and stacked above RTB1 when
    // raised.
    RTB1 = view(this, QStringLiteral("RTB1"), QStringLiteral("Detailed help text"), Twips::rect(60, 360, 5475, 5840));
    RTB2 = view(this, QStringLiteral("RTB2"), QStringLiteral("Short help text"), Twips::rect(60, 360, 3315, 4700));

    m_panels = new PanelRow(this);
    const auto panel = [this, &font](const QString &name, const QString &caption, const QString &does,
                                     const QRect &geometry) {
        return m_panels->add(name, caption, does, geometry, font, this);
    };
    cmdIndex = panel(QStringLiteral("cmdIndex"), QStringLiteral("Topic"), QStringLiteral("Choose a help topic"),
                     Twips::rect(120, 30, 645, 255));
    cmdBack = panel(QStringLiteral("cmdBack"), QStringLiteral("<< Back"), QStringLiteral("Back to the short help"),
                    Twips::rect(960, 30, 735, 255));
    cmdPrint = panel(QStringLiteral("cmdPrint"), QStringLiteral("Print"), QStringLiteral("Print this help topic"),
                     Twips::rect(1920, 30, 645, 255));
    cmdClose = panel(QStringLiteral("cmdClose"), QStringLiteral("Cancel"), QStringLiteral("Cancel: close the help"),
                     Twips::rect(4650, 6285, 855, 300));
    cmdDetail = Look::button(this, QStringLiteral("cmdDetail"), QStringLiteral("<< More Help"),
                             Twips::rect(120, 6290, 1335, 300), font);
    cmdDetail->setAccessibleName(QStringLiteral("More help on this topic"));
    Look::setBackColour(cmdDetail, ColourRole::ClassicFace);
    Theme::paint(cmdDetail, QPalette::Button, ColourRole::ClassicFace);
    // The bottom buttons stay above the wide view where both are shown.
    cmdDetail->raise();
    cmdClose->raise();

    connect(cmdIndex, &QAbstractButton::clicked, this, &HelpWindow::topicPanel);
    connect(cmdBack, &QAbstractButton::clicked, this, &HelpWindow::back);
    connect(cmdPrint, &QAbstractButton::clicked, this, &HelpWindow::printTopic);
    // Cancel closes the child window's frame, not only this widget.
    connect(cmdClose, &QAbstractButton::clicked, this, [this] { ChildWindow::frameOf(this)->close(); });
    connect(cmdDetail, &QPushButton::clicked, this, &HelpWindow::moreHelp);

    // The keyboard goes through the panel buttons, then the short view, then the detailed view,
    // then the two bottom buttons.
    setTabOrder(cmdIndex, cmdBack);
    setTabOrder(cmdBack, cmdPrint);
    setTabOrder(cmdPrint, RTB2);
    setTabOrder(RTB2, RTB1);
    setTabOrder(RTB1, cmdDetail);
    setTabOrder(cmdDetail, cmdClose);

    // The window sees every key first; the views discard what it leaves.
    for (QWidget *child : {static_cast<QWidget *>(RTB1), static_cast<QWidget *>(RTB2), RTB1->viewport(),
                           RTB2->viewport(), static_cast<QWidget *>(cmdIndex), static_cast<QWidget *>(cmdBack),
                           static_cast<QWidget *>(cmdPrint), static_cast<QWidget *>(cmdClose),
                           static_cast<QWidget *>(cmdDetail)})
        child->installEventFilter(this);
    // Tracking lets plain moves over the short view reach the filter, which then gives More Help
    // the focus.
    RTB2->viewport()->setMouseTracking(true);
}

// The controls as designed: both views empty, the buttons at their design places.
void HelpWindow::resetToDesign()
{
    // Both views are emptied. This is what leaves RTB1 empty for a topic that loads no detailed
    // record.
    RTB1->clear();
    RTB2->clear();
    RTB1->show();
    RTB2->show();
    // Design stacking is restored: the short view above the detailed one, and the bottom buttons
    // above both.
    RTB2->raise();
    cmdDetail->raise();
    cmdClose->raise();
    cmdIndex->show();
    cmdBack->show();
    cmdPrint->show();
    cmdDetail->show();
    moveTo(cmdClose, 4650, 6285);
    moveTo(cmdDetail, 120, 6290);
    m_panels->raiseAll();
    setCaption(kDesignCaption);
}

// The window as it comes into being, in the short view.
void HelpWindow::create()
{
    // Starting from the design drops anything left from the detailed view, such as a hidden short
    // view or moved buttons.
    resetToDesign();
    m_side.created();
    cmdDetail->show();
    RTB2->show();
    RTB2->setEnabled(true);
    cmdBack->hide();
    cmdPrint->hide();
    moveTo(cmdClose, 2500, 6285);
    setWindowSize(kShortWidth, kShortHeight);
    // The final places at top 5120 fit inside the 5800-twip short window; the first move to 6285
    // is overridden.
    moveTo(cmdDetail, 120, 5120);
    moveTo(cmdClose, 2500, 5120);
    // The tutorial is closed only while it waits on the income step.
    if (m_state.tutorialStep == TutorialStep::AwaitingIncome)
        m_side.closeTutorial();
    ChildWindow::show(this);
    // While helpOpen is 1, a press in the window brings it to the front.
    m_state.helpOpen = 1;
}

void HelpWindow::showShort(int topic)
{
    const HelpTopics::Topic *t = HelpTopics::find(topic);
    // An unknown topic, or one with no short record, goes straight to the detailed view.
    if (!t || t->shortRecord == 0) {
        showDetail(topic);
        return;
    }
    m_state.helpTopic = topic;
    create();
    loadShortRecord(t->shortRecord);
    RTB1->hide();
    setCaption(t->shortCaption);
    setTop(0);
    // The Income topic sits at the frame's left. Other topics keep the place setWindowSize gave
    // them.
    if (topic == HelpTopics::Income)
        setLeft(0);
    m_side.focusToolbar();
}

void HelpWindow::showDetail(int topic)
{
    m_state.helpTopic = topic;
    create();
    moreHelp();
}

void HelpWindow::showContext(const ContextHelp::Choice &choice)
{
    if (choice.view == ContextHelp::View::PrintingDetail) {
        const HelpTopics::Topic *printing = HelpTopics::find(HelpTopics::Printing);
        m_state.helpTopic = HelpTopics::Printing;
        create();
        loadDetailRecord(printing->detailRecord);
        RTB1->show();
        RTB2->hide();
        setCaption(printing->detailCaption);
        // The wide size comes after create()'s short one, and the window is placed again for it.
        setWindowSize(kDetailWidth, kDetailHeight);
        setTop(0);
        m_side.focusToolbar();
    } else {
        showShort(choice.topic);
    }
    ChildWindow::raise(this);
}

void HelpWindow::moreHelp()
{
    RTB2->hide();
    cmdDetail->hide();
    RTB1->show();
    // Back is enabled here; whether it shows depends on the topic's backShown below.
    cmdBack->setEnabled(true);
    cmdPrint->show();
    moveTo(cmdClose, 2400, 6290);
    setWindowSize(kDetailWidth, kDetailHeight);
    setTop(0);

    const HelpTopics::Topic *t = HelpTopics::find(m_state.helpTopic);
    if (!t)
        return; // 9, 11 and 13 have no text
    loadDetailRecord(t->detailRecord);
    m_state.helpOpen = 1;
    setCaption(t->detailCaption);
    cmdBack->setVisible(t->backShown);
    setTop(0);
    // Some topics need more: Overview tells the frame it was shown, Income moves to the left and
    // Summary comes to the front.
    switch (t->topic) {
    case HelpTopics::Overview:
        m_side.overviewShown();
        break;
    case HelpTopics::Income:
        setLeft(0);
        break;
    case HelpTopics::Summary:
        ChildWindow::raise(this);
        break;
    default:
        break;
    }
}

void HelpWindow::back()
{
    // The window closes and comes anew in the short view.
    m_side.closing();
    // Back takes the same steps as a real close, then create() shows the window anew and sets
    // helpOpen to 1 again.
    m_state.helpOpen = 0;
    create();
    setTop(0);
    RTB1->hide();
    const HelpTopics::Topic *t = HelpTopics::find(m_state.helpTopic);
    if (!t || t->shortRecord == 0)
        return; // the short view stays empty
    loadShortRecord(t->shortRecord);
    // The back caption is used here, not the short one.
    setCaption(t->backCaption);
    if (t->topic == HelpTopics::Income)
        setLeft(0);
}

void HelpWindow::topicPanel()
{
    // The window counts as closed while the topic list is up, so a press in it no longer raises
    // it.
    m_state.helpOpen = 0;
    setTop(0);
    // The list pops up 315 twips below the frame's top-left corner, in screen coordinates, at the
    // same place Alt+O uses.
    m_side.popUpTopics(ChildWindow::frameOf(this)->mapToGlobal(QPoint(0, Twips::toPx(315))));
}

void HelpWindow::printTopic()
{
    // The manual file is read afresh for every print. If it cannot be read, a message is shown and
    // no pages are emitted.
    const StoreResult<QStringList> manual = HelpFiles::readManual(m_folder);
    if (!manual.ok()) {
        m_prompter.tell(QStringLiteral("The help topic could not be printed.\n") + manual.error->message,
                        Prompter::appTitle(), Prompter::Icon::Exclamation);
        return;
    }
    Printer printer(m_folder, m_prompter);
    HelpReport::printTopic(printer.job(), m_state.helpTopic, manual.value);
    emit printed(printer.job().pages());
}

QString HelpWindow::selectedText() const
{
    // The detailed view is checked first, and the first selection found is returned. With no
    // selection, the text is empty.
    for (const QTextEdit *edit : {RTB1, RTB2}) {
        const QTextCursor cursor = edit->textCursor();
        if (cursor.hasSelection())
            return cursor.selection().toPlainText();
    }
    return QString();
}

double HelpWindow::placedLeft(double frameWidth, double helpWidth, int incomeFromAllowance)
{
    // With a frame 11910 twips wide and the help 5715 wide, the left is 11910 - 5715 - 160 = 6035.
    // When incomeFromAllowance is 1, the left is 0.
    return incomeFromAllowance == 1 ? 0 : frameWidth - helpWidth - 160;
}

void HelpWindow::applyPlacement()
{
    // The frame's width and the help's current width are read now, so this must run after any
    // resize.
    setLeft(placedLeft(m_side.frameWidth(), widthTwips(), m_state.incomeFromAllowance));
}

void HelpWindow::setWindowSize(double widthTwips, double heightTwips)
{
    ChildWindow::frameOf(this)->resize(Twips::toPx(widthTwips), Twips::toPx(heightTwips));
    applyPlacement(); // every change of size places the window again
}

double HelpWindow::widthTwips() const
{
    // The width is read from the frame around the widget, then turned back into twips.
    return Twips::fromPx(ChildWindow::frameOf(const_cast<HelpWindow *>(this))->width());
}

void HelpWindow::setTop(double topTwips)
{
    // Only the top changes; the current left is kept.
    ChildWindow::place(this, ChildWindow::leftTwips(this), topTwips);
}

void HelpWindow::setLeft(double leftTwips)
{
    // Only the left changes; the current top is kept.
    ChildWindow::place(this, leftTwips, ChildWindow::topTwips(this));
}

void HelpWindow::setCaption(const QString &caption)
{
    setWindowTitle(caption);
    // The caption goes on both the widget and the frame that shows it.
    ChildWindow::frameOf(this)->setWindowTitle(caption);
}

void HelpWindow::loadShortRecord(int record)
{
    const StoreResult<QByteArray> bytes = HelpFiles::readShort(m_folder, record);
    // On a failed read the bytes are ignored, because showRecord is told the read failed.
    showRecord(RTB2, HelpFiles::shortFileName(), record, bytes.ok(), bytes.value);
}

void HelpWindow::loadDetailRecord(int record)
{
    const StoreResult<QByteArray> bytes = HelpFiles::readDetail(m_folder, record);
    showRecord(RTB1, HelpFiles::detailFileName(), record, bytes.ok(), bytes.value);
}

// A record that is missing or holds no RTF leaves the view empty but for a line that
// says so, so that an empty window does not look like a fault of the program.
void HelpWindow::showRecord(QTextEdit *view, const QString &fileName, int record, bool read, const QByteArray &bytes)
{
    // A failed read parses nothing and uses a default Document.
    const RtfReader::Document doc = read ? RtfReader::read(bytes) : RtfReader::Document{};
    if (doc.isRtf) {
        Look::showRichText(view, doc.html);
        return;
    }
    // The note names the file and the record number, so a missing record can be found in the help
    // files.
    Look::showNote(view, QStringLiteral("The help text could not be read (Help/%1, record %2).").arg(fileName).arg(record));
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    // The flag makes the close steps and the closed signal run only once for this window.
    if (!m_closing) {
        m_closing = true;
        m_side.closing();
        m_state.helpOpen = 0;
        emit closed();
    }
    // The close is always accepted.
    event->accept();
}

void HelpWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Any move over the window's own background keeps the panel row on top.
    m_panels->raiseAll();
    QWidget::mouseMoveEvent(event);
}

void HelpWindow::mousePressEvent(QMouseEvent *event)
{
    // A press raises the window only while helpOpen is 1.
    if (m_state.helpOpen == 1)
        ChildWindow::raise(this);
    QWidget::mousePressEvent(event);
}

// Alt+K, Alt+O, Alt+P and Esc belong to the window wherever the keyboard is in it.
bool HelpWindow::previewKey(QKeyEvent *event)
{
    // Modifiers are compared exactly: Esc needs none, and Alt+K, Alt+O and Alt+P need Alt alone,
    // so Alt+Shift+K is not taken.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ChildWindow::frameOf(this)->close();
        return true;
    }
    if (event->modifiers() != Qt::AltModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_K:
        back();
        return true;
    case Qt::Key_O:
        m_side.popUpTopics(ChildWindow::frameOf(this)->mapToGlobal(QPoint(0, Twips::toPx(315))));
        return true;
    case Qt::Key_P:
        printTopic();
        return true;
    default:
        return false;
    }
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The viewports count as the views, because mouse and key events can arrive at either one.
    const bool inView = watched == RTB1 || watched == RTB2 || watched == RTB1->viewport() || watched == RTB2->viewport();
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        auto *key = static_cast<QKeyEvent *>(event);
        // This set must match the keys previewKey handles. Otherwise a key would be claimed here
        // and then dropped when its press arrives.
        const bool ours = (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                          || (key->modifiers() == Qt::AltModifier
                              && (key->key() == Qt::Key_K || key->key() == Qt::Key_O || key->key() == Qt::Key_P));
        if (ours) {
            event->accept(); // comes back as a key press, ahead of the menu bar's access keys
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (previewKey(key))
            return true;
        // In a view, every other key press is swallowed here, arrows and page keys included.
        if (inView) {
            // Tab still moves on, so the keyboard is never caught in a view.
            return !(key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab);
        }
        break;
    }
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        // In a view, key releases and input-method text are swallowed; elsewhere they pass on.
        return inView;
    case QEvent::MouseMove:
        // A move over the short view gives More Help the focus while that button shows.
        if (watched == RTB2->viewport() && cmdDetail->isVisible())
            cmdDetail->setFocus();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
