#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The stored form of a password: a salted Argon2id hash in the text form of
// libsodium's crypto_pwhash_str ("$argon2id$v=19$m=...,t=...,p=1$salt$hash"). The
// password itself is never kept on disk. Hashing is slow on purpose, so that guessing
// from a copied file is slow too.
namespace PasswordHash {

// The hash of the password (its UTF-8 bytes) with a fresh random salt; empty when the
// hash could not be made (out of memory).
std::optional<QByteArray> hash(const QString &password);

// Whether the password matches a stored hash. A stored text that is no hash of this
// kind never matches.
bool matches(const QByteArray &storedHash, const QString &password);

// Whether a stored line is a hash of the kind this program writes; anything else (a
// damaged file, a line typed by hand) can never match a password.
bool isStoredHash(const QByteArray &storedLine);

} // namespace PasswordHash
