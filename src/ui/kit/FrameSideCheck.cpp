/*
 * Turns a non-empty list of unset slots into a thrown std::logic_error whose text names the window
 * and lists the slots joined by ", ".
 */
#include "ui/kit/FrameSideCheck.h"

#include <stdexcept>

namespace FrameSideCheck {

void require(const char *window, const QStringList &missing)
{
    if (missing.isEmpty())
        return;
    throw std::logic_error(QStringLiteral("%1 was given no %2 by the frame")
                               .arg(QString::fromLatin1(window), missing.join(QStringLiteral(", ")))
                               .toStdString());
}

} // namespace FrameSideCheck
