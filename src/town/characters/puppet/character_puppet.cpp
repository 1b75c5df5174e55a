/*
 * Turns a character's animator state, facing and costume into one flat skeletal sprite. attach()
 * builds two nested nodes, an outer one that takes the left-right flip and an inner one that holds
 * the mesh, and awake() finds the components to read. After that, update() copies data one way
 * each frame, from the animator, look and iso transform into the mesh.
 */
#include "town/characters/puppet/character_puppet.h"

#include "platform/anim/animator.h"
#include "platform/anim/mesh_skeleton_renderer.h"
#include "platform/anim/skeleton_file.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "town/characters/hero/character_look.h"
#include "town/characters/walk/walk_controller.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"

#include <algorithm>
#include <cmath>

namespace bw {

CharacterPuppet& CharacterPuppet::attach(engine::GameObject& root, const std::string& skeletonFile) {
    engine::GameObject* mirror = engine::GameObject::create("Puppet", &root);
    engine::GameObject* body = engine::GameObject::create("Mesh", mirror);
    auto* mesh = body->addComponent<anim::MeshSkeletonRenderer>();
    mesh->width = mesh->height = kUnitsPerPixel;
    auto* puppet = root.addComponent<CharacterPuppet>();
    // These fields can be filled in after addComponent, because awake() does not touch them and
    // update() does nothing until mesh is set.
    puppet->skeletonFile = skeletonFile;
    puppet->mirror = mirror;
    puppet->mesh = mesh;
    return *puppet;
}

bool CharacterPuppet::facesLeft(float rotation) {
    // Subtracting the projected origin leaves a pure screen direction. At 90 degrees the projected
    // step is +x, at 180 it is -z.
    const float radians = rotation * 3.14159265f / 180.0f;
    const engine::Vector3 ahead = Isometric::IsoToScreen({std::sin(radians), 0.0f, std::cos(radians)}) -
                                  Isometric::IsoToScreen(engine::Vector3::zero());
    // Facing the camera (straight down the screen) is not mirrored.
    return ahead.x < -0.05f;
}

void CharacterPuppet::awake() {
    if (!animator) animator = getComponentInChildren<anim::Animator>(true);
    if (!iso) iso = getComponent<IsoTransform>();
    if (!look) look = getComponentInChildren<CharacterLook>(true);
}

std::string CharacterPuppet::clipFor(const std::string& shown) const {
    const std::shared_ptr<anim::SkeletonFile> file = anim::SkeletonFiles::instance().find(skeletonFile);
    if (!file || shown.empty()) return kFallbackClip;
    const std::vector<std::string> clips = file->getAnimationsIds();
    // The name must match exactly. The fallback itself is not looked up in the skeleton.
    return std::ranges::find(clips, shown) != clips.end() ? shown : kFallbackClip;
}

void CharacterPuppet::update() {
    if (!mesh) return;
    const std::string shown = animator ? animator->shownClip() : std::string{};
    // Compares the animator's name, not the clip that plays, so a name replaced by the fallback
    // does not restart the loop each frame. A mesh without a clip is tried again.
    if (shown != shownClip_ || !mesh->clip()) {
        shownClip_ = shown;
        playingClip_ = clipFor(shown);
        mesh->lazyPlayInfiniteClip({skeletonFile, playingClip_});
        const float depth = playingClip_.starts_with("sitting") ? kSeatedDepthOffset : 0.0f;
        mesh->transform().setLocalPosition({0.0f, 0.0f, depth});
    }
    // The walk cycle keeps pace with the walking speed.
    const float speed = animator ? animator->getFloat(WalkController::kWalkSpeedParameter) : 0.0f;
    // A speed of 0.1 still plays at 0.3, and 0.8 plays at 0.8.
    mesh->setTimeScale(playingClip_ == "walk" ? std::clamp(speed, 0.3f, 1.5f) : 1.0f);
    if (look && !look->materials.empty()) {
        const auto costume = costumeTextures.find(look->materials.front());
        const std::shared_ptr<anim::SkeletonFile> file = anim::SkeletonFiles::instance().find(skeletonFile);
        const std::string wanted =
            costume != costumeTextures.end() ? costume->second : (file ? file->texture() : std::string{});
        // Marks the mesh as changed only when the texture differs, not on each frame.
        if (!wanted.empty() && mesh->renderedTexture != wanted) {
            mesh->renderedTexture = wanted;
            mesh->isChanged = true;
        }
    }
    if (iso && mirror) {
        mirrored_ = facesLeft(iso->Rotation());
        mirror->transform().setLocalScale({mirrored_ ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
}

}  // namespace bw
