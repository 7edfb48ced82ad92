/*
 * Keeps a folder's undo history as an append-only log and turns its steps back and forth through
 * store transactions. State replays log entries: a step cuts off any redoable steps and caps the
 * list at Kept, while undo and redo marks move the done count. A change is first prepared into
 * m_pending, together with the journal entry that appends to or rewrites the log, and becomes
 * m_state only when the transaction reports it recorded. Undo and redo check every patched file
 * against the step's side, stage the other side, and commit with this object as recorder so the
 * mark goes into the same journal.
 */
#include "core/history/UndoHistory.h"

#include "core/store/FileBytes.h"
#include "core/store/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The histories alive, one per data folder.
QList<UndoHistory *> &liveHistories()
{
    // Each UndoHistory adds itself here when constructed and removes itself when destroyed, so
    // of() only ever sees live objects.
    static QList<UndoHistory *> histories;
    return histories;
}

QString historyRoot(const DataFolder &folder)
{
    // Cleaned absolute path, so two DataFolder values that spell the same root differently find
    // the same history.
    return QDir::cleanPath(QFileInfo(folder.root()).absoluteFilePath());
}

// The file changes whose bytes are allowed to have moved on since a step: the settings'
// month ratios (the summary writes them anew whenever it shows a month) and the
// get-started choice. Undo still writes them back.
FilePatch::Ranges uncheckedRanges(const QString &relative)
{
    // Only the settings file has unchecked ranges; every other file must match its patch byte for
    // byte.
    if (relative != QStringLiteral("Entries/") + SettingsFile::fileName())
        return {};
    const auto record = [](int first, int last) {
        // Records count from 1: records first..last span bytes (first - 1) * RecordLength up to
        // last * RecordLength, so with a length of 10, records 3..4 give 20..40.
        return QPair<qint64, qint64>((first - 1) * SettingsFile::RecordLength, last * SettingsFile::RecordLength);
    };
    // Twelve month-ratio records, then the single get-started record.
    return {record(SettingRecord::monthRatio, SettingRecord::monthRatio + 11),
            record(SettingRecord::skipGetStarted, SettingRecord::skipGetStarted)};
}

// A file as it stands on the disk (or in the transaction alive); nullopt when missing.
StoreResult<std::optional<QByteArray>> currentBytes(const QString &path)
{
    const StoreResult<QByteArray> bytes = FileBytes::readFile(path);
    if (bytes.ok())
        return {bytes.value, {}};
    // A missing file is no error here: it is passed on as nullopt for the patch to judge, while
    // any other read failure is returned.
    if (bytes.error->kind == StoreError::Kind::Missing)
        return {std::nullopt, {}};
    return {std::nullopt, bytes.error};
}

QString historyWords(const char *source)
{
    return QCoreApplication::translate("UndoHistory", source);
}

} // namespace

void UndoHistory::State::take(const HistoryLog::Entry &entry)
{
    switch (entry.type) {
    case HistoryLog::Type::Step:
        steps.resize(done); // a new step drops the steps that could have been redone
        steps.append(entry);
        ++done;
        // Beyond Kept the oldest step goes and done drops with it, so done still counts the same
        // steps: with 100 steps all done, a new one makes 101, the first is removed, and done goes
        // from 101 to 100.
        if (steps.size() > Kept) {
            steps.removeFirst();
            --done;
        }
        break;
    case HistoryLog::Type::Undo:
        // Marks beyond either end are ignored, so done stays within 0..steps.size().
        if (done > 0)
            --done;
        break;
    case HistoryLog::Type::Redo:
        if (done < steps.size())
            ++done;
        break;
    }
}

UndoHistory::UndoHistory(const DataFolder &folder, QObject *parent)
    : QObject(parent), m_folder(folder)
{
    liveHistories().append(this);
}

UndoHistory::~UndoHistory()
{
    liveHistories().removeOne(this);
}

UndoHistory *UndoHistory::of(const DataFolder &folder)
{
    const QString root = historyRoot(folder);
    for (UndoHistory *history : liveHistories())
        if (historyRoot(history->m_folder) == root)
            return history;
    return nullptr;
}

QString UndoHistory::path() const
{
    return m_folder.system(fileName());
}

