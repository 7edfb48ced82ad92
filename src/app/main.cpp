#include "app/CommandLine.h"
#include "core/store/DataFolder.h"
#include "ui/shell/MDIbudget.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    CommandLine::nameProgram(QStringLiteral(QUORVALE_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine::Answer answer = CommandLine::answer(arguments, DataFolder::defaultRoot());
    if (!answer.startProgram) {
        std::fputs(answer.text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    return MDIbudget::runProgram();
}
