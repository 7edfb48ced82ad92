#pragma once

#include "core/import/CsvTable.h"
#include "core/import/ImportReview.h"
#include "core/import/Statement.h"
#include "core/import/StatementDate.h"
#include "core/store/DataFolder.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class AppState;
class Clock;
class CsvMappingDialog;
class ImportReviewDialog;
class PlanningModel;
class Prompter;
class QWidget;

// File > Import Statement...: the file dialog, for a CSV file the mapping step, the
// review, and the import into the month open for entries as one stored change. Every
// failure is told and changes nothing.
class StatementImporter : public QObject
{
    Q_OBJECT
public:
    struct FrameSide
    {
        // The statement to import, picked in the file dialog opened in `folder`; empty
        // when the user cancels.
        std::function<QString(const QString &folder)> chooseFile;
        std::function<void()> saveCategoryNames; // the budget sheet's names onto the disk first
        std::function<void()> imported;          // the figures changed: the windows show them anew
    };

    StatementImporter(AppState &state, const DataFolder &folder, PlanningModel &model, Prompter &prompter, Clock &clock,
                      FrameSide side, QWidget *window);
    ~StatementImporter() override;

    // Whether the import is offered: not while Records are shown, the tutorial runs or
    // an expense month is open.
    static bool available(const AppState &state, bool expenseMonthOpen);

    // Starts the road; the mapping step and the review are open while it waits.
    void start();

    // The mapping step and the review while they are open, or null.
    CsvMappingDialog *mappingDialog() const;
    ImportReviewDialog *reviewDialog() const;

private:
    StatementDate::DayOrder askDayOrder(const QString &example);
    void review(const Statement &statement);
    void importTicked();
    void tell(const QString &text);

    AppState &m_state;
    DataFolder m_folder;
    PlanningModel &m_model;
    Prompter &m_prompter;
    Clock &m_clock;
    FrameSide m_side;
    QWidget *m_window;
    QString m_fileName;
    CsvTable m_table;
    std::unique_ptr<ImportReview> m_review;
    QPointer<CsvMappingDialog> m_mapping;
    QPointer<ImportReviewDialog> m_reviewDialog;
};
