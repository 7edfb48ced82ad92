#include "core/lock/PasswordHash.h"

#include <sodium.h>

#include <array>

namespace {

bool ready()
{
    // Safe to call more than once; negative only when the library cannot start.
    static const bool started = sodium_init() >= 0;
    return started;
}

// Wipes the plain password bytes when they go out of scope.
struct PlainBytes
{
    explicit PlainBytes(const QString &text) : bytes(text.toUtf8()) {}
    ~PlainBytes() { sodium_memzero(bytes.data(), size_t(bytes.size())); }
    QByteArray bytes;
};

} // namespace

namespace PasswordHash {

std::optional<QByteArray> hash(const QString &password)
{
    if (!ready())
        return std::nullopt;
    PlainBytes plain(password);
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str_alg(out.data(), plain.bytes.constData(), quint64(plain.bytes.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return std::nullopt;
    return QByteArray(out.data());
}

bool matches(const QByteArray &storedHash, const QString &password)
{
    if (!ready() || storedHash.isEmpty() || storedHash.size() >= crypto_pwhash_STRBYTES)
        return false;
    PlainBytes plain(password);
    // The stored text must end in a zero byte for the library; a QByteArray keeps one.
    return crypto_pwhash_str_verify(storedHash.constData(), plain.bytes.constData(),
                                    quint64(plain.bytes.size()))
           == 0;
}

} // namespace PasswordHash

bool PasswordHash::isStoredHash(const QByteArray &storedLine)
{
    return storedLine.startsWith("$argon2id$") && storedLine.size() < crypto_pwhash_STRBYTES
           && crypto_pwhash_str_needs_rehash(storedLine.constData(), crypto_pwhash_OPSLIMIT_MIN,
                                             crypto_pwhash_MEMLIMIT_MIN) != -1;
}
