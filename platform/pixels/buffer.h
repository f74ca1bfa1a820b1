#pragma once

#include <new>
#include <vector>

namespace Pixels {

template <typename T>
struct CacheLineAllocator {
    using value_type = T;
    static constexpr std::align_val_t Alignment{64};

    T* allocate(std::size_t count)
    {
        return static_cast<T*>(operator new(count * sizeof(T), Alignment));
    }
    void deallocate(T* block, std::size_t /*count*/) { operator delete(block, Alignment); }
    bool operator==(const CacheLineAllocator&) const = default;
};

/// Memory for kernels to run over. It starts on a cache line, because a kernel whose every vector
/// straddles two lines can take more than twice as long.
template <typename T>
using Buffer = std::vector<T, CacheLineAllocator<T>>;

} // namespace Pixels
