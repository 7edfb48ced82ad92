/*
 * Turns a typed records entry into an absolute path, resolves it against the disk, and tests it
 * against the data folder. absolute expands a leading "~" and refuses relative entries. realPath
 * walks the path one part at a time and replaces each existing prefix with its canonical form.
 * withinDataFolder compares two such real paths, so both sides are resolved the same way before
 * the prefix test.
 */
#include "core/records/RecordsPath.h"

#include "core/store/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace RecordsPath {

QString absolute(const QString &typed)
{
    const QString text = QDir::fromNativeSeparators(typed.trimmed());
    if (text == QLatin1String("~"))
        return QDir::homePath();
    if (text.startsWith(QLatin1String("~/")))
        return QDir::homePath() + text.mid(1);
    // An entry such as "docs/x" gives an empty result, which callers treat as not a full path.
    if (text.isEmpty() || QDir::isRelativePath(text))
        return QString();
    return text;
}

QString realPath(const QString &absolutePath)
{
    const QString path = QDir::fromNativeSeparators(absolutePath);
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = QStringLiteral("/");
    // A path that does not start with "/" uses its first part, for example "C:", as the root, so
    // "C:/a/b" starts from "C:/".
    if (!path.startsWith(QLatin1Char('/')) && !parts.isEmpty()) // a drive, "C:"
        current = parts.takeFirst() + QLatin1Char('/');
    const QString root = current;

    for (const QString &part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            // `current` is real where it exists, so its written parent is its real parent.
            if (current != root) {
                const int slash = current.lastIndexOf(QLatin1Char('/'));
                // Stepping up from "/a" finds the slash at 0, which is not past the root, so
                // current falls back to "/"; a ".." at the root leaves it there.
                current = slash <= root.size() - 1 ? root : current.left(slash);
            }
            continue;
        }
        QString next = current.endsWith(QLatin1Char('/')) ? current + part : current + QLatin1Char('/') + part;
        const QFileInfo info(next);
        // canonicalFilePath resolves symbolic links on the real disk; a part that does not exist
        // keeps its written name.
        if (info.exists())
            next = info.canonicalFilePath();
        current = next;
    }
    return current;
}

bool withinDataFolder(const QString &absolutePath, const DataFolder &folder)
{
    const QString target = realPath(absolutePath);
    const QString data = realPath(QDir(folder.root()).absolutePath());
    if (target == data)
        return true;
    // The added slash keeps "/data2" from counting as inside "/data".
    const QString prefix = data.endsWith(QLatin1Char('/')) ? data : data + QLatin1Char('/');
    return target.startsWith(prefix);
}

QString remembered(const QString &typed)
{
    QString text = typed.trimmed();
    // The size test keeps a lone "/" or "\" as it is.
    while (text.size() > 1 && (text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('\\'))))
        text.chop(1);
    return text;
}

} // namespace RecordsPath
