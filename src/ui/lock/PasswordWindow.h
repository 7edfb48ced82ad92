#pragma once

#include "core/store/DataFolder.h"

#include <QWidget>

class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;

// The password window: asks for the start-up password (check mode), or sets a new one
// typed twice (new and confirm modes, from the File menu), or removes it. While it
// checks, nothing closes it but the right password: the program behind it stays locked.
// The first entry of a new password is kept only in memory until it is confirmed; the
// password file holds the password's hash, never the password.
class PasswordWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { Check, NewPassword, Confirm };

    PasswordWindow(const DataFolder &folder, Prompter &prompter, QWidget *parent = nullptr);

    // Start-up and re-lock: check mode, Cancel and Remove hidden; the entry emptied and
    // focused. A new password half typed is dropped.
    void openForCheck();
    // File > Password: new-password mode with Cancel (Esc) and Remove.
    void openForNewPassword();
    // Ending the program closes the window in any mode.
    void closeAtExit();

    Mode mode() const;

    QWidget *Picture4;      // the panel holding the controls
    QLabel *Label1;         // "Type Password, then press Enter:"
    QLineEdit *Text1;       // the entry, shown as "*"
    QPushButton *cmdCancel; // shown only when opened from the menu
    QPushButton *cmdRemove;

signals:
    // The right password was typed in check mode (or none is set any more): the program
    // may be shown and used. The window closes right after.
    void unlocked();
    // A new password was confirmed and stored. The window closes right after.
    void passwordSet();
    // Remove emptied the password file. The window closes right after.
    void passwordRemoved();
    // The window is closing, by any of its ways.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setMode(Mode mode);
    void enterPressed();
    void checkEntry(const QString &typed);
    void confirmEntry(const QString &typed);
    void removePassword();
    void forgetEntries();
    // Emits one of the outcome signals, then closes the window.
    void finish(void (PasswordWindow::*signal)());
    void closeWindow();

    DataFolder m_folder;
    Prompter &m_prompter;
    QString m_firstEntry;     // the first entry of a new password, until confirmed
    Mode m_mode = Mode::Check;
    bool m_mayClose = false;  // set by the ways out of check mode
};
