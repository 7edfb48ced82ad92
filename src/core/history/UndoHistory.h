#pragma once

#include "core/history/HistoryLog.h"
#include "core/history/StepTitle.h"
#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"
#include "core/store/StoreTransaction.h"

#include <QList>
#include <QObject>

#include <optional>

// The steps of a data folder that can be undone and redone, kept in System/history.dat
// so that they outlive the program. A step is a change of the user's figures made
// through a HistoryStep: its files' changed records, before and after. Undo writes the
// records back as it found them, redo as the step left them, each as one journaled
// change of the store with the history's own entry in the same journal, so a kill at
// any moment leaves the files and the history agreeing. A step whose files no longer
// hold what it left (a file restored from a copy or edited by hand) is refused, naming
// the file, and nothing changes. The last Kept steps at least are kept.
//
// While an UndoHistory of a folder is alive, the steps made in that folder go into it
// (see of()); it is made once at start, after the store's own start.
class UndoHistory : public QObject, private StoreTransaction::Recorder
{
    Q_OBJECT
public:
    static constexpr int Kept = 100;
    static QString fileName() { return QStringLiteral("history.dat"); }

    explicit UndoHistory(const DataFolder &folder, QObject *parent = nullptr);
    ~UndoHistory() override;

    // The history the steps of the folder go into, or nullptr.
    static UndoHistory *of(const DataFolder &folder);

    // Reads the history file. A missing or damaged one begins a new history, written at
    // once so that the next start finds it; a damaged one, or a missing one when
    // `expected`, gives the message to say once; otherwise the message is empty. The data
    // files are never touched.
    QString load(bool expected);

    bool canUndo() const { return m_state.done > 0; }
    bool canRedo() const { return m_state.done < m_state.steps.size(); }
    // The step Undo takes back and the one Redo brings again; null when there is none.
    StepTitle undoTitle() const;
    StepTitle redoTitle() const;
    int stepCount() const { return int(m_state.steps.size()); }
    int doneCount() const { return m_state.done; }

    // Takes back the last step done / brings back the last step undone; the failure, or
    // empty. Refused, nothing changes.
    StoreFailure undo();
    StoreFailure redo();

    // Whether the files hold what the step to undo left and what the step to redo
    // found: empty when they do, otherwise the file that does not.
    QString disagreement() const;

signals:
    // A step was added, undone or redone.
    void changed();
    // Undo or redo wrote files back: whatever shows them reads them anew.
    void restored();

private:
    friend class HistoryStep;

    struct State
    {
        QList<HistoryLog::Entry> steps; // the live steps, oldest first
        int done = 0;                   // steps[0..done) are done, the rest undone
        qint64 fileSize = 0;            // the history file's bytes
        int fileEntries = 0;            // the entries it holds
        bool rewrite = true;            // the next change writes the file whole

        void take(const HistoryLog::Entry &entry);
    };

    // The journal entry that adds `entry` to the history file; the state it leads to is
    // kept until recorded().
    StoreTransaction::JournalEntry prepare(const HistoryLog::Entry &entry);
    // A step's entry for these changes, or none when the history file cannot be written.
    std::optional<StoreTransaction::JournalEntry> prepareStep(const StepTitle &title,
                                                              const QList<StoreTransaction::FileChange> &changes);
    void commitPrepared();

    StoreFailure turn(bool back);
    StoreFailure refusal(bool back, const QString &path) const;
    QString path() const;

    std::optional<StoreTransaction::JournalEntry> record(const QList<StoreTransaction::FileChange> &changes) override;
    void recorded() override;

    DataFolder m_folder;
    State m_state;
    std::optional<State> m_pending;
    HistoryLog::Type m_mark = HistoryLog::Type::Undo; // the mark an undo or redo records
};
