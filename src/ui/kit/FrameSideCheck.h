#pragma once

#include <QStringList>

#include <cstddef>
#include <functional>

// A window states what it asks of the frame in a FrameSide: a struct of std::function
// slots. A slot the frame forgot would do nothing without a word, so every FrameSide
// lists its slots in missing() and every window refuses, when it is made, a FrameSide
// with a slot unset.
namespace FrameSideCheck {

struct Slot
{
    const char *name;
    bool set; // true also for a slot that may stay unset by design
};

// The names of the slots that are not set. Every member of Side is a slot and every one
// must be listed: a slot added to the struct but not to its list fails to compile.
template <typename Side, std::size_t N>
QStringList unset(const Slot (&listed)[N])
{
    static_assert(sizeof(Side) == N * sizeof(std::function<void()>),
                  "every slot of a FrameSide is listed in its missing()");
    QStringList names;
    for (const Slot &slot : listed)
        if (!slot.set)
            names << QString::fromLatin1(slot.name);
    return names;
}

// Throws std::logic_error naming the window and its unset slots, when there are any:
// a window is never built on an incomplete FrameSide, in any build.
void require(const char *window, const QStringList &missing);

} // namespace FrameSideCheck
