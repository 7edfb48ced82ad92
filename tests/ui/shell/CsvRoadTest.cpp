// Save as CSV through the real frame: the folder dialog answered as a user does, the
// five files written and read back.
#include "../planning/PlanningFixture.h"
#include "../../core/export/CsvReader.h"

#include "ui/printing/PrintPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>

class CsvRoadTest : public QObject
{
    Q_OBJECT
private slots:
    void allFiveReportsThroughTheFrame()
    {
        PlanningFixture f(QStringLiteral("500.00"));
        MDIbudget &frame = f.start();
        // A double-click on row 1, column 0 starts editing in txtExpense. The first Return stores
        // the name and the second the amount. The comma in the name makes the CSV writer quote
        // that field.
        GridMouse::doubleClick(f.sheet().Grid1, 1, 0);
        QTest::keyClicks(f.sheet().txtExpense, QStringLiteral("Rent, flat"));
        QTest::keyClick(f.sheet().txtExpense, Qt::Key_Return);
        QTest::keyClicks(f.sheet().txtExpense, QStringLiteral("500"));
        QTest::keyClick(f.sheet().txtExpense, Qt::Key_Return);
        QTemporaryDir target;

        frame.findChild<QAction *>(QStringLiteral("mnuPrinting"))->trigger();
        PrintPanel *panel = frame.printPanel();
        QVERIFY(panel->cmdCsv->isVisible());
        // One box per report; all five must be checked for all five files to be written.
        for (int box = 0; box < 5; ++box)
            panel->Check1[box]->setChecked(true);
        // The folder dialog, answered with the target folder.
        QTimer::singleShot(0, this, [&target] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDirectory(target.path());
            // Selecting the folder itself and pressing Return accepts that folder as the choice.
            dialog->selectFile(target.path());
            QTest::keyClick(dialog, Qt::Key_Return); // the dialog's Choose button
        });
        QTest::mouseClick(panel->cmdCsv, Qt::LeftButton);

        const QStringList expected{QStringLiteral("income.csv"), QStringLiteral("budgets.csv"),
                                   QStringLiteral("expenses.csv"), QStringLiteral("summary.csv"),
                                   QStringLiteral("performance.csv")};
        for (const QString &name : expected)
            QVERIFY2(QFile::exists(target.filePath(name)), qPrintable(name));
        QFile budgets(target.filePath(QStringLiteral("budgets.csv")));
        QVERIFY(budgets.open(QIODevice::ReadOnly));
        const QVector<QStringList> rows = CsvReader::read(QString::fromUtf8(budgets.readAll()));
        // The quoted name must come back as one field, and the typed 500 is written with two
        // decimals.
        QVERIFY(rows.contains(QStringList{QStringLiteral("Rent, flat"), QStringLiteral("500.00")}));
    }
};

QTEST_MAIN(CsvRoadTest)
#include "CsvRoadTest.moc"
