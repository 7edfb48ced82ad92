// A program the start-up benchmark starts as a process of its own: "bare" shows a plain
// main window, "text" a main window with one line of text (the least a window that shows
// words costs: the font system is set up for it), "quorvale" runs the program on
// $QUORVALE_HOME. Each ends itself once its first window has been painted whole: the
// user sees it then.
#include "app/ProgramRun.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace {

// Ends the event loop once the first window's first paint is over (the whole window is
// painted in one go, its children after it).
class EndAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_ending && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            m_ending = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool m_ending = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvale"));
    QApplication::setOrganizationName(QStringLiteral("Quorvale"));
    app.installEventFilter(new EndAfterFirstPaint(&app));
    QTimer::singleShot(10000, &app, &QCoreApplication::quit); // a window that never paints ends all the same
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
    return runProgram();
}
