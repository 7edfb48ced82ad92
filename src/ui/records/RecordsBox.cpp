/*
 * Builds and drives the Records directory box on the budget sheet. The constructor lays out the
 * title, the instruction, the entry, Cancel and a four-edge sunken frame in twips, then hides the
 * box. openForSaving and openForShowing store the purpose in AppState, fill the entry with the
 * last folder and show the box. An event filter on the entry handles Enter, sending it to saveTo
 * or showFrom by the stored purpose. Success hides the box, sets the purpose back to 0 and emits
 * recordsSaved or recordsChosen; failure leaves it open; Cancel and Esc reset the purpose and emit
 * cancelled.
 */
#include "ui/records/RecordsBox.h"

#include "core/records/RecordsArchive.h"
#include "core/records/RecordsFolderFile.h"
#include "ui/kit/AppState.h"
#include "ui/kit/Clock.h"
#include "ui/kit/Cp1252Validator.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// The box's words.
const QString saveTitle = QStringLiteral("         Save QV - Records");
const QString showTitle = QStringLiteral("        Open QV - Records");
const QString saveInstruction =
    QStringLiteral("Type drive(and directory, if you choose your hard drive). Do not use a filename. Press Enter.");
const QString showInstruction =
    QStringLiteral("Type drive (and directory, if your Records are on your hard drive). Press Enter.");
const QString createQuestion = QStringLiteral("Directory does not exist! Do you want to create it?\n\r");
const QString createTitle = QStringLiteral("Save Budget");
const QString diskNotReady = QStringLiteral("Disk not ready");

// The purpose lives in AppState::recordsDialogPurpose; 0 means the box is closed, and enterPressed
// ignores any value but these two.
constexpr int SavingPurpose = 1;
constexpr int ShowingPurpose = 2;

// Makes a one-pixel-thick coloured widget, used as one edge of the sunken frame.
QWidget *line(QWidget *parent, const QString &name, ColourRole colour, const QRect &geometry)
{
    auto *made = new QWidget(parent);
    made->setObjectName(name);
    Look::setBackColour(made, colour);
    made->setGeometry(geometry);
    return made;
}

} // namespace

RecordsBox::RecordsBox(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock,
                       FrameSide frameSide, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_folder(folder)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_frameSide(std::move(frameSide))
{
    FrameSideCheck::require("RecordsBox", m_frameSide.missing());
    setObjectName(QStringLiteral("Picture4"));
    setFixedSize(Twips::toPx(2700), Twips::toPx(1935));
    Look::setBackColour(this, ColourRole::Face);

    // The title and instruction start with the saving words; open() sets them again for each
    // purpose.
    Label5 = Look::label(this, QStringLiteral("Label5"), saveTitle, Twips::rect(0, 0, 2775, 225),
                         Qt::AlignLeft, Look::msSansSerifOrArial(true));
    Look::setBackColour(Label5, ColourRole::TitleBand);
    Look::setTextColour(Label5, ColourRole::TitleBandText);

    Label7 = Look::label(this, QStringLiteral("Label7"), saveInstruction, Twips::rect(120, 330, 2415, 675));
    Label7->setFont(Look::msSansSerifOrArial(false));
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7->setWordWrap(true);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Twips::rect(120, 1080, 2415, 285));
    Text1->setFont(Look::msSansSerifOrArial(false));
    // The remembered folder is stored in Windows-1252: other characters could not come back.
    Text1->setValidator(new Cp1252Validator(Cp1252Validator::Controls::Taken, Text1));
    Text1->setAccessibleName(QStringLiteral("Records directory"));
    // The filter lets eventFilter see the entry's key presses before the line edit handles them.
    Text1->installEventFilter(this);
    Label7->setBuddy(Text1);

    cmdCancel = Look::button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"),
                             Twips::rect(1770, 1440, 735, 270), Look::arial(false, 7.5));
    cmdCancel->setAccessibleName(QStringLiteral("Cancel"));
    cmdCancel->setAutoDefault(true); // Enter presses it once it has the focus, as Space does
    connect(cmdCancel, &QPushButton::clicked, this, &RecordsBox::cancel);
    // The shortcut fires while the focus is anywhere in the box, and clicks Cancel, so Esc takes
    // the same path as the button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, cmdCancel, &QPushButton::click);

    // The sunken frame from (60, 300) to (2580, 1800).
    const int x1 = Twips::toPx(60), y1 = Twips::toPx(300), x2 = Twips::toPx(2580), y2 = Twips::toPx(1800);
    // Top and right edges take the middle colour, bottom and left the shadow. The right edge is y2
    // − y1 + 1 pixels tall so that it reaches the bottom edge's row.
    Line2 = line(this, QStringLiteral("Line2"), ColourRole::EdgeMid, QRect(x1, y1, x2 - x1, 1));
    Line3 = line(this, QStringLiteral("Line3"), ColourRole::EdgeMid, QRect(x2, y1, 1, y2 - y1 + 1));
    Line4 = line(this, QStringLiteral("Line4"), ColourRole::EdgeShadow, QRect(x1, y2, x2 - x1, 1));
    Line5 = line(this, QStringLiteral("Line5"), ColourRole::EdgeShadow, QRect(x1, y1, 1, y2 - y1));
    // Lowered so the edges lie behind the label, the entry and the button.
    for (QWidget *edge : {Line2, Line3, Line4, Line5})
        edge->lower();

    setTabOrder(Text1, cmdCancel);
    hide();
}

