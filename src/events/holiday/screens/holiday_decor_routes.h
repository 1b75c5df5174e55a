#pragma once

#include "screens/story/decor/choose_decor_route.h"

#include <functional>
#include <memory>

namespace bw {

// The holiday currency. No balance is kept in this build: it never suffices.
struct EnsureEnoughHolidayCurrencyRoute {
    static bool isEnoughHolidayCurrency(std::int32_t /*quantity*/) { return false; }
    static void ensureEnough(std::int32_t /*quantity*/, const CallbackSuccess& callback) {
        if (callback) callback(false);
    }
};

// What the holiday routes share: holiday prices, bought holiday decor and nothing to buy or log.
class HolidayDecorRouteBase : public ChooseDecorRouteBase {
public:
    // Opens the strip for a started route.
    using OpenPopUp = std::function<void(ChooseDecorRouteBase& route)>;
    // A holiday decor's price; 0 when it is free or bought.
    using HolidayPrice = std::function<std::int32_t(const SerTask& task, std::int32_t serverId, TaskPricingMode mode)>;
    // The task model's holiday prices.
    static HolidayPrice gamePrice();

protected:
    HolidayDecorRouteBase(Params args, CallbackVoid callback, HolidayPrice price)
        : ChooseDecorRouteBase(std::move(args), std::move(callback)), price_(std::move(price)) {}

    // The variant of a holiday decor: free once bought, else priced in holiday currency.
    void addHolidayVariant(std::int32_t serverId);
    bool isHolidayDecorBought(std::int32_t serverId) const;
    // The strip's states, in the variants' order.
    void takeButtonStates();

    void buyDecorUsingPA(std::int32_t /*taskId*/, std::int32_t /*serverId*/) override {}
    void logDecorFinished(std::int32_t /*serverId*/, AnalyticsPurchaseType /*type*/, std::int32_t /*amount*/) override {
    }
    bool isRouteSelectedDecorBought(const SerTask& task, std::int32_t serverId,
                                    TaskPricingMode pricingMode) const override;
    bool isCancelButtonHidden() const override { return false; }
    std::int32_t getPriceForServerIdImplementation(const SerTask& task, std::int32_t serverId,
                                                   TaskPricingMode pricingMode) const override;

private:
    HolidayPrice price_;
};

// A new choice on a holiday task: every paid holiday decor of the task; a refused purchase cancels the choice.
class BuyHolidayDecorRoute : public HolidayDecorRouteBase {
public:
    static std::shared_ptr<BuyHolidayDecorRoute> startBuyDecor(Params args, CallbackVoid callback, OpenPopUp openPopUp,
                                                               HolidayPrice price = gamePrice());

protected:
    // Cancels, then on the town while the holiday runs shows where the currency comes from; its close opens the
    // holiday's decorations, its play button the active task's board.
    void actOnDecorRejected() override;
    void tryToBuyMissingDecorImplementation(std::int32_t serverId, const PurchaseReferer& referer,
                                            std::int32_t price) override;
    bool isApproveButtonHidden() const override { return false; }

private:
    using HolidayDecorRouteBase::HolidayDecorRouteBase;
    void start();
};

// An edit of a holiday task's choice: the default decor and the bought holiday decor.
class ChooseBoughtHolidayDecorRoute : public HolidayDecorRouteBase {
public:
    static std::shared_ptr<ChooseBoughtHolidayDecorRoute> startChooseBoughtDecor(Params args, CallbackVoid callback,
                                                                                 OpenPopUp openPopUp,
                                                                                 HolidayPrice price = gamePrice());

protected:
    void actOnDecorRejected() override;
    void tryToBuyMissingDecorImplementation(std::int32_t /*serverId*/, const PurchaseReferer& /*referer*/,
                                            std::int32_t /*price*/) override {}
    bool isApproveButtonHidden() const override;

private:
    using HolidayDecorRouteBase::HolidayDecorRouteBase;
    void start();

    OpenPopUp openPopUp_;
};

}  // namespace bw
