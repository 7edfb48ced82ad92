// File > Print and Save as CSV through the real frame with a file a report needs that
// cannot be read: the user is told which file, nothing is put out, and no window is
// made on the way.
#include "../planning/PlanningFixture.h"
#include "FaultyFileAccess.h"

#include "ui/printing/PrintPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>

namespace {

// Notes every widget outside the frame that gets a child while it records: a window made
// out of sight gets its controls.
struct WindowWatch : QObject
{
    explicit WindowWatch(QWidget *frame) : m_frame(frame) { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (recording && event->type() == QEvent::ChildAdded && widget && widget->window() != m_frame)
            made << QString::fromLatin1(widget->window()->metaObject()->className());
        return false;
    }
    QWidget *m_frame;
    bool recording = true;
    QStringList made;
};

} // namespace

class UnreadableReportRoadTest : public QObject
{
    Q_OBJECT
private slots:
    void stopsBeforeAnyOutput_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("box"); // 0 Income, 2 Expenses, 3 Summary, 4 Bargraph
        QTest::addColumn<bool>("csv");
        QTest::addColumn<QStringList>("messages"); // %1: the file's native path
        const QString incomeRead = QStringLiteral("The income list could not be read.\nThe file %1 could not be used: permission was denied.");
        const QString summaryRead = QStringLiteral("The summary of March could not be computed.\nThe file %1 could not be used: permission was denied.");
        const QString graphRead = QStringLiteral("The monthly performance could not be read, so no bar is drawn.\nThe file %1 could not be used: permission was denied.");
        const QString monthRead = QStringLiteral("The file %1 could not be used: permission was denied.");
        for (const bool csv : {false, true}) {
            const char *way = csv ? "CSV" : "print";
            QTest::addRow("%s: income file", way)
                << QStringLiteral("Entries/17exp.dat") << 0 << csv
                << QStringList{incomeRead,
                               csv ? QStringLiteral("The income list could not be saved as CSV.")
                                   : QStringLiteral("The print run was stopped: the income list could not be printed.\nNothing was printed.")};
            QTest::addRow("%s: monthly budget file", way)
                << QStringLiteral("Entries/16exp.dat") << 3 << csv
                << QStringList{summaryRead,
                               csv ? QStringLiteral("The summary could not be saved as CSV.")
                                   : QStringLiteral("The print run was stopped: the summary could not be printed.\nNothing was printed.")};
            QTest::addRow("%s: settings file", way)
                << QStringLiteral("Entries/18exp.dat") << 4 << csv
                << QStringList{graphRead,
                               csv ? QStringLiteral("The bar graph could not be saved as CSV.")
                                   : QStringLiteral("The print run was stopped: the bar graph could not be printed.\nNothing was printed.")};
            // The expense list tells its own reason once: the run adds it to its stop.
            QTest::addRow("%s: month file", way)
                << QStringLiteral("Entries/2exp.dat") << 2 << csv
                << QStringList{csv ? monthRead
                                   : QStringLiteral("The print run was stopped: the expense list could not be printed.\n") + monthRead
                                         + QStringLiteral("\nNothing was printed.")};
        }
    }
    void stopsBeforeAnyOutput()
    {
        QFETCH(QString, file);
        QFETCH(int, box);
        QFETCH(bool, csv);
        QFETCH(QStringList, messages);
        PlanningFixture f(QStringLiteral("500.00"));
        MainFrame &frame = f.start();
        f.typeCategory(f.sheet().leftPane.grid, 1, QStringLiteral("Rent"), QStringLiteral("500"));
        // February to March of a period with entries: the summary shows March.
        f.setting(SettingRecord::periodStartMonth, QStringLiteral(" 1"));
        f.setting(SettingRecord::latestMonth, QStringLiteral(" 3"));
        f.setting(SettingRecord::entriesMade, QStringLiteral("1"));
        QTemporaryDir target;
        const QString pdf = target.filePath(QStringLiteral("run.pdf"));
        frame.setPrintDestination(PrintDestination::pdfFile(pdf));

        frame.findChild<QAction *>(QStringLiteral("mnuPrinting"))->trigger();
        PrintPanel *panel = frame.printPanel();
        panel->Check1[box]->setChecked(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the windows the panel closed
        const int subWindows = frame.area()->subWindowList().size();
        const auto frameWidgets = [&frame, panel] {
            QStringList names;
            for (QWidget *widget : frame.findChildren<QWidget *>())
                if (widget != panel && !panel->isAncestorOf(widget)) // the panel drops its boxes
                    names << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(':') + widget->objectName();
            names.sort(); // windows change their stacking
            return names;
        };
        const QStringList widgets = frameWidgets();
        const int shownBefore = f.prompter.shown.size();
        FaultyFileAccess disk;
        disk.refuse(file, FaultyFileAccess::Refusal::Read);
        WindowWatch watch(&frame);
        if (csv) {
            watch.recording = false; // the folder dialog builds its own controls
            QTimer::singleShot(0, this, [&target, &watch] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->setDirectory(target.path());
                dialog->selectFile(target.path());
                QTest::keyClick(dialog, Qt::Key_Return);
                watch.recording = true; // the folder is chosen: the reports are read now
            });
            QTest::mouseClick(panel->cmdCsv, Qt::LeftButton);
        } else {
            QTest::mouseClick(panel->cmdPrnt, Qt::LeftButton);
        }

        QStringList expected;
        const QString path = QDir::toNativeSeparators(f.data.folder.path(file));
        for (const QString &message : messages)
            expected << (message.contains(QLatin1String("%1")) ? message.arg(path) : message);
        QCOMPARE(f.prompter.texts().mid(shownBefore), expected);
        QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(watch.made, QStringList());
        QCOMPARE(frame.area()->subWindowList().size(), subWindows);
                QCOMPARE(frameWidgets(), widgets);
    }
};

QTEST_MAIN(UnreadableReportRoadTest)
#include "UnreadableReportRoadTest.moc"
