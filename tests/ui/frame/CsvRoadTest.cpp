// Save as CSV through the real frame: the folder dialog answered as a user does, the
// five files written and read back.
#include "../planning/PlanningFixture.h"
#include "../../core/export/CsvReader.h"
#include "PdfText.h"

#include "ui/printing/PrintPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMap>
#include <QPushButton>
#include <QTimer>

class CsvRoadTest : public QObject
{
    Q_OBJECT
private slots:
    // Ticks all five report boxes, saves them as CSV into a temporary folder, then prints one
    // report to a PDF and checks that both outputs carry the category typed in row 1.
    void allFiveReportsThroughTheFrame()
    {
        PlanningFixture f(QStringLiteral("500.00"));
        MainFrame &frame = f.start();
        // The name holds a comma, so the exact row match at the end also shows that the comma
        // survives writing and reading as part of one cell.
        f.typeCategory(f.sheet().leftPane.grid, 1, QStringLiteral("Rent, flat"), QStringLiteral("500"));
        // QTemporaryDir removes the folder and every file written into it when the test returns.
        QTemporaryDir target;

        frame.findChild<QAction *>(QStringLiteral("mnuPrinting"))->trigger();
        PrintPanel *panel = frame.printPanel();
        QVERIFY(panel->cmdCsv->isVisible());
        for (int box = 0; box < 5; ++box)
            panel->Check1[box]->setChecked(true);
        // The folder dialog, answered with the target folder.
        QTimer::singleShot(0, this, [&target] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDirectory(target.path());
            dialog->selectFile(target.path());
            QTest::keyClick(dialog, Qt::Key_Return); // the dialog's Choose button
        });
        // The click blocks in the modal folder dialog's own event loop; the zero-delay timer
        // queued above fires inside that loop and answers the dialog, so the files exist once the
        // click returns.
        QTest::mouseClick(panel->cmdCsv, Qt::LeftButton);

        const QStringList expected{QStringLiteral("income.csv"), QStringLiteral("budgets.csv"),
                                   QStringLiteral("expenses.csv"), QStringLiteral("summary.csv"),
                                   QStringLiteral("performance.csv")};
        QMap<QString, QVector<QStringList>> files;
        for (const QString &name : expected) {
            QFile file(target.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            files.insert(name, CsvReader::read(QString::fromUtf8(file.readAll())));
            // With no expenses yet, a file may hold only its header row, so an empty result means
            // nothing was read at all.
            QVERIFY2(!files[name].isEmpty(), qPrintable(name)); // at least the header row (no expenses yet)
        }
        // The row must be exactly two cells: the name with its comma intact, and the typed "500"
        // written as 500.00.
        QVERIFY(files[QStringLiteral("budgets.csv")].contains(QStringList{QStringLiteral("Rent, flat"), QStringLiteral("500.00")}));

        // The printout of the same report shows the same figures.
        const QString pdf = target.filePath(QStringLiteral("budgets.pdf"));
        frame.setPrintDestination(PrintDestination::pdfFile(pdf));
        frame.findChild<QAction *>(QStringLiteral("mnuPrinting"))->trigger();
        // Only the second box stays checked, so the PDF holds that report alone.
        for (int box = 0; box < 5; ++box)
            panel->Check1[box]->setChecked(box == 1);
        QTest::mouseClick(panel->cmdPrnt, Qt::LeftButton);
        // Pages are joined with newlines so that one contains() search covers the whole printout.
        const QString printed = PdfText::pageTexts(pdf).join(QLatin1Char('\n'));
        QVERIFY2(printed.contains(QLatin1String("Rent, flat")) && printed.contains(QLatin1String("500.00")),
                 qPrintable(printed));
    }
};

QTEST_MAIN(CsvRoadTest)
#include "CsvRoadTest.moc"
