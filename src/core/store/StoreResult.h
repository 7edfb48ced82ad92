#pragma once

#include <QString>

#include <optional>

// Why a file operation of the store failed. The message names the file and the
// reason in words a user can act on; the UI shows it as it stands.
struct StoreError
{
    enum class Kind {
        Missing, // a file that must exist is not there
        Failed,  // the file or its folder could not be read, created or written
    };
    Kind kind = Kind::Failed;
    QString path;
    QString message;

    static StoreError missing(const QString &path);
    static StoreError failed(const QString &path, const QString &reason);
};

// The outcome of an operation that gives nothing back: the failure, or empty when it
// succeeded, so `if (const StoreFailure failure = write(...))` reads as it runs.
using StoreFailure = std::optional<StoreError>;

// The outcome of a read: the value, or the error when the read failed.
template <typename T>
struct StoreResult
{
    T value{};
    StoreFailure error;

    bool ok() const { return !error.has_value(); }
};
