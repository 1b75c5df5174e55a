#pragma once

#include <functional>
#include <string>

#include "core/json/json_object.h"
#include "game/economy/wallet/bonus_gift.h"
#include "platform/crypto/guid.h"

namespace bw {

class Player;

// The board items of a purchase. The game server has no boards to make contents with, so a purchase carries,
// for each board of its benefit, the contents the buying client's board made ({tableId: [content...]}), and
// every replay puts exactly those at the front of the stored board's pending content. The board layer
// installs these at start-up; without them purchases carry and place no board items.
struct PurchaseBoardContents {
    // The contents of the gift's board items, by board; boards that cannot make them are left out.
    std::function<JSONObject(const BonusGift&)> makeContents;
    // The item a stored content names ("" when none).
    std::function<std::string(const JSONObject& content)> itemOf;
    // Puts the contents at the front of the stored board's pending content under a new revision; nothing
    // when the record has no such board.
    std::function<void(Player&, const std::string& tableId, const JSONArray& contents, const crypto::Guid& revision)>
        putAtFront;

    static PurchaseBoardContents& current();

    JSONObject make(const BonusGift& gift) const;
    // The gift without its board items, applied by the benefit processors; then for each board of the gift's
    // items its carried contents when they name exactly those items (logged and skipped otherwise).
    void apply(Player& player, const BonusGift& gift, const JSONObject& carried, const crypto::Guid& benefitId,
               std::int64_t actionTime) const;
};

}  // namespace bw
