/*
 * Builds the income sheet's grid, title band, total, edit box and buttons, then fills it in open
 * according to the tutorial step. Outside the tutorial, rows come from the income file in the
 * records' source directory, padded to kDesignRows, and the total is computed from the data rows.
 * Editing goes through Text1, laid over the current cell: Enter takes the item, then the amount,
 * and each entry must leave the whole list within the size limit. During AwaitingIncome the sheet
 * shows fixed demonstration text instead. Closing hands the rows and m_totalShown to the planning
 * model and keeps the sheet open if that fails.
 */
#include "ui/income/IncomeSheet.h"

#include "core/planning/PlanningModel.h"
#include "core/reports/ExpenseReport.h"
#include "core/reports/IncomeReport.h"
#include "core/store/CategoryFile.h"
#include "core/planning/EntryRule.h"
#include "core/store/UserGridText.h"
#include "ui/printing/Printer.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Clock.h"
#include "ui/kit/FigureLabel.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"
#include "ui/kit/Theme.h"
#include "ui/widgets/CellEditBox.h"
#include "ui/widgets/Grid.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// This is row 0 as the header plus rows 1 to 21.
constexpr int kDesignRows = 22; // the header and 21 empty rows
// This is the edit length for the amount column; the item column gets ItemLimit instead.
constexpr int kNoLimit = 32767;
} // namespace

IncomeSheet::IncomeSheet(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, PlanningModel &model,
               QWidget *parent)
    : QWidget(parent), m_state(state), m_folder(folder), m_prompter(prompter), m_clock(clock), m_model(model)
{
    setObjectName(QStringLiteral("Income"));
    setAccessibleName(QStringLiteral("Income sheet"));
    // Sizes are given in twips and converted to pixels.
    resize(Twips::toPx(2940), Twips::toPx(6210));
    setFont(Look::msSansSerif(true));

    Grid1 = new Grid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setAccessibleName(QStringLiteral("Monthly income items and their amounts"));
    Grid1->setGeometry(Twips::rect(0, 0, 2940, 5300));
    Grid1->setCols(2);
    // The design rows serve the tutorial path; outside the tutorial, open cuts the grid back to
    // the header and refills it from the file.
    Grid1->setRows(kDesignRows);
    Grid1->setColWidth(0, 1865);
    Grid1->setColWidth(1, 1035);
    Grid1->setColAlignment(1, Qt::AlignRight);
    Grid1->setRowHeight(0, 225);
    Grid1->setHighlight(false);
    Grid1->setBackColor(ColourRole::Base);
    Grid1->setForeColor(ColourRole::BaseText);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips::rect(0, 0, 2940, 255));
    Theme::sheetOfRoles(Picture1, QStringLiteral("background: %1;"), {ColourRole::IncomeBand});
    const QFont title = Look::arial(true, 7.5);
    Label3 = Look::label(Picture1, QStringLiteral("Label3"), QStringLiteral("Monthly Income"), Twips::rect(0, 0, 1850, 255),
                         Qt::AlignHCenter, title);
    Label4 = Look::label(Picture1, QStringLiteral("Label4"), QStringLiteral("Amount($)"), Twips::rect(1750, 0, 1320, 255),
                         Qt::AlignHCenter, title);
    for (QLabel *label : {Label3, Label4})
        Theme::sheetOfRoles(label, QStringLiteral("QLabel { background: %1; color: %2; }"), {ColourRole::IncomeBand, ColourRole::BandText});
    auto *divider = new QWidget(Picture1);
    divider->setObjectName(QStringLiteral("Line1_0"));
    // A one-pixel rule at 1860 twips separates the two column titles.
    divider->setGeometry(Twips::toPx(1860), 0, 1, Picture1->height());
    Theme::sheetOfRoles(divider, QStringLiteral("background: %1;"), {ColourRole::BandRule});

    Label1 = Look::label(this, QStringLiteral("Label1"), QStringLiteral("Total Monthly Income($):"),
                         Twips::rect(0, 5350, 1850, 255), Qt::AlignRight, Look::arial());
    Label2 = Look::label(this, QStringLiteral("Label2"), QString(), Twips::rect(1840, 5350, 1095, 255), Qt::AlignRight,
                         Look::font(QStringLiteral("Times New Roman"), 8.25, false));
    FigureLabel::setRole(Label2, QStringLiteral("Total Monthly Income($)"));

    Text1 = new CellEditBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Income entry"));
    Theme::sheetOfRoles(Text1, QStringLiteral("QLineEdit { background: %1; color: %2; }"), {ColourRole::Marker, ColourRole::MarkerText});

    cmdPrint = Look::button(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"), Twips::rect(100, 5800, 700, 300),
                            Look::arial());
    cmdClear = Look::button(this, QStringLiteral("cmdClear"), QStringLiteral("Clear"), Twips::rect(1100, 5800, 700, 300),
                            Look::arial());
    cmdClose = Look::button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"), Twips::rect(2080, 5800, 700, 300),
                            Look::arial());

    // A mouse press hides the box; the click that follows reopens it over the new cell.
    connect(Grid1, &Grid::mousePressed, Text1, &QWidget::hide);
    // Keys that open an entry act like a click; any other key hides the box.
    connect(Grid1, &Grid::keyPressed, this, [this](int key) {
        if (CellEditBox::opensEntry(key))
            gridClicked(); // the keyboard's way to the click
        else
            Text1->hide();
    });
    connect(Grid1, &Grid::clicked, this, &IncomeSheet::gridClicked);
    // The box text follows the current cell, so it already holds that cell's text when shown.
    connect(Grid1, &Grid::currentCellChanged, this, [this] { Text1->setCellText(Grid1->text()); });
    connect(Text1, &CellEditBox::enterPressed, this, &IncomeSheet::enterPressed);
    connect(cmdPrint, &QPushButton::clicked, this, &IncomeSheet::printClicked);
    connect(cmdClear, &QPushButton::clicked, this, &IncomeSheet::clearAmounts);
    // Close closes the surrounding child frame rather than this widget alone.
    connect(cmdClose, &QPushButton::clicked, this, [this] { ChildWindow::frameOf(this)->close(); });

    open();
}

