#pragma once

#include <QString>

class QWidget;

// Every message box of the program goes through this interface, so tests can read
// the text and answer the question.
class Prompter
{
public:
    enum class Buttons { Ok, YesNo };
    enum class Icon { None, Information, Exclamation, Question, Critical };
    enum class Answer { Ok, Yes, No };

    virtual ~Prompter() = default;
    virtual Answer show(const QString &text, const QString &title, Buttons buttons, Icon icon) = 0;

    // The title of a message box for which no other title is given.
    static QString appTitle() { return QStringLiteral("Quorvex"); }

    void tell(const QString &text, const QString &title = appTitle(), Icon icon = Icon::None)
    {
        show(text, title, Buttons::Ok, icon);
    }
    bool askYesNo(const QString &text, const QString &title = appTitle(), Icon icon = Icon::Exclamation)
    {
        return show(text, title, Buttons::YesNo, icon) == Answer::Yes;
    }
};

// The real message boxes, modal to the given window.
class MessageBoxPrompter : public Prompter
{
public:
    explicit MessageBoxPrompter(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    Answer show(const QString &text, const QString &title, Buttons buttons, Icon icon) override;

    // While the session ends (a logout, a shutdown, a signal) nobody is there to press a
    // button: each message goes to the standard error and into a box that does not wait,
    // and a question takes its safe answer, No.
    void setUnattended(bool on) { m_unattended = on; }

private:
    QWidget *m_parent;
    bool m_unattended = false;
};
