/*
 * Builds and runs the budget sheet: two two-column grids for categories 1 to 25 and 26 to 50,
 * header strips over them, an edit box per grid, two hover markers and 50 numbered category
 * buttons. The category files are loaded into the grids once at construction, from the Records
 * directory while Records are shown, and m_files tracks per grid whether its file can be written
 * back. An edit runs from beginCellEdit, which lays a box over the cell and reads the settings, to
 * confirmCellEdit, which checks the entry and stores it on disk before the grid and the allowance
 * panel show it. Clicks, keys and hovering reach these steps through the grid signals wired in
 * wireGrid and through the event filter.
 */
#include "ui/planning/budget.h"

#include "core/planning/BudgetFigures.h"
#include "core/store/Amount.h"
#include "core/store/BudgetChange.h"
#include "core/store/CategoryFile.h"
#include "core/store/StoreTransaction.h"
#include "core/store/EntryRule.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/RecordFile.h"
#include "core/store/SettingsFile.h"
#include "core/store/UserGridText.h"
#include "ui/kit/AllowanceDisplay.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"
#include "ui/widgets/CellEditBox.h"
#include "ui/widgets/Grid.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
// Positions and sizes are in twips and go through Twips when a widget is placed; the two column
// widths are also handed to the grid as they are.
constexpr double kGridTop = 810;
constexpr double kGridWidth = 3755;
constexpr int kNameWidth = 2460;
constexpr int kBudgetWidth = 1230;
constexpr int kHeaderHeight = 220;
constexpr int kBoxLimit = 26;
const QColor kGridBack(0xE0, 0xE0, 0xE0);

// Setting record 22 as a month 1..12, or 0 while the period has not been initiated.
int monthOf(const QString &latestMonthText)
{
    const double value = parseAmount(latestMonthText);
    const int month = int(value);
    // Only a whole number from 1 to 12 counts: "3" gives 3, while "3.5" or "13" give 0, which
    // storeEdit takes as a period not yet initiated.
    return (month == value && month >= 1 && month <= 12) ? month : 0;
}
} // namespace

budget::budget(AppState &state, const DataFolder &folder, Prompter &prompter, AllowanceDisplay &panel, FrameSide side,
               QWidget *parent)
    : QWidget(parent), m_state(state), m_folder(folder), m_prompter(prompter), m_panel(panel), m_side(std::move(side))
{
    // Construction is refused while any frame-side callback is unset, so the m_side calls in this
    // file need no test.
    FrameSideCheck::require("budget", m_side.missing());
    setObjectName(QStringLiteral("budget"));
    setAccessibleName(QStringLiteral("Budget sheet"));
    resize(Twips::toPx(8565), Twips::toPx(7470));
    setFont(Look::msSansSerif(true));
    Look::setTextColour(this, Look::vbColour(0x00FFFF));
    setMouseTracking(true);

    Grid1 = makeGrid(QStringLiteral("Grid1"), 435, kGridTop, 6260, QStringLiteral("Categories 1 to 25 and their budgets per month"));
    Grid4 = makeGrid(QStringLiteral("Grid4"), 4280, kGridTop, 6255, QStringLiteral("Categories 26 to 50 and their budgets per month"));
    Picture1 = makeHeader(QStringLiteral("Picture1"), Label2, QStringLiteral("Label2"), Grid1,
                          QStringLiteral("                     Expenses                      Budget/mo($)"));
    Picture3 = makeHeader(QStringLiteral("Picture3"), Label3, QStringLiteral("Label3"), Grid4,
                          QStringLiteral("                   Expenses                        Budget/mo($)"));

    txtExpense = new CellEditBox(this);
    txtExpense->setObjectName(QStringLiteral("txtExpense"));
    txtExpense2 = new CellEditBox(this);
    txtExpense2->setObjectName(QStringLiteral("txtExpense2"));
    // Both boxes are set up alike. Enter confirms into the box's own grid, and any typing enables
    // the allowance panel.
    for (CellEditBox *box : {txtExpense, txtExpense2}) {
        box->setLimit(kBoxLimit);
        box->setFont(Look::msSansSerif(false));
        box->setStyleSheet(QStringLiteral("QLineEdit { background: #ffffff; color: #000000; }"));
        box->setAccessibleName(box == txtExpense ? QStringLiteral("Category 1 to 25 entry")
                                                 : QStringLiteral("Category 26 to 50 entry"));
        Grid *grid = box == txtExpense ? Grid1 : Grid4;
        connect(box, &CellEditBox::enterPressed, this, [this, grid] { confirmCellEdit(grid); });
        connect(box, &QLineEdit::textEdited, this, [this] { m_panel.setPanelEnabled(true); });
    }

    Picture8 = makeMarker(QStringLiteral("Picture8"), Label10, QStringLiteral("Label10"), 135);
    Picture9 = makeMarker(QStringLiteral("Picture9"), Label9, QStringLiteral("Label9"), 8070);

    Picture6 = new QLabel(QStringLiteral("Monthly Budgets"), this);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setGeometry(Twips::rect(2600, 330, 3270, 360));
    Picture6->setAlignment(Qt::AlignCenter);
    Picture6->setStyleSheet(QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #000080, "
                                           "stop:1 #1084d0); color: #ffffff; font: bold 11pt \"Times New Roman\"; }"));
    // The title is filtered so that a press on it turns the highlights off and raises the help
    // window instead of acting as a plain press.
    Picture6->installEventFilter(this);

    // Both labels stay hidden; storeEdit writes the adjusted balance of a budget change into
    // Label4.
    Label1_6 = new QLabel(this);
    Label1_6->setObjectName(QStringLiteral("Label1_6"));
    Label1_6->hide();
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->hide();
    Command1 = new QPushButton(QStringLiteral("O"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("O: show the get-started dialog"));
    Command1->hide();
    // The button is hidden, but its click still opens the get-started dialog.
    connect(Command1, &QPushButton::clicked, this, [this] { m_side.showGetStarted(); });

    // Loading, once.
    loadCategoryNames();
    // The buttons come after loading because makeCategoryButtons enables each one from the budget
    // loaded into its row. They come after the markers so the markers can be raised above them.
    makeCategoryButtons();
}

