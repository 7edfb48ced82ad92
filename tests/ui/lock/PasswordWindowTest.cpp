/*
 * Drives the password window inside a real MDI area with a fake prompter, typing by simulated keys
 * and checking the window's mode, the prompter's recorded messages and the bytes left in a
 * temporary data folder. The Window helper builds the area, wraps the window in a tool-bordered
 * child frame and shows both; its open() reports whether that frame still exists and is visible,
 * which is how each test sees the window close. allStoredBytes reads every file under the folder
 * so a test can show a typed password never reaches disk in plain form.
 */
#include "FakePrompter.h"
#include "TempDataFolder.h"

#include "ui/lock/PasswordWindow.h"
#include "ui/kit/ChildWindow.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

namespace {

// The one file each test seeds and inspects; "\r\n" alone is the content the tests treat as
// holding no password.
const QString passwordFile = QStringLiteral("Entries/19exp.dat");

// The window inside a frame area, as the program shows it.
struct Window
{
    // prompter is declared before window, so it is built first and the reference handed to
    // PasswordWindow points at a live object; ChildWindow::add places the window in a frame inside
    // area and returns that frame.
    explicit Window(const TempDataFolder &data) : window(new PasswordWindow(data.folder, prompter))
    {
        area.resize(800, 600);
        sub = ChildWindow::add(&area, window, ChildWindow::Border::Tool);
        area.show();
        ChildWindow::show(window);
    }

    // Clearing first makes each entry stand alone, whatever an earlier step left in the field;
    // Return submits it as a user would.
    void enter(const QString &text)
    {
        window->Text1->clear();
        QTest::keyClicks(window->Text1, text);
        QTest::keyClick(window->Text1, Qt::Key_Return);
    }

    // sub is a QPointer, so a frame that has been deleted reads as null and counts as closed
    // instead of dangling.
    bool open() const { return !sub.isNull() && sub->isVisible(); }

    FakePrompter prompter;
    QMdiArea area;
    // QPointer lets a test see the window's deletion through isNull().
    QPointer<PasswordWindow> window;
    QPointer<QMdiSubWindow> sub;
};

// Every byte stored anywhere in the data folder.
QByteArray allStoredBytes(const TempDataFolder &data)
{
    QByteArray all;
    // Walks subfolders too and appends each file's contents; a file that fails to open is skipped.
    QDirIterator it(data.folder.root(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

} // namespace

class PasswordWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void designControls();
    void checkWithoutPasswordUnlocks();
    void setCheckAndRemoveAPassword();
    void cancelAfterFirstEntryKeepsNothing();
};

void PasswordWindowTest::designControls()
{
    TempDataFolder data;
    // With only "\r\n" stored, the window starts in Check mode with Cancel and Remove hidden.
    data.put(passwordFile, "\r\n");
    Window w(data);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("QV - Password"));
    QCOMPARE(w.window->Label1->text(), QStringLiteral("Type Password, then press Enter:"));
    QCOMPARE(w.window->Text1->echoMode(), QLineEdit::Password);
    // styleHint returns an int, so the expected mask character is compared as int('*').
    QCOMPARE(w.window->Text1->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, w.window->Text1),
             int('*'));
    QVERIFY(w.window->cmdCancel->isHidden());
    QVERIFY(w.window->cmdRemove->isHidden());
    QCOMPARE(w.window->mode(), PasswordWindow::Mode::Check);

    // openForNewPassword shows Cancel and Remove and switches the mode to NewPassword.
    w.window->openForNewPassword();
    QVERIFY(!w.window->cmdCancel->isHidden());
    QVERIFY(!w.window->cmdRemove->isHidden());
    QCOMPARE(w.window->mode(), PasswordWindow::Mode::NewPassword);
    QCOMPARE(w.window->Text1->accessibleName(), QStringLiteral("Password"));
    QCOMPARE(w.window->cmdRemove->accessibleName(), QStringLiteral("Remove password"));

    // Remove with no password set, pressed from the keyboard.
    w.window->cmdRemove->setFocus();
    // Return on the focused button triggers it; with no password stored the window only reports
    // that, stays open and leaves the file untouched.
    QTest::keyClick(w.window->cmdRemove, Qt::Key_Return);
    QCOMPARE(w.prompter.texts(), QStringList{QStringLiteral("No password found!")});
    QVERIFY(w.open());
    QCOMPARE(data.bytes(passwordFile), QByteArray("\r\n"));
}

// A check while the file holds no password (removed since the start) lets the user in
// instead of asking for a password that no longer exists.
void PasswordWindowTest::checkWithoutPasswordUnlocks()
{
    TempDataFolder data;
    data.put(passwordFile, "\r\n");
    Window w(data);
    QSignalSpy unlocked(w.window, &PasswordWindow::unlocked);
    // The frame may drop the window on the signal.
    QObject::connect(w.window, &PasswordWindow::unlocked, &w.area, [&w] { delete w.sub.data(); });
    w.enter(QStringLiteral("anything"));
    QCOMPARE(unlocked.count(), 1);
    QVERIFY(w.window.isNull());
    // No message at all: "anything" unlocks without an "incorrect" prompt, and the file keeps its
    // bare line end.
    QVERIFY(w.prompter.shown.isEmpty());
    QCOMPARE(data.bytes(passwordFile), QByteArray("\r\n"));
}

