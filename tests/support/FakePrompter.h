#pragma once

#include "ui/kit/Prompter.h"

#include <QList>
#include <QStringList>
#include <QTest>

// Records every message box and answers questions from a queue. A question that no
// test queued an answer for fails the running test (and is answered No), so a road
// that asks more than the test expects cannot pass unnoticed.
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
        if (answers.isEmpty()) {
            unexpected.append(text);
            QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + text), __FILE__, __LINE__);
            return Answer::No;
        }
        return answers.takeFirst();
    }

    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    QStringList texts() const
    {
        QStringList out;
        for (const Shown &s : shown)
            out << s.text;
        return out;
    }

    QList<Answer> answers;   // answers for the next questions, in order
    QList<Shown> shown;
    QStringList unexpected;  // questions asked with no answer queued
};
