#pragma once

#include <vector>

#include "platform/engine/ref.h"

namespace bw {

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace ui {
class BoxCollider;
}

// A booster button as the input blocker sees it (the economy's booster buttons implement it).
class IBlockableBoosterButton {
public:
    virtual ~IBlockableBoosterButton() = default;
    virtual void makeBlocked() = 0;
    virtual void makeUnblocked() = 0;
};

// Holds back the input of a part of the screen (tutorials, fly animations): the active colliders under an
// object are switched off (a button's collider by disabling the button) and its booster buttons blocked,
// until unblockGUI. Objects destroyed meanwhile are skipped.
class BlockGUI {
public:
    BlockGUI() = default;
    explicit BlockGUI(engine::GameObject& parent) { blockLayer(parent); }

    void blockLayer(engine::GameObject& parent);
    // Switches on every collider under `layer`, active or not: an exception inside a blocked part.
    void ignoreLayer(engine::GameObject& layer);
    // Switches the remembered colliders on and unblocks the remembered booster buttons; the lists stay.
    void unblockGUI();

    const std::vector<engine::Ref<ui::BoxCollider>>& colliders() const { return colliders_; }
    std::size_t boosterButtonCount() const { return boosterButtons_.size(); }

private:
    std::vector<engine::Ref<ui::BoxCollider>> colliders_;
    std::vector<engine::Ref<engine::Component>> boosterButtons_;
};

}  // namespace bw