QString UndoHistory::load(bool expected)
{
    // Starts from an empty state, whose rewrite is true, and drops any change prepared against the
    // old state.
    m_state = State();
    m_pending.reset();
    const StoreResult<QByteArray> bytes = FileBytes::readFile(path());
    const QString shown = QDir::toNativeSeparators(path());
    QString message;
    QList<HistoryLog::Entry> entries;
    bool begin = false; // a new history is written at once, so that the next start finds it
    if (!bytes.ok() && bytes.error->kind == StoreError::Kind::Missing) {
        begin = true;
        // With `expected` false a missing history begins silently.
        if (expected)
            message = historyWords(QT_TRANSLATE_NOOP("UndoHistory", "The undo history %1 is missing. A new history "
                                                                     "begins: the changes made before cannot be "
                                                                     "undone. Your budget files are not affected."))
                          .arg(shown);
    } else if (!bytes.ok()) {
        message = historyWords(QT_TRANSLATE_NOOP("UndoHistory", "The undo history could not be read: %1 A new "
                                                                 "history begins: the changes made before cannot be "
                                                                 "undone. Your budget files are not affected."))
                      .arg(bytes.error->message);
    } else if (!HistoryLog::read(bytes.value, &entries)) {
        message = historyWords(QT_TRANSLATE_NOOP("UndoHistory", "The undo history %1 is damaged. A new history "
                                                                 "begins: the changes made before cannot be "
                                                                 "undone. Your budget files are not affected."))
                      .arg(shown);
    } else {
        // Replaying the entries rebuilds steps and done as they were taken; the size and entry
        // count let later steps append at the file's end and tell when to compact.
        for (const HistoryLog::Entry &entry : std::as_const(entries))
            m_state.take(entry);
        m_state.fileSize = bytes.value.size();
        m_state.fileEntries = int(entries.size());
        m_state.rewrite = false;
    }
    // After a fresh start or a failed read the file is replaced by a bare header; when that call
    // yields false the state matches the header and later entries append to it, otherwise rewrite
    // stays true and the next prepare writes the whole file.
    if ((begin || !message.isEmpty()) && !FileBytes::replaceFileOnDisk(path(), HistoryLog::header())) {
        m_state.fileSize = HistoryLog::header().size();
        m_state.rewrite = false;
    }
    // Emitted even when loading failed, since the state was reset either way.
    emit changed();
    return message;
}

StepTitle UndoHistory::undoTitle() const
{
    // done - 1 is the last done step; redoTitle takes steps[done], the first undone one.
    return canUndo() ? m_state.steps[m_state.done - 1].title : StepTitle();
}

StepTitle UndoHistory::redoTitle() const
{
    return canRedo() ? m_state.steps[m_state.done].title : StepTitle();
}

StoreTransaction::JournalEntry UndoHistory::prepare(const HistoryLog::Entry &entry)
{
    // Works on a copy so m_state stays as it is until recorded() commits m_pending; a commit that
    // fails leaves only m_pending behind.
    State next = m_state;
    next.take(entry);
    const QString relative = QStringLiteral("System/") + fileName();
    // The file is written whole when it is new, and when it holds three times the
    // entries kept: then only the live steps and their undone marks remain.
    if (next.rewrite || next.fileEntries + 1 > 3 * Kept) {
        QByteArray bytes = HistoryLog::header();
        for (const HistoryLog::Entry &step : std::as_const(next.steps))
            bytes += step.bytes;
        const QByteArray undone = HistoryLog::markEntry(HistoryLog::Type::Undo);
        // One Undo mark per undone step, so replaying the rewritten file restores done: the steps
        // raise it to steps.size() and the marks lower it again.
        for (qsizetype i = next.done; i < next.steps.size(); ++i)
            bytes += undone;
        next.fileSize = bytes.size();
        // Steps plus marks: 100 steps with 97 done give 100 + 3 = 103 entries, well under the 300
        // that trigger the next rewrite.
        next.fileEntries = int(next.steps.size()) + int(next.steps.size()) - next.done;
        next.rewrite = false;
        m_pending = next;
        return {relative, bytes};
    }
    // Otherwise the entry goes at the file's present end, m_state.fileSize, the size before this
    // entry.
    StoreTransaction::JournalEntry append(relative, entry.bytes, StoreTransaction::JournalEntry::Kind::Append,
                                          m_state.fileSize);
    next.fileSize += entry.bytes.size();
    next.fileEntries += 1;
    m_pending = next;
    return append;
}

std::optional<StoreTransaction::JournalEntry>
UndoHistory::prepareStep(const StepTitle &title, const QList<StoreTransaction::FileChange> &changes)
{
    // A history that cannot be written stops no change of the user's: the change goes
    // ahead unrecorded, and the steps before it are refused by their check.
    if (FileBytes::checkReplaceable(path()))
        return std::nullopt;
    QList<FilePatch> patches;
    // The history file's own change is left out of the step, so a turn never writes the history
    // file back as data.
    for (const StoreTransaction::FileChange &change : changes)
        if (change.relative != QStringLiteral("System/") + fileName())
            patches << FilePatch::between(change.relative, change.before, change.after);
    HistoryLog::Entry entry;
    entry.type = HistoryLog::Type::Step;
    entry.title = title;
    entry.bytes = HistoryLog::stepEntry(title, patches);
    return prepare(entry);
}

