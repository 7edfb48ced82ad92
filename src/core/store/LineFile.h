#pragma once

#include "core/store/StoreResult.h"

#include <QString>
#include <QStringList>

class DataFolder;

// Text files written by a print-line operation: the text as handed over, then CR LF.
namespace LineFile {

// All bytes of the file as one text, the final CR LF included.
// A missing file gives StoreError::Kind::Missing.
StoreResult<QString> readWholeText(const QString &path);

// Replaces the file with the text followed by CR LF.
StoreFailure writeLineFile(const QString &path, const QString &text);

// The file line by line (see splitLines). A missing file gives Kind::Missing.
StoreResult<QStringList> readLines(const QString &path);

// A CR ends a line, an LF right after that CR belongs to the same break, and the end
// of the text ends the last line (an empty text has no lines; a text ending in a
// break has no empty line after it). A lone LF is part of the line.
QStringList splitLines(const QString &text);

// Turns a stored text back into lines as writing it as a line file and reading that
// back line by line would, in memory: splitLines of the text followed by CR LF. A text
// that already ends with CR LF yields a last empty line.
QStringList splitStoredText(const QString &text);

// splitStoredText; the folder is no longer used (the text once went through a scratch
// file there), so this never fails.
StoreResult<QStringList> splitIntoLines(const DataFolder &folder, const QString &text);

} // namespace LineFile
