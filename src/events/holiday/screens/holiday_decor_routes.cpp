/*
 * Runs the choice of a decoration on a holiday task, either as a new purchase or as an edit of an
 * earlier choice. The static starters build a route, let start() fill args_.decorVariants and then
 * buttonStates_, and last call the opener with the ready route. Both routes ask one price
 * function, and a price of 0 counts as bought; that settles a variant's purchase mode and, when
 * editing, whether approval is offered. On a refusal they part ways: the buying route cancels, the
 * editing route opens its strip again.
 */
#include "events/holiday/screens/holiday_decor_routes.h"

#include "events/holiday/holiday_event_manager.h"
#include "events/holiday/screens/holiday_decor_currency_pop_up.h"
#include "events/holiday/screens/view_holiday_decor_route.h"
#include "screens/story/tasks/task_manager.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/candy_button.h"
#include "town/map/choose_level_scene.h"

namespace bw {

// ---- HolidayDecorRouteBase

HolidayDecorRouteBase::HolidayPrice HolidayDecorRouteBase::gamePrice() {
    // The manager is looked up at each call, so the function holds no reference to it and can be
    // stored in a route.
    return [](const SerTask& task, std::int32_t serverId, TaskPricingMode mode) {
        return TaskManager::Instance().getPriceForHolidayServerId(task, serverId, mode);
    };
}

bool HolidayDecorRouteBase::isHolidayDecorBought(std::int32_t serverId) const {
    return isRouteSelectedDecorBought(*args_.task, serverId, TaskPricingMode::EditExisting);
}

// The purchase mode follows the price in EditExisting mode, while the price shown comes from
// getPriceForServerId. A shown price of 0 marks the variant bought; a price of 30 leaves it
// unbought.
void HolidayDecorRouteBase::addHolidayVariant(std::int32_t serverId) {
    const bool bought = isHolidayDecorBought(serverId);
    DecorVariantState variant = createDecorVariantState(serverId, bought ? PurchaseMode::Free : PurchaseMode::Holiday);
    variant.price = getPriceForServerId(serverId);
    variant.isBought = variant.price == 0;
    args_.decorVariants.push_back(variant);
}

// Keeps one entry per variant at the same index. An id without a state gets an empty string
// instead of being skipped, since skipping would shift all later entries.
void HolidayDecorRouteBase::takeButtonStates() {
    buttonStates_.clear();
    for (const DecorVariantState& variant : args_.decorVariants)
        buttonStates_.push_back(serverIdToState(variant.serverId).value_or(std::string()));
}

bool HolidayDecorRouteBase::isRouteSelectedDecorBought(const SerTask& task, std::int32_t serverId,
                                                       TaskPricingMode pricingMode) const {
    return getPriceForServerIdImplementation(task, serverId, pricingMode) == 0;
}

// Without a price function each decor costs 0, and so counts as bought in
// isRouteSelectedDecorBought.
std::int32_t HolidayDecorRouteBase::getPriceForServerIdImplementation(const SerTask& task, std::int32_t serverId,
                                                                      TaskPricingMode pricingMode) const {
    return price_ ? price_(task, serverId, pricingMode) : 0;
}

// ---- BuyHolidayDecorRoute

std::shared_ptr<BuyHolidayDecorRoute> BuyHolidayDecorRoute::startBuyDecor(Params args, CallbackVoid callback,
                                                                          OpenPopUp openPopUp, HolidayPrice price) {
    // Plain new, because the inherited constructor is protected and std::make_shared could not
    // call it.
    std::shared_ptr<BuyHolidayDecorRoute> route(
        new BuyHolidayDecorRoute(std::move(args), std::move(callback), std::move(price)));
    route->start();
    // Comes after start() so that the opener sees filled variants. The route already has a shared
    // owner here, which an opener calling shared_from_this relies on.
    if (openPopUp) openPopUp(*route);
    return route;
}

// Needs a task in args_; the group may be missing, which leaves the remembered state empty. A task
// without paidDecorOrder gives no variants.
void BuyHolidayDecorRoute::start() {
    stateBefore_ = args_.group ? args_.group->currentState() : std::string();
    args_.decorVariants.clear();
    if (args_.task->paidDecorOrder) {
        for (const std::int32_t serverId : *args_.task->paidDecorOrder) addHolidayVariant(serverId);
    }
    // Must follow the last change to decorVariants, as it mirrors that list.
    takeButtonStates();
}

void BuyHolidayDecorRoute::actOnDecorRejected() {
    onCancelDecor();
    auto* town = dynamic_cast<ChooseLevelScene*>(GameScene::activeScene());
    HolidayEventManager& holidays = HolidayEventManager::Instance();
    // The choice is already cancelled at this point; outside the town or a running holiday nothing
    // more is shown.
    if (!town || !holidays.isHolidayActive()) return;
    // The listeners below run later, so they hold a Ref and test it before using the scene.
    const engine::Ref<ChooseLevelScene> scene(town);
    HolidayDecorCurrencyPopUp::createPopUp(town, holidays.getActiveHolidayType(),
                                           [scene](HolidayDecorCurrencyPopUp* popUp) {
                                               if (!popUp) return;
                                               popUp->signalOnClose().addListener([scene] {
                                                   if (scene) ViewHolidayDecorRoute::startRoute(scene.get(), nullptr);
                                               });
                                               if (CandyButton* play = popUp->playButton.get()) {
                                                   play->signalOnClick().addListener([scene] {
                                                       if (scene) scene->openActiveLevel();
                                                   });
                                               }
                                           });
}

void BuyHolidayDecorRoute::tryToBuyMissingDecorImplementation(std::int32_t serverId, const PurchaseReferer& /*referer*/,
                                                              std::int32_t price) {
    // A weak pointer keeps the pending answer from prolonging the route's life; if the route is
    // gone by then, the answer is dropped.
    const std::weak_ptr<ChooseDecorRouteBase> weak = weak_from_this();
    EnsureEnoughHolidayCurrencyRoute::ensureEnough(price, [weak, serverId](bool enough) {
        if (const std::shared_ptr<ChooseDecorRouteBase> self = weak.lock()) self->buyOrRejectDecor(enough, serverId);
    });
}

// ---- ChooseBoughtHolidayDecorRoute

std::shared_ptr<ChooseBoughtHolidayDecorRoute> ChooseBoughtHolidayDecorRoute::startChooseBoughtDecor(
    Params args, CallbackVoid callback, OpenPopUp openPopUp, HolidayPrice price) {
    std::shared_ptr<ChooseBoughtHolidayDecorRoute> route(
        new ChooseBoughtHolidayDecorRoute(std::move(args), std::move(callback), std::move(price)));
    // Copied, not moved: the parameter is still called below, and the stored one serves
    // actOnDecorRejected.
    route->openPopUp_ = openPopUp;
    route->start();
    if (openPopUp) openPopUp(*route);
    return route;
}

void ChooseBoughtHolidayDecorRoute::start() {
    stateBefore_ = args_.group ? args_.group->currentState() : std::string();
    // The default decor goes in first and costs nothing, so the list is never empty. With paid ids
    // 5 and 6, only 5 bought and no holiday running, the variants are ServerId_Done and 5.
    args_.decorVariants = {createDecorVariantState(SerTask::ServerId_Done, PurchaseMode::Free)};
    if (args_.task->paidDecorOrder) {
        // While the holiday runs every holiday decor is offered, otherwise only the bought ones.
        const bool holidayRuns = HolidayEventManager::Instance().isHolidayActive();
        for (const std::int32_t serverId : *args_.task->paidDecorOrder) {
            if (holidayRuns)
                addHolidayVariant(serverId);
            else if (isHolidayDecorBought(serverId))
                args_.decorVariants.push_back(createDecorVariantState(serverId, PurchaseMode::Free));
        }
    }
    takeButtonStates();
}

// The choice stays open: the strip is shown again for the same route, with no cancel.
void ChooseBoughtHolidayDecorRoute::actOnDecorRejected() {
    if (openPopUp_) openPopUp_(*this);
}

// Hidden when the default decor is the sole variant, as there is nothing to change to. Otherwise
// it follows the decor now shown by the group: a price of 0 shows the button, any other price
// hides it. Without a group the default decor's id is checked.
bool ChooseBoughtHolidayDecorRoute::isApproveButtonHidden() const {
    const std::vector<DecorVariantState>& variants = args_.decorVariants;
    if (variants.size() == 1 && variants.front().serverId == SerTask::ServerId_Done) return true;
    const std::int32_t current = args_.group ? stateToServerId(args_.group->currentState()) : SerTask::ServerId_Done;
    return !isHolidayDecorBought(current);
}

}  // namespace bw
