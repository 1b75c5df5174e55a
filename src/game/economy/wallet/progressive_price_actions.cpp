/*
 * Reads the progressive prices out of the player record and changes them through a pending action.
 * The action carries one whole entry, turns it into parameters and back, and on replay merges it
 * into the list read from the record.
 */
#include "game/economy/wallet/progressive_price_actions.h"

#include <exception>

#include <fmt/format.h>

#include "game/economy/common/record_parts.h"
#include "platform/engine/log.h"
#include "record/player/player.h"

namespace bw {

PlayerProgressivePrices readRecordProgressivePrices(const Player& player) {
    try {
        return readRecordPart<PlayerProgressivePrices>(player.coreData->playerProgressivePrice);
    } catch (const std::exception& failure) {
        engine::Log::error(
            fmt::format("[ProgressivePrices] the stored prices do not read ({}); none are used", failure.what()));
        return {};
    }
}

std::shared_ptr<UpdateProgressivePriceAction> UpdateProgressivePriceAction::fromParams(const JSONObject& params) {
    // Missing parameters read as an empty object, so the action is still created, with an entry of
    // default values.
    return std::make_shared<UpdateProgressivePriceAction>(
        JSONObject::read<ProgressivePrices>(params.getObject("progressivePrices").value_or(JSONObject())));
}

JSONObject UpdateProgressivePriceAction::getActionParams() const {
    JSONObject params;
    params.set("progressivePrices", progressivePrices.toJSON());
    return params;
}

void UpdateProgressivePriceAction::updatePlayer(Player& player) {
    // The part is read, changed and written back whole, so the entries of other ids are carried
    // over.
    PlayerProgressivePrices prices = readRecordProgressivePrices(player);
    prices.createNewOrUpdate(progressivePrices);
    player.coreData->playerProgressivePrice = newRecordPart(prices.toJSON());
}

}  // namespace bw
