/*
 * Plays an object's appear clip on a skeleton renderer under its node. playAppear takes the file
 * and clip names from the object's entry, getClip finds the file in the map configuration and
 * registers it, and the renderer child is made on the first play, hidden when the clip ends and
 * used again later.
 */
#include "town/map/render/map_appear_animation.h"

#include "platform/anim/mesh_skeleton_renderer.h"
#include "platform/anim/skeleton_file.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "town/map/data/ser_object.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/map_config.h"

#include <fmt/format.h>

namespace bw {

std::optional<anim::SkeletonClip> MapAppearAnimation::getClip(const std::string& fileName,
                                                              const std::string& clipName) {
    const MapConfig* config = MapConfig::Instance();
    if (!config) return std::nullopt;
    const std::shared_ptr<anim::SkeletonFile> file = config->mapAnimations.getValue(fileName);
    if (!file) {
        engine::Log::error(fmt::format("[MapAppearAnimation] The skeletal animation file {} is missing", fileName));
        return std::nullopt;
    }
    // The clip refers to its file by name, so the file is registered before the clip is handed
    // out.
    anim::SkeletonFiles::instance().add(file);
    return anim::SkeletonClip{file->name, clipName};
}

bool MapAppearAnimation::playAppear(SerObject& object, CallbackVoid ended) {
    const SerMapAnimation* entry = object.getAnimationForType(MapAnimationType::AppearAnimation);
    IsoTransform* node = object.objectTransform.get();
    if (!entry || !node || !node->gameObject().activeInHierarchy()) return false;
    const std::optional<anim::SkeletonClip> clip = getClip(entry->fileName, entry->clipName);
    // The tests come before the first change to the object: on false it has no new child and
    // `ended` is not called.
    if (!anim::SkeletonClip::isValid(clip)) return false;
    anim::MeshSkeletonRenderer* skeleton = object.skeletonRenderer.get();
    if (!skeleton) {
        engine::GameObject* child = engine::GameObject::create("skeletonRenderer", &node->gameObject());
        child->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        skeleton = child->addComponent<anim::MeshSkeletonRenderer>();
        object.skeletonRenderer = skeleton;
    }
    skeleton->gameObject().setActive(true);
    skeleton->color = render::Color::white();
    skeleton->width = 0.01f;
    skeleton->height = 0.01f;
    const engine::Ref<anim::MeshSkeletonRenderer> held(skeleton);
    skeleton->lazyPlay(*clip, [held, ended = std::move(ended)] {
        // The skeleton is hidden before `ended` runs; in the other order a new play started by
        // `ended` on the same renderer would be switched off. `ended` is called even if the
        // renderer has gone.
        if (held) held->gameObject().setActive(false);
        if (ended) ended();
    });
    return true;
}

}  // namespace bw
