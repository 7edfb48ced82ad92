/*
 * Wraps a QTemporaryDir, removed with the object by default, as a DataFolder with its three
 * subfolders, and reads, writes and checks files by paths relative to it.
 */
#pragma once

#include "core/store/DataFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A fresh, empty data folder with Entries/, System/ and Help/ for one test case.
class TempDataFolder
{
public:
    // folder is declared after dir, so dir already exists and has its path when folder is built
    // from it.
    TempDataFolder() : folder(dir.path())
    {
        QDir root(dir.path());
        root.mkpath(QStringLiteral("Entries"));
        root.mkpath(QStringLiteral("System"));
        root.mkpath(QStringLiteral("Help"));
    }

    QByteArray bytes(const QString &relative) const
    {
        QFile f(folder.path(relative));
        // A file that cannot be opened reads as empty bytes, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void put(const QString &relative, const QByteArray &data) const
    {
        QFile f(folder.path(relative));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(data);
    }
    bool exists(const QString &relative) const { return QFile::exists(folder.path(relative)); }

    QTemporaryDir dir;
    DataFolder folder;
};
