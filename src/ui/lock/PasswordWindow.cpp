/*
 * A fixed-size window with one entry and two buttons, driven by three modes. The entry's filter
 * sends Enter to enterPressed, which checks the typed text against the password file in Check,
 * keeps it as the first entry in NewPassword, and compares and stores it in Confirm. Each success
 * goes through finish, which allows closing, emits the outcome signal and closes the frame.
 * closeEvent refuses a close in Check until then, and on every close it accepts it wipes the
 * entries and resets the mode.
 */
#include "ui/lock/PasswordWindow.h"

#include "core/lock/PasswordFile.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>

namespace {

// The window's words.
const QString caption = QStringLiteral("QV - Password");
const QString typePassword = QStringLiteral("Type Password, then press Enter:");
const QString needPassword = QStringLiteral("You need to type a password!");
const QString incorrect = QStringLiteral("Password is incorrect! Please try again.");
const QString confirmAgain = QStringLiteral("To confirm, please type Password again:");
const QString noPassword = QStringLiteral("No password found!");
const QString removeQuestion = QStringLiteral("Are you sure you want to remove your password now?\n\r");
const QString removeTitle = QStringLiteral("Password");

// The entry shows every character as "*".
class StarEcho : public QProxyStyle
{
public:
    // Returning '*' for the password-character hint makes the entry echo stars whatever the
    // platform style would show; every other hint goes to the base style.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

PasswordWindow::PasswordWindow(const DataFolder &folder, Prompter &prompter, QWidget *parent)
    : QWidget(parent)
    , m_folder(folder)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("password"));
    setWindowTitle(caption);
    setAccessibleName(QStringLiteral("Password"));
    setFixedSize(Twips::toPx(2580), Twips::toPx(1605));

    Picture4 = new QWidget(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setGeometry(Twips::rect(0, 0, 2580, 1605));

    Label1 = Look::label(Picture4, QStringLiteral("Label1"), typePassword, Twips::rect(60, 120, 1875, 480));
    Label1->setFont(Look::msSansSerifOrArial(false));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Look::setTextColour(Label1, ColourRole::FaceText);

    Text1 = new QLineEdit(Picture4);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Twips::rect(60, 720, 2415, 285));
    Text1->setFont(Look::msSansSerifOrArial(false));
    // QWidget::setStyle does not take ownership of the style, so parenting it to the entry deletes
    // it with the entry.
    auto *stars = new StarEcho;
    stars->setParent(Text1);
    Text1->setStyle(stars);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setAccessibleName(QStringLiteral("Password"));
    // The window filters the entry's key presses so that Return and Enter go to enterPressed.
    Text1->installEventFilter(this);
    Label1->setBuddy(Text1);

    cmdCancel = Look::button(Picture4, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"),
                             Twips::rect(60, 1140, 915, 315));
    cmdCancel->setAccessibleName(QStringLiteral("Cancel"));
    cmdRemove = Look::button(Picture4, QStringLiteral("cmdRemove"), QStringLiteral("Remove"),
                             Twips::rect(1560, 1140, 915, 315));
    cmdRemove->setAccessibleName(QStringLiteral("Remove password"));
    // Enter presses a button that has the focus, as Space does.
    cmdCancel->setAutoDefault(true);
    cmdRemove->setAutoDefault(true);


    setTabOrder(Text1, cmdCancel);
    setTabOrder(cmdCancel, cmdRemove);

    // The visibility check means a hidden Cancel, as in check mode, never closes the window.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (cmdCancel->isVisible())
            closeWindow();
    });
    connect(cmdRemove, &QPushButton::clicked, this, &PasswordWindow::removePassword);

    // The window starts in check mode, with no way out but the right password.
    openForCheck();
}

void PasswordWindow::openForCheck()
{
    forgetEntries();
    setMode(Mode::Check);
    // Clearing the flag re-arms the lock: closeEvent now refuses until finish or closeAtExit sets
    // it.
    m_mayClose = false;
    Label1->setText(typePassword);
    cmdCancel->hide();
    cmdRemove->hide();
    Text1->setFocus();
}

// m_mayClose is left as it is: closeEvent guards only Check mode, so this mode may close in any
// case.
void PasswordWindow::openForNewPassword()
{
    forgetEntries();
    setMode(Mode::NewPassword);
    Label1->setText(typePassword);
    cmdCancel->show();
    cmdRemove->show();
    Text1->setFocus();
}

void PasswordWindow::closeAtExit()
{
    // Setting the flag first lets the close pass closeEvent even in check mode.
    m_mayClose = true;
    closeWindow();
}

