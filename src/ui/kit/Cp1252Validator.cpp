/*
 * Judges each text as a whole. takes checks for control characters only when the box refuses them,
 * then asks Cp1252 whether the text can be encoded. validate turns that into Acceptable or Invalid
 * and never gives Intermediate.
 */
#include "ui/kit/Cp1252Validator.h"

#include "core/store/Cp1252.h"

#include <algorithm>

Cp1252Validator::Cp1252Validator(Controls controls, QObject *parent) : QValidator(parent), m_controls(controls)
{
}

bool Cp1252Validator::takes(const QString &text, Controls controls)
{
    // Control characters here are the codes below 0x20 plus DEL; with Controls::Taken this check
    // is skipped.
    const bool control = controls == Controls::Refused
                         && std::any_of(text.cbegin(), text.cend(),
                                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    return !control && Cp1252::canEncode(text);
}

QValidator::State Cp1252Validator::validate(QString &input, int &) const
{
    return takes(input, m_controls) ? Acceptable : Invalid;
}
