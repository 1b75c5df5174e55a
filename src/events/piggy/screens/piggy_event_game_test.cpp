/*
 * Draws debug controls that act directly on the live PiggyEventManager.
 */
#include "events/piggy/screens/piggy_event_game_test.h"

#include <fmt/format.h>

#include "events/piggy/piggy_event_manager.h"
#include "record/holders/api.h"

namespace bw {

bool PiggyEventGameTest::isActive() const {
    // hasInstance is tested before Instance, so the check itself does not need the Api to exist
    // yet.
    return parent().isPlaying() && Api::hasInstance() && Api::Instance().currentPlayer() != nullptr;
}

void PiggyEventGameTest::drawWidget() {
    PiggyEventManager& piggy = PiggyEventManager::Instance();
    const bool additional = piggy.convertStepsToBuyout() == PiggyEventManager::BuyoutType::AdditionalBuyout;
    Label(fmt::format("Buy out type: {0}", additional ? "AdditionalBuyout" : "FirstBuyout"));
    // The manager's capacity still applies: 50 crystals on top of 180 leave 200.
    if (Button(fmt::format("Add {0} crystals", CRYSTALS_FOR_TEST))) piggy.addPiggyCrystals(CRYSTALS_FOR_TEST);
    if (Button("Start")) piggy.startPiggyEvent();
}

}  // namespace bw
