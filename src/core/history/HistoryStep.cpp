/*
 * Ties a StoreTransaction to the folder's UndoHistory. Only when this step owns its transaction
 * does it become the recorder. The changes are then handed to the history, which prepares a step
 * entry, and that entry is committed when recorded() is called.
 */
#include "core/history/HistoryStep.h"

#include "core/history/UndoHistory.h"

HistoryStep::HistoryStep(const DataFolder &folder, const StepTitle &title)
    : m_transaction(folder), m_title(title)
{
    if (!m_transaction.joined()) {
        m_history = UndoHistory::of(folder);
        if (m_history)
            m_transaction.setRecorder(this);
    }
}

HistoryStep::~HistoryStep() = default;

StoreFailure HistoryStep::commit()
{
    return m_transaction.commit();
}

std::optional<StoreTransaction::JournalEntry> HistoryStep::record(const QList<StoreTransaction::FileChange> &changes)
{
    return m_history->prepareStep(m_title, changes);
}

void HistoryStep::recorded()
{
    m_history->commitPrepared();
}