PasswordWindow::Mode PasswordWindow::mode() const
{
    return m_mode;
}

void PasswordWindow::setMode(Mode mode)
{
    m_mode = mode;
}

void PasswordWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc is Cancel, and only where Cancel is offered: a check cannot be escaped.
    if (event->key() == Qt::Key_Escape) {
        // In check mode Cancel is hidden, so Esc is swallowed without effect.
        if (!cmdCancel->isHidden())
            cmdCancel->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PasswordWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterPressed(); // the Enter key itself does not reach the entry
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PasswordWindow::enterPressed()
{
    const QString typed = Text1->text();
    // An empty entry is refused in every mode, and the mode stays as it was.
    if (typed.isEmpty()) {
        m_prompter.tell(needPassword);
        return;
    }
    switch (mode()) {
    case Mode::Check:
        checkEntry(typed);
        break;
    case Mode::NewPassword:
        // The first entry is only kept; the entry is emptied so the same text is typed a second
        // time and compared in Confirm.
        m_firstEntry = typed;
        setMode(Mode::Confirm);
        m_prompter.tell(confirmAgain);
        Text1->clear();
        break;
    case Mode::Confirm:
        confirmEntry(typed);
        break;
    }
}

void PasswordWindow::checkEntry(const QString &typed)
{
    const StoreResult<PasswordFile::Check> checked = PasswordFile(m_folder).check(typed);
    // A password file that cannot be read leaves the window in check mode with the entry emptied.
    if (!checked.ok()) {
        m_prompter.tell(checked.error->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
        Text1->clear();
        return;
    }
    if (checked.value == PasswordFile::Check::Differs) {
        m_prompter.tell(incorrect);
        Text1->clear();
        return;
    }
    // The right password, or the file holds none any more (removed since the start):
    // there is nothing left to lock the program with.
    finish(&PasswordWindow::unlocked);
}

void PasswordWindow::confirmEntry(const QString &typed)
{
    if (typed != m_firstEntry) {
        m_prompter.tell(incorrect);
        Text1->clear();
        return; // still confirming the same first entry
    }
    // A failed store keeps Confirm mode and the first entry, so typing it again retries the store.
    if (StoreFailure failure = PasswordFile(m_folder).setPassword(typed)) {
        m_prompter.tell(failure->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
        Text1->clear();
        return;
    }
    finish(&PasswordWindow::passwordSet);
}

void PasswordWindow::removePassword()
{
    // Remove first reads the stored line, so a file that holds no password is reported rather than
    // removed.
    const PasswordFile file(m_folder);
    const StoreResult<QString> stored = file.storedLine();
    if (!stored.ok()) {
        m_prompter.tell(stored.error->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
        Text1->setFocus();
        return;
    }
    if (stored.value.isEmpty()) {
        m_prompter.tell(noPassword);
        Text1->setFocus();
        return;
    }
    // Answering No leaves the window as it was, in whatever mode.
    if (!m_prompter.askYesNo(removeQuestion, removeTitle, Prompter::Icon::None))
        return;
    if (StoreFailure failure = file.remove()) {
        m_prompter.tell(failure->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
        return;
    }
    finish(&PasswordWindow::passwordRemoved);
}

void PasswordWindow::forgetEntries()
{
    // Overwrite before letting go, so the plain text does not linger in freed memory.
    m_firstEntry.fill(QChar(0));
    m_firstEntry.clear();
    Text1->clear();
}

// m_mayClose goes up before the signal so that a close started by the receiver, or the one below,
// passes closeEvent in check mode; the QPointer tells whether the window was deleted during the
// emit.
void PasswordWindow::finish(void (PasswordWindow::*signal)())
{
    m_mayClose = true;
    // The frame may close the window itself on the signal; then there is nothing left to close.
    const QPointer<PasswordWindow> self(this);
    emit (this->*signal)();
    if (self)
        closeWindow();
}

void PasswordWindow::closeWindow()
{
    ChildWindow::frameOf(this)->close();
}

void PasswordWindow::closeEvent(QCloseEvent *event)
{
    if (mode() == Mode::Check && !m_mayClose) {
        // Closing a check would leave the program open behind it.
        event->ignore();
        Text1->setFocus();
        return;
    }
    // Each accepted close wipes both entries and returns to check mode with the lock re-armed, so
    // the next opening starts from nothing.
    forgetEntries();
    setMode(Mode::Check);
    m_mayClose = false;
    emit closed();
    QWidget::closeEvent(event);
}
