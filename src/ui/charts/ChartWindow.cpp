/*
 * Hosts the three chart views as tabs, each pairing a QChartView with a read-only table of the
 * same figures, plus print, save-as-picture and close buttons. reload reads ChartFigures once from
 * the live data or Records directory, sets the note, refills the month and category lists and
 * redraws each view. redraw refills a table at once but only marks the chart stale. drawChart
 * builds the chart when its tab is shown or when chart() asks for it, so hidden tabs cost nothing
 * until they are chosen. A zoom change redraws all three so that chart texts pick up the new font.
 */
#include "ui/charts/ChartWindow.h"

#include "core/reports/ChartReport.h"
#include "core/store/FileBytes.h"
#include "ui/charts/ChartImage.h"
#include "ui/charts/ChartViews.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Clock.h"
#include "ui/kit/FigureLabel.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"
#include "ui/kit/ZoomChange.h"
#include "ui/printing/Printer.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

ChartWindow::ChartWindow(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, FrameSide side,
                         QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_folder(folder)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_side(std::move(side))
{
    // FrameSide is checked first; a missing slot stops construction before any widget is made.
    FrameSideCheck::require("charts", m_side.missing());
    setObjectName(QStringLiteral("charts"));
    setWindowTitle(tr("Charts"));
    setAccessibleName(tr("Charts of the budget period"));
    setFont(Look::arial(false, 8.25));
    setFixedSize(Twips::toPx(WidthTwips), Twips::toPx(HeightTwips));

    // There is one model per view, indexed by View and owned by the window.
    for (QStandardItemModel *&model : m_models)
        model = new QStandardItemModel(this);

    auto *layout = new QVBoxLayout(this);
    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    FigureLabel::setRole(lblNote, tr("About these charts"));
    layout->addWidget(lblNote);

    tabViews = new QTabWidget(this);
    tabViews->setObjectName(QStringLiteral("tabViews"));
    tabViews->setAccessibleName(tr("Chart views"));
    cboMonth = new QComboBox(this);
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    cboMonth->setAccessibleName(tr("Spending in: the month, or the period to date"));
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setAccessibleName(tr("Month by month for: the whole budget or one category"));
    // makePage runs before addTab, so while each page is being built the tab count equals the
    // number of pages already added.
    tabViews->addTab(makePage(Spending, cboMonth, tr("&Spending in:")), tr("&Where the money went"));
    tabViews->addTab(makePage(Months, cboCategory, tr("C&ategory:")), tr("&Month by month"));
    tabViews->addTab(makePage(Outlook, nullptr, QString()), tr("&Year-end outlook"));
    layout->addWidget(tabViews, 1);

    auto *buttons = new QHBoxLayout;
    const auto button = [&](const char *name, const QString &caption, const QString &accessible) {
        auto *made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAccessibleName(accessible);
        made->setAutoDefault(true);
        buttons->addWidget(made);
        return made;
    };
    buttons->addStretch(1);
    cmdPrint = button("cmdPrint", tr("&Print"), tr("Print the three charts"));
    cmdPng = button("cmdPng", tr("Save as P&NG..."), tr("Save the chart shown as a PNG picture"));
    cmdSvg = button("cmdSvg", tr("Save as S&VG..."), tr("Save the chart shown as an SVG picture"));
    cmdClose = button("cmdClose", tr("&Close"), tr("Close the charts"));
    layout->addLayout(buttons);

    connect(cmdPrint, &QPushButton::clicked, this, &ChartWindow::printCharts);
    connect(cmdPng, &QPushButton::clicked, this, [this] { saveImage(ImageFormat::Png); });
    connect(cmdSvg, &QPushButton::clicked, this, [this] { saveImage(ImageFormat::Svg); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { ChildWindow::frameOf(this)->close(); });
    // Switching tabs draws the newly shown chart if it is stale. The code treats the tab index and
    // the View as the same number, so the pages must stay added in this order.
    connect(tabViews, &QTabWidget::currentChanged, this, [this](int index) { drawChart(View(index)); });
    // activated fires only on a user's choice, not on the clear and refill that fillChoosers
    // performs.
    connect(cboMonth, QOverload<int>::of(&QComboBox::activated), this, [this] { redraw(Spending); });
    connect(cboCategory, QOverload<int>::of(&QComboBox::activated), this, [this] { redraw(Months); });
    // Everything is filled once here, after all widgets and connections exist.
    reload();
}

QWidget *ChartWindow::makePage(View view, QComboBox *chooser, const QString &chooserLabel)
{
    auto *page = new QWidget(tabViews);
    auto *layout = new QVBoxLayout(page);
    if (chooser) {
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(chooserLabel, page);
        label->setBuddy(chooser);
        row->addWidget(label);
        row->addWidget(chooser);
        row->addStretch(1);
        layout->addLayout(row);
    }
    auto *split = new QSplitter(Qt::Horizontal, page);
    chartViews[view] = new QChartView(split);
    chartViews[view]->setObjectName(QStringLiteral("chart%1").arg(view));
    chartViews[view]->setRenderHint(QPainter::Antialiasing);
    chartViews[view]->setFocusPolicy(Qt::NoFocus); // the table beside it holds the same figures
    tables[view] = new QTableView(split);
    tables[view]->setObjectName(QStringLiteral("table%1").arg(view));
    tables[view]->setModel(m_models[view]);
    // The first page is built while no tab exists yet, so a count of 0 picks the spending name;
    // the other two are told apart by view.
    tables[view]->setAccessibleName(tabViews->count() == 0 ? tr("Where the money went: the figures")
                                    : view == Months      ? tr("Month by month: the figures")
                                                          : tr("Year-end outlook: the figures"));
    tables[view]->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tables[view]->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    tables[view]->setSelectionBehavior(QAbstractItemView::SelectRows);
    tables[view]->verticalHeader()->hide();
    tables[view]->setAlternatingRowColors(true);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    // The chart takes about two-thirds of the width and the table one-third; the stretch factors
    // give any extra width to the chart.
    split->setSizes({Twips::toPx(WidthTwips * 0.66), Twips::toPx(WidthTwips * 0.34)});
    layout->addWidget(split, 1);
    return page;
}

bool ChartWindow::records() const
{
    return m_state.records.on();
}

QString ChartWindow::directory() const
{
    return m_state.records.sourceDirectory(m_folder);
}

void ChartWindow::reload()
{
    ChartFigures::Source source;
    source.directory = directory();
    source.records = records();
    source.categoryName = m_side.categoryName;
    const StoreResult<ChartFigures> read = ChartFigures::read(source);
    // On a failed read the figures become an empty ChartFigures, so the tables and charts are
    // still refilled with nothing in them, and the print and save buttons are disabled.
    m_figures = read.ok() ? read.value : ChartFigures();
    if (!read.ok()) {
        const QString text = tr("The figures could not be read, so no chart is drawn.\n%1").arg(read.error->message);
        FigureLabel::setText(lblNote, text);
        m_prompter.tell(text, Prompter::appTitle(), Prompter::Icon::Exclamation);
    } else if (!m_figures.running()) {
        FigureLabel::setText(lblNote, ChartReport::noPeriodText());
    } else if (records()) {
        FigureLabel::setText(lblNote, tr("The Records of %1, read-only.").arg(m_state.records.dateText().trimmed()));
    } else {
        FigureLabel::setText(lblNote, tr("The period from %1; %2 is the latest month, open for entries.")
                                          .arg(ChartFigures::monthName(m_figures.startMonth()),
                                               ChartFigures::monthName(m_figures.latestMonth())));
    }
    for (QPushButton *button : {cmdPrint, cmdPng, cmdSvg})
        button->setEnabled(read.ok());
    fillChoosers();
    for (const View view : {Spending, Months, Outlook})
        redraw(view);
}

void ChartWindow::fillChoosers()
{
    // The current choices are read before clearing and restored by their data value. A value no
    // longer listed makes findData return -1, which qMax turns into 0, the period-to-date or
    // whole-budget entry.
    const int month = chosenMonth();
    const int category = chosenCategory();
    cboMonth->clear();
    cboMonth->addItem(ChartFigures::periodToDate(), 0);
    // Months run newest first: with start 3 and latest 5 the list holds period to date, 5, 4, 3.
    // The k > 0 test gives no months at all when latestMonth is 0.
    for (int k = m_figures.latestMonth(); k >= m_figures.startMonth() && k > 0; --k)
        cboMonth->addItem(ChartFigures::monthName(k), k);
    cboMonth->setCurrentIndex(qMax(0, cboMonth->findData(month)));
    cboCategory->clear();
    cboCategory->addItem(ChartFigures::wholeBudgetName(), 0);
    for (const int c : m_figures.categories())
        cboCategory->addItem(m_figures.name(c), c);
    cboCategory->setCurrentIndex(qMax(0, cboCategory->findData(category)));
}

int ChartWindow::chosenMonth() const
{
    return cboMonth->currentData().toInt();
}

int ChartWindow::chosenCategory() const
{
    return cboCategory->currentData().toInt();
}

void ChartWindow::redraw(View view)
{
    switch (view) {
    case Spending:
        ChartViews::fillSpendingTable(*m_models[view], m_figures, chosenMonth());
        break;
    case Months:
        ChartViews::fillMonthTable(*m_models[view], m_figures, chosenCategory());
        break;
    case Outlook:
        ChartViews::fillOutlookTable(*m_models[view], m_figures);
        break;
    }
    // Column widths follow the refilled text.
    tables[view]->resizeColumnsToContents();
    // A chart out of sight is drawn when its tab is chosen: the window opens faster.
    m_stale[view] = true;
    if (view == currentView())
        drawChart(view);
}

void ChartWindow::drawChart(View view)
{
    // A chart already drawn for the current figures and choices is left as it is.
    if (!m_stale[view])
        return;
    m_stale[view] = false;
    QChart *chart = nullptr;
    switch (view) {
    case Spending:
        chart = ChartViews::spendingChart(m_figures, chosenMonth(), font());
        break;
    case Months:
        chart = ChartViews::monthChart(m_figures, chosenCategory(), font());
        break;
    case Outlook:
        chart = ChartViews::outlookChart(m_figures, font());
        break;
    }
    // setChart gives up ownership of the previous chart without deleting it, so the old chart is
    // deleted here once the new one is in place.
    QChart *old = chartViews[view]->chart();
    chartViews[view]->setChart(chart);
    delete old;
    // The view's accessible name becomes the chart title, so screen readers announce what the
    // chart shows.
    chartViews[view]->setAccessibleName(chart->title());
}

void ChartWindow::showView(View view)
{
    tabViews->setCurrentIndex(view);
}

QChart *ChartWindow::chart(View view)
{
    // The chart is drawn first if it is stale, so the chart returned always reflects the current
    // figures and choices, even for a hidden tab.
    drawChart(view);
    return chartViews[view]->chart();
}

ChartWindow::View ChartWindow::currentView() const
{
    return View(tabViews->currentIndex());
}

void ChartWindow::printCharts()
{
    ChartReport::Sheet sheet;
    // The sheet takes today's date line and the same month and category chosen on screen, so the
    // printout matches the lists.
    sheet.dateLine = m_state.records.dateLine(m_clock.today());
    sheet.figures = m_figures;
    sheet.month = chosenMonth();
    sheet.category = chosenCategory();
    Printer printer(m_folder, m_prompter, m_side.printDestination());
    ChartReport::print(printer.job(), sheet, true);
    // Reports the number of pages the print job produced.
    emit printed(printer.job().pages());
}

void ChartWindow::saveImage(ImageFormat format)
{
    const bool png = format == ImageFormat::Png;
    const QString suffix = png ? QStringLiteral("png") : QStringLiteral("svg");
    const QStringList bases = {QStringLiteral("spending"), QStringLiteral("month-by-month"), QStringLiteral("outlook")};
    // The suggested name follows the view shown and sits in the home folder, for example
    // month-by-month.svg.
    const QString suggested = QDir::home().filePath(bases.value(currentView()) + QLatin1Char('.') + suffix);
    const QString filter = png ? tr("PNG picture (*.png)") : tr("SVG picture (*.svg)");
    // A chooseImageFile slot, when set, takes the place of the file dialog.
    QString path = m_side.chooseImageFile ? m_side.chooseImageFile(suggested, filter)
                                          : QFileDialog::getSaveFileName(this, tr("Save the chart"), suggested, filter);
    if (path.isEmpty())
        return;
    // The suffix is added when it is missing, checked case-insensitively: "march" becomes
    // "march.png", while "March.PNG" stays as it is.
    if (!path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        path += QLatin1Char('.') + suffix;
    QChartView *chart = chartViews[currentView()];
    // For SVG, chart() is called so that the title comes from a drawn chart.
    const QByteArray bytes = png ? ChartImage::png(chart) : ChartImage::svg(chart, this->chart(currentView())->title());
    // Written whole or not at all: a failed write leaves no part of a picture.
    if (bytes.isEmpty()) {
        m_prompter.tell(tr("The chart could not be drawn as a picture."), Prompter::appTitle(),
                        Prompter::Icon::Exclamation);
    } else if (const StoreFailure failure = FileBytes::replaceFileOnDisk(path, bytes)) {
        m_prompter.tell(tr("The chart could not be saved.\n%1").arg(failure->message), Prompter::appTitle(),
                        Prompter::Icon::Exclamation);
    }
}

bool ChartWindow::event(QEvent *event)
{
    // The charts' texts are drawn in the window's type, which the zoom has just changed.
    if (event->type() == ZoomChange::eventType())
        for (const View view : {Spending, Months, Outlook})
            redraw(view);
    // The event still goes on to QWidget, so normal handling continues after a zoom redraw.
    return QWidget::event(event);
}

void ChartWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the whole frame, as the Close button does.
    if (event->key() == Qt::Key_Escape) {
        ChildWindow::frameOf(this)->close();
        return;
    }
    QWidget::keyPressEvent(event);
}
