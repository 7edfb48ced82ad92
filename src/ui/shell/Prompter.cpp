/*
 * Shows a modal message box with the given title, text and icon, with Icon::Exclamation shown as
 * Qt's Warning icon. YesNo offers Yes, the default, and No, and the answer is Yes only when exec
 * returns QMessageBox::Yes. Any other buttons value offers a lone Ok, and Buttons::Ok always
 * answers Ok.
 */
#include "ui/shell/Prompter.h"

#include <QMessageBox>

Prompter::Answer MessageBoxPrompter::show(const QString &text, const QString &title, Buttons buttons, Icon icon)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}
