#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bw::json {

class NodePool;

namespace node_pool_detail {
// The pool whose blocks this thread is handing back together, and how many so far.
struct PendingRelease {
    NodePool* pool = nullptr;
    std::int64_t blocks = 0;
};
inline constinit thread_local PendingRelease pendingRelease;
}  // namespace node_pool_detail

// Memory for the nodes of one parsed document, taken in large chunks and returned all at once. The parser
// builds from it on one thread; afterwards any thread may hand blocks back (and a pooled object that grows
// takes more under a lock). The pool frees itself once building has finished and every block is back.
class NodePool {
public:
    // A new pool sized for a document of about the given text length.
    static NodePool* create(std::size_t textBytes);

    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    // A block of at least the given size, aligned for any node member.
    void* allocate(std::size_t bytes) {
        if (!building_) return allocateAfterBuilding(bytes);
        ++takenWhileBuilding_;
        return carve(bytes);
    }
    // Hands one block back; its memory is reused only when the whole pool goes.
    void deallocate() noexcept {
        node_pool_detail::PendingRelease& pending = node_pool_detail::pendingRelease;
        if (pending.pool == this) {
            ++pending.blocks;
        } else {
            release(1);
        }
    }

    // While it lasts, the blocks this thread hands back to the given pool are counted together and settled when
    // it ends, so the pool stays at least that long. Without a pool, or within another scope, it does nothing.
    class ReleaseScope {
    public:
        explicit ReleaseScope(NodePool* pool) noexcept;
        ReleaseScope(const ReleaseScope&) = delete;
        ReleaseScope& operator=(const ReleaseScope&) = delete;
        ~ReleaseScope();

    private:
        bool settles_;
    };
    // A copy of the document's text, ended by a zero byte, that lasts as long as the pool; while building only.
    char* keepText(std::string_view text);
    // Ends building; the pool may be gone when this returns.
    void finishBuilding() noexcept;

private:
    explicit NodePool(std::size_t firstChunkBytes);
    void* allocateAfterBuilding(std::size_t bytes);
    void* carve(std::size_t bytes) {
        if (bytes > SIZE_MAX - kAlignment) throw std::bad_alloc();
        bytes = (bytes + kAlignment - 1) & ~(kAlignment - 1);
        if (static_cast<std::size_t>(end_ - next_) < bytes) return carveFromNewChunk(bytes);
        void* block = next_;
        next_ += bytes;
        return block;
    }
    void* carveFromNewChunk(std::size_t bytes);
    void release(std::int64_t blocks) noexcept;

    static constexpr std::size_t kAlignment = alignof(std::max_align_t);
    // Held while building, so blocks handed back meanwhile never bring the count to zero.
    static constexpr std::int64_t kBuildingHold = std::int64_t{1} << 62;

    std::atomic<std::int64_t> live_{kBuildingHold};
    // Blocks taken while building are counted without atomics and settled when building ends.
    std::int64_t takenWhileBuilding_ = 0;
    bool building_ = true;
    std::mutex growth_;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t nextChunkBytes_;
};

// Allocates from a node pool, or from the heap when it has none.
template <class T>
class PoolAllocator {
public:
    using value_type = T;
    // A moved or swapped container takes its blocks' pool along.
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    PoolAllocator() = default;
    explicit PoolAllocator(NodePool* pool) : pool_(pool) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) : pool_(other.pool()) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        if (!pool_) return std::allocator<T>().allocate(count);
        if (count > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(pool_->allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        if (pool_) {
            pool_->deallocate();
        } else {
            std::allocator<T>().deallocate(block, count);
        }
    }

    NodePool* pool() const { return pool_; }

    template <class U>
    friend bool operator==(const PoolAllocator& a, const PoolAllocator<U>& b) {
        return a.pool() == b.pool();
    }

private:
    NodePool* pool_ = nullptr;
};

}  // namespace bw::json
