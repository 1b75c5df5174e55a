#pragma once

#include <cstdint>
#include <string_view>

#include "core/callbacks/callback_types.h"
#include "screens/sales/last_chance_offer_route.h"

namespace bw {

struct MiniRouteParams;

// The starter-pack family's route; it also remembers on which level the pack was last shown.
class StarterPackRoute : public LastChanceOfferRoute {
public:
    static constexpr std::string_view STORAGE_SHOWN_ON_LEVEL = "starter_pack.shown_on_level";

    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    // -1 until the pack was shown in this run.
    static std::int32_t shownOnLevel();
    static void setShownOnLevel(std::int32_t level);

protected:
    void openPopUp() override;
};

// The contextual offer's route.
class ContextualSaleRoute : public LastChanceOfferRoute {
public:
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);

protected:
    void openPopUp() override;
};

}  // namespace bw
