/*
 * Holds drawn frames as separate vertex, uv and colour arrays and files them by clip in one
 * process-wide map. Frames and clip caches are handed out as shared pointers, so a change made
 * through one holder is seen by the others.
 */
#include "screens/skeleton/ui_skeleton_clip_cache.h"

namespace bw {

void UISkeletonFrameCache::clear() {
    verts.clear();
    uvs.clear();
    cols.clear();
}

void UISkeletonFrameCache::copyFrom(const UISkeletonFrameCache& other) {
    verts = other.verts;
    uvs = other.uvs;
    cols = other.cols;
}

// `other` must be a different object: the clear comes before its arrays are read.
void UISkeletonFrameCache::copyFromModified(const UISkeletonFrameCache& other, const engine::AffineTransform& transform,
                                            render::Color colour) {
    clear();
    verts.reserve(other.verts.size());
    for (const engine::Vector3& v : other.verts) verts.push_back(transform.apply(v));
    uvs = other.uvs;
    if (colour == render::Color::white()) {
        cols = other.cols;
    } else {
        cols.reserve(other.cols.size());
        for (const render::Color& c : other.cols) cols.push_back(c * colour);
    }
}

// Appends to the arrays, so the caller empties them first if it wants this frame alone.
void UISkeletonFrameCache::exportTo(std::vector<engine::Vector3>& outVerts, std::vector<render::Vec2>& outUvs,
                                    std::vector<render::Color>& outCols) const {
    outVerts.insert(outVerts.end(), verts.begin(), verts.end());
    outUvs.insert(outUvs.end(), uvs.begin(), uvs.end());
    outCols.insert(outCols.end(), cols.begin(), cols.end());
}

std::shared_ptr<UISkeletonFrameCache> UISkeletonClipCache::getFrame(int i) const {
    if (i < 0 || i >= totalFrames()) return nullptr;
    return frames[static_cast<std::size_t>(i)];
}

// Fills gaps with empty frames, not nulls: with 2 frames held, setting index 4 adds 2, 3 and 4,
// then replaces 4. A negative index is ignored.
void UISkeletonClipCache::setFrame(int i, std::shared_ptr<UISkeletonFrameCache> frame) {
    if (i < 0) return;
    while (totalFrames() <= i) frames.push_back(std::make_shared<UISkeletonFrameCache>());
    frames[static_cast<std::size_t>(i)] = std::move(frame);
}

UISkeletonCacheStorage& UISkeletonCacheStorage::Instance() {
    // The instance.
    static UISkeletonCacheStorage storage;
    return storage;
}

std::shared_ptr<UISkeletonClipCache> UISkeletonCacheStorage::getClipCache(const anim::SkeletonClip& clip) const {
    // A clip without an id finds nothing here, and `setClipCache` drops its cache.
    const std::optional<std::string> id = anim::SkeletonClip::getAnimationId(clip);
    if (!id) return nullptr;
    auto found = clipsCache.find(*id);
    return found == clipsCache.end() ? nullptr : found->second;
}

void UISkeletonCacheStorage::setClipCache(const anim::SkeletonClip& clip, std::shared_ptr<UISkeletonClipCache> cache) {
    if (const std::optional<std::string> id = anim::SkeletonClip::getAnimationId(clip))
        clipsCache[*id] = std::move(cache);
}

}  // namespace bw
