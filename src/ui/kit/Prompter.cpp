/*
 * Shows the program's messages as QMessageBox dialogs in one of two modes, chosen by the
 * unattended flag. dress sets the title, text and icon for both. An attended box runs modally and
 * reports the button pressed. An unattended one prints to stderr, opens a box that deletes itself
 * when closed, and returns at once.
 */
#include "ui/kit/Prompter.h"

#include <QMessageBox>

#include <cstdio>

namespace {
void dress(QMessageBox &box, const QString &text, const QString &title, Prompter::Icon icon)
{
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Prompter::Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Prompter::Icon::Information: box.setIcon(QMessageBox::Information); break;
    // Exclamation maps to Qt's Warning icon.
    case Prompter::Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Prompter::Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Prompter::Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
}
} // namespace

Prompter::Answer MessageBoxPrompter::show(const QString &text, const QString &title, Buttons buttons, Icon icon)
{
    if (m_unattended) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        // Flushed at once, so the line reaches stderr even if the process ends soon after.
        std::fflush(stderr);
        auto *box = new QMessageBox(m_parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        dress(*box, text, title, icon);
        box->setStandardButtons(QMessageBox::Ok);
        box->setModal(false);
        box->show();
        // Answers without waiting: Ok for an Ok box, No for a yes/no question.
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    QMessageBox box(m_parent);
    dress(box, text, title, icon);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Yes is the default button, so Enter answers Yes.
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    // An Ok box reports Ok however it was closed; in a yes/no box, anything but Yes counts as No.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}
