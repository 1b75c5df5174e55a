#include "platform/json/node_pool.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace bw::json {
namespace {

constexpr std::size_t kSmallestChunk = std::size_t{4} << 10;
constexpr std::size_t kLargestChunk = std::size_t{1} << 20;

using node_pool_detail::PendingRelease;
using node_pool_detail::pendingRelease;

}  // namespace

NodePool* NodePool::create(std::size_t textBytes) {
    return new NodePool(std::clamp(textBytes, kSmallestChunk, kLargestChunk));
}

NodePool::NodePool(std::size_t firstChunkBytes) : nextChunkBytes_(firstChunkBytes) {}

void* NodePool::allocateAfterBuilding(std::size_t bytes) {
    std::lock_guard lock(growth_);
    live_.fetch_add(1, std::memory_order_relaxed);
    return carve(bytes);
}

void* NodePool::carveFromNewChunk(std::size_t bytes) {
    const std::size_t chunkBytes = std::max(bytes, nextChunkBytes_);
    chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(chunkBytes));
    next_ = chunks_.back().get();
    end_ = next_ + chunkBytes;
    nextChunkBytes_ = std::min(nextChunkBytes_ * 2, kLargestChunk);
    void* block = next_;
    next_ += bytes;
    return block;
}

char* NodePool::keepText(std::string_view text) {
    if (text.size() == SIZE_MAX) throw std::bad_alloc();
    auto* copy = static_cast<char*>(carve(text.size() + 1));
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

NodePool::ReleaseScope::ReleaseScope(NodePool* pool) noexcept : settles_(pool && !pendingRelease.pool) {
    if (settles_) pendingRelease = {pool, 0};
}

NodePool::ReleaseScope::~ReleaseScope() {
    if (!settles_) return;
    const PendingRelease settled = std::exchange(pendingRelease, {});
    if (settled.blocks > 0) settled.pool->release(settled.blocks);
}

void NodePool::finishBuilding() noexcept {
    building_ = false;
    release(kBuildingHold - takenWhileBuilding_);
}

void NodePool::release(std::int64_t blocks) noexcept {
    if (live_.fetch_sub(blocks, std::memory_order_acq_rel) == blocks) delete this;
}

}  // namespace bw::json
