/*
 * Sends game events on two paths: through DeltaDnaSdk with the player's level and balances added,
 * and through Statistics2 without them. logItemEvent and logAdjustAttribution fill a list and end
 * in logEvent, which does the split; logPurchase builds its own event and reaches the SDK alone.
 * appendEventInfo and appendMainData change the list they are given and return it, or a new one
 * for null, so the order of appending and cloning decides what each side receives.
 */
#include "services/analytics/delta_dna/delta_dna_analytics.h"

#include <exception>
#include <ios>

#include "game/economy/energy/energy_manager.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/delta_dna/delta_dna_sdk.h"
#include "services/analytics/providers/adjust_sdk_provider.h"
#include "services/analytics/statistics2.h"

namespace bw {

namespace {

// Gives a list to write into; the caller's own list is kept, not copied.
StatisticsParametersPtr orNew(StatisticsParametersPtr parameters) {
    return parameters ? std::move(parameters) : std::make_shared<StatisticsParameters>();
}

std::string currentPlayerAnalyticsId() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    if (!player) throw std::runtime_error("no player record");
    return player->analyticsId();
}

}  // namespace

void DeltaDnaAnalytics::init() {
    try {
        // Without a player record this line throws and no subscription is made. With the switch
        // off start() just returns and attributions are still followed, because logEvent() also
        // feeds Statistics2.
        DeltaDnaSdk::Instance().start(currentPlayerAnalyticsId());
        AdjustSdkProvider::currentAttribution().subscribe(
            &LocalApi::Instance().ManagersContext(),
            [](const std::optional<devices::AdjustAttribution>& attribution) { logAdjustAttribution(attribution); },
            false);
    } catch (const std::ios_base::failure& e) {
        // ios_base::failure derives from std::exception, so its handler must stand first; it is
        // logged as a warning, other standard exceptions as exceptions.
        engine::Log::warning(std::string("[DeltaDna] Init: ") + e.what());
    } catch (const std::exception& e) {
        engine::Log::exception(std::string("[DeltaDna] Init: ") + e.what());
    }
}

StatisticsParametersPtr DeltaDnaAnalytics::appendEventInfo(StatisticsParametersPtr args,
                                                           const std::optional<InGameEventInfo>& currentEvent) {
    args = orNew(std::move(args));
    args->setString("live_op", currentEvent ? currentEvent->id : std::string());
    args->setString("live_op_detail", currentEvent ? currentEvent->name : std::string());
    return args;
}

StatisticsParametersPtr DeltaDnaAnalytics::appendMainData(StatisticsParametersPtr parameters) {
    parameters = orNew(std::move(parameters));
    // A manager that does not exist counts as 0 here and below, so an event can be logged before
    // the economy is set up.
    parameters->setInt("player_level", LevelManager::hasInstance() ? LevelManager::Instance().currentLevel() : 0);
    parameters->setInt("balance_energy",
                       EnergyManager::hasInstance() ? EnergyManager::Instance().energyAmount().value() : 0);
    const std::int32_t coins = CoinsManager::hasInstance() ? CoinsManager::Instance().coins().value() : 0;
    const std::int32_t crystals = CrystalsManager::hasInstance() ? CrystalsManager::Instance().crystalsQuantity() : 0;
    AnalyticsManager::checkMaxTransaction(PaymentCurrency::Coins, coins);
    AnalyticsManager::checkMaxTransaction(PaymentCurrency::Crystals, crystals);
    parameters->setInt("balance_coins", coins);
    parameters->setInt("balance_crystals", crystals);
    return parameters;
}

void DeltaDnaAnalytics::appendAdjust(StatisticsParameters& args, const std::string& key, const std::string& value) {
    if (!value.empty()) args.setString(key, value);
}

void DeltaDnaAnalytics::logEvent(const std::string& name, StatisticsParametersPtr parameters,
                                 const std::optional<InGameEventInfo>& currentEvent, bool skipDefaultParameters) {
    if (!skipDefaultParameters) parameters = appendEventInfo(std::move(parameters), currentEvent);
    // Cloned after the live event is added but before the balances: appendMainData() writes into
    // the same list, so a later copy would carry them to Statistics2 too. With
    // skipDefaultParameters both sides get the caller's pairs as they are, or null.
    const StatisticsParametersPtr copy = parameters ? parameters->clone() : nullptr;
    if (!skipDefaultParameters) parameters = appendMainData(std::move(parameters));
    DeltaDnaSdk::Instance().trackEvent(name, parameters);
    Statistics2::logEvent(name, copy);
}

void DeltaDnaAnalytics::logItemEvent(const std::string& name, const MergeItem& item, StatisticsParametersPtr parameters,
                                     const std::optional<InGameEventInfo>& currentEvent) {
    parameters = orNew(std::move(parameters));
    parameters->setString("item_type", item.groupId);
    parameters->setInt("item_level", item.displayLevel());
    parameters->setString("item_name", item.displayName);
    logEvent(name, std::move(parameters), currentEvent, false);
}

void DeltaDnaAnalytics::logPurchase(const std::string& productId, const std::optional<InAppPrice>& price,
                                    const std::optional<INativeProduct>& storeProduct, const BonusGift* purchaseBenefit,
                                    StatisticsParametersPtr parameters) {
    // Adds the level and balances but no "live_op" pairs. A null list becomes a new one, which the
    // setters below rely on.
    parameters = appendMainData(std::move(parameters));
    parameters->setString("transactionName", productId);
    parameters->setString("productID", productId);
    parameters->setString("transactionType", "PURCHASE");
    if (storeProduct && storeProduct->transactionId)
        parameters->setString("transactionID", *storeProduct->transactionId);
    DeltaDnaSdk& sdk = DeltaDnaSdk::Instance();
    devices::DeltaDnaEvent event = sdk.createEvent("transaction", parameters);
    // Both product entries are added even when empty: no price leaves "productsSpent" without a
    // currency, and no gift, or one with 0 crystals, does the same to "productsReceived". A
    // payment of 4.99 USD for 100 crystals gives 4.99 USD spent and 100 "crystals" of type
    // "PREMIUM" received.
    devices::DeltaDnaProduct spent;
    if (price) spent.setRealCurrency(price->currency, price->amount);
    event.addProduct("productsSpent", spent);
    devices::DeltaDnaProduct received;
    if (purchaseBenefit && purchaseBenefit->crystals > 0)
        received.addVirtualCurrency("crystals", "PREMIUM", purchaseBenefit->crystals);
    event.addProduct("productsReceived", received);
    sdk.sendCustomEvent(event);
}

void DeltaDnaAnalytics::logAdjustAttribution(const std::optional<devices::AdjustAttribution>& attribution) {
    if (!attribution) return;
    auto list = std::make_shared<StatisticsParameters>();
    // The network goes out under two keys, here and as "adjAttrNetwork". Empty fields leave no
    // pair, but the event is logged even if all of them are empty.
    appendAdjust(*list, "acquisitionChannel", attribution->network);
    appendAdjust(*list, "adjAttrAdgroup", attribution->adgroup);
    appendAdjust(*list, "adjAttrCampaign", attribution->campaign);
    appendAdjust(*list, "adjAttrCreative", attribution->creative);
    appendAdjust(*list, "adjAttrNetwork", attribution->network);
    appendAdjust(*list, "adjAttrTrackerName", attribution->trackerName);
    logEvent("adjustAttribution", list, std::nullopt, false);
}

}  // namespace bw