// Column 0 holds the category names and column 1 the right-aligned budgets. Row 0 is the header,
// so category rows are 1 to 25.
Grid *budget::makeGrid(const QString &name, double left, double top, double height, const QString &purpose)
{
    auto *grid = new Grid(this);
    grid->setObjectName(name);
    grid->setAccessibleName(purpose);
    grid->setGeometry(Twips::rect(left, top, kGridWidth, height));
    grid->setCols(2);
    grid->setColWidth(0, kNameWidth);
    grid->setColWidth(1, kBudgetWidth);
    grid->setColAlignment(1, Qt::AlignRight);
    grid->setRowHeight(0, kHeaderHeight);
    grid->setHighlight(false);
    grid->setBackColor(kGridBack);
    grid->setForeColor(Qt::black);
    wireGrid(grid);
    return grid;
}

QWidget *budget::makeHeader(const QString &name, QLabel *&label, const QString &labelName, Grid *grid,
                            const QString &caption)
{
    auto *strip = new QWidget(this);
    strip->setObjectName(name);
    // The strip covers the top 250 twips of its grid at the grid's full width, and its white
    // divider sits on the border between the name and budget columns.
    strip->setGeometry(QRect(grid->pos(), QSize(grid->width(), Twips::toPx(250))));
    label = new QLabel(caption, strip);
    label->setObjectName(labelName);
    label->setGeometry(strip->rect());
    label->setFont(Look::arial());
    label->setStyleSheet(QStringLiteral("QLabel { background: #808080; color: #ffffff; }"));
    auto *divider = new QWidget(strip);
    divider->setObjectName(name == QLatin1String("Picture1") ? QStringLiteral("Line7") : QStringLiteral("Line8"));
    divider->setGeometry(Twips::toPx(kNameWidth), 0, 1, strip->height());
    divider->setStyleSheet(QStringLiteral("background: #ffffff;"));
    // The strip, its label and its divider all pass through eventFilter, whose last branch hides
    // the markers on a move and turns presses into a help raise.
    for (QWidget *w : {strip, static_cast<QWidget *>(label), divider}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    return strip;
}

QWidget *budget::makeMarker(const QString &name, QLabel *&label, const QString &labelName, double left)
{
    auto *marker = new QWidget(this);
    marker->setObjectName(name);
    // Every marker starts at a top of 1090 twips; showMarker moves it down to the hovered row.
    marker->setGeometry(Twips::rect(left, 1090, 270, 190));
    label = new QLabel(marker);
    label->setObjectName(labelName);
    label->setGeometry(marker->rect());
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { background: #808080; color: #ffffff; }"));
    marker->setCursor(Qt::PointingHandCursor);
    marker->installEventFilter(this);
    label->installEventFilter(this);
    // A marker is shown only by hovering an enabled button, and a press on the marker or its label
    // clicks the category it shows.
    marker->hide();
    return marker;
}

void budget::makeCategoryButtons()
{
    // Entry 0 stays null, so the index of a button is its category number.
    Command3.fill(nullptr, Categories + 1);
    for (int n = 1; n <= Categories; ++n) {
        // j is the row within the pane, e.g. n = 30 gives j = 5, a top of 240 * 5 + 820 = 2020
        // twips, in the right column at 8035.
        const int j = n <= RowsPerGrid ? n : n - RowsPerGrid;
        auto *button = new QPushButton(QString::number(n), this);
        button->setObjectName(QStringLiteral("Command3_%1").arg(n));
        button->setAccessibleName(QStringLiteral("Category %1 expenses").arg(n));
        button->setFont(Look::msSansSerif(false));
        button->setGeometry(Twips::rect(n <= RowsPerGrid ? 105 : 8035, 240 * j + 820, 330, 240));
        button->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
        button->setMouseTracking(true);
        // The "category" property is how eventFilter tells a button from the other filtered
        // widgets.
        button->setProperty("category", n);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, n] { emit categoryButtonClicked(n); });
        Command3[n] = button;
    }
    enableCategoryButtons(Grid1);
    enableCategoryButtons(Grid4);
    // The markers are raised because the buttons were created after them and would otherwise be
    // drawn over them.
    Picture8->raise();
    Picture9->raise();
}

