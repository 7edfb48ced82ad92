#pragma once

#include <QString>

class DataFolder;

// The records directory as the user types it: an absolute path or one starting at the
// home folder ("~", "~/..."), used as typed (no upper-casing, case-sensitive).
namespace RecordsPath {

// The absolute path a typed entry names; empty for an empty or relative entry, which
// would otherwise depend on the directory the program happened to start in.
QString absolute(const QString &typed);

// The path with symbolic links, "." and ".." resolved on the disk as far as it exists;
// the part that does not exist yet is cleaned as written. Never ends in "/" (but "/").
QString realPath(const QString &absolutePath);

// Whether the path is the data folder or any folder inside it, by real paths: a
// trailing slash, "~", ".." or a symbolic link cannot hide the data folder.
bool withinDataFolder(const QString &absolutePath, const DataFolder &folder);

// The entry as remembered for the next time: trailing slashes dropped ("/" stays).
QString remembered(const QString &typed);

} // namespace RecordsPath
