#pragma once

#include "core/store/FileAccess.h"

#include <QFileDevice>
#include <QString>
#include <QStringList>

// A disk that misbehaves on request, installed for the store while it lives:
// - refuse(part): opening any path that contains `part` is refused ("permission was
//   denied."), for reading, writing or both;
// - setRoom(n): only n more bytes fit on the disk; a write that needs more writes what
//   fits and fails with "the disk is full.";
// - breakWritesAfter(n): every write stops after n bytes with an input/output error;
// - failSync(): bringing a written file onto the disk fails;
// - shortReads(): a read ends half-way through the file as if the file ended there;
// - failWritesTo(part, skip): writes to files whose path contains `part` fail with an
//   input/output error after `skip` of them succeeded.
// The room also shows as the disk's free bytes.
// The bytes that are written really reach the (temporary) file, so a test sees what
// a writer leaves behind.
class FaultyFileAccess : public FileAccess
{
public:
    enum class Refusal { Read, Write, Both };

    FaultyFileAccess() { FileAccess::install(this); }
    ~FaultyFileAccess() override { FileAccess::install(nullptr); }

    void refuse(const QString &part, Refusal what = Refusal::Both)
    {
        if (what != Refusal::Write)
            m_refusedReads << part;
        if (what != Refusal::Read)
            m_refusedWrites << part;
    }
    void setRoom(qint64 bytes) { m_room = bytes; }
    void breakWritesAfter(qint64 bytes) { m_breakAfter = bytes; }
    void failSync() { m_failSync = true; }
    void shortReads() { m_shortReads = true; }
    void failWritesTo(const QString &part, int skip = 0)
    {
        m_failingPart = part;
        m_failingSkip = skip;
    }

    int writes() const { return m_writes; } // writes attempted

    QString refuseOpen(const QString &path, Purpose purpose) override
    {
        for (const QString &part : purpose == Purpose::Read ? m_refusedReads : m_refusedWrites)
            if (path.contains(part))
                return QStringLiteral("permission was denied.");
        return {};
    }

    qint64 bytesAvailable(const QString &folder) override
    {
        return m_room >= 0 ? m_room : FileAccess::bytesAvailable(folder);
    }

    QString writeAll(QFileDevice &file, const char *data, qint64 size) override
    {
        ++m_writes;
        if (!m_failingPart.isEmpty() && file.fileName().contains(m_failingPart) && m_failingSkip-- <= 0)
            return QStringLiteral("the disk reported an input/output error.");
        qint64 allowed = size;
        QString reason;
        if (m_room >= 0 && allowed > m_room) {
            allowed = m_room;
            reason = QStringLiteral("the disk is full.");
        }
        if (m_breakAfter >= 0 && allowed > m_breakAfter) {
            allowed = m_breakAfter;
            reason = QStringLiteral("the disk reported an input/output error.");
        }
        const QString written = FileAccess::writeAll(file, data, allowed);
        if (!written.isEmpty())
            return written;
        if (m_room >= 0)
            m_room -= allowed;
        return reason;
    }

    qint64 read(QFileDevice &file, char *data, qint64 size, QString *reason) override
    {
        if (!m_shortReads)
            return FileAccess::read(file, data, size, reason);
        const qint64 end = file.size() / 2;
        const qint64 at = file.pos();
        return at >= end ? 0 : FileAccess::read(file, data, qMin(size, end - at), reason);
    }

    QString sync(QFileDevice &file) override
    {
        return m_failSync ? QStringLiteral("the disk reported an input/output error.") : FileAccess::sync(file);
    }

private:
    QStringList m_refusedReads;
    QStringList m_refusedWrites;
    qint64 m_room = -1;
    qint64 m_breakAfter = -1;
    bool m_failSync = false;
    bool m_shortReads = false;
    int m_writes = 0;
    QString m_failingPart;
    int m_failingSkip = 0;
};
