// View > Charts through the real frame on a household's year: each view opens with the
// figures of the computation, the accessible tables list them, and the charts' printout
// from the print panel holds the expected page text.
#include "ChartYear.h"
#include "FakePrompter.h"
#include "FixedClock.h"
#include "StoredBytes.h"
#include "TempDataFolder.h"

#include "core/printing/PageText.h"
#include "core/summary/ChartFigures.h"
#include "ui/charts/ChartWindow.h"
#include "ui/frame/MainFrame.h"
#include "ui/printing/PrintPanel.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QCheckBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// The cells of an accessible table as a screen reader reads them, row by row.
QStringList readAloud(QTableView *table)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface *cells = view ? view->tableInterface() : nullptr;
    QStringList rows;
    if (!cells)
        return rows;
    for (int r = 0; r < cells->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < cells->columnCount(); ++c)
            row << cells->cellAt(r, c)->text(QAccessible::Name);
        rows << row.join(QStringLiteral(" | "));
    }
    return rows;
}

} // namespace

class ChartsRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void chartsOfTheYear()
    {
        TempDataFolder data;
        QVERIFY(writeHouseholdYear(data.folder));
        FakePrompter prompter;
        FixedClock clock{QDate(2026, 9, 20)};
        MainFrame frame(data.folder, prompter, clock);
        frame.setPrintDestination(PrintDestination::pdfFile(data.dir.filePath(QStringLiteral("run.pdf"))));
        frame.startUp();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));

        QCOMPARE(frame.viewMenu().mnuCharts->shortcut(), QKeySequence(Qt::Key_F7));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
        ChartWindow *charts = frame.chartWindow();
        QVERIFY(charts);
        QVERIFY(charts->isVisible());

        // The window shows what the computation gives for the same folder.
        ChartFigures::Source source;
        source.directory = data.folder.path(QStringLiteral("Entries"));
        source.categoryName = [&frame](int c) { return frame.planningModel().name(c); };
        const ChartFigures figures = ChartFigures::read(source).value;
        QCOMPARE(figures.latestMonth(), 9);
        QStringList spending;
        for (const ChartFigures::Slice &slice : figures.spending(0).slices)
            spending << QStringLiteral("%1 | %2 | %3").arg(slice.name, ChartFigures::money(slice.cents),
                                                          ChartFigures::share(slice.perMille));
        spending << QStringLiteral("Total | %1 | ").arg(ChartFigures::money(figures.spending(0).total));
        QCOMPARE(readAloud(charts->tables[ChartWindow::Spending]), spending);
        QCOMPARE(readAloud(charts->tables[ChartWindow::Spending]).mid(0, 2),
                 (QStringList{"Rent | 8100.00 | 37.7%", "Groceries | 4055.15 | 18.9%"}));
        QCOMPARE(readAloud(charts->tables[ChartWindow::Spending]).value(9), QStringLiteral("Other | 1229.00 | 5.7%"));

        charts->tabViews->setCurrentIndex(ChartWindow::Months);
        QCOMPARE(readAloud(charts->tables[ChartWindow::Months]).value(6),
                 QStringLiteral("July | 2450.00 | 3488.25 | 53.75"));
        QCOMPARE(readAloud(charts->tables[ChartWindow::Months]).value(9), QStringLiteral("October | 2410.00 |  | "));
        charts->tabViews->setCurrentIndex(ChartWindow::Outlook);
        QCOMPARE(readAloud(charts->tables[ChartWindow::Outlook]).value(3),
                 QStringLiteral("Gifts | 400.00 | 44.44 | 440.00 | -93.33 | Runs out in October"));
        QCOMPARE(readAloud(charts->tables[ChartWindow::Outlook]).size(), figures.outlook().size() + 1);

        // The keyboard reaches the tables: Tab from the tabs goes into the shown page.
        charts->tabViews->setFocus();
        for (int i = 0; i < 4 && !charts->tables[ChartWindow::Outlook]->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(charts->tables[ChartWindow::Outlook]->hasFocus());

        // The sixth box of the print panel prints the charts after the other reports.
        frame.findChild<QAction *>(QStringLiteral("mnuPrinting"))->trigger();
        PrintPanel *panel = frame.printPanel();
        QCOMPARE(panel->Check1[5]->text(), QStringLiteral("Charts"));
        panel->Check1[5]->setChecked(true);
        QSignalSpy printed(panel, &PrintPanel::printed);
        panel->cmdPrnt->click();
        QCOMPARE(printed.size(), 1);
        QVERIFY(printed.first().at(1).toBool());
        // The lines' heights are the printer's; the page text without them is fixed.
        QString text = PageText::render(printed.first().first().value<PrintPages>());
        text.replace(QRegularExpression(QStringLiteral("(?m)^\\d+ ")), QString());
        text.replace(QRegularExpression(QStringLiteral("(?m)^(\\d+) box (\\d+) \\d+")), QStringLiteral("\\1 box \\2"));
        QCOMPARE(text, StoredBytes::goldenText(QStringLiteral("charts/household.expected")));
        frame.endProgram();
    }
};

QTEST_MAIN(ChartsRoadTest)
#include "ChartsRoadTest.moc"
