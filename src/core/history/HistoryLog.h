#pragma once

#include "core/history/FilePatch.h"
#include "core/history/StepTitle.h"

#include <QByteArray>
#include <QList>

// The bytes of System/history.dat: a header line, then entries one after the other,
// each its body's size, the body and the body's checksum. A body is a step (its title
// and its files' patches, compressed), or a mark that the last step was undone or the
// next one redone. The file only grows at its end, so a change appends one entry.
namespace HistoryLog {

enum class Type { Step = 1, Undo = 2, Redo = 3 };

struct Entry
{
    Type type = Type::Step;
    StepTitle title;  // of a step
    QByteArray bytes; // the whole entry as the file holds it
};

QByteArray header();
QByteArray stepEntry(const StepTitle &title, const QList<FilePatch> &patches);
QByteArray markEntry(Type type);

// The entries of a history file; false when the file is no history or an entry does
// not read back whole (`entries` then holds those before it).
bool read(const QByteArray &file, QList<Entry> *entries);
// The patches of a step's entry.
bool patches(const QByteArray &entry, QList<FilePatch> *patches);

} // namespace HistoryLog
