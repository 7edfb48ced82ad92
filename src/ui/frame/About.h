#pragma once

#include <QDialog>

// The About box: the program's name, version and purpose, with an OK button.
class About : public QDialog
{
    Q_OBJECT
public:
    explicit About(QWidget *parent = nullptr);
};
