#pragma once

#include "core/callbacks/callback_types.h"
#include "shell/routes/mini_route_params.h"
#include "social/promo/promo_game.h"

#include <string>

namespace bw {

class GameScene;

// A promotion of one game of the catalogue's zone "custom" in a pop-up of its own, registered under that game's
// custom id.
class CustomCrossPromoRouteBase {
public:
    explicit CustomCrossPromoRouteBase(std::string gameId) : gameId_(std::move(gameId)) {}
    virtual ~CustomCrossPromoRouteBase() = default;

    // Opens the promotion pop-up for `game`; `callback` when it closes (or could not open).
    virtual void showCrossPromoPopUp(GameScene* scene, const PromoGamePtr& game, CallbackVoid callback) = 0;
    virtual bool miniRoute(GameScene* /*scene*/, MiniRouteParams& /*args*/, CallbackVoid /*callback*/) { return false; }

    const std::string& customId() const { return gameId_; }
    // Shows the pop-up when the catalogue has the game (true); otherwise calls `callback` and answers false.
    bool miniRoute(GameScene* scene, CallbackVoid callback);

private:
    std::string gameId_;
};

}  // namespace bw
