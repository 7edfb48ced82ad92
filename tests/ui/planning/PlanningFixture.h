#pragma once

#include "FakePrompter.h"
#include "FixedClock.h"
#include "GridMouse.h"
#include "TempDataFolder.h"

#include "core/store/DiskFlusher.h"
#include "core/store/FirstRun.h"
#include "core/store/SettingsFile.h"
#include "ui/planning/AllowancePanel.h"
#include "ui/planning/BudgetSheet.h"
#include "ui/frame/MainFrame.h"
#include "ui/kit/Twips.h"
#include "ui/widgets/CellEditBox.h"
#include "ui/widgets/Grid.h"

#include <QTableView>
#include <QTest>

#include <memory>

// A fresh data folder in its first state and the real frame started on it.
struct PlanningFixture
{
    explicit PlanningFixture(const QString &allowance = QString())
    {
        if (FirstRun::ensureFiles(data.folder))
            qFatal("first-run files could not be created");
        if (!allowance.isNull())
            setting(SettingRecord::allowance, allowance);
    }

    MainFrame &start()
    {
        frame = std::make_unique<MainFrame>(data.folder, prompter, clock);
        frame->startUp();
        return *frame;
    }

    void setting(int record, const QString &text) const
    {
        SettingsFile::inEntries(data.folder).writeSetting(record, text);
    }
    QString setting(int record) const
    {
        return SettingsFile::inEntries(data.folder).readSetting(record).value;
    }

    BudgetSheet &sheet() { return *frame->budgetSheet(); }

    // A name the program holds and its category file does not: confirmed, then the file
    // put back as it was.
    void holdUnsavedName(int category, const QString &name)
    {
        const QString file = category <= 25 ? QStringLiteral("Entries/12exp.dat") : QStringLiteral("Entries/13exp.dat");
        const QByteArray stored = data.bytes(file);
        if (!frame->planningModel().confirmName(category, name).accepted())
            qFatal("the name was refused");
        DiskFlusher::waitIdle();
        data.put(file, stored);
    }
    AllowancePanel &panel() { return *frame->allowancePanel(); }

    // Types a name and a budget into a row of a grid of the budget sheet, as a user does:
    // a double-click on the name cell, the name, Enter, the amount, Enter.
    void typeCategory(Grid *grid, int row, const QString &name, const QString &amount)
    {
        GridMouse::doubleClick(grid, row, 0);
        CellEditBox *box = grid == sheet().leftPane.grid ? sheet().leftPane.editBox : sheet().rightPane.editBox;
        QTest::keyClicks(box, name);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, amount);
        QTest::keyClick(box, Qt::Key_Return);
    }

    TempDataFolder data;
    FakePrompter prompter;
    FixedClock clock{QDate(2026, 3, 5)};
    std::unique_ptr<MainFrame> frame;
};
