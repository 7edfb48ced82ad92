#pragma once

#include "core/store/StoreResult.h"

#include <QString>

class DataFolder;

// Entries/19exp.dat, the start-up password: one line holding the password's hash (see
// PasswordHash) followed by CR LF, or one empty line (CR LF alone) when no password is
// set. A password is set when the first line is not empty.
class PasswordFile
{
public:
    static QString fileName() { return QStringLiteral("19exp.dat"); }

    explicit PasswordFile(const DataFolder &folder);
    const QString &path() const { return m_path; }

    // The first line as stored; empty when no password is set. A missing file, or one
    // holding no line at all, reads as no password.
    StoreResult<QString> storedLine() const;

    enum class Check {
        Matches,    // the typed password is the one set
        Differs,    // a password is set and this is not it
        NoPassword, // no password is set, so there is nothing to hold the user back
    };
    StoreResult<Check> check(const QString &typed) const;

    // Replaces the file with the hash of the password and CR LF.
    StoreFailure setPassword(const QString &password) const;
    // Replaces the file with one empty line.
    StoreFailure remove() const;

private:
    QString m_path;
};
