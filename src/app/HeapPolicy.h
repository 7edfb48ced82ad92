#pragma once

// How the C library keeps the memory the program frees: a policy of the whole process,
// set by the program when it starts and widened by a print run while it paints.
//
// A change to the files reads and writes buffers of up to a few hundred kilobytes (a
// month's file of a full year is 99,000 bytes, the journal of an initiation more). With
// the library's usual thresholds each of them goes back to the system as soon as it is
// freed, and the next action faults the same memory in again page by page, which cost
// more than the action's own work. The program keeps freed memory for the next action
// instead, up to a bound; a print run keeps far more while it paints and hands it all
// back when it ends.
namespace HeapPolicy {

// Freed memory at the top of the heap stays up to this size; no allocation below the
// second figure is mapped on its own.
constexpr int KeptBytes = 16 << 20;
constexpr int OwnMappingFrom = 4 << 20;

// The program's policy; set once, at start, before the first window.
void keepFreedMemory();

// While one lives, freed memory stays whatever its size (a print run's pages); when it
// goes, the program's policy is back and what was kept is returned to the system.
class Painting
{
public:
    Painting();
    ~Painting();
    Painting(const Painting &) = delete;
    Painting &operator=(const Painting &) = delete;
};

} // namespace HeapPolicy
