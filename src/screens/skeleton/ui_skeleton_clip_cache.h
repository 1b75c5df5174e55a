#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/skeleton_clip.h"
#include "platform/engine/affine_transform.h"
#include "platform/engine/vector3.h"
#include "platform/render/color.h"
#include "platform/render/geometry.h"

namespace bw {

// One drawn frame of a clip: quads of vertices (armature units), uvs and colours.
struct UISkeletonFrameCache {
    std::vector<engine::Vector3> verts;
    std::vector<render::Vec2> uvs;
    std::vector<render::Color> cols;

    void clear();
    void copyFrom(const UISkeletonFrameCache& other);
    // The other's vertices mapped by the transform, its colours times `colour` (copied when it is white).
    void copyFromModified(const UISkeletonFrameCache& other, const engine::AffineTransform& transform,
                          render::Color colour);
    void exportTo(std::vector<engine::Vector3>& outVerts, std::vector<render::Vec2>& outUvs,
                  std::vector<render::Color>& outCols) const;
};

// Every frame of one clip at 24 frames a second.
struct UISkeletonClipCache {
    std::vector<std::shared_ptr<UISkeletonFrameCache>> frames;

    int totalFrames() const { return static_cast<int>(frames.size()); }
    // None outside 0 .. totalFrames - 1.
    std::shared_ptr<UISkeletonFrameCache> getFrame(int i) const;
    void setFrame(int i, std::shared_ptr<UISkeletonFrameCache> frame);
};

// The clip caches of the process by clip id; entries stay for the process's life.
class UISkeletonCacheStorage {
public:
    static UISkeletonCacheStorage& Instance();

    std::shared_ptr<UISkeletonClipCache> getClipCache(const anim::SkeletonClip& clip) const;
    void setClipCache(const anim::SkeletonClip& clip, std::shared_ptr<UISkeletonClipCache> cache);
    // Forgets every cache (tests and benchmarks).
    void clear() { clipsCache.clear(); }

    std::map<std::string, std::shared_ptr<UISkeletonClipCache>> clipsCache;
};

}  // namespace bw