void UndoHistory::commitPrepared()
{
    // No pending state, as when prepareStep gave none, means nothing to commit.
    if (!m_pending)
        return;
    m_state = *m_pending;
    m_pending.reset();
    emit changed();
}

std::optional<StoreTransaction::JournalEntry> UndoHistory::record(const QList<StoreTransaction::FileChange> &)
{
    // Called by the transaction while it commits a turn; the changes are not needed because the
    // mark set by turn() says what happened.
    HistoryLog::Entry mark;
    mark.type = m_mark;
    mark.bytes = HistoryLog::markEntry(m_mark);
    return prepare(mark);
}

void UndoHistory::recorded()
{
    commitPrepared();
}

StoreFailure UndoHistory::undo()
{
    return turn(true);
}

StoreFailure UndoHistory::redo()
{
    return turn(false);
}

StoreFailure UndoHistory::refusal(bool back, const QString &file) const
{
    const StepTitle title = back ? undoTitle() : redoTitle();
    const QString text =
        back ? historyWords(QT_TRANSLATE_NOOP("UndoHistory", "\"%1\" cannot be undone: the file %2 no longer holds "
                                                             "what this step left in it. It was changed outside "
                                                             "Quorvale (restored from a copy or edited). Nothing was "
                                                             "changed."))
             : historyWords(QT_TRANSLATE_NOOP("UndoHistory", "\"%1\" cannot be redone: the file %2 no longer holds "
                                                             "what it held when this step was undone. It was changed "
                                                             "outside Quorvale (restored from a copy or edited). "
                                                             "Nothing was changed."));
    return StoreError{StoreError::Kind::Failed, file, text.arg(title.text(), QDir::toNativeSeparators(file))};
}

StoreFailure UndoHistory::turn(bool back)
{
    if (back ? !canUndo() : !canRedo())
        return {};
    // Undo takes the last done step, redo the first undone one.
    const HistoryLog::Entry &step = m_state.steps[back ? m_state.done - 1 : m_state.done];
    QList<FilePatch> patches;
    // A step whose patches do not read is refused, naming the history file.
    if (!HistoryLog::patches(step.bytes, &patches))
        return refusal(back, path());
    // Undo requires the files to hold what the step left (After) and writes Before back; redo does
    // the reverse.
    const FilePatch::Side side = back ? FilePatch::Side::After : FilePatch::Side::Before;
    StoreTransaction transaction(m_folder);
    // If joined() reports true, the turn is refused before anything is staged.
    if (transaction.joined())
        return refusal(back, path());
    for (const FilePatch &patch : std::as_const(patches)) {
        const QString file = m_folder.path(patch.relative());
        const StoreResult<std::optional<QByteArray>> current = currentBytes(file);
        if (!current.ok())
            return current.error;
        // Each file must still hold the expected side, apart from the settings ranges that move on
        // by themselves; a missing file is compared as nullopt and turned from empty bytes.
        if (!patch.holds(side, current.value, uncheckedRanges(patch.relative())))
            return refusal(back, file);
        if (!transaction.stage(file, patch.turned(side, current.value.value_or(QByteArray()))))
            return refusal(back, file);
    }
    // Set before commit, because the transaction calls record() during the commit and record()
    // writes this mark.
    m_mark = back ? HistoryLog::Type::Undo : HistoryLog::Type::Redo;
    transaction.setRecorder(this);
    if (StoreFailure error = transaction.commit())
        return error;
    emit restored();
    return {};
}

QString UndoHistory::disagreement() const
{
    // Checks the undo side first, then the redo side, and stops at the first file that does not
    // match.
    for (const bool back : {true, false}) {
        if (back ? !canUndo() : !canRedo())
            continue;
        QList<FilePatch> patches;
        const HistoryLog::Entry &step = m_state.steps[back ? m_state.done - 1 : m_state.done];
        if (!HistoryLog::patches(step.bytes, &patches))
            return path();
        for (const FilePatch &patch : std::as_const(patches)) {
            const QString file = m_folder.path(patch.relative());
            const StoreResult<std::optional<QByteArray>> current = currentBytes(file);
            // Unlike turn(), no ranges are excused here, and a read failure counts as a mismatch.
            if (!current.ok() || !patch.holds(back ? FilePatch::Side::After : FilePatch::Side::Before, current.value))
                return file;
        }
    }
    return QString();
}
