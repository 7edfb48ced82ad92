#pragma once

#include <QValidator>

// Takes only texts that Windows-1252 can hold: the files are stored in it, so nothing
// typed or pasted would come back changed. A grid cell's box also refuses control
// characters: a pasted TAB or line break would split the cell into further cells or
// rows when the grid text is read back.
class Cp1252Validator : public QValidator
{
public:
    enum class Controls { Taken, Refused };

    explicit Cp1252Validator(Controls controls, QObject *parent = nullptr);

    // Whether the text is one such a box takes.
    static bool takes(const QString &text, Controls controls);

    State validate(QString &input, int &position) const override;

private:
    Controls m_controls;
};
