#pragma once

#include "core/store/StoreResult.h"

#include <QByteArray>
#include <QString>

// Whole files as bytes. Every read and write of the store's files comes through here,
// and from here through FileAccess to the disk.
namespace FileBytes {

// All bytes of the file; a missing file gives StoreError::Kind::Missing. A read that
// fails or gives fewer bytes than the file holds is an error, never a shorter file.
StoreResult<QByteArray> readFile(const QString &path);

// readFile straight from the disk, also inside a transaction.
StoreResult<QByteArray> readFileOnDisk(const QString &path);

// The bytes from `offset` on, at most `length` of them; fewer only where the file ends.
// A missing file gives StoreError::Kind::Missing.
StoreResult<QByteArray> readRange(const QString &path, qint64 offset, qint64 length);

// Replaces the file with the bytes. The new bytes go to a temporary file next to it,
// unbuffered, are flushed onto the disk and only then renamed over the old file: a
// failed write (a full disk, a refused file) leaves the old bytes whole and reports
// why. A file that holds the bytes already is left alone. Inside a StoreTransaction of
// the file's data folder the bytes are kept for the transaction instead, and reads of
// the file see them.
StoreFailure replaceFile(const QString &path, const QByteArray &bytes);

// replaceFile straight to the disk, also inside a transaction. The file is the one
// flush; the folder's entry reaches the disk behind it (DiskFlusher).
StoreFailure replaceFileOnDisk(const QString &path, const QByteArray &bytes);

// As replaceFileOnDisk, always written and without any flush: for a transaction whose
// journal is on the disk already and which hands the file to the DiskFlusher.
StoreFailure replaceFileUnflushed(const QString &path, const QByteArray &bytes);

// Cuts the file at `offset` and writes the bytes there, without any flush: for a file
// that only grows at its end (the undo history) inside a journaled change. A missing
// file is made. A failed write cuts the file back to `offset`.
StoreFailure appendAtUnflushed(const QString &path, qint64 offset, const QByteArray &bytes);

// Writes the bytes into the file itself and flushes them: for a file whose reader
// tells a whole file from a cut-off one (the journal). A failed write removes the file.
StoreFailure writeInPlace(const QString &path, const QByteArray &bytes);

// Whether files can be made in the folder: a file made and removed again, nothing
// flushed. Tells also where permissions say nothing (the superuser) or lie (a
// read-only mount).
StoreFailure probeFolder(const QString &folder);

// Whether the existing file can be opened for reading; the reason when it cannot.
StoreFailure checkReadable(const QString &path);

// Whether replaceFile could replace the file now: the file is not refused for writing
// and, where it exists, is a writable file.
StoreFailure checkReplaceable(const QString &path);

// Removes the file; a missing file is no failure.
StoreFailure removeFile(const QString &path);

} // namespace FileBytes
