#pragma once

#include "ui/shell/Prompter.h"

#include <QList>
#include <QStringList>

// Records every message box and answers questions from a queue (Yes when empty).
class FakePrompter : public Prompter
{
public:
    struct Shown {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };

    Answer show(const QString &text, const QString &title, Buttons buttons, Icon icon) override
    {
        shown.append({text, title, buttons, icon});
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        return answers.isEmpty() ? Answer::Yes : answers.takeFirst();
    }

    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    QStringList texts() const
    {
        QStringList out;
        for (const Shown &s : shown)
            out << s.text;
        return out;
    }

    QList<Answer> answers; // answers for the next questions, in order
    QList<Shown> shown;
};