// The whole life of a password: typed twice, refused in the wrong case, accepted, removed.
void PasswordWindowTest::setCheckAndRemoveAPassword()
{
    TempDataFolder data;
    data.put(passwordFile, "\r\n");
    {
        Window w(data);
        QSignalSpy set(w.window, &PasswordWindow::passwordSet);
        w.window->openForNewPassword();

        // An empty entry is refused with a message and the mode stays NewPassword; the next entry,
        // "abc", moves to Confirm and clears the field.
        w.enter(QString());
        QCOMPARE(w.prompter.lastText(), QStringLiteral("You need to type a password!"));
        w.enter(QStringLiteral("abc"));
        QCOMPARE(w.prompter.lastText(), QStringLiteral("To confirm, please type Password again:"));
        QCOMPARE(w.window->mode(), PasswordWindow::Mode::Confirm);
        QVERIFY(w.window->Text1->text().isEmpty());
        QVERIFY(!allStoredBytes(data).contains("abc")); // the first entry stays in memory

        // A mismatched confirmation keeps Confirm mode, so the next entry is compared with "abc"
        // again rather than starting over, and nothing is written.
        w.enter(QStringLiteral("abd"));
        QCOMPARE(w.prompter.lastText(), QStringLiteral("Password is incorrect! Please try again."));
        QCOMPARE(w.window->mode(), PasswordWindow::Mode::Confirm);
        QCOMPARE(data.bytes(passwordFile), QByteArray("\r\n"));

        w.enter(QStringLiteral("abc"));
        QCOMPARE(set.count(), 1);
        QVERIFY(!w.open());
        // Three messages: the empty-entry refusal, the confirm request and the mismatch; the
        // successful confirmation adds none, emits passwordSet once and closes the window.
        QCOMPARE(w.prompter.shown.size(), 3);
    }
    const QByteArray stored = data.bytes(passwordFile);
    // The stored line is an Argon2id encoded hash ending in the line end, and the plain text
    // appears nowhere in the folder.
    QVERIFY2(stored.startsWith("$argon2id$"), stored.constData());
    QVERIFY(stored.endsWith("\r\n"));
    QVERIFY(!allStoredBytes(data).contains("abc"));

    {
        // A new start: the check cannot be closed or escaped.
        Window w(data);
        QSignalSpy unlocked(w.window, &PasswordWindow::unlocked);
        QCOMPARE(w.window->mode(), PasswordWindow::Mode::Check);
        // In Check mode Escape, closing the frame and close() on the window all leave it open;
        // close() returns false because the close is refused.
        QTest::keyClick(w.window->Text1, Qt::Key_Escape);
        QVERIFY(w.open());
        w.sub->close();
        QVERIFY(w.open());
        QVERIFY(!w.window->close());

        // The check is case-sensitive: "abC" is refused, the field is cleared, unlocked stays at 0
        // and the file is unchanged by a failed check.
        w.enter(QStringLiteral("abC"));
        QCOMPARE(w.prompter.texts(), QStringList{QStringLiteral("Password is incorrect! Please try again.")});
        QVERIFY(w.window->Text1->text().isEmpty());
        QVERIFY(w.open());
        QCOMPARE(unlocked.count(), 0);
        QCOMPARE(data.bytes(passwordFile), stored);

        // The right password emits unlocked once and closes the window, and a check never rewrites
        // the file.
        w.enter(QStringLiteral("abc"));
        QCOMPARE(unlocked.count(), 1);
        QVERIFY(!w.open());
        QCOMPARE(data.bytes(passwordFile), stored);
    }
    {
        Window w(data);
        QSignalSpy removed(w.window, &PasswordWindow::passwordRemoved);
        w.window->openForNewPassword();
        // The fake prompter answers from this queue; No to the removal question leaves the file
        // and the window as they were.
        w.prompter.answers = {Prompter::Answer::No};
        QTest::mouseClick(w.window->cmdRemove, Qt::LeftButton);
        QCOMPARE(data.bytes(passwordFile), stored);
        QVERIFY(w.open());

        w.prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(w.window->cmdRemove, Qt::LeftButton);
        const FakePrompter::Shown question = w.prompter.shown.last();
        // The question ends in "\n\r" in that order, has the title "Password", Yes and No buttons
        // and no icon.
        QCOMPARE(question.text, QStringLiteral("Are you sure you want to remove your password now?\n\r"));
        QCOMPARE(question.title, QStringLiteral("Password"));
        QCOMPARE(question.buttons, Prompter::Buttons::YesNo);
        QCOMPARE(question.icon, Prompter::Icon::None);
        QCOMPARE(removed.count(), 1);
        QVERIFY(!w.open());
    }
    // After removal the file holds the bare line end again, the content the tests start from.
    QCOMPARE(data.bytes(passwordFile), QByteArray("\r\n"));
}

void PasswordWindowTest::cancelAfterFirstEntryKeepsNothing()
{
    TempDataFolder data;
    // No entry is checked against this hash here; it only has to survive the cancelled change byte
    // for byte.
    const QByteArray oldHash = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA\r\n";
    data.put(passwordFile, oldHash);
    Window w(data);
    QSignalSpy closed(w.window, &PasswordWindow::closed);
    w.window->openForNewPassword();
    w.enter(QStringLiteral("xyz"));
    QCOMPARE(w.window->mode(), PasswordWindow::Mode::Confirm);

    // In Confirm mode Escape cancels, emitting closed and closing the frame, whereas in Check mode
    // it does nothing.
    QTest::keyClick(w.window->Text1, Qt::Key_Escape); // Esc is Cancel here
    QVERIFY(!w.open());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(data.bytes(passwordFile), oldHash);
    // The first entry, held only in memory, is dropped and never written anywhere in the folder.
    QVERIFY(!allStoredBytes(data).contains("xyz"));
}

QTEST_MAIN(PasswordWindowTest)
#include "PasswordWindowTest.moc"
