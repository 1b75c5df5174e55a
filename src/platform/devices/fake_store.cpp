/*
 * Simulates buying products in memory: purchase() checks the request and starts the answer()
 * coroutine, which waits some frames, awaits the installed charge and hands the outcome to the
 * callback. Products, policy, the running flag and the history share one function-local state,
 * while the charge has a slot of its own and so outlives reset(). A charge can turn a purchase the
 * policy allowed into a failure, but not the reverse. The shared state has no lock, so calls have
 * to come from one thread.
 */
#include "platform/devices/fake_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "platform/async/fire_and_forget.h"
#include "platform/async/scheduler.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "platform/engine/text_resources.h"
#include "platform/json/parser.h"

namespace bw::devices {

namespace {

struct StoreState {
    std::optional<std::vector<StoreProduct>> products;
    FakeStore::Policy policy = FakeStore::Policy::Succeed;
    std::int32_t frames = 1;
    bool purchasing = false;
    std::vector<std::string> purchases;
};

StoreState& state() {
    static StoreState store;  // Instance storage of the stand-in.
    return store;
}

FakeStore::Charge& installedCharge() {
    static FakeStore::Charge charge;  // current() slot: where the stand-in records its charges.
    return charge;
}

// Accepts a null node, so lookups can be nested without checks: a null node, a node that is not an
// object and an absent key all give null. The result is borrowed from the tree and must not
// outlive it.
const json::Node* memberOf(const json::Node* node, std::string_view key) {
    const json::Object* object = node ? node->asObject() : nullptr;
    const json::NodePtr* value = object ? object->find(key) : nullptr;
    return value ? value->get() : nullptr;
}

std::string textOf(const json::Node* object, std::string_view key) {
    const json::Node* value = memberOf(object, key);
    const auto text = value ? value->asString() : std::nullopt;
    return text ? std::string(*text) : std::string();
}

std::vector<StoreProduct> readProducts() {
    std::vector<StoreProduct> products;
    const auto text = engine::loadTextResource("store_products");
    const json::ParseResult parsed = text ? json::parse(*text) : json::ParseResult{};
    // The list points into the tree that parsed holds, so parsed has to stay alive until the loop
    // below ends.
    const json::Node* list = parsed.ok() && parsed.root ? memberOf(parsed.root.get(), "products") : nullptr;
    if (!list || !list->asArray()) {
        engine::Log::error("[FakeStore] store_products is missing or not a product list; the store sells nothing");
        return products;
    }
    for (const json::NodePtr& item : *list->asArray()) {
        // An absent id and an id that is not a text both read as empty, so the last test covers
        // them together with a truly empty one.
        if (!item || item->kind() != json::NodeKind::Object || textOf(item.get(), "id").empty()) {
            engine::Log::error("[FakeStore] a product without an id is skipped");
            continue;
        }
        StoreProduct product;
        product.id = textOf(item.get(), "id");
        product.storeId = textOf(item.get(), "storeId");
        const json::Node* price = memberOf(item.get(), "price");
        product.price = price && price->asNumber() ? price->asNumber()->toDouble() : 0;
        product.currency = textOf(item.get(), "currency");
        products.push_back(std::move(product));
    }
    return products;
}

const std::vector<StoreProduct>& products() {
    StoreState& store = state();
    // An empty list still counts as read: after a failed load the error is logged once and the
    // resource is not tried again until setProducts() with none, or reset().
    if (!store.products) store.products = readProducts();
    return *store.products;
}

// The id and the callback are taken by value because they must live in the coroutine across its
// waits, after purchase() has returned.
async::Task<> answer(std::int32_t frames, std::string id, bool success,
                     std::function<void(const StorePurchaseOutcome&)> onEnd) {
    // A count of 0 or -3 is raised to 1, so there is one frame to wait for even then.
    for (std::int32_t frame = 0; frame < std::max(frames, 1); ++frame) co_await async::nextFrame();
    StorePurchaseOutcome outcome{success, {}};
    if (success && installedCharge()) {
        auto charging = installedCharge()(id);
        const std::optional<std::string> receipt = co_await charging;
        if (!receipt)
            engine::Log::warning(fmt::format("[FakeStore] purchase of {} failed: the charge was not recorded", id));
        // A receipt "r1" gives {true, "r1"}; no receipt gives {false, ""}, although the policy
        // said yes.
        outcome = {receipt.has_value(), receipt.value_or("")};
    }
    onEnd(outcome);
}

}  // namespace

std::optional<StoreProduct> FakeStore::product(std::string_view id) {
    for (const StoreProduct& product : products()) {
        if (product.id == id) return product;
    }
    return std::nullopt;
}

void FakeStore::setProducts(std::optional<std::vector<StoreProduct>> products) {
    state().products = std::move(products);
}

void FakeStore::setPolicy(Policy policy, std::int32_t frames) {
    state().policy = policy;
    state().frames = frames;
}

FakeStore::Policy FakeStore::policy() {
    return state().policy;
}

std::optional<FakeStore::Policy> FakeStore::policyNamed(std::string_view name) {
    if (name == "succeed") return Policy::Succeed;
    if (name == "fail") return Policy::Fail;
    if (name == "cancel") return Policy::Cancel;
    return std::nullopt;
}

void FakeStore::applyDevelopmentSettings() {
    const std::optional<std::string> name = engine::Settings::get("dev.store.policy");
    if (!name) return;
    const std::optional<Policy> named = policyNamed(*name);
    if (!named) {
        engine::Log::error(fmt::format("[FakeStore] No store policy \"{}\" (dev.store.policy)", *name));
        return;
    }
    // The current frame count is passed on because the parameter's default would set it back to 1.
    setPolicy(*named, state().frames);
    engine::Log::log(fmt::format("[FakeStore] Purchases answer \"{}\" (dev.store.policy)", *name));
}

void FakeStore::setCharge(Charge charge) {
    installedCharge() = std::move(charge);
}

void FakeStore::purchase(std::string_view id, std::function<void(const StorePurchaseOutcome&)> onEnd) {
    StoreState& store = state();
    if (store.purchasing || !product(id)) {
        engine::Log::warning(fmt::format("[FakeStore] purchase of {} refused: {}", id,
                                         store.purchasing ? "another purchase runs" : "no such product"));
        // The caller's callback goes in unwrapped: the wrapper used below would clear the flag of
        // the purchase that is still running.
        async::fireAndForget(answer(1, std::string(id), false, std::move(onEnd)));
        return;
    }
    store.purchasing = true;
    // Success and frame count are fixed here, so a setPolicy() during the wait affects the next
    // purchase and not this one.
    const bool success = store.policy == Policy::Succeed;
    async::fireAndForget(answer(store.frames, std::string(id), success,
                                [id = std::string(id), onEnd = std::move(onEnd)](const StorePurchaseOutcome& outcome) {
                                    // The flag is cleared and the id recorded before the callback
                                    // runs, so the callback already sees the purchase in
                                    // purchases() and can start another one at once.
                                    state().purchasing = false;
                                    if (outcome.success) state().purchases.push_back(id);
                                    onEnd(outcome);
                                }));
}

bool FakeStore::isPurchasing() {
    return state().purchasing;
}

const std::vector<std::string>& FakeStore::purchases() {
    return state().purchases;
}

void FakeStore::reset() {
    state() = StoreState();
}

}  // namespace bw::devices
