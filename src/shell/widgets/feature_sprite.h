#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/anim/skeleton_clip.h"

namespace bw {

// The picture of a feature for icons: a sprite, or a skeletal clip with the sprite as its fallback.
struct FeatureSprite {
    enum class Type { Sprite = 0, SkeletonAnimation = 1 };

    explicit FeatureSprite(std::string sprite) : sprite(std::move(sprite)), type(Type::Sprite) {}
    FeatureSprite(anim::SkeletonClip clip, std::string sprite)
        : sprite(std::move(sprite)), skeletonAnimation(std::move(clip)), type(Type::SkeletonAnimation) {}

    std::string sprite;
    std::optional<anim::SkeletonClip> skeletonAnimation;
    Type type;
};

}  // namespace bw
