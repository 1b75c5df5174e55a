#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/economy/currency_views/sale_items_view.h"

namespace bw {

// Flies the prize slots of a gift view out: energy and coins to their counters, booster icons together to the
// coins counter.
class ItemsViewFlyAnimation : public engine::Component {
public:
    static constexpr float kEndScale = 0.5f;

    engine::Ref<SaleItemsView> itemsView;
    engine::Ref<engine::GameObject> animationZone;

    // `callback` runs once the flight of the last slot ends; at once when the active scene has no prize
    // destinations to fly to.
    void startFly(float scale, CallbackVoid callback);
};

}  // namespace bw
