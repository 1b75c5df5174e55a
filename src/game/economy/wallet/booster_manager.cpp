/*
 * Joins three sources: the player's named balances for quantities, the price list for packs, and
 * key-value storage for the active boosters. Balance methods first translate the booster to its
 * server id, and a booster without one reads as 0, is skipped on changes, or throws where a live
 * subject is asked for. Descriptions and packs are cached per booster in maps, so the references
 * handed out stay valid while other boosters are added.
 */
#include "game/economy/wallet/booster_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/json/json_array.h"
#include "core/storage/key_value.h"
#include "core/translation/translation.h"
#include "game/economy/wallet/balances_manager.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "platform/engine/log.h"

namespace bw {

std::vector<Booster> BoosterManager::getLevelBoosters() {
    return {kSupportedBoosters.begin(), kSupportedBoosters.end()};
}

std::int32_t BoosterManager::getBoosterQuantity(Booster booster) {
    const auto id = boosterServerId(booster);
    return id ? BalancesManager::Instance().getBalance(*id).value() : 0;
}

BehaviorSubject<std::int32_t>& BoosterManager::getBoosterQuantitySubject(Booster booster) {
    const auto id = boosterServerId(booster);
    // A reference has to refer to a real balance, so there is no 0 to fall back on as in
    // getBoosterQuantity.
    if (!id) throw std::invalid_argument(fmt::format("the booster {} has no quantity", boosterName(booster)));
    return BalancesManager::Instance().getBalance(*id);
}

void BoosterManager::decrementBooster(std::string_view appliedTo, Booster booster,
                                      const std::optional<InGameEventInfo>& currentEvent) {
    const auto id = boosterServerId(booster);
    // Leaves before the analytics call too, so no use is reported for a booster that has nothing
    // to spend.
    if (!id) return;
    BalancesManager::Instance().subtractFromBalance(*id, 1, PendingActionMode::SaveImmediately);
    EconomyAnalytics::current().logBoosterUsage(appliedTo, boosterName(booster), currentEvent);
}

void BoosterManager::addBooster(Booster booster, std::int32_t amount, RefererCategory category,
                                PaymentCurrency currency, const std::optional<InGameEventInfo>& currentEvent,
                                std::string_view productId) {
    const auto id = boosterServerId(booster);
    if (!id) return;
    BalancesManager::Instance().addToBalance(*id, amount);
    EconomyAnalytics::current().logGameEconomyEvent(GameEconomyType::Earned, currency, amount, category, currentEvent,
                                                    productId);
}

std::optional<PaymentConfirmationInfo> BoosterManager::getBoostersPurchaseConfirmation(const PlayerBalances& balances) {
    const auto quantities = BoostersBalanceReader::getBoostersQuantities(balances);
    // A confirmation has room for one icon and one quantity. Balances with 3 Breakdown give a
    // confirmation for 3, while 3 Breakdown and 1 Supercharger give none.
    if (quantities.size() != 1) return std::nullopt;
    const auto& [booster, quantity] = quantities.front();
    return BoosterInfo::of(booster).createConfirmation(quantity);
}

const std::vector<BoosterPurchase>& BoosterManager::getBoosterPrice(Booster booster) {
    auto found = packs_.find(booster);
    // An empty list counts as found, so a booster without packs is not looked up in the price list
    // again.
    if (found != packs_.end()) return found->second;
    std::vector<BoosterPurchase> packs;
    if (const auto id = boosterServerId(booster)) {
        const FullPriceList& list = PricelistManager::Instance().priceList();
        for (const std::string_view suffix : kPackSuffixes) {
            // Breakdown, for instance, asks for "breakdown_x1", "breakdown_x3" and so on, so these
            // ids must match those in the price list.
            const std::string packId = std::string(*id) + std::string(suffix);
            auto product = list.getInnerPurchaseById(packId);
            if (!product) {
                engine::Log::error(fmt::format("[Boosters] the price list has no pack {}", packId));
                continue;
            }
            // The count comes from what the product grants, not from the suffix of its id. It is
            // read before the product is moved into the pack below.
            const std::int32_t quantity = BoostersBalanceReader::getBoosterQuantity(product->benefit(), booster);
            packs.push_back({getBoosterDescription(booster), std::move(product), quantity});
        }
    }
    // Stored even when packs were missing, so a price list that changes later is not seen until
    // the manager is dropped.
    return packs_.emplace(booster, std::move(packs)).first->second;
}

bool BoosterManager::checkIfCanApplyBooster(Booster booster, IBoosterBoard& board) {
    // The message is a translation key and is looked up only when the cells are too few; a
    // successful check shows nothing.
    const auto needCells = [&](std::int32_t cells, std::string_view message) {
        if (board.emptyCellsCount() >= cells) return true;
        board.showMessage(Translation::_(message));
        return false;
    };
    switch (booster) {
        case Booster::Duplicate:
            return needCells(1, "There are no empty cells on the table");
        case Booster::Breakdown:
            // Splitting turns one item into three, so two cells are needed besides the item's own.
            return needCells(2, "There are no two empty cells on the table");
        case Booster::Supercharger:
            return true;
    }
    return false;
}

const BoosterInfo& BoosterManager::getBoosterDescription(Booster booster) {
    auto found = descriptions_.find(booster);
    // The texts are translated at this moment and then reused as they are.
    if (found == descriptions_.end()) found = descriptions_.emplace(booster, BoosterInfo::of(booster)).first;
    return found->second;
}

std::vector<Booster> BoosterManager::getActiveBoosters() {
    // With nothing stored the default parses as an empty array, so the result is an empty list.
    const std::string stored = KeyValue::readString(kActiveBoostersKey, "[]");
    std::vector<Booster> boosters;
    for (const std::int32_t value : JSONArray::readInt(JSONArray(stored)))
        boosters.push_back(static_cast<Booster>(value));
    return boosters;
}

// Replaces the whole stored list, keeping order and duplicates. Boosters are saved by enumeration
// number, Breakdown and Supercharger as 0 and 1, so renumbering the enumeration would change the
// meaning of saved lists.
void BoosterManager::setActiveBoosters(const std::vector<Booster>& boosters) {
    std::vector<std::int32_t> values;
    for (const Booster booster : boosters) values.push_back(static_cast<std::int32_t>(booster));
    KeyValue::writeString(kActiveBoostersKey, JSONArray::toArray(values).ToString());
}

}  // namespace bw
