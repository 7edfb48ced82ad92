/*
 * Checks what CommandLine::answer gives for a list of arguments: whether the program should start,
 * and otherwise a text whose first line is the version or the usage line. The data rows run answer
 * with a fixed folder. A separate test checks that the help lists both options, the environment
 * variables and the folder it is given.
 */
#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QTest>

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answer_data();
    void answer();
    void helpNamesOptionsVariablesAndFolder();
};

void CommandLineTest::initTestCase()
{
    // Set once before any test, so the version line reads "Quorvale 9.8.7".
    CommandLine::nameProgram(QStringLiteral("9.8.7"));
}

void CommandLineTest::answer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("startProgram");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("no options") << QStringList{"quorvale"} << true << QString();
    QTest::newRow("Qt's options pass") << QStringList{"quorvale", "-platform", "offscreen"} << true << QString();
    // Only exact options count: an unknown one starts the program with no text.
    QTest::newRow("a near miss starts the program") << QStringList{"quorvale", "--versions"} << true << QString();
    QTest::newRow("--version") << QStringList{"quorvale", "--version"} << false << QStringLiteral("Quorvale 9.8.7");
    QTest::newRow("-v") << QStringList{"quorvale", "-v"} << false << QStringLiteral("Quorvale 9.8.7");
    QTest::newRow("--help") << QStringList{"quorvale", "--help"} << false << QStringLiteral("Usage: quorvale [options]");
    QTest::newRow("-h after Qt's options")
        << QStringList{"quorvale", "-style", "fusion", "-h"} << false << QStringLiteral("Usage: quorvale [options]");
    // With two options, the first one decides the answer.
    QTest::newRow("the first one counts")
        << QStringList{"quorvale", "-v", "--help"} << false << QStringLiteral("Quorvale 9.8.7");
    // The first argument is the program's name and is never read as an option.
    QTest::newRow("the program's own name is no option") << QStringList{"--help"} << true << QString();
}

void CommandLineTest::answer()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, startProgram);
    QFETCH(QString, firstLine);

    const CommandLine::Answer answer = CommandLine::answer(arguments, QStringLiteral("/data"));
    QCOMPARE(answer.startProgram, startProgram);
    // Only the first line is compared; a text that stops the program must also end with a newline.
    QCOMPARE(answer.text.section(QLatin1Char('\n'), 0, 0), firstLine);
    if (!startProgram)
        QVERIFY(answer.text.endsWith(QLatin1Char('\n')));
}

void CommandLineTest::helpNamesOptionsVariablesAndFolder()
{
    const QString help = CommandLine::answer({"quorvale", "--help"}, QStringLiteral("/home/ann/budget")).text;
    for (const char *expected : {"  -h, --help ", "  -v, --version ", "  QUORVALE_HOME ", "  QUORVALE_PRINT_TO ",
                                 "  QUORVALE_CALCULATOR ", "  QUORVALE_NOTES_EDITOR ",
                                 "\nData folder: /home/ann/budget\n"})
        QVERIFY2(help.contains(QLatin1String(expected)), expected);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
