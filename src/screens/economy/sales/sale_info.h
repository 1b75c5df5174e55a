#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/json/json_object.h"
#include "core/time/backend_time.h"
#include "shell/routes/route.h"

namespace bw {

class Sale;

enum class SaleType : std::int32_t {
    StarterPack = 1,
    EnergySale = 2,
    PetLoverSale = 3,
    InteriorDecorSale = 4,
    ContextualSale = 5,
    TravelEventSale = 6
};

// Spending limits checked before an offer's own start condition; each applies when above 0.
struct SaleLimit {
    // Dollars.
    std::int32_t maxHighestCheck = 0;
    std::int32_t minHoursSinceInApp = 0;
};

// The definition of one kind of timed offer, asked by the engine, the sale views and the offer routes.
class ISaleInfo {
public:
    virtual ~ISaleInfo() = default;

    virtual std::string getSaleId() const = 0;
    virtual std::string getSaleTitle() const = 0;
    virtual std::string getPurchaseId(std::int32_t purchaseIndex) const = 0;
    virtual void onSaleStart() {}
    virtual bool isStartConditionFullFilled() = 0;
    // Milliseconds.
    virtual std::int64_t getDuration() const = 0;
    // Milliseconds from the planned end of the previous run; 0 or below: no minimum.
    virtual std::int64_t getSameSaleInterval() const { return 0; }
    virtual BackendTime getFixedEndTime() const { return BackendTime::Unknown(); }
    // Opens the offer's presentation for the sale on the town scene; done is called when it ends.
    virtual void createPopUp(const std::shared_ptr<Sale>& sale, std::function<void()> done);
    // Milliseconds; -1 lets the engine's own pop-up open every time.
    virtual std::int64_t getPopUpInterval() const { return -1; }
    virtual std::string getSaleButtonTemplateId() const = 0;
    virtual std::optional<std::string> getSaleIconTitle() const { return std::nullopt; }
    virtual std::optional<std::string> getOldPriceId(std::int32_t /*purchaseIndex*/) const { return std::string(); }
    virtual std::int32_t getDiscount(std::int32_t /*purchaseIndex*/) const { return 0; }
    virtual std::int32_t getTotalPurchases() const { return 1; }
    virtual std::optional<SaleLimit> saleLimits() const { return std::nullopt; }
    // Whether the offer has a launch mini-route of its own.
    virtual bool hasCustomRoute() const { return true; }
    // That mini-route, from the offers' screens; none when the offer has none.
    std::optional<MiniRoute> getCustomRoute() const;
    virtual bool shouldFinishOnExpire() const = 0;
    // Stores now as the finish time of the offer's history entry.
    virtual void onSaleFinish();
    virtual std::string getPurchaseExtraBenefitId() const = 0;
    virtual JSONObject getSaleParameters() { return JSONObject(); }
};

// The factory of one offer; every offer class is its own factory and definition.
class ISaleFactory {
public:
    virtual ~ISaleFactory() = default;
    virtual SaleType getSaleType() const = 0;
    virtual std::shared_ptr<ISaleFactory> createSale() const = 0;
    virtual std::shared_ptr<ISaleInfo> getSaleInfo() = 0;
};

// An offer class that is its own factory.
template <class Self>
class SaleDefinition : public ISaleInfo, public ISaleFactory, public std::enable_shared_from_this<Self> {
public:
    std::shared_ptr<ISaleFactory> createSale() const override { return std::make_shared<Self>(); }
    std::shared_ptr<ISaleInfo> getSaleInfo() override { return this->shared_from_this(); }
};

constexpr std::int64_t kHourMs = 3'600'000;

}  // namespace bw
