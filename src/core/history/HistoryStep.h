#pragma once

#include "core/history/StepTitle.h"
#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"
#include "core/store/StoreTransaction.h"

class UndoHistory;

// One step of the user's, as Edit > Undo names it: every file written while it is alive
// is kept for one StoreTransaction (the writes' own transactions join it), and commit()
// writes them together with the step's entry in the folder's UndoHistory. A step made
// while a transaction is alive joins that one and records nothing of its own, so a
// step made inside another (a budget applied by Use as Budget) is part of it. Without
// an UndoHistory of the folder, the change is written and nothing is recorded.
class HistoryStep : private StoreTransaction::Recorder
{
public:
    HistoryStep(const DataFolder &folder, const StepTitle &title);
    HistoryStep(const HistoryStep &) = delete;
    HistoryStep &operator=(const HistoryStep &) = delete;
    ~HistoryStep() override;

    StoreFailure commit();

private:
    std::optional<StoreTransaction::JournalEntry> record(const QList<StoreTransaction::FileChange> &changes) override;
    void recorded() override;

    StoreTransaction m_transaction;
    StepTitle m_title;
    UndoHistory *m_history = nullptr;
};
