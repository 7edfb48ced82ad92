#pragma once

#include "core/store/DiskFlusher.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

// Bytes on disk that tests compare: a folder's files, the expected files under
// tests/data, and one record of a settings file.
namespace StoredBytes {

// Every file under `root`, hidden ones too, with its bytes, by path relative to root;
// the relative paths in `leaveOut` are left out. Taken once the last change is on the
// disk and its journal gone.
inline QMap<QString, QByteArray> snapshot(const QString &root, const QStringList &leaveOut = {})
{
    DiskFlusher::waitIdle();
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (leaveOut.contains(relative))
            continue;
        QFile file(path);
        files.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
}

// An expected file under tests/data ("summary/summary_window.expected"); one that is
// missing reads "(missing ...)", which no output equals.
inline QByteArray golden(const QString &relative)
{
    QFile file(QStringLiteral(QUORVALE_TEST_DATA "/") + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing ") + relative.toUtf8() + ')';
}
inline QString goldenText(const QString &relative)
{
    return QString::fromUtf8(golden(relative));
}

// Record n (from 1) of the settings file in `directory`: its 25 bytes as stored.
inline QByteArray settingBytes(const QString &directory, int n)
{
    QFile file(directory + QStringLiteral("/18exp.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    file.seek(qint64(n - 1) * 25);
    return file.read(25);
}

} // namespace StoredBytes
