#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/task.h"

namespace bw::devices {

// A product as the store reports it.
struct StoreProduct {
    // The game's product id.
    std::string id;
    std::string storeId;
    double price = 0;
    // ISO 4217.
    std::string currency;
    bool isNonConsumable = false;
    std::int32_t category = 0;
};

// The outcome of a purchase: the receipt id of the charge when the store has its charges recorded.
struct StorePurchaseOutcome {
    bool success = false;
    std::string receiptId;
};

// The stand-in for the phone store: its products come from the packaged resource "store_products"
// ({"products": [{"id", "storeId", "price", "currency"}...]}, read on first use); it runs one purchase at a
// time and answers it after a number of frames by its policy. Cancel answers like a failure. A purchase the
// policy lets succeed is charged through the installed charge, which records it and answers its receipt id;
// one it does not charge fails.
class FakeStore {
public:
    enum class Policy { Succeed, Fail, Cancel };
    // Records a charge of the product; answers its receipt id, or none when it was not charged.
    using Charge = std::function<async::Task<std::optional<std::string>>(std::string productId)>;

    // None for an id the store does not sell.
    static std::optional<StoreProduct> product(std::string_view id);
    // Replaces the products (tests); none reads the resource again on next use.
    static void setProducts(std::optional<std::vector<StoreProduct>> products);

    static void setPolicy(Policy policy, std::int32_t frames = 1);
    static Policy policy();
    // "succeed", "fail" or "cancel"; none for any other text.
    static std::optional<Policy> policyNamed(std::string_view name);
    // Development runs: the policy named by the setting "dev.store.policy", when there is one (a name it does
    // not know is logged and changes nothing).
    static void applyDevelopmentSettings();

    // Kept by reset(). None: a purchase succeeds without a receipt.
    static void setCharge(Charge charge);

    // Starts a purchase; `onEnd` gets the outcome once, `frames` frames later (and after its charge). A product
    // the store lacks, or a purchase while another runs, fails on the next frame. Nothing is answered when the
    // engine stops.
    static void purchase(std::string_view id, std::function<void(const StorePurchaseOutcome&)> onEnd);
    static bool isPurchasing();
    // Ids bought successfully, in order.
    static const std::vector<std::string>& purchases();

    // Products from the resource, policy Succeed after 1 frame, no purchase history.
    static void reset();
};

}  // namespace bw::devices
