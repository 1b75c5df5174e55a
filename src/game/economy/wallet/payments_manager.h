#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/singleton.h"
#include "core/subjects/behavior_subject.h"
#include "game/economy/wallet/game_purchase.h"
#include "game/economy/wallet/in_app_product.h"
#include "game/economy/wallet/payment_confirmation_info.h"

namespace bw {

class Player;

// A store pack made from a real-money product of the price list.
struct CoinsPurchase {
    enum class Type : std::int32_t { Crystals = 2, CoinsPack = 3, Offers = 4 };
    enum class Offer : std::int32_t { None = 0, BestOffer = 1, MostPopular = 2 };

    Type type = Type::Crystals;
    std::optional<InAppProduct> product;
    Offer offer = Offer::None;
    std::string name;
    std::string iconId;
    std::shared_ptr<const Purchase> curPurchase;

    // "+0" on failure; crystal packs add the crystals icon and "+{added_count} crystals".
    PaymentConfirmationInfo confirmationInfo() const;
    // The product's benefit; a registered confirmation of the pack takes its crystals as quantity.
    const BonusGift& getGift(const std::string& extraId) const;
};

// The store's packs and the player's payment statistics. Made on first use, when it registers the crystal
// packs and the offer price points of the price list of that moment.
class PaymentsManager : public Singleton<PaymentsManager> {
public:
    static constexpr std::int32_t CRYSTALS_PER_DOLLAR = 50;
    // The crystal packs the store lists ("crystals_1" is registered but not listed).
    static constexpr std::array<std::string_view, 6> OfferCrystals_BigPurchases = {
        "crystals_2", "crystals_5", "crystals_10", "crystals_20", "crystals_40", "crystals_100"};

    PaymentsManager();

    // Registers the price list's products of the ids; ids without a product, or whose product the store lacks
    // (logged), or already registered, are skipped.
    void initPurchases(std::span<const std::string_view> ids, CoinsPurchase::Type type);
    const CoinsPurchase* getPurchase(std::string_view id) const;
    // The registered packs of the ids in order, ids without one left out; the pack of the third id is the most
    // popular and that of the fifth the best offer, also when an earlier id is left out.
    std::vector<CoinsPurchase> getPurchaseList(std::span<const std::string_view> ids) const;
    std::vector<CoinsPurchase> getCrystalsList() const;

    void registerConfirmationInfo(const InAppProduct& product, PaymentConfirmationInfo info);
    PaymentConfirmationInfo* getConfirmationInfo(const InAppProduct& product);
    PaymentConfirmationInfo* getConfirmationInfo(std::string_view productId);

    // Over the payments of the current record ("transactions": "dollarPrice", "paymentDate").
    static std::int32_t getTotalCheck();
    // Among all payments for 0, among the last n otherwise; 0 with none or without a record.
    static std::int32_t getHighestCheck(std::int32_t lastTransactionsOnly);
    static bool hasMadeRealPayments();
    static std::int32_t getTransactionsCount();
    // The mean dollar price of the last five payments (of all when there are fewer); 0 with none.
    static float getAverageCheck();
    // Game-server milliseconds of the last payment in the list; 0 (unset) with none.
    static std::int64_t getLastPaymentDate();

    // True, for the rest of the log-in, once a record holds a sandbox payment.
    static BehaviorSubject<bool>& hasSandboxTransactions();
    // A log-in: the flag starts false again and follows every published record, within the managers' context.
    static void watchSandboxTransactions();

private:
    static void checkSandboxTransactions(const Player& player);

    std::map<std::string, CoinsPurchase, std::less<>> coinsPurchases_;
    std::map<std::string, PaymentConfirmationInfo, std::less<>> inappConfirmation_;
};

}  // namespace bw
