// The charts window on its own: its tables hold the figures of the period, its choices
// redraw them, it reads the Records while they are shown, saves pictures, prints, and
// draws its charts' texts at the windows' zoom.
#include "ChartYear.h"
#include "FakePrompter.h"
#include "FaultyFileAccess.h"
#include "FixedClock.h"
#include "TempDataFolder.h"

#include "core/printing/PageText.h"
#include "core/store/FirstRun.h"
#include "ui/charts/ChartWindow.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Twips.h"
#include "ui/kit/ZoomChange.h"

#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QMdiArea>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// A table's rows, each its cells joined by " | ".
QStringList rowsOf(const QTableView *table)
{
    const QAbstractItemModel *model = table->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

struct ChartFixture
{
    ChartFixture()
    {
        if (FirstRun::ensureFiles(data.folder) || !writeChartSpring(data.folder.path(QStringLiteral("Entries"))))
            qFatal("the period could not be written");
    }
    ChartWindow::FrameSide side()
    {
        ChartWindow::FrameSide side;
        side.categoryName = chartSpringName;
        side.printDestination = [this] { return PrintDestination::pdfFile(data.dir.filePath(QStringLiteral("c.pdf"))); };
        side.chooseImageFile = [this](const QString &suggested, const QString &) {
            suggestions << suggested;
            return chosen;
        };
        return side;
    }

    TempDataFolder data;
    QTemporaryDir records;
    AppState state;
    FakePrompter prompter;
    FixedClock clock{QDate(2026, 6, 12)};
    QString chosen;
    QStringList suggestions;
};

} // namespace

class ChartWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // The three tables as the window opens: the period to date, the whole budget, the
    // outlook; each chart named by its title for a screen reader.
    void opensWithTheFiguresOfThePeriod()
    {
        ChartFixture f;
        ChartWindow window(f.state, f.data.folder, f.prompter, f.clock, f.side());
        QCOMPARE(rowsOf(window.tables[ChartWindow::Spending]),
                 (QStringList{"Rent | 1600.00 | 48.0%", "Food | 900.00 | 27.0%", "Car | 450.00 | 13.5%",
                              "Clothes | 240.00 | 7.2%", "Fun | 120.00 | 3.6%", "Garden | 20.50 | 0.6%",
                              "Total | 3330.50 | "}));
        QCOMPARE(rowsOf(window.tables[ChartWindow::Months]).mid(0, 5),
                 (QStringList{"March | 1460.00 | 1290.25 | 169.75", "April | 1460.00 | 1740.75 | -111.00",
                              "May | 1460.00 | 299.50 | 1049.50", "June | 1380.00 | 0.00 | 2429.50",
                              "July | 1380.00 |  | "}));
        QCOMPARE(rowsOf(window.tables[ChartWindow::Outlook]).first(),
                 QStringLiteral("Car | 450.00 | 112.50 | 1000.00 | -125.00 | Over budget already"));
        QCOMPARE(rowsOf(window.tables[ChartWindow::Outlook]).last(),
                 QStringLiteral("Whole budget | 3330.50 | 832.63 | 14040.00 | 5713.75 | Lasts to December"));
        QCOMPARE(window.chartViews[ChartWindow::Spending]->accessibleName(),
                 QStringLiteral("Where the money went from March to June: 3330.50 spent"));
        QCOMPARE(window.chart(ChartWindow::Outlook)->title(),
                 QStringLiteral("Year-end outlook at the pace of the 4 months so far"));
        for (QTableView *table : window.tables)
            QVERIFY(!table->accessibleName().isEmpty());
        QVERIFY(f.prompter.shown.isEmpty());
    }

    // The month chooser offers the period to date and the months so far, latest first;
    // the category chooser the whole budget and the categories in use.
    void choicesRedraw()
    {
        ChartFixture f;
        ChartWindow window(f.state, f.data.folder, f.prompter, f.clock, f.side());
        QStringList months;
        for (int i = 0; i < window.cboMonth->count(); ++i)
            months << window.cboMonth->itemText(i);
        QCOMPARE(months, (QStringList{"Period to date", "June", "May", "April", "March"}));
        QCOMPARE(window.cboCategory->count(), 8); // the whole budget and seven categories

        window.cboMonth->setCurrentIndex(window.cboMonth->findData(6));
        emit window.cboMonth->activated(window.cboMonth->currentIndex());
        QCOMPARE(rowsOf(window.tables[ChartWindow::Spending]), QStringList{"Total | 0.00 | "});
        QCOMPARE(window.chart(ChartWindow::Spending)->title(),
                 QStringLiteral("Where the money went in June: nothing was spent"));

        window.cboCategory->setCurrentIndex(window.cboCategory->findText(QStringLiteral("Fun")));
        emit window.cboCategory->activated(window.cboCategory->currentIndex());
        QCOMPARE(window.chosenCategory(), 3);
        QCOMPARE(rowsOf(window.tables[ChartWindow::Months]).first(), QStringLiteral("March | 50.00 | 80.00 | -30.00"));

        // Drawn afresh, the choices stay.
        window.reload();
        QCOMPARE(window.chosenMonth(), 6);
        QCOMPARE(window.chosenCategory(), 3);
    }

    // While Records are shown the figures are theirs; Records whose files are gone are
    // said to be, and nothing is drawn or printed.
    void recordsView()
    {
        ChartFixture f;
        QVERIFY(writeChartYear(f.records.path(), 0, 1, {{2, {QStringLiteral("700.00")}, {QStringLiteral(" 650")}}}));
        f.state.records.show(f.records.path(), QStringLiteral("12 June, 2026"));
        {
            ChartWindow window(f.state, f.data.folder, f.prompter, f.clock, f.side());
            QCOMPARE(rowsOf(window.tables[ChartWindow::Spending]),
                     (QStringList{"Rent | 650.00 | 100.0%", "Total | 650.00 | "}));
            QCOMPARE(window.lblNote->text(), QStringLiteral("The Records of 12 June, 2026, read-only."));
        }
        QVERIFY(QFile::remove(f.records.filePath(QStringLiteral("16exp.dat"))));
        ChartWindow window(f.state, f.data.folder, f.prompter, f.clock, f.side());
        QVERIFY(f.prompter.lastText().startsWith(QStringLiteral("The figures could not be read, so no chart is drawn.")));
        QVERIFY(f.prompter.lastText().contains(QStringLiteral("16exp.dat")));
        QVERIFY(!window.cmdPrint->isEnabled());
        QVERIFY(!window.cmdPng->isEnabled());
    }

    // The chart shown as a PNG or SVG file, its suffix added when the name has none; a
    // disk that refuses the file is said to, and no part of a file is left.
    void savesPictures()
    {
        ChartFixture f;
        ChartWindow window(f.state, f.data.folder, f.prompter, f.clock, f.side());
        window.resize(900, 600);
        window.showView(ChartWindow::Months);
        f.chosen = f.data.dir.filePath(QStringLiteral("months"));
        window.saveImage(ChartWindow::ImageFormat::Png);
        QVERIFY(f.suggestions.last().endsWith(QStringLiteral("/month-by-month.png")));
        QFile png(f.chosen + QStringLiteral(".png"));
        QVERIFY(png.open(QIODevice::ReadOnly));
        QCOMPARE(png.read(8), QByteArray("\x89PNG\r\n\x1a\n"));

        f.chosen = f.data.dir.filePath(QStringLiteral("months.svg"));
        window.saveImage(ChartWindow::ImageFormat::Svg);
        QFile svg(f.chosen);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray drawn = svg.readAll();
        QVERIFY(drawn.contains("<svg"));
        QVERIFY(drawn.contains("Month by month: Whole budget"));
        QVERIFY(f.prompter.shown.isEmpty());

        FaultyFileAccess disk;
        disk.refuse(QStringLiteral("refused"));
        f.chosen = f.data.dir.filePath(QStringLiteral("refused.png"));
        window.saveImage(ChartWindow::ImageFormat::Png);
        QVERIFY(f.prompter.lastText().startsWith(QStringLiteral("The chart could not be saved.")));
        QVERIFY(!QFile::exists(f.chosen));

        f.chosen.clear(); // cancelled: nothing happens
        window.saveImage(ChartWindow::ImageFormat::Svg);
        QCOMPARE(f.prompter.shown.size(), 1);
    }

    // Print puts out the three views with the window's choices.
    void printsTheChoices()
    {
        ChartFixture f;
        ChartWindow window(f.state, f.data.folder, f.prompter, f.clock, f.side());
        window.cboCategory->setCurrentIndex(window.cboCategory->findData(1));
        QSignalSpy printed(&window, &ChartWindow::printed);
        window.cmdPrint->click();
        QCOMPARE(printed.size(), 1);
        const QString text = PageText::render(printed.first().first().value<PrintPages>());
        QVERIFY(text.contains(QStringLiteral("Where the money went from March to June")));
        QVERIFY(text.contains(QStringLiteral("Month by month: Food")));
        QVERIFY(text.contains(QStringLiteral("Date: June 12, 2026")));
        QVERIFY(QFile::exists(f.data.dir.filePath(QStringLiteral("c.pdf"))));
    }

    // The window follows the zoom: its size, and the type its charts are drawn in.
    void followsTheZoom()
    {
        ChartFixture f;
        QMdiArea area;
        area.resize(1600, 1000);
        auto *window = new ChartWindow(f.state, f.data.folder, f.prompter, f.clock, f.side());
        ChildWindow::add(&area, window, ChildWindow::Border::Titled);
        const int width = window->width();
        const double title = window->chart(ChartWindow::Months)->titleFont().pointSizeF();
        const double before = Twips::zoom();
        Twips::setZoom(before * 1.5);
        ZoomChange::apply({}, &area, before, before * 1.5);
        QCOMPARE(window->width(), qRound(width * 1.5));
        QVERIFY2(window->chart(ChartWindow::Months)->titleFont().pointSizeF() > title * 1.3,
                 qPrintable(QString::number(title)));
        Twips::setZoom(before);
    }
};

QTEST_MAIN(ChartWindowTest)
#include "ChartWindowTest.moc"
