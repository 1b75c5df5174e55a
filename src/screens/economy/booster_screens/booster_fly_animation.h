#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "screens/economy/currency_views/pop_up_purchase_item.h"
#include "shell/fly/scene_fly_animation_viewer.h"

namespace bw {

class GameScene;

// Flies booster icons with the active scene's fly viewer, inside this object.
class BoosterFlyAnimation : public engine::Component {
public:
    // The flight's end callback runs at once when the active scene has no prize destinations.
    void startFly(const std::vector<std::string>& sprites, ItemsFlyViewerParams params);
    // The energy counter for energy, the coins counter for coins, else the scene's item prize target.
    static engine::Transform* getDefaultFlyDestination(PopUpPurchaseItem::PurchaseModeState state, GameScene* scene);
};

}  // namespace bw
