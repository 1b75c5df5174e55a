/*
 * Stands in for the store and the game around the offers, so that sale code can run against values
 * a test sets directly. Queries read public fields at the moment of the call, so a change made
 * mid-test shows in the next query. Commands append to public lists and run their completion
 * callback before returning, which means no loop step is needed for a purchase or a pop-up to
 * finish.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/offers/offer_store.h"
#include "screens/economy/sales/sale_info.h"
#include "screens/economy/sales/sale_services.h"

namespace bw::test {

// A price list and store that answer from a table and record every purchase asked for.
class FakeOfferStore : public IOfferStore {
public:
    // Answers a copy, so changing the result leaves the table as it was; an unknown id gives
    // nullopt.
    std::optional<OfferProduct> paymentPurchaseById(const std::string& productId) const override {
        const auto found = products.find(productId);
        if (found == products.end()) return std::nullopt;
        return found->second;
    }
    std::optional<std::string> storePrice(const std::string& productId) const override {
        const auto found = products.find(productId);
        if (found == products.end()) return std::nullopt;
        // The price is the whole dollars with fixed cents: dollarPrice 5 reads "$5.99".
        return "$" + std::to_string(found->second.dollarPrice) + ".99";
    }
    void buy(const OfferPayment& payment, std::function<void(bool)> done) override {
        // The payment is recorded before the callback runs and whatever the answer is, so refused
        // purchases are listed too. The id is not looked up in products.
        bought.push_back(payment);
        if (done) done(answer);
    }
    PaymentStats paymentStats() const override { return stats; }

    // Adds the product with the given extra benefits, each a gift of that many crystals.
    void add(const std::string& productId, std::int32_t dollars, const std::map<std::string, std::int32_t>& extras);

    std::map<std::string, OfferProduct> products;
    PaymentStats stats;
    std::vector<OfferPayment> bought;
    // The outcome passed to the buy callback; set it to false to play a failed purchase.
    bool answer = true;
};

// The offers' view of the game, set by the test, recording what the engine reports and opens.
class FakeSaleServices : public ISaleServices {
public:
    std::int32_t playerLevel() const override { return level; }
    std::int32_t currentEnergy() const override { return energy; }
    std::optional<std::int32_t> doneMainTasks() const override { return doneTasks; }
    std::optional<bool> isMainTaskDone(std::int32_t taskNumber) const override {
        if (!doneTasks) return std::nullopt;
        // Tasks count as done in order: with doneTasks 5, task 5 is done and task 6 is not. While
        // doneTasks is unset the answer is unknown rather than false.
        return *doneTasks >= taskNumber;
    }
    bool isDecorBought(const DecorId& /*decor*/) const override { return decorBought; }
    std::optional<AnimalDecorSpend> animalDecorSpend() const override { return animalSpend; }
    BackendTime playerCreated() const override { return created; }
    std::vector<SaleBoardEvent> activeBoardEvents() const override { return events; }
    void subscribeBoardEvents(ISubjectContext& /*context*/, std::function<void(const std::vector<std::string>&)> f,
                              std::function<void(const std::vector<std::string>&)> e) override {
        // The callbacks are kept for the test to call by hand. The context is ignored, so they
        // stay set until another subscription replaces them.
        eventFinished = std::move(f);
        eventExtended = std::move(e);
    }
    void logOfferState(const std::string& offerId, const std::string& purchaseId, OfferState state) override {
        // Fields are joined with bars and the state is written as its enum number, so expected
        // strings depend on the order of OfferState.
        offerStates.push_back(offerId + "|" + purchaseId + "|" + std::to_string(static_cast<int>(state)));
    }
    void logSalePurchase(const std::string& saleId, const std::string& purchaseId) override {
        salePurchases.push_back(saleId + "|" + purchaseId);
    }
    void createPopUp(const std::shared_ptr<ISaleInfo>& info, const std::shared_ptr<Sale>& /*sale*/,
                     std::function<void()> done) override {
        // A null info is still recorded, as an empty id, so the list length equals the number of
        // requests.
        popUps.push_back(info ? info->getSaleId() : "");
        if (done) done();
    }
    std::optional<MiniRoute> customRoute(const std::string& saleId) const override {
        // Notes the question and offers no custom route.
        routesAsked.push_back(saleId);
        return std::nullopt;
    }

    std::int32_t level = 1;
    std::int32_t energy = 100;
    std::optional<std::int32_t> doneTasks;
    bool decorBought = false;
    std::optional<AnimalDecorSpend> animalSpend;
    BackendTime created;
    std::vector<SaleBoardEvent> events;
    std::function<void(const std::vector<std::string>&)> eventFinished;
    std::function<void(const std::vector<std::string>&)> eventExtended;
    std::vector<std::string> offerStates;
    std::vector<std::string> salePurchases;
    std::vector<std::string> popUps;
    // Mutable because customRoute is const yet records its calls.
    mutable std::vector<std::string> routesAsked;
};

// The 22 daily-deal and 8 milestone extra ids over their price points, with the starter family's extras.
void addOfferProducts(FakeOfferStore& store);

}  // namespace bw::test
