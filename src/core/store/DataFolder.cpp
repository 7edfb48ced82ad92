/*
 * Builds every path from one cleaned root. path joins a relative path to the root with '/', and
 * entries, system and help put their folder name in front of the file name.
 */
#include "core/store/DataFolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>

DataFolder::DataFolder(QString root)
    : m_root(QDir::cleanPath(std::move(root)))
{
}

QString DataFolder::defaultRoot()
{
    const QString home = qEnvironmentVariable("QUORVALE_HOME");
    // An empty variable counts as unset.
    if (!home.isEmpty())
        return home;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString DataFolder::path(const QString &relative) const
{
    return m_root + QLatin1Char('/') + relative;
}

QString DataFolder::entries(const QString &fileName) const
{
    return path(QStringLiteral("Entries/") + fileName);
}

QString DataFolder::system(const QString &fileName) const
{
    return path(QStringLiteral("System/") + fileName);
}

QString DataFolder::help(const QString &fileName) const
{
    return path(QStringLiteral("Help/") + fileName);
}
