/*
 * Keeps the start-up password file in the Entries folder. storedLine reads its first line, check
 * compares a typed password against it through PasswordHash, and setPassword and remove rewrite
 * the whole file through LineFile, with the hash or with an empty line.
 */
#include "core/lock/PasswordFile.h"

#include "core/lock/PasswordHash.h"
#include "core/store/DataFolder.h"
#include "core/store/LineFile.h"

PasswordFile::PasswordFile(const DataFolder &folder)
    : m_path(folder.entries(fileName()))
{
}

StoreResult<QString> PasswordFile::storedLine() const
{
    const StoreResult<QStringList> lines = LineFile::readLines(m_path);
    // A missing file is no error: the default result, an empty line, stands for no password.
    if (!lines.ok() && lines.error->kind == StoreError::Kind::Missing)
        return {};
    if (!lines.ok())
        return {{}, lines.error};
    // value(0) gives an empty string for a file holding no line.
    return {lines.value.value(0), {}};
}

StoreResult<PasswordFile::Check> PasswordFile::check(const QString &typed) const
{
    const StoreResult<QString> line = storedLine();
    // A read failure comes with Differs, so an unreadable file never reads as a match or as no
    // password.
    if (!line.ok())
        return {Check::Differs, line.error};
    if (line.value.isEmpty())
        return {Check::NoPassword, {}};
    // The stored hash is ASCII text, so toLatin1 passes its bytes unchanged.
    return {PasswordHash::matches(line.value.toLatin1(), typed) ? Check::Matches : Check::Differs, {}};
}

StoreFailure PasswordFile::setPassword(const QString &password) const
{
    const std::optional<QByteArray> hash = PasswordHash::hash(password);
    // When no hash could be made, this returns before writing, and the file stays as it was.
    if (!hash)
        return StoreError::failed(m_path, QStringLiteral("the password could not be protected (not enough memory)."));
    return LineFile::writeLineFile(m_path, QString::fromLatin1(*hash));
}

StoreFailure PasswordFile::remove() const
{
    // No password is written as an empty line rather than by deleting the file, as the file's
    // format has it.
    return LineFile::writeLineFile(m_path, QString());
}
