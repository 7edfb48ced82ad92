#include "app/HeapPolicy.h"

#include <QTest>

#include <cstdlib>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define QUORVALE_OWN_ALLOCATOR 1 // the sanitizer's allocator takes no mallopt
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVALE_OWN_ALLOCATOR 1
#endif
#endif

// Memory the program frees stays with it for the next action, up to the bound; a print
// run keeps more and gives it all back when it ends. Read through the C library's own
// account of its heap.
class HeapPolicyTest : public QObject
{
    Q_OBJECT

private:
#if defined(__GLIBC__) && !defined(QUORVALE_OWN_ALLOCATOR)
    // Bytes the heap holds free, kept from the system.
    static size_t keptFree() { return mallinfo2().fordblks; }

    // Allocates, touches and frees one block; the free bytes the heap kept afterwards.
    static size_t freedAndKept(size_t size)
    {
        void *volatile block = std::malloc(size); // volatile: the pair is not optimised away
        std::memset(block, 1, size);
        std::free(block);
        return keptFree();
    }
#endif

private slots:
    void freedMemoryStaysForTheNextAction()
    {
#if defined(__GLIBC__) && !defined(QUORVALE_OWN_ALLOCATOR)
        HeapPolicy::keepFreedMemory();
        // A buffer the size of a year's journal: neither mapped on its own nor handed back.
        QVERIFY(freedAndKept(3 << 20) >= size_t(3 << 20));
        // Beyond the bound the heap is trimmed as usual.
        malloc_trim(0);
        QVERIFY(keptFree() < size_t(HeapPolicy::KeptBytes));
#else
        QSKIP("only the GNU C library's own allocator takes this policy");
#endif
    }

    void aPrintRunKeepsMoreAndGivesItBack()
    {
#if defined(__GLIBC__) && !defined(QUORVALE_OWN_ALLOCATOR)
        HeapPolicy::keepFreedMemory();
        {
            const HeapPolicy::Painting painting;
            // Larger than the program's bound: kept while the run paints.
            QVERIFY(freedAndKept(24 << 20) >= size_t(24 << 20));
        }
        QVERIFY(keptFree() < size_t(4 << 20));
        // The program's policy is back.
        QVERIFY(freedAndKept(3 << 20) >= size_t(3 << 20));
#else
        QSKIP("only the GNU C library's own allocator takes this policy");
#endif
    }
};

QTEST_GUILESS_MAIN(HeapPolicyTest)
#include "HeapPolicyTest.moc"
