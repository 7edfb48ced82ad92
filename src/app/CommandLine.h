#pragma once

#include <QString>
#include <QStringList>

// The program's own command-line options, answered before any window exists, so that
// `quorvale --version` and `--help` work without a display. Anything else on the command
// line is left to Qt, which takes its own options (-platform, -style, ...).
class CommandLine
{
public:
    struct Answer
    {
        bool startProgram = true; // false: print `text` and end
        QString text;
    };

    // Names the program for Qt (name, organisation, version); the per-user data folder
    // is formed from the first two, so this comes before anything asks for it.
    static void nameProgram(const QString &version);

    // arguments[0] is the program as started; dataFolder is the one the program would use.
    static Answer answer(const QStringList &arguments, const QString &dataFolder);

    static QString versionText();
    static QString helpText(const QString &dataFolder);
};
