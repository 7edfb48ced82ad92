#pragma once

#include <QString>

// The folder that holds Entries/, System/ and Help/. Every path the program uses is
// formed from here; the process's working directory is never changed.
class DataFolder
{
public:
    explicit DataFolder(QString root);

    // $QUORVALE_HOME when set, otherwise the per-user application data folder.
    static QString defaultRoot();

    const QString &root() const { return m_root; }
    QString path(const QString &relative) const;      // root/relative
    QString entries(const QString &fileName) const;   // root/Entries/fileName
    QString system(const QString &fileName) const;    // root/System/fileName
    QString help(const QString &fileName) const;      // root/Help/fileName

private:
    QString m_root;
};
