#pragma once

#include "core/history/HistoryCoding.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// How one file of the data folder changed in a step: whether it was there before and
// after, its sizes, and only the ranges that differ, with their bytes on either side.
// A record rewritten in a file of fixed-length records costs that record, not the file.
class FilePatch
{
public:
    enum class Side { Before, After };

    // A range that differs: where it stands in the file before and after, and its bytes.
    struct Hunk
    {
        qint64 beforeOffset = 0;
        qint64 afterOffset = 0;
        QByteArray before;
        QByteArray after;
    };

    // Byte ranges [first, second) a check passes over.
    using Ranges = QList<QPair<qint64, qint64>>;

    // The patch from `before` to `after` (nullopt: the file is missing there).
    static FilePatch between(const QString &relative, const std::optional<QByteArray> &before,
                             const std::optional<QByteArray> &after);

    const QString &relative() const { return m_relative; }
    const QList<Hunk> &hunks() const { return m_hunks; }
    bool exists(Side side) const { return side == Side::Before ? m_existedBefore : m_existsAfter; }

    // Whether `current` is the file as the step left it on `side`: there or missing as
    // then, of its size then, holding that side's bytes in every range the step changed
    // (apart from `unchecked` ranges, which the program rewrites outside any step).
    bool holds(Side side, const std::optional<QByteArray> &current, const Ranges &unchecked = {}) const;
    // The file on the other side, made from `current`, which holds `side`.
    std::optional<QByteArray> turned(Side side, const QByteArray &current) const;

    void encode(QByteArray &out) const;
    static bool decode(HistoryCoding::Reader &in, FilePatch *patch);

private:
    QString m_relative;
    bool m_existedBefore = false;
    bool m_existsAfter = false;
    qint64 m_beforeSize = 0;
    qint64 m_afterSize = 0;
    QList<Hunk> m_hunks; // in file order
};
