#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "game/economy/wallet/booster.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/economy/currency_views/pop_up_purchase_item.h"
#include "shell/widgets/state_layout.h"

namespace bw {

// The boosters a coin pack adds: up to four booster slots, the layout showing as many as are filled.
class CoinsPacksBoosterPanel : public engine::Component {
public:
    enum class BoostersQuantityState : std::int32_t { One = 1, Two = 2, Three = 3, Four = 4 };
    static constexpr std::size_t kMaxSlots = 4;
    using Boosters = std::vector<std::pair<Booster, std::int32_t>>;

    std::vector<engine::Ref<PopUpPurchaseItem>> panelBoosters;
    engine::Ref<StateLayout> boostersQuantityLayout;

    // A panel of four slots under `parent` at (x, y).
    static CoinsPacksBoosterPanel& create(engine::GameObject& parent, float x, float y);

    // The first four boosters in the given order; nothing without slots.
    void init(const Boosters& boosters);
};

std::string_view stateName(CoinsPacksBoosterPanel::BoostersQuantityState state);

}  // namespace bw
