// A program the start-up benchmark starts as a process of its own: "bare" shows a plain
// main window, "text" a main window with one line of text (the least a window that shows
// words costs: the font system is set up for it), "quorvale" runs the program on
// $QUORVALE_HOME. Each ends itself as soon as its event loop has handled what showing
// the first window posted.
#include "ui/frame/MDIbudget.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvale"));
    QApplication::setOrganizationName(QStringLiteral("Quorvale"));
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    if (argc > 1 && qstrcmp(argv[1], "bare") == 0) {
        QMainWindow window;
        window.showMaximized();
        return app.exec();
    }
    if (argc > 1 && qstrcmp(argv[1], "text") == 0) {
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral("Budget Sheet"), &window));
        window.showMaximized();
        return app.exec();
    }
    return MDIbudget::runProgram();
}
