/*
 * Switches off the input under an object and later restores what it remembered. blockLayer first
 * records colliders and booster buttons, then acts on the whole lists, which unblockGUI walks
 * again. The lists only grow, so a second blockLayer also switches off again the recorded
 * colliders that ignoreLayer had let through.
 */
#include "shell/popups/block_gui.h"

#include "platform/engine/game_object.h"
#include "platform/ui/box_collider.h"
#include "shell/widgets/tessel_button.h"

namespace bw {
namespace {

// A framework button on the collider's object is disabled as a button; a bare collider is switched itself.
void setColliderOn(ui::BoxCollider& collider, bool enabled) {
    if (auto* button = collider.getComponent<TesselButton>()) {
        button->setIsEnabled(enabled);
    } else {
        collider.setEnabled(enabled);
    }
}

}  // namespace

void BlockGUI::blockLayer(engine::GameObject& parent) {
    for (ui::BoxCollider* collider : parent.getComponentsInChildren<ui::BoxCollider>()) {
        // A collider that is already off is not recorded here, so unblocking does not switch it
        // on.
        if (collider->enabled()) colliders_.emplace_back(collider);
    }
    // Inactive objects are included, so a booster button that appears during the block is already
    // blocked.
    for (IBlockableBoosterButton* button : parent.getComponentsInChildren<IBlockableBoosterButton>(true)) {
        // The reference is kept to the component, which can be found gone later, and cast back to
        // the interface at each use.
        boosterButtons_.emplace_back(dynamic_cast<engine::Component*>(button));
    }
    for (const engine::Ref<engine::Component>& button : boosterButtons_) {
        if (auto* booster = dynamic_cast<IBlockableBoosterButton*>(button.get())) booster->makeBlocked();
    }
    for (const engine::Ref<ui::BoxCollider>& collider : colliders_) {
        if (ui::BoxCollider* target = collider.get()) setColliderOn(*target, false);
    }
}

void BlockGUI::ignoreLayer(engine::GameObject& layer) {
    for (ui::BoxCollider* collider : layer.getComponentsInChildren<ui::BoxCollider>(true)) {
        setColliderOn(*collider, true);
    }
}

void BlockGUI::unblockGUI() {
    for (const engine::Ref<ui::BoxCollider>& collider : colliders_) {
        if (ui::BoxCollider* target = collider.get()) setColliderOn(*target, true);
    }
    for (const engine::Ref<engine::Component>& button : boosterButtons_) {
        if (auto* booster = dynamic_cast<IBlockableBoosterButton*>(button.get())) booster->makeUnblocked();
    }
}

}  // namespace bw