void budget::wireGrid(Grid *grid)
{
    // Any press in a grid hides both edit boxes; a double-click then opens a fresh one.
    connect(grid, &Grid::mousePressed, this, [this] { hideEditBoxes(); });
    connect(grid, &Grid::clicked, this, &budget::gridClicked);
    connect(grid, &Grid::doubleClicked, this, [this, grid] { gridDoubleClicked(grid); });
    // A key that opens an entry starts an edit as a double-click would; any other key hides only
    // this grid's box.
    connect(grid, &Grid::keyPressed, this, [this, grid](int key) {
        if (CellEditBox::opensEntry(key))
            gridDoubleClicked(grid); // the keyboard's way to the double-click
        else
            boxOf(grid)->hide();
    });
    connect(grid, &Grid::mouseMoved, this, &budget::hideMarkers);
}

void budget::showBudgetSheet()
{
    ChildWindow::show(this);
    m_side.showPanel();
}

Grid *budget::gridOf(int category) const
{
    // Grid index 0 from BudgetFigures is the left pane; anything else maps to Grid4.
    return BudgetFigures::gridRowOf(category).grid == 0 ? Grid1 : Grid4;
}

int budget::rowOf(int category)
{
    return BudgetFigures::gridRowOf(category).row;
}

QString budget::categoryName(int category) const
{
    // Outside 1..50 the name is empty instead of a cell lookup.
    return category >= 1 && category <= Categories ? gridOf(category)->cellText(rowOf(category), 0) : QString();
}

QString budget::budgetText(int category) const
{
    return category >= 1 && category <= Categories ? gridOf(category)->cellText(rowOf(category), 1) : QString();
}

QStringList budget::budgetTexts() const
{
    QStringList texts;
    for (int n = 1; n <= Categories; ++n)
        texts << budgetText(n);
    return texts;
}

void budget::emptyBudgets()
{
    setCategoryButtonsEnabled(false);
    for (Grid *grid : {Grid1, Grid4}) {
        grid->setHighlight(false);
        // Only the budget column is emptied, and only for rows that exist. The names stay.
        for (int row = 1; row <= RowsPerGrid && row < grid->rows(); ++row)
            grid->setCellText(row, 1, QString());
    }
}

QStringList budget::gridTextsWithoutBudgets() const
{
    QStringList texts;
    for (int i = 0; i < 2; ++i) {
        const Grid *grid = i == 0 ? Grid1 : Grid4;
        // The list always has two entries, left pane first. A grid whose file could not be read
        // gives an empty text in its place.
        texts << (m_files[i] == FileState::Unreadable ? QString()
                                                      : GridText::gridText(BudgetFigures::withoutBudgets(grid->dataRows())));
    }
    return texts;
}

