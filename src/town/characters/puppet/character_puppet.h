#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <map>
#include <string>

namespace bw {

class CharacterLook;
class IsoTransform;

namespace anim {
class Animator;
class MeshSkeletonRenderer;
}  // namespace anim

// Draws a character as a 2D puppet on the map: the skeletal clip of its animator's shown state (idle for a
// clip the skeleton lacks), mirrored while its facing points to the left of the screen, in the costume
// texture of its look's material. The mesh sorts with the map sprites by the character's depth.
class CharacterPuppet : public engine::Component {
public:
    // Map units per armature pixel.
    static constexpr float kUnitsPerPixel = 0.0085f;
    static constexpr const char* kFallbackClip = "idle";
    // A seated puppet is drawn this much nearer than the character's own depth, so that it sits in front of
    // the seat it was placed on.
    static constexpr float kSeatedDepthOffset = -1.0f;

    // Adds the puppet to a character's root: a "Puppet" child (the mirror) holding the mesh renderer.
    static CharacterPuppet& attach(engine::GameObject& root, const std::string& skeletonFile);

    std::string skeletonFile;
    // Costume material -> texture; a material not listed keeps the skeleton's own texture.
    std::map<std::string, std::string> costumeTextures;

    engine::Ref<anim::Animator> animator;
    engine::Ref<IsoTransform> iso;
    engine::Ref<CharacterLook> look;
    engine::Ref<engine::GameObject> mirror;
    engine::Ref<anim::MeshSkeletonRenderer> mesh;

    const std::string& playingClip() const { return playingClip_; }
    bool mirrored() const { return mirrored_; }
    // Whether a facing angle (degrees about the vertical, 0 = +z) points to the left on screen.
    static bool facesLeft(float rotation);

protected:
    void awake() override;
    void update() override;

private:
    std::string clipFor(const std::string& shown) const;

    std::string shownClip_;
    std::string playingClip_;
    bool mirrored_ = false;
};

}  // namespace bw
