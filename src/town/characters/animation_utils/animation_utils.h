#pragma once

#include "board_scene/rendering/table_object.h"
#include "core/callbacks/callback_types.h"
#include "platform/anim/skeleton_clip.h"
#include "shell/widgets/feature_sprite.h"

#include <optional>
#include <string>

namespace bw {

class TableSprite;

namespace engine {
class GameObject;
}

// Board-style sprites for pop-ups and fly animations: a still picture or a skeletal clip, and playing a clip on
// such a sprite.
class AnimationUtils {
public:
    enum class AnimationMode : int { PlayClipOnce = 1, PlayClipInfinite = 2 };

    // An instance of the sprite template under `parent` showing the clip (or the picture) at `depth`; none,
    // with an exception logged, without a parent or template.
    static std::optional<TableObject> createAnimationObjectOptimized(const anim::SkeletonClip& clip,
                                                                     engine::GameObject* parent,
                                                                     const std::string& spriteTemplate, int depth);
    static std::optional<TableObject> createSpriteObjectOptimized(const std::string& sprite, engine::GameObject* parent,
                                                                  const std::string& spriteTemplate, int depth);
    static std::optional<TableObject> createBasicOptimized(const FeatureSprite& featureSprite,
                                                           engine::GameObject* parent,
                                                           const std::string& spriteTemplate, int depth);

    // Sizes and places the sprite (local position (x, y, 0)), then plays the clip on it.
    static void playAnimation(TableSprite& tableSprite, float x, float y, int width, int height, AnimationMode mode,
                              const std::optional<anim::SkeletonClip>& clip, CallbackVoid callback);
    // Once: the callback comes at the clip's end; endless: the callback is not used. An invalid clip or a
    // sprite without skeletal widget calls back at once.
    static void playAnimationForSprite(TableSprite& tableSprite, const std::optional<anim::SkeletonClip>& clip,
                                       AnimationMode mode, CallbackVoid callback);
};

}  // namespace bw