QString budget::sourceDirectory() const
{
    // Records are shown when showingRecords is 1; otherwise the program's own Entries folder is
    // read.
    return m_state.showingRecords == 1 ? m_recordsDirectory : m_folder.path(QStringLiteral("Entries"));
}

// Returns false only when the Records view lacks a category file, after that view has ended. Other
// load errors are reported and the grid is still filled from whatever was read.
bool budget::fillGrid(Grid *grid, const QString &directory, const QString &fileName)
{
    const CategoryFile file(directory + QLatin1Char('/') + fileName);
    StoreResult<GridText::Rows> loaded = file.loadCategoryRows(m_folder);
    if (!loaded.ok()) {
        if (m_state.showingRecords == 1 && loaded.error->kind == StoreError::Kind::Missing) {
            // Saved Records without their category file cannot be shown: the whole view
            // ends, as by Exit Records, and the program's own figures come back.
            m_prompter.tell(QStringLiteral("File not found"));
            m_side.exitRecordsView();
            return false;
        }
        m_prompter.tell(loaded.error->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
    }
    FileState &state = m_files[grid == Grid1 ? 0 : 1];
    // Each load resets the state to Sound; the previous state is kept so that a file found damaged
    // again on a later load is not reported twice.
    const FileState before = state;
    state = FileState::Sound;
    // Only the program's own files get Unreadable or Damaged; a grid loaded from Records stays
    // Sound.
    if (m_state.showingRecords == 0) {
        // A file that is there but could not be read must not be saved over with an empty
        // grid; a damaged one is not shown, nor written back, as it reads.
        if (!loaded.ok() && loaded.error->kind == StoreError::Kind::Failed) {
            state = FileState::Unreadable;
        } else if (const QString why = file.damage(); !why.isEmpty()) {
            state = FileState::Damaged;
            loaded.value.clear();
            if (before != FileState::Damaged)
                m_prompter.tell(damagedText(grid, file.path(), why), Prompter::appTitle(), Prompter::Icon::Exclamation);
        }
    }
    // Only the header row is kept before the data rows are added. The padding loop then makes at
    // least 26 rows, e.g. a file of 10 rows gets 15 empty ones.
    grid->setRows(1);
    for (const QStringList &cells : loaded.value)
        grid->addItem(cells.join(QLatin1Char('\t')));
    // A short file still gives every category its row.
    while (grid->rows() <= RowsPerGrid)
        grid->addItem(QString());
    return true;
}

QString budget::damagedText(Grid *grid, const QString &path, const QString &why) const
{
    return QStringLiteral("The names and budgets of categories %1 to %2 start empty: their file %3 is damaged (%4). "
                          "It is written again from the names and budgets you enter there.")
        .arg(categoryOf(grid, 1))
        .arg(categoryOf(grid, RowsPerGrid))
        .arg(QDir::toNativeSeparators(path), why);
}

void budget::loadCategoryNames()
{
    const QString directory = sourceDirectory();
    // If the Records view ends in fillGrid, this load stops at once and leaves the rest to the
    // exit.
    if (!fillGrid(Grid1, directory, CategoryFile::firstGridFileName()))
        return;
    Grid1->setRow(1);
    Grid1->setCol(0);
    if (!fillGrid(Grid4, directory, CategoryFile::secondGridFileName()))
        return;
    // The allowance comes from the same directory as the names, and the assigned budget is summed
    // from both loaded grids.
    const StoreResult<QString> allowance = SettingsFile(directory).readSetting(SettingRecord::allowance);
    m_panel.setAllowanceText(RecordFile::withoutPadding(allowance.value));
    m_panel.setAssignedText(
        formatAmount(BudgetFigures::assignedByGrid(Grid1->dataRows(), Grid4->dataRows()), AmountForm::TwoDecimals));
    Grid4->setRow(1);
    Grid4->setCol(0);
    Grid1->setEnabled(true);
    Grid4->setEnabled(true);
}

bool budget::saveCategoryNames()
{
    AppState &state = m_state;
    // While the tutorial waits for the income, nothing is written and the names count as saved.
    if (state.tutorialStep == TutorialStep::AwaitingIncome) {
        state.namesDirty = 0;
        return true;
    }
    const QString files[] = {CategoryFile::firstGridFileName(), CategoryFile::secondGridFileName()};
    Grid *const grids[] = {Grid1, Grid4};
    StoreTransaction names(m_folder); // both files as one change
    for (int i = 0; i < 2; ++i) {
        grids[i]->setHighlight(false);
        // An Unreadable or Damaged file is skipped, so only files read soundly, or confirmed
        // since, are written.
        if (m_files[i] != FileState::Sound)
            continue; // the user was told at load; every edit there was stored or refused at once
        const CategoryFile file(m_folder.entries(files[i]));
        if (const StoreFailure problem = file.saveCategoryText(GridText::gridText(grids[i]->dataRows()))) {
            m_prompter.tell(problem->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
            return false; // the names stay marked as not saved
        }
    }
    // Both files reach the disk only through this commit; any failure before it returns without
    // committing.
    if (const StoreFailure problem = names.commit()) {
        m_prompter.tell(problem->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
        return false;
    }
    Grid1->show();
    Grid4->show();
    state.namesDirty = 0;
    return true;
}

CellEditBox *budget::boxOf(const Grid *grid) const
{
    // Any grid other than Grid1 maps to the second box.
    return grid == Grid1 ? txtExpense : txtExpense2;
}

Grid *budget::otherGrid(const Grid *grid) const
{
    return grid == Grid1 ? Grid4 : Grid1;
}

int budget::categoryOf(const Grid *grid, int row) const
{
    return BudgetFigures::categoryOf(grid == Grid1 ? 0 : 1, row);
}

void budget::hideEditBoxes()
{
    txtExpense->hide();
    txtExpense2->hide();
}

void budget::highlightOff()
{
    Grid1->setHighlight(false);
    Grid4->setHighlight(false);
}

void budget::enableCategoryButtons(Grid *grid)
{
    // Until makeCategoryButtons has filled Command3 there are no buttons to set.
    if (Command3.isEmpty())
        return;
    for (int row = 1; row <= RowsPerGrid; ++row)
        Command3[categoryOf(grid, row)]->setEnabled(parseAmount(grid->cellText(row, 1)) > 0);
}

void budget::setCategoryButtonsEnabled(bool on)
{
    // The size test keeps this loop from indexing past Command3 while it is still empty.
    for (int n = 1; n <= Categories && n < Command3.size(); ++n)
        Command3[n]->setEnabled(on);
}

void budget::closeOtherWindows()
{
    // Every other working window closes, along with the records-directory box the sheet hosts.
    m_side.closeWindows({WindowId::password, WindowId::Expense, WindowId::Retire, WindowId::graph, WindowId::Income,
                         WindowId::sum, WindowId::Tutorial});
    m_side.hideRecordsBox();
}

void budget::gridClicked()
{
    m_side.setTutorialItemEnabled(true);
    hideEditBoxes();
    closeOtherWindows();
    m_side.focusHelp();
}

void budget::gridDoubleClicked(Grid *grid)
{
    // No cell can be edited while the allowance parses to 0.
    if (parseAmount(m_panel.allowanceText()) == 0)
        return;
    m_side.setTutorialItemEnabled(true);
    closeOtherWindows();
    beginCellEdit(grid);
}

void budget::beginCellEdit(Grid *grid)
{
    AppState &state = m_state;
    // Records are only viewed, so no edit box opens on them.
    if (state.showingRecords != 0)
        return; // saved Records are read-only
    const int row = grid->row();
    if (row < 1 || row > RowsPerGrid)
        return; // rows below the 25 categories hold no category
    CellEditBox *box = boxOf(grid);
    // Only one box is visible at a time; opening this one hides the other grid's.
    boxOf(otherGrid(grid))->hide();
    box->setCellText(grid->text());
    m_panel.setAssignedText(m_panel.assignedText()); // the unassigned budget shown anew
    grid->setHighlight(false);
    grid->setColAlignment(1, Qt::AlignRight);
    box->coverCell(*grid, row, grid->col());
    box->raise();
    box->show();
    box->setFocus();
    // Whether the settings file is there, and the latest month, are captured now. storeEdit later
    // uses these values, not fresh ones read at confirmation.
    const SettingsFile settings = SettingsFile::inEntries(m_folder);
    m_editSettingsError = settings.checkPresent();
    state.editLatestMonthText = settings.readSetting(SettingRecord::latestMonth).value;
    state.oldBudgetText.clear();
    state.editRow = row;
    // The old budget is recorded only for the budget column; BudgetChange later takes it as the
    // previous budget.
    if (grid->col() == 1)
        state.oldBudgetText = box->text();
    if (state.helpOpen == 1) {
        // Raising the help window takes the keyboard, so the box is given focus again.
        m_side.raiseHelp();
        box->setFocus();
    }
}

void budget::confirmCellEdit(Grid *grid)
{
    AppState &state = m_state;
    CellEditBox *box = boxOf(grid);
    const int row = grid->row();
    const int col = grid->col();
    // Only the budget column is read as an amount, and an entry that confirmAmount does not take
    // changes nothing.
    const EntryRule::Entry amount = col == 1 ? box->confirmAmount(m_prompter) : EntryRule::Entry();
    if (!amount.taken())
        return;
    // A negative value keeps the cell's current text and skips storeEdit, though the rest of the
    // confirmation still runs.
    const bool refused = amount.value < 0; // negative budgets are refused
    const QString cellText = col == 0 ? box->text() : (refused ? grid->text() : amount.text);

    // The category file keeps 600 characters; an entry that would not be kept whole is
    // refused here, while the user can still shorten it.
    GridText::Rows rows = grid->dataRows();
    // The edit is applied to a copy first. dataRows holds no header row, so row 1 is index 0.
    rows[row - 1][col] = cellText;
    if (!UserGridText::fits(rows)) {
        m_prompter.tell(
            QStringLiteral("This entry does not fit. The names and budgets of categories %1 to %2 can hold %3 "
                           "characters in all, and this entry would go beyond that. Please use a shorter name or "
                           "shorten another name in this column.")
                .arg(categoryOf(grid, 1))
                .arg(categoryOf(grid, RowsPerGrid))
                .arg(CategoryFile::Limit),
            Prompter::appTitle(), Prompter::Icon::Exclamation);
        box->setFocus();
        return;
    }

    // The edit reaches the disk before the sheet shows it: one the store refuses leaves
    // the sheet, the allowance panel and every file as they were.
    if (!refused && !storeEdit(grid, row, col, rows)) {
        box->hide();
        return;
    }

    state.namesDirty = 1;
    // A confirmed name moves on to the same row's budget cell and opens the box there, so a name
    // and its budget are entered in one go.
    if (col == 0) {
        grid->setText(cellText);
        grid->setCol(1);
        beginCellEdit(grid);
    } else {
        grid->setText(cellText);
        // A positive budget turns the period buttons on; a zero or empty one leaves them as they
        // were.
        if (parseAmount(cellText) > 0)
            m_panel.setPeriodButtonsEnabled(true);
        recomputeAssigned(grid);
        box->hide();
        m_side.enableSummary();
    }

    // After every confirmation the unassigned budget is checked, and a value below zero shows the
    // over-assignment message instead of raising help.
    if (parseAmount(m_panel.unassignedText()) < 0)
        m_prompter.tell(AllowanceDisplay::overAssignmentText(m_panel.unassignedText()));
    else
        m_side.raiseHelp();
}

void budget::recomputeAssigned(Grid *edited)
{
    // The total comes from both grids, but only the edited grid's buttons are refreshed, because
    // only it changed.
    const double assigned = BudgetFigures::assignedByRow(Grid1->dataRows(), Grid4->dataRows());
    m_panel.setAssignedText(formatAmount(assigned, AmountForm::TwoDecimals));
    enableCategoryButtons(edited);
}

bool budget::storeEdit(Grid *grid, int row, int col, const GridText::Rows &rows)
{
    FileState &file = m_files[grid == Grid1 ? 0 : 1];
    const int category = categoryOf(grid, row);
    const QString path = BudgetChange::categoryFilePath(m_folder, category);
    StoreFailure problem;
    // Label4 ends up empty unless a budget change below succeeds and sets it.
    Label4->clear();
    if (file == FileState::Unreadable) {
        m_prompter.tell(QStringLiteral("The names and budgets of categories %1 to %2 cannot be changed: their file %3 "
                                       "could not be read when it was loaded, and saving now would replace it.")
                            .arg(categoryOf(grid, 1))
                            .arg(categoryOf(grid, RowsPerGrid))
                            .arg(QDir::toNativeSeparators(path)),
                        Prompter::appTitle(), Prompter::Icon::Exclamation);
        return false;
    }
    const QString gridText = GridText::gridText(rows);
    // Names always count as month 0 and go straight to the category file.
    const int month = col == 1 ? monthOf(m_state.editLatestMonthText) : 0;
    if (col == 1 && m_editSettingsError) {
        problem = m_editSettingsError; // whether the period runs is not known: no file is changed
    } else if (month == 0) {
        // A name, or a budget before the period is initiated (the initiation writes every month).
        problem = CategoryFile(path).saveCategoryText(gridText);
    } else {
        // The monthly budget file and the category file change together, so the two never
        // disagree whatever ends the program.
        const StoreResult<double> adjusted =
            BudgetChange::apply(m_folder, category, rows[row - 1].value(1), m_state.oldBudgetText, month, gridText);
        problem = adjusted.error;
        if (adjusted.ok())
            Label4->setText(formatAmount(adjusted.value, AmountForm::PlainSingle));
    }
    if (problem) {
        m_prompter.tell(problem->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
        return false;
    }
    file = FileState::Sound; // a damaged file now holds what the user confirmed
    return true;
}

void budget::showMarker(int n)
{
    m_hoveredCategory = n;
    const bool left = n <= RowsPerGrid;
    QWidget *marker = left ? Picture8 : Picture9;
    QLabel *label = left ? Label10 : Label9;
    // j is the row within the pane from 0, so the marker's top is 240 * j + 1090 twips; e.g. n =
    // 27 gives j = 1 and 1330, 30 twips below its button's top.
    const int j = left ? n - 1 : n - 26;
    marker->move(marker->x(), Twips::toPx(240 * j + 1090));
    label->setText(QString::number(n));
    marker->show();
    marker->raise();
    (left ? Picture9 : Picture8)->hide();
}

void budget::hideMarkers()
{
    Picture8->hide();
    Picture9->hide();
}

void budget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // A grey outline with light lines just inside its top and left edges draws a bevel around the
    // grid area.
    const QRect shape = Twips::rect(0, 180, 8470, 7035);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(shape.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0xE0, 0xE0, 0xE0));
    painter.drawLine(shape.left() + 1, shape.top() + 1, shape.right() - 1, shape.top() + 1);
    painter.drawLine(shape.left() + 1, shape.top() + 1, shape.left() + 1, shape.bottom() - 1);
}

void budget::mousePressEvent(QMouseEvent *event)
{
    // A press on the bare sheet ends any edit and highlight and gives the File and Planning menus
    // back.
    hideEditBoxes();
    highlightOff();
    m_side.enableFileAndPlanningMenus();
    ChildWindow::raise(this);
    m_side.raiseHelp();
    QWidget::mousePressEvent(event);
}

void budget::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_side.raiseHelp();
    QWidget::mouseDoubleClickEvent(event);
}

void budget::mouseMoveEvent(QMouseEvent *event)
{
    // Moving over the bare sheet, off the buttons, hides the markers.
    hideMarkers();
    QWidget::mouseMoveEvent(event);
}

bool budget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Buttons are matched first and never consume the event, so hovering shows a marker while
    // clicks still reach the button.
    if (const QVariant category = watched->property("category"); category.isValid()) {
        // Only an enabled button shows its marker: a click on the marker presses it.
        const bool enabled = static_cast<QWidget *>(watched)->isEnabled();
        if (enabled && (type == QEvent::Enter || type == QEvent::MouseMove))
            showMarker(category.toInt());
        return false;
    }
    const bool onMarker = watched == Picture8 || watched == Picture9 || watched == Label10 || watched == Label9;
    if (onMarker) {
        if (type == QEvent::MouseButtonPress) {
            // m_hoveredCategory is the category of the last marker shown; a marker is only visible
            // after showMarker has set it.
            emit categoryButtonClicked(m_hoveredCategory);
            return true;
        }
        return false;
    }
    if (watched == Picture6) {
        if (type == QEvent::MouseButtonPress) {
            highlightOff();
            m_side.raiseHelp();
            return true;
        }
        if (type == QEvent::MouseButtonDblClick) {
            m_side.raiseHelp();
            return true;
        }
        return false;
    }
    // The column headers.
    if (type == QEvent::MouseMove) {
        hideMarkers();
    } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        m_side.raiseHelp();
        return true;
    }
    return false;
}