void RecordsBox::openForSaving()
{
    open(SavingPurpose);
}

void RecordsBox::openForShowing()
{
    open(ShowingPurpose);
}

void RecordsBox::open(int purpose)
{
    // Stored first, so a later Enter knows whether to save or to show.
    m_state.recordsDialogPurpose = purpose;
    const StoreResult<QString> last = RecordsFolderFile::lastFolder(m_folder);
    // A failed read of the last folder is reported, but the entry is still filled with whatever
    // value came back and the box still opens.
    if (!last.ok())
        m_prompter.tell(last.error->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
    Text1->setText(last.value);
    const bool saving = purpose == SavingPurpose;
    Label5->setText(saving ? saveTitle : showTitle);
    Label7->setText(saving ? saveInstruction : showInstruction);
    setAccessibleName(saving ? QStringLiteral("Save Records") : QStringLiteral("Open Records"));
    // The box is placed at the same spot on the budget sheet each time it opens.
    move(Twips::toPx(3000), Twips::toPx(2000));
    show();
    raise();
    // The focus goes to the entry so that Enter reaches eventFilter at once.
    Text1->setFocus();
}

void RecordsBox::cancel()
{
    // Unlike close(), cancel emits cancelled so the frame can reset its toolbar button.
    m_state.recordsDialogPurpose = 0;
    hide();
    emit cancelled();
}

void RecordsBox::close()
{
    // Used after a successful save or show, where recordsSaved or recordsChosen is emitted instead
    // of cancelled.
    m_state.recordsDialogPurpose = 0;
    hide();
}

bool RecordsBox::eventFilter(QObject *watched, QEvent *event)
{
    // Every key press in the entry, not only Enter, saves the budget sheet's pending edits first
    // while namesDirty is 1.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        // Pending edits of the budget sheet are saved before anything else happens.
        if (m_state.namesDirty == 1)
            m_frameSide.saveCategoryNames();
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterPressed();
            // Enter is consumed here, so the line edit does not handle it further.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RecordsBox::enterPressed()
{
    const QString typed = Text1->text();
    // With the purpose at 0 (box closed), Enter does nothing.
    if (m_state.recordsDialogPurpose == SavingPurpose)
        saveTo(typed);
    else if (m_state.recordsDialogPurpose == ShowingPurpose)
        showFrom(typed);
}

void RecordsBox::saveTo(const QString &typed)
{
    const RecordsArchive::EntryCheck check = RecordsArchive::checkEntry(m_folder, typed, true);
    // A missing directory may be created after a Yes; a No or a failed creation returns with the
    // box open. Any other problem shows its text and returns too.
    switch (check.problem) {
    case RecordsArchive::EntryProblem::None:
        break;
    case RecordsArchive::EntryProblem::Missing:
        if (!m_prompter.askYesNo(createQuestion, createTitle, Prompter::Icon::None))
            return;
        if (StoreFailure failure = RecordsArchive::createDirectory(check.directory)) {
            m_prompter.tell(failure->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
            return;
        }
        break;
    default:
        m_prompter.tell(RecordsArchive::problemText(check.problem));
        return;
    }

    // The allowance is read from the allowance panel at the moment of saving.
    const QString allowance = m_frameSide.allowanceText();
    const RecordsArchive::SaveOutcome outcome =
        RecordsArchive::saveRecords(m_folder, typed, check.directory, allowance, m_clock.today());
    if (outcome.failure) {
        // A disk that is not ready gets the short fixed message instead of the store's own.
        if (outcome.diskNotReady)
            m_prompter.tell(diskNotReady);
        else
            m_prompter.tell(outcome.failure->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
        return; // the box stays open for another try or Cancel
    }
    // Month files that could not be saved are only a warning: the save still counts and the box
    // closes.
    if (!outcome.skipped.isEmpty())
        m_prompter.tell(QStringLiteral("These month files could not be saved with the Records:\n")
                            + outcome.skipped.join(QLatin1Char('\n')),
                        Prompter::appTitle(), Prompter::Icon::Exclamation);
    // Closed before the signal, so its handlers find the box hidden and the purpose back at 0.
    close();
    emit recordsSaved(check.directory);
}

void RecordsBox::showFrom(const QString &typed)
{
    // RecordsView::open checks the typed place; its message is shown as it comes and the box stays
    // open.
    const StoreResult<RecordsView> view = RecordsView::open(m_folder, typed);
    if (!view.ok()) {
        m_prompter.tell(view.error->message);
        return; // the box stays open for another entry or Cancel
    }
    // Same order as after saving: hidden and reset before the frame receives the view.
    close();
    emit recordsChosen(view.value);
}
