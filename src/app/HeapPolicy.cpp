#include "app/HeapPolicy.h"

#include <cstdlib> // defines __GLIBC__ with the C library's own headers

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace HeapPolicy {

void keepFreedMemory()
{
#ifdef __GLIBC__
    // Setting either figure also stops the library from moving them by itself.
    mallopt(M_TRIM_THRESHOLD, KeptBytes);
    mallopt(M_MMAP_THRESHOLD, OwnMappingFrom);
    mallopt(M_TOP_PAD, 128 << 10); // the library's own
#endif
}

Painting::Painting()
{
#ifdef __GLIBC__
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

Painting::~Painting()
{
    keepFreedMemory();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace HeapPolicy
