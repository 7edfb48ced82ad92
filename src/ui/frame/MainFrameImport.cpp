// The frame's part of File > Import Statement...: the menu item, the file dialog, and
// showing the new figures once a statement is imported.
#include "ui/frame/MainFrame.h"

#include "core/import/StatementFile.h"
#include "ui/import/StatementImporter.h"
#include "ui/planning/BudgetSheet.h"
#include "ui/summary/SummaryWindow.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>

void MainFrame::wireImportItem()
{
    QAction *item = m_menus.file.mnuImport;
    connect(item, &QAction::triggered, this, &MainFrame::importStatement);
    // Not while Records are shown, the tutorial runs or an expense month is open; the
    // last also turns the File menu's items off (FrameMenus::setFileItemsBesideExitEnabled).
    connect(m_menus.file.mnuFile, &QMenu::aboutToShow, this, [this, item] {
        if (!m_menus.heldOff(item))
            item->setEnabled(StatementImporter::available(m_state, expenseSheetOpen()));
    });
}

void MainFrame::setStatementPicker(std::function<QString(const QString &folder)> picker)
{
    m_statementPicker = std::move(picker);
}

void MainFrame::importStatement()
{
    if (!StatementImporter::available(m_state, expenseSheetOpen()))
        return;
    hideEditBoxes();
    if (!m_importer) {
        StatementImporter::FrameSide side;
        side.chooseFile = [this](const QString &folder) {
            if (m_statementPicker)
                return m_statementPicker(folder);
            return QFileDialog::getOpenFileName(this, QStringLiteral("Import Statement"), folder,
                                                StatementFile::dialogFilter());
        };
        side.saveCategoryNames = [this] {
            if (m_state.namesDirty == 1)
                budgetSheet()->saveCategoryNames();
        };
        side.imported = [this] {
            if (SummaryWindow *summary = summaryWindow()) {
                if (summary->monthOnlyShown())
                    summary->showMonthOnly(m_state.summaryMonth);
                else
                    summary->showAccumulated(m_state.summaryMonth);
            }
        };
        m_importer = std::make_unique<StatementImporter>(m_state, m_folder, m_planning, m_prompter, m_clock, std::move(side),
                                                         this);
    }
    m_importer->start();
}
