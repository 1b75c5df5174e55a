/*
 * Joins the price list with the store's products into packs to offer, and works out figures from
 * the player's past payments. The constructor builds the packs from the price list as it stands at
 * that moment, and registers a confirmation for each one that getGift later completes. The payment
 * figures do not touch the packs: they read the current player's transactions afresh through
 * currentPayments. The sandbox flag is separate again and follows the player updates.
 */
#include "game/economy/wallet/payments_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/economy/wallet/payment_transaction.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "game/economy/wallet/product_id.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/player/player.h"

namespace bw {

namespace {

// Answers an empty list without an Api, without a player and for a player who never paid, so the
// figures built on it cannot tell these apart. The record's order is kept, and the functions that
// look at the last payments count from its end.
std::vector<PaymentTransaction> currentPayments() {
    std::vector<PaymentTransaction> payments;
    if (!Api::hasInstance()) return payments;
    const PlayerPtr& player = Api::Instance().currentPlayer();
    if (!player) return payments;
    for (const RawJsonRecord& record : player->coreData->transactions)
        payments.push_back(PaymentTransaction::read(record));
    return payments;
}

}  // namespace

PaymentConfirmationInfo CoinsPurchase::confirmationInfo() const {
    PaymentConfirmationInfo info;
    info.failLabel = "+0";
    // Other types keep the defaults, the coins icon and an empty success label.
    if (type == Type::Crystals) {
        info.icon = PaymentConfirmationInfo::Icon::Crystals;
        info.successLabel = "+{added_count} crystals";
    }
    return info;
}

// Although const, this changes shared state: the crystal count goes into the manager's registered
// confirmation, so copies of a pack with the same product id update the same entry. A benefit
// without crystals leaves the earlier quantity in place. curPurchase must be set, as it is in
// packs made by initPurchases.
const BonusGift& CoinsPurchase::getGift(const std::string& /*extraId*/) const {
    const BonusGift& benefit = curPurchase->benefit();
    if (product && benefit.crystals > 0) {
        if (PaymentConfirmationInfo* info = PaymentsManager::Instance().getConfirmationInfo(*product))
            info->quantity = benefit.crystals;
    }
    return benefit;
}

PaymentsManager::PaymentsManager() {
    // The order matters for an id in both lists: once stored as Crystals it is skipped by the
    // Offers pass and keeps its crystal icon and label.
    initPurchases(ProductId::InApps_Crystals, CoinsPurchase::Type::Crystals);
    initPurchases(ProductId::InApps_OffersIds, CoinsPurchase::Type::Offers);
}

void PaymentsManager::initPurchases(std::span<const std::string_view> ids, CoinsPurchase::Type type) {
    const FullPriceList& list = PricelistManager::Instance().priceList();
    for (const std::string_view id : ids) {
        auto purchase = list.getPaymentPurchaseById(std::string(id));
        // Ids that the price list lacks, or that already have a pack, are passed over silently;
        // only a priced product unknown to the store is logged.
        if (!purchase || coinsPurchases_.contains(id)) continue;
        auto product = ProductId::getInAppProduct(id);
        if (!product) {
            engine::Log::error(fmt::format("[Payments] the store has no product {}; it is not offered", id));
            continue;
        }
        CoinsPurchase pack;
        pack.type = type;
        pack.product = std::move(product);
        pack.curPurchase = std::move(purchase);
        // Must come before pack is moved into the map below. The confirmation is filed under the
        // product's own id, the key that getConfirmationInfo looks up.
        registerConfirmationInfo(*pack.product, pack.confirmationInfo());
        coinsPurchases_.emplace(std::string(id), std::move(pack));
    }
}

const CoinsPurchase* PaymentsManager::getPurchase(std::string_view id) const {
    const auto found = coinsPurchases_.find(id);
    return found == coinsPurchases_.end() ? nullptr : &found->second;
}

std::vector<CoinsPurchase> PaymentsManager::getPurchaseList(std::span<const std::string_view> ids) const {
    std::vector<CoinsPurchase> list;
    for (std::size_t position = 0; position < ids.size(); ++position) {
        const CoinsPurchase* pack = getPurchase(ids[position]);
        if (!pack) continue;
        list.push_back(*pack);
        // position counts places in ids, not entries of the answer. If the id at 1 has no pack,
        // the one at 2 is still MostPopular although it comes second in the list. The entries are
        // copies, so the labels do not reach the stored packs.
        if (position == 2) list.back().offer = CoinsPurchase::Offer::MostPopular;
        if (position == 4) list.back().offer = CoinsPurchase::Offer::BestOffer;
    }
    return list;
}

std::vector<CoinsPurchase> PaymentsManager::getCrystalsList() const {
    return getPurchaseList(OfferCrystals_BigPurchases);
}

void PaymentsManager::registerConfirmationInfo(const InAppProduct& product, PaymentConfirmationInfo info) {
    inappConfirmation_.insert_or_assign(product.id, std::move(info));
}

PaymentConfirmationInfo* PaymentsManager::getConfirmationInfo(const InAppProduct& product) {
    return getConfirmationInfo(product.id);
}

// The pointer leads into the manager's own map, so a write through it is seen by later readers.
PaymentConfirmationInfo* PaymentsManager::getConfirmationInfo(std::string_view productId) {
    const auto found = inappConfirmation_.find(productId);
    return found == inappConfirmation_.end() ? nullptr : &found->second;
}

std::int32_t PaymentsManager::getTotalCheck() {
    std::int32_t total = 0;
    for (const PaymentTransaction& payment : currentPayments()) total += payment.dollarPrice;
    return total;
}

std::int32_t PaymentsManager::getHighestCheck(std::int32_t lastTransactionsOnly) {
    const std::vector<PaymentTransaction> payments = currentPayments();
    auto first = payments.begin();
    // The size check keeps the iterator from stepping before the beginning. With 7 payments and 3
    // asked for, the walk starts at the fifth; a count of 0 or less takes in all of them.
    if (lastTransactionsOnly > 0 && payments.size() > static_cast<std::size_t>(lastTransactionsOnly))
        first = payments.end() - lastTransactionsOnly;
    std::int32_t highest = 0;
    for (auto payment = first; payment != payments.end(); ++payment) highest = std::max(highest, payment->dollarPrice);
    return highest;
}

std::int32_t PaymentsManager::getTransactionsCount() {
    return static_cast<std::int32_t>(currentPayments().size());
}

float PaymentsManager::getAverageCheck() {
    constexpr std::size_t kLastPayments = 5;
    const std::vector<PaymentTransaction> payments = currentPayments();
    if (payments.empty()) return 0.0f;
    // With fewer than five payments the divisor is their real number: 5, 10 and 15 give 30 / 3 =
    // 10. The empty case has returned above, so it is never 0.
    const std::size_t counted = std::min(payments.size(), kLastPayments);
    std::int64_t sum = 0;
    for (auto payment = payments.end() - static_cast<std::ptrdiff_t>(counted); payment != payments.end(); ++payment)
        sum += payment->dollarPrice;
    return static_cast<float>(static_cast<double>(sum) / static_cast<double>(counted));
}

BehaviorSubject<bool>& PaymentsManager::hasSandboxTransactions() {
    // Instance storage: the flag of the current log-in, kept apart from the store's packs, which are made later.
    static BehaviorSubject<bool> flag{false};
    return flag;
}

void PaymentsManager::watchSandboxTransactions() {
    // Reset before the instance checks, so that a flag left from an earlier log-in is cleared even
    // when there is nothing to subscribe to.
    hasSandboxTransactions().setValue(false);
    if (!Api::hasInstance() || !LocalApi::hasInstance()) return;
    Api::Instance().playerUpdate().subscribe(
        &LocalApi::Instance().ManagersContext(),
        [](const PlayerPtr& player) {
            if (player) checkSandboxTransactions(*player);
        },
        false);
}

void PaymentsManager::checkSandboxTransactions(const Player& player) {
    // The flag only rises here. Once true it spares later updates the scan and stays until
    // watchSandboxTransactions resets it.
    if (hasSandboxTransactions().value()) return;
    for (const RawJsonRecord& record : player.coreData->transactions) {
        if (PaymentTransaction::read(record).sandbox) {
            hasSandboxTransactions().setValue(true);
            return;
        }
    }
}

bool PaymentsManager::hasMadeRealPayments() {
    return !currentPayments().empty();
}

std::int64_t PaymentsManager::getLastPaymentDate() {
    const std::vector<PaymentTransaction> payments = currentPayments();
    // The last entry in the record's order; the dates themselves are not compared. 0 stands for no
    // payment.
    return payments.empty() ? 0 : payments.back().paymentDate;
}

}  // namespace bw