IncomeSheet::~IncomeSheet() = default;

QString IncomeSheet::sourceDirectory() const
{
    return m_state.records.sourceDirectory(m_folder);
}

void IncomeSheet::open()
{
    const AppState &state = m_state;
    if (state.tutorialStep == TutorialStep::Off) {
        // Only the header row is kept, so the file's rows start at row 1.
        Grid1->setRows(1);
        Grid1->setEnabled(true);
        // Clear is disabled while Records are shown.
        cmdClear->setEnabled(!state.records.on());
        readIncomeFile();
        computeTotal();
    } else if (state.tutorialStep == TutorialStep::AwaitingIncome) {
        // The demonstration shows only "Salary" in row 1, with Clear and Print disabled.
        Grid1->setCellText(1, 0, QStringLiteral("Salary"));
        cmdClear->setEnabled(false);
        cmdPrint->setEnabled(false);
        Grid1->setEnabled(true);
    } else {
        // Any other tutorial step shows the grid disabled.
        Grid1->setEnabled(false);
    }
}

void IncomeSheet::readIncomeFile()
{
    // The file comes from the records' source directory for m_folder, so shown Records read their
    // own income file.
    const CategoryFile file(sourceDirectory() + QLatin1Char('/') + CategoryFile::incomeFileName());
    const StoreResult<GridText::Rows> loaded = file.loadCategoryRows(m_folder);
    // A load failure is told, and the sheet still gets whatever rows were loaded plus the padding
    // below.
    if (!loaded.ok())
        m_prompter.tell(loaded.error->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
    for (const QStringList &cells : loaded.value)
        Grid1->addItem(cells.join(QLatin1Char('\t')));
    // The total, Clear and the printout address rows 1 to 19: a short or missing file
    // still gives the sheet its rows.
    while (Grid1->rows() < kDesignRows)
        Grid1->addItem(QString());
}

void IncomeSheet::computeTotal()
{
    // m_totalShown records that the label holds a total; the printout and the close both pass this
    // on.
    FigureLabel::setText(Label2, PlanningModel::incomeTotalText(Grid1->dataRows()));
    m_totalShown = true;
}

void IncomeSheet::placeBox()
{
    const int col = Grid1->col();
    // Items are limited to ItemLimit, which is 20 characters.
    Text1->setLimit(col == 0 ? ItemLimit : kNoLimit);
    Text1->coverCell(*Grid1, Grid1->row(), col);
}

void IncomeSheet::gridClicked()
{
    const AppState &state = m_state;
    // In the demonstration the box is emptied and placed at a fixed rectangle over row 1's amount
    // cell, whichever cell was clicked.
    if (state.tutorialStep == TutorialStep::AwaitingIncome) {
        Text1->setCellText(QString());
        Text1->setGeometry(Twips::rect(1900, 260, 1020, Grid1->rowHeight(1)));
    } else {
        Text1->setCellText(Grid1->text());
        // Row 0 is the header. The box takes the cell text but is not shown for the header or
        // while Records are shown.
        if (state.records.on() || Grid1->row() < 1)
            return; // saved Records are read-only
        placeBox();
    }
    Text1->raise();
    Text1->show();
    Text1->setFocus();
}

bool IncomeSheet::refuseIfTooLong(int row, int col, const QString &text)
{
    // The data rows start at grid row 1, so grid row 3 is rows[2]; the candidate text is tried in
    // a copy before anything changes.
    GridText::Rows rows = Grid1->dataRows();
    rows[row - 1][col] = text;
    // The check covers the whole list, so a short entry can be refused when other items are long.
    if (UserGridText::fits(rows))
        return false;
    m_prompter.tell(QStringLiteral("This entry does not fit. The income list can hold %1 characters in all, "
                                           "items, amounts and separators together, and this entry would go beyond "
                                           "that. Please use a shorter text or shorten another item.")
                                .arg(CategoryFile::Limit),
                            Prompter::appTitle(), Prompter::Icon::Exclamation);
    // Focus returns to the box so the text can be shortened.
    Text1->setFocus();
    return true;
}

void IncomeSheet::enterPressed()
{
    if (m_state.tutorialStep == TutorialStep::AwaitingIncome) {
        // In the demonstration, Enter ignores the typed text and writes a fixed padded amount and
        // total.
        Grid1->setCellText(1, 1, QStringLiteral("         3240.00"));
        FigureLabel::setText(Label2, QStringLiteral("3240.00"));
        Text1->hide();
        cmdClose->setFocus();
        return;
    }
    const int row = Grid1->row();
    // Enter in the item column stores the item and moves to the same row's amount cell. The box is
    // placed there again and shows that cell's text through currentCellChanged.
    if (Grid1->col() == 0) {
        if (refuseIfTooLong(row, 0, Text1->text()))
            return;
        Grid1->setText(Text1->text());
        Grid1->setCol(1); // the box now shows the amount cell's text
        placeBox();
        Text1->setFocus();
        return;
    }
    // When the amount is not taken, the box stays open for correction.
    const EntryRule::Entry entry = Text1->confirmAmount(m_prompter);
    if (!entry.taken())
        return;
    const QString amount = entry.text;
    if (refuseIfTooLong(row, 1, amount))
        return;
    // The amount is stored before the total is recomputed from the grid.
    Grid1->setText(amount);
    computeTotal();
    Text1->hide();
    cmdClose->setFocus();
}

void IncomeSheet::clearAmounts()
{
    if (!m_prompter.askYesNo(
            QStringLiteral("All entries to the Amount column will be erased. Do you want to proceed?"),
            QStringLiteral("Clearing Monthly Income entries")))
        return;
    // Only the amounts of rows 1 to SummedRows are cleared, and items stay. With 22 rows that is
    // rows 1 to 19, so rows 20 and 21 keep their amounts.
    for (int row = 1; row <= SummedRows && row < Grid1->rows(); ++row)
        Grid1->setCellText(row, 1, QString());
    // The total label is emptied and m_totalShown is cleared, so the printout and the close know
    // no total is shown.
    FigureLabel::setText(Label2, QString());
    m_totalShown = false;
}

IncomeReport::Sheet IncomeSheet::incomeSheet() const
{
    // The printout reflects the sheet as shown, with the records' date line for today.
    return IncomeReport::of(Grid1->dataRows(), m_totalShown,
                            m_state.records.dateLine(m_clock.today()));
}

void IncomeSheet::printIncome(PrintJob &job, bool endDocument) const
{
    IncomeReport::print(job, incomeSheet(), endDocument);
}

void IncomeSheet::printClicked()
{
    // The printer lives only for this call; printIncome ends the document by default.
    Printer printer(m_folder, m_prompter);
    printIncome(printer.job());
}

bool IncomeSheet::closing()
{
    // A later close passes at once without writing again.
    if (m_closed)
        return true;
    AppState &state = m_state;
    // Rows are written only outside the tutorial and without Records; every other case closes
    // without writing.
    if (state.tutorialStep == TutorialStep::Off && !state.records.on()) {
        // On failure m_closed stays false, so the next close tries to write again.
        if (const StoreFailure problem = m_model.closeIncome(Grid1->dataRows(), m_totalShown)) {
            m_prompter.tell(problem->message + QStringLiteral("\nThe income sheet stays open."), Prompter::appTitle(),
                            Prompter::Icon::Exclamation);
            return false;
        }
    } else if (state.tutorialStep == TutorialStep::AwaitingIncome) {
        emit tutorialIncomeClosed();
    }
    // This is cleared on every close that goes through.
    state.incomeFromAllowance = 0;
    m_closed = true;
    return true;
}

void IncomeSheet::closeEvent(QCloseEvent *event)
{
    // An ignored close event keeps the sheet open.
    if (closing())
        event->accept();
    else
        event->ignore();
}

void IncomeSheet::mousePressEvent(QMouseEvent *event)
{
    // A click on the sheet outside the grid hides the edit box.
    Text1->hide();
    QWidget::mousePressEvent(event);
}
