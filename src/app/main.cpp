#include "app/CommandLine.h"
#include "app/ProgramRun.h"
#include "core/store/DataFolder.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    CommandLine::nameProgram(QStringLiteral(QUORVALE_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString dataFolder = DataFolder::defaultRoot();
    const CommandLine::Answer answer = CommandLine::answer(arguments, dataFolder);
    if (!answer.startProgram) {
        std::fputs(answer.text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    // The first start of a fresh install finds no data folder: it is made here, so that the
    // lock file and the first files have their place. Where it cannot be made, the lock says so.
    QDir().mkpath(dataFolder);
    QApplication app(argc, argv);
    return runProgram();
}
