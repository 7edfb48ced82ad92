/*
 * Answers --help or -h and --version or -v from the argument list, and names the program for Qt.
 * answer scans the arguments after the program name and returns at the first of these options it
 * meets; any other argument leaves startProgram true. versionText reads back the version that
 * nameProgram set, so nameProgram must run first.
 */
#include "app/CommandLine.h"

#include <QCoreApplication>

void CommandLine::nameProgram(const QString &version)
{
    QCoreApplication::setApplicationName(QStringLiteral("Quorvale"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvale"));
    // Stored by Qt and read back by versionText, so it is set before any answer is formed.
    QCoreApplication::setApplicationVersion(version);
}

CommandLine::Answer CommandLine::answer(const QStringList &arguments, const QString &dataFolder)
{
    // Starts at 1 to skip the program itself. The first matching option wins, so "--version
    // --help" prints the version.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return {false, helpText(dataFolder)};
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return {false, versionText()};
    }
    // None of our options was given: the default Answer has startProgram true and no text, and
    // every argument stays for Qt.
    return {};
}

QString CommandLine::versionText()
{
    // Ends with a newline because main prints the text unchanged with fputs.
    return QStringLiteral("Quorvale %1\n").arg(QCoreApplication::applicationVersion());
}

QString CommandLine::helpText(const QString &dataFolder)
{
    // The only placeholder, %1, takes the data folder that main passes in, the one a start would
    // use.
    return QStringLiteral(
               "Usage: quorvale [options]\n"
               "Quorvale plans a year of monthly household spending, records expenses and\n"
               "compares them with the budget.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Print this help and end.\n"
               "  -v, --version  Print the version and end.\n"
               "Qt's own options, such as -platform and -style, are passed on to Qt.\n"
               "\n"
               "Environment:\n"
               "  QUORVALE_HOME          The data folder, in place of the per-user one.\n"
               "  QUORVALE_PRINT_TO      A PDF file that every report is written to, in place\n"
               "                         of the printer.\n"
               "  QUORVALE_CALCULATOR    The command the Calculator button and F5 start.\n"
               "  QUORVALE_NOTES_EDITOR  The command that the Notebook button and F4 open the\n"
               "                         notes file Entries/15exp.dat with.\n"
               "\n"
               "Data folder: %1\n"
               "  Entries/  the budget data\n"
               "  System/   program state and templates\n"
               "  Help/     the help texts\n")
        .arg(dataFolder);
}
