/*
 * Builds table sprites from a named template and plays skeletal clips on them. The two public
 * creators wrap a clip or a picture name into one feature sprite and share a single building
 * routine, which returns nothing if any part of the set-up fails. Playing goes through the
 * sprite's skeletal widget. Where a clip cannot be played, a given callback still runs at once, so
 * waiting code is not left hanging.
 */
#include "town/characters/animation_utils/animation_utils.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/transform.h"
#include "screens/shared/table_sprite.h"
#include "screens/skeleton/ui_skeleton.h"

#include <fmt/format.h>

namespace bw {

std::optional<TableObject> AnimationUtils::createAnimationObjectOptimized(const anim::SkeletonClip& clip,
                                                                          engine::GameObject* parent,
                                                                          const std::string& spriteTemplate,
                                                                          int depth) {
    return createBasicOptimized(FeatureSprite(clip, std::string{}), parent, spriteTemplate, depth);
}

std::optional<TableObject> AnimationUtils::createSpriteObjectOptimized(const std::string& sprite,
                                                                       engine::GameObject* parent,
                                                                       const std::string& spriteTemplate, int depth) {
    return createBasicOptimized(FeatureSprite(sprite), parent, spriteTemplate, depth);
}

std::optional<TableObject> AnimationUtils::createBasicOptimized(const FeatureSprite& featureSprite,
                                                                engine::GameObject* parent,
                                                                const std::string& spriteTemplate, int depth) {
    if (!parent) {
        engine::Log::exception("[Caught] parent is null");
        return std::nullopt;
    }
    engine::ObjectTemplates& templates = engine::Engine::current().templates();
    if (spriteTemplate.empty() || !templates.hasTemplate(spriteTemplate)) {
        engine::Log::exception(fmt::format("[Caught] sprite template \"{}\" is missing", spriteTemplate));
        return std::nullopt;
    }
    const std::optional<engine::TemplateInstance> made = templates.instantiate(spriteTemplate, parent);
    if (!made) return std::nullopt;
    // The new object takes over its parent's layer instead of keeping the template's.
    made->root->setLayer(parent->layer());
    // Not required, unlike the table sprite: the returned node is null when the template has no
    // such component, so callers must test it.
    auto* node = made->root->getComponent<UTweenable>();
    auto* sprite = made->root->getComponent<TableSprite>();
    if (!sprite) {
        engine::Log::exception(fmt::format("[Caught] sprite template \"{}\" has no table sprite", spriteTemplate));
        // The instance already hangs under the parent, so it is removed before giving up;
        // otherwise an unused object would stay in the scene.
        engine::destroy(made->root);
        return std::nullopt;
    }
    sprite->setSpriteName(featureSprite);
    sprite->setDepth(depth);
    return TableObject{node, sprite};
}

void AnimationUtils::playAnimation(TableSprite& tableSprite, float x, float y, int width, int height,
                                   AnimationMode mode, const std::optional<anim::SkeletonClip>& clip,
                                   CallbackVoid callback) {
    // Size and position are set before playback, so they apply even when the clip turns out to be
    // unplayable.
    tableSprite.setWidth(width);
    tableSprite.setHeight(height);
    tableSprite.transform().setLocalPosition({x, y, 0.0f});
    playAnimationForSprite(tableSprite, clip, mode, std::move(callback));
}

void AnimationUtils::playAnimationForSprite(TableSprite& tableSprite, const std::optional<anim::SkeletonClip>& clip,
                                            AnimationMode mode, CallbackVoid callback) {
    // Only a call with a callback is answered here. Without one, a clip that is present but
    // invalid is still handed to the widget.
    if (callback && !anim::SkeletonClip::isValid(clip)) {
        callback();
        return;
    }
    UISkeleton* skeleton = tableSprite.getSkeletonRenderer();
    if (!skeleton || !clip) {
        if (callback) callback();
        return;
    }
    switch (mode) {
        case AnimationMode::PlayClipOnce:
            skeleton->lazyPlay(*clip, std::move(callback));
            break;
        case AnimationMode::PlayClipInfinite:
            // An endless clip has no end to report, so the callback is dropped here.
            skeleton->lazyPlayInfiniteClip(*clip);
            break;
        default:
            // A mode outside the two named values plays nothing but still answers the caller.
            if (callback) callback();
            break;
    }
}

}  // namespace bw
