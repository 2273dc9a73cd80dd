#include "engine/platform/memory.h"

#include "engine/scene/world.h"

#include <malloc.h>

namespace tt {
namespace {

/// Larger blocks get pages of their own. Left alone, the allocator raises this limit to the largest block yet freed.
constexpr int kLargeBlock = 512 << 10;

class HeapTrimmer : public System {
public:
    HeapTrimmer() { mallopt(M_MMAP_THRESHOLD, kLargeBlock); }

    /// After those that free things.
    int Order() const override { return 2000; }
    void ScenesChanged() override { malloc_trim(0); }
};

}  // namespace

void KeepMemoryTight() { World::Local<HeapTrimmer>(); }

}  // namespace tt
