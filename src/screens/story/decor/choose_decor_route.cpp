/*
 * Drives a player's choice of a look for a map group, from previewing variants to buying and
 * storing one. start() builds the variant list and assigns each entry a purchase mode, then cell
 * clicks preview states on the group. Approval either stores the shown state at once or goes
 * through crystals or a video, whose answers come back through buyOrRejectDecor(). The pending
 * callback_ doubles as the "still running" flag: once callCallback() empties it, the public
 * actions do nothing more. Purchase answers hold only weak pointers to the route, so they may
 * arrive after it is gone.
 */
#include "screens/story/decor/choose_decor_route.h"

#include "game/economy/wallet/crystals_manager.h"
#include "platform/engine/log.h"
#include "screens/economy/wallet/ensure_enough_routes.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"

#include <fmt/format.h>
#include <algorithm>

namespace bw {

// ---- ChooseDecorRouteBase

DecorVariantState ChooseDecorRouteBase::createDecorVariantState(std::int32_t serverId, PurchaseMode mode) const {
    // The task and the controller are dereferenced unchecked, so both must be set in the params;
    // the group may be null, and then no variant is active.
    DecorVariantState variant;
    variant.serverId = serverId;
    variant.price = args_.worldTaskController->getPriceForServerId(*args_.task, serverId, args_.pricingMode);
    const std::optional<std::string> state = serverIdToState(serverId);
    variant.isActive = state && args_.group && args_.group->currentState() == *state;
    variant.isBought = variant.price == 0;
    variant.mode = mode;
    return variant;
}

std::optional<std::string> ChooseDecorRouteBase::serverIdToState(std::int32_t serverId) const {
    return args_.task->getStateByServerId(serverId);
}

// A state the task does not know gives a negative id, which is replaced by the first free decor,
// so callers get an id they can store even for an empty stateBefore_.
std::int32_t ChooseDecorRouteBase::stateToServerId(const std::string& state) const {
    const std::int32_t serverId = args_.task->getServerIdByState(state);
    return serverId < 0 ? SerTask::ServerId_FirstFreeDecor : serverId;
}

// An unknown state maps to cell 0, the same answer as for the first cell, so the result cannot be
// used to test whether a state is on offer.
std::size_t ChooseDecorRouteBase::getButtonId(const std::string& state) const {
    const auto found = std::find(buttonStates_.begin(), buttonStates_.end(), state);
    return found == buttonStates_.end() ? 0 : static_cast<std::size_t>(found - buttonStates_.begin());
}

PurchaseMode ChooseDecorRouteBase::getDecorPurchaseMode(std::int32_t serverId) const {
    const DecorVariantState* variant = getDecorById(serverId);
    return variant ? variant->mode : PurchaseMode::Free;
}

// The pointer refers into args_.decorVariants and stays valid only until that vector is changed;
// start() does all of its appending before the pop-up is opened.
const DecorVariantState* ChooseDecorRouteBase::getDecorById(std::int32_t serverId) const {
    for (const DecorVariantState& variant : args_.decorVariants) {
        if (variant.serverId == serverId) return &variant;
    }
    return nullptr;
}

void ChooseDecorRouteBase::setCurrentState(const std::string& state, DecorAdditionalEffect effect,
                                           DecorAnimationStyle style) {
    if (args_.group) args_.group->setCurrentState(state, effect, style, !args_.disablePreviewAnimation);
}

void ChooseDecorRouteBase::selectCell(std::size_t index, DecorAnimationStyle style) {
    // An empty callback_ also means finished, so a route created without a callback ignores
    // clicks, approval and cancelling from the beginning.
    if (index >= buttonStates_.size() || isFinished()) return;
    setCurrentState(buttonStates_[index], DecorAdditionalEffect::ColorHighlight, style);
}

// Works on the state the group shows, not on a remembered click. An unpaid variant only starts a
// purchase here; the route then stays open until buyOrRejectDecor() brings the answer.
void ChooseDecorRouteBase::onApproveDecor() {
    if (isFinished() || !args_.group) return;
    const std::int32_t serverId = stateToServerId(args_.group->currentState());
    if (!isRouteSelectedDecorBought(*args_.task, serverId, args_.pricingMode)) {
        tryToBuyMissingDecor(serverId);
        return;
    }
    saveActiveDecor();
    if (args_.pricingMode == TaskPricingMode::FirstChoice) logDecorFinished(serverId, AnalyticsPurchaseType::Free, 0);
    // saveActiveDecor() has already ended the route, so if hiding destroys the pop-up,
    // onPopUpDestroyed() finds nothing left to cancel.
    if (popup_) popup_->hide();
}

void ChooseDecorRouteBase::storeOnce(std::int32_t serverId) {
    if (stored_) return;
    // Set before the callback runs, so a nested call from inside it cannot store a second time.
    stored_ = true;
    if (args_.saveStateCallback) args_.saveStateCallback(serverId, args_.pricingMode);
}

// Stores the id, commits the look on the map and only then runs the continuation, which therefore
// starts with both already done.
void ChooseDecorRouteBase::saveActiveDecor() {
    if (isFinished() || !args_.group) return;
    const std::string state = args_.group->currentState();
    storeOnce(stateToServerId(state));
    args_.group->saveState(state);
    callCallback();
}

// Puts back the look from before the route and stores that one. If hide() destroys the pop-up
// immediately, this method is entered again through onPopUpDestroyed(); storeOnce() and
// callCallback() still act just once between the two passes.
void ChooseDecorRouteBase::onCancelDecor() {
    if (isFinished()) return;
    if (popup_) popup_->hide();
    if (args_.group)
        args_.group->setCurrentState(stateBefore_, DecorAdditionalEffect::None, DecorAnimationStyle::Default,
                                     !args_.disablePreviewAnimation);
    storeOnce(stateToServerId(stateBefore_));
    callCallback();
}

// The result tells the pop-up whether it may close. A first choice has to end in an approval, so
// the request is refused; in other modes it counts as a cancel.
bool ChooseDecorRouteBase::onPopUpCloseRequested() {
    if (isFinished()) return true;
    if (args_.pricingMode == TaskPricingMode::FirstChoice) return false;
    onCancelDecor();
    return true;
}

void ChooseDecorRouteBase::onPopUpDestroyed() {
    // Cleared first because onCancelDecor() would otherwise call hide() on an object that is going
    // away.
    popup_ = nullptr;
    onCancelDecor();
}

// Common end of both purchase paths. On success the decor is recorded as bought before it is saved
// as the active one; after a refusal the route keeps running and the player can pick again.
void ChooseDecorRouteBase::buyOrRejectDecor(bool success, std::int32_t serverId) {
    if (isFinished()) return;
    if (success) {
        buyDecor(serverId);
        saveActiveDecor();
        return;
    }
    rejectPaidDecor();
}

void ChooseDecorRouteBase::rejectPaidDecor() {
    if (args_.group)
        args_.group->setCurrentState(stateBefore_, DecorAdditionalEffect::None, DecorAnimationStyle::Default,
                                     !args_.disablePreviewAnimation);
    actOnDecorRejected();
}

// The price is asked for again instead of being read from the variant. For task 7 and variant 4
// the referer id becomes "Decor.Task7.V4".
void ChooseDecorRouteBase::tryToBuyMissingDecor(std::int32_t serverId) {
    const std::int32_t price = getPriceForServerIdImplementation(*args_.task, serverId, args_.pricingMode);
    const PurchaseReferer referer(RefererCategory::MapTaskDecor,
                                  fmt::format("Decor.Task{}.V{}", args_.task->tasksEditorId(), serverId));
    tryToBuyMissingDecorImplementation(serverId, referer, price);
}

// The callback is moved out and the member nulled before the call, so isFinished() is already true
// while the continuation runs and a nested end of the route finds nothing to call.
void ChooseDecorRouteBase::callCallback() {
    CallbackVoid callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

// ---- ChooseDecorRoute

ChooseDecorRoute::Services& ChooseDecorRoute::gameServices() {
    // Slot: filled when the game is installed.
    static Services services{
        [](const SerTask& task, std::size_t count) {
            return TaskManager::Instance().getRandomDecorIndexBySeed(task, count);
        },
        [](std::int32_t price, const PurchaseReferer& referer, CallbackSuccess done) {
            EnsureEnoughCrystalsRoute::ensureEnough(price, referer, std::nullopt, std::move(done));
        },
        [](const std::string& productId, std::int32_t amount) {
            return CrystalsManager::Instance().subtractCrystals(productId, amount, RefererCategory::MapTaskDecor,
                                                                std::nullopt);
        },
        nullptr,
        nullptr,
    };
    // Returned by reference so that the two empty slots, video and analytics, can be filled later.
    // A route takes its own copy when it starts, so filling a slot does not reach routes already
    // running.
    return services;
}

// The variants and button states are complete before openPopUp sees the route. Pending purchases
// do not keep the route alive, so someone must hold a shared pointer until it finishes.
std::shared_ptr<ChooseDecorRoute> ChooseDecorRoute::startChooseDecore(Params args, CallbackVoid callback,
                                                                      std::function<void(ChooseDecorRoute&)> openPopUp,
                                                                      Services services) {
    std::shared_ptr<ChooseDecorRoute> route(
        new ChooseDecorRoute(std::move(args), std::move(callback), std::move(services)));
    route->start();
    if (openPopUp) openPopUp(*route);
    return route;
}

void ChooseDecorRoute::start() {
    stateBefore_ = args_.group ? args_.group->currentState() : std::string();
    const SerTaskAction& step = args_.variants;
    // This copy is taken before modes are assigned, so its entries keep mode Free;
    // chooseAndSetDecorForVideo() picks from it while it changes only args_.decorVariants.
    freeDecorVariants_ = {createDecorVariantState(step.serverId1(), PurchaseMode::Free),
                          createDecorVariantState(step.serverId2(), PurchaseMode::Free),
                          createDecorVariantState(step.serverId3(), PurchaseMode::Free)};
    args_.decorVariants = freeDecorVariants_;
    if (args_.task->paidDecorOrder) {
        for (const std::int32_t serverId : *args_.task->paidDecorOrder) {
            args_.decorVariants.push_back(createDecorVariantState(serverId, PurchaseMode::Crystals));
        }
    }
    hasRandomDecorForCoinsAndVideo_ = args_.decorVariants.size() > 3;
    // The order matters: the first call overwrites the mode of each variant, the second then turns
    // owned ones back to Free. Swapped, an owned decor could be offered for a video or crystals
    // again.
    chooseAndSetDecorForVideo();
    checkIfDecorForVideoIsBoughtOrIsActive();
    buttonStates_.clear();
    for (const DecorVariantState& variant : args_.decorVariants) {
        // A variant without a state still gets an empty entry, which keeps cell indexes equal to
        // indexes in args_.decorVariants.
        buttonStates_.push_back(serverIdToState(variant.serverId).value_or(std::string()));
    }
}

// Picks two different free variants, one to sell for crystals and one for a video, with id 0
// meaning none. With free ids 11, 12, 13 and a first pick of 1, 12 becomes the crystals variant;
// the second pick is made among 11 and 13, so index 0 gives 11 to the video. The picks are used as
// indexes unchecked and must be below the count passed in.
void ChooseDecorRoute::chooseAndSetDecorForVideo() {
    randomServerId_ = 0;
    videoServerId_ = 0;
    if (hasRandomDecorForCoinsAndVideo_ && services_.randomPick) {
        if (const auto pick = services_.randomPick(*args_.task, freeDecorVariants_.size())) {
            randomServerId_ = freeDecorVariants_[*pick].serverId;
            std::vector<DecorVariantState> others;
            for (const DecorVariantState& variant : freeDecorVariants_) {
                if (variant.serverId != randomServerId_) others.push_back(variant);
            }
            if (const auto second = services_.randomPick(*args_.task, others.size())) {
                videoServerId_ = others[*second].serverId;
            }
        }
    }
    for (DecorVariantState& variant : args_.decorVariants) {
        if (randomServerId_ != 0 && variant.serverId == randomServerId_) {
            variant.mode = PurchaseMode::RandomForCrystals;
            variant.price = kRandomDecorPrice;
        } else if (videoServerId_ != 0 && variant.serverId == videoServerId_) {
            variant.mode = PurchaseMode::Video;
        } else {
            variant.mode = variant.price <= 0 ? PurchaseMode::Free : PurchaseMode::Crystals;
        }
    }
    // With paid variants present, the last one is sold for crystals whatever its price or the
    // picks above said.
    if (args_.decorVariants.size() > 3) args_.decorVariants.back().mode = PurchaseMode::Crystals;
}

void ChooseDecorRoute::checkIfDecorForVideoIsBoughtOrIsActive() {
    const std::int32_t taskId = args_.task->tasksEditorId();
    WorldTaskController& controller = *args_.worldTaskController;
    // Only the variant the record holds as the task's choice is owned without a purchase (re-choosing); what the
    // map happens to show (a temporary state of the script) is not.
    const std::int32_t recordChoice =
        args_.pricingMode == TaskPricingMode::FirstChoice ? 0 : controller.getCurrentServerId(taskId);
    // Owned variants become free of charge. The second branch also records the purchase with the
    // controller, so that later checks find the decor bought; under FirstChoice recordChoice is 0
    // and the branch cannot run.
    for (DecorVariantState& variant : args_.decorVariants) {
        if (controller.isDecorBought(taskId, variant.serverId)) {
            variant.mode = PurchaseMode::Free;
            variant.price = 0;
        } else if (variant.isActive && variant.mode != PurchaseMode::Free && recordChoice != 0 &&
                   variant.serverId == recordChoice) {
            controller.buyDecor(taskId, variant.serverId);
            variant.mode = PurchaseMode::Free;
            variant.price = 0;
        }
    }
}

// The randomly picked variant has a fixed price of 20, because the controller knows nothing of the
// pick and would answer with the ordinary price.
std::int32_t ChooseDecorRoute::getPriceForServerIdImplementation(const SerTask& task, std::int32_t serverId,
                                                                 TaskPricingMode pricingMode) const {
    if (const DecorVariantState* variant = getDecorById(serverId);
        variant && variant->mode == PurchaseMode::RandomForCrystals) {
        return kRandomDecorPrice;
    }
    return args_.worldTaskController->getPriceForServerId(task, serverId, pricingMode);
}

bool ChooseDecorRoute::isRouteSelectedDecorBought(const SerTask& task, std::int32_t serverId,
                                                  TaskPricingMode pricingMode) const {
    const PurchaseMode mode = getDecorPurchaseMode(serverId);
    // These two come from the free variants, so the controller may well report them as free.
    // Answering false here is what sends them to a purchase; once owned, their mode is Free and
    // the controller decides.
    if (mode == PurchaseMode::Video || mode == PurchaseMode::RandomForCrystals) return false;
    return args_.worldTaskController->isDecorFree(task, serverId, pricingMode);
}

void ChooseDecorRoute::tryToBuyMissingDecorImplementation(std::int32_t serverId, const PurchaseReferer& referer,
                                                          std::int32_t price) {
    switch (getDecorPurchaseMode(serverId)) {
        case PurchaseMode::RealMoney:
            break;
        case PurchaseMode::Video:
            buyWithVideo(serverId, referer);
            break;
        // Takes both crystal modes, and also Free, which getDecorPurchaseMode() returns for an id
        // that is not on offer.
        default:
            buyWithCrystals(serverId, referer, price);
            break;
    }
}

// Runs in three steps: make sure the balance suffices, spend, then hand over the decor once the
// crystal flight lands. A failure in either of the first two goes to the rejection path with
// nothing granted.
void ChooseDecorRoute::buyWithCrystals(std::int32_t serverId, const PurchaseReferer& referer, std::int32_t price) {
    if (!popup_ || !services_.ensureCrystals) return;
    const std::weak_ptr<ChooseDecorRouteBase> weak = weak_from_this();
    services_.ensureCrystals(price, referer, [weak, serverId, price](bool enough) {
        const auto self = std::static_pointer_cast<ChooseDecorRoute>(weak.lock());
        if (!self || self->isFinished()) return;
        if (!enough) {
            self->buyOrRejectDecor(false, serverId);
            return;
        }
        const std::string productId = fmt::format("decor.task{}.V{}", self->args_.task->tasksEditorId(), serverId);
        // A missing spending service counts as a refusal, so the decor is never handed over
        // without a successful spend.
        if (!self->services_.spendCrystals || !self->services_.spendCrystals(productId, price)) {
            engine::Log::warning("[ChooseDecorRoute] The crystals for " + productId + " were not spent");
            self->buyOrRejectDecor(false, serverId);
            return;
        }
        // Without a pop-up there is no flight to wait for, so the paid purchase is completed at
        // once.
        if (!self->popup_) {
            self->buyOrRejectDecor(true, serverId);
            return;
        }
        self->popup_->setItemSelectConfirmed(true);
        self->popup_->flyCrystals(price, [weak, serverId] {
            const auto route = std::static_pointer_cast<ChooseDecorRoute>(weak.lock());
            if (!route) return;
            if (route->popup_) {
                route->popup_->setItemSelectConfirmed(false);
                route->popup_->hide();
            }
            route->buyOrRejectDecor(true, serverId);
        });
    });
}

void ChooseDecorRoute::buyWithVideo(std::int32_t serverId, const PurchaseReferer& referer) {
    if (!popup_) return;
    // With no video service the offer is rejected, which restores the earlier look and leaves the
    // route open.
    if (!services_.showVideo) {
        engine::Log::warning("[ChooseDecorRoute] No rewarded video for " + referer.refererId);
        buyOrRejectDecor(false, serverId);
        return;
    }
    const std::weak_ptr<ChooseDecorRouteBase> weak = weak_from_this();
    services_.showVideo(referer, [weak, serverId](bool watched) {
        const auto self = std::static_pointer_cast<ChooseDecorRoute>(weak.lock());
        if (!self || self->isFinished()) return;
        if (watched && self->popup_) self->popup_->hide();
        self->buyOrRejectDecor(watched, serverId);
    });
}

void ChooseDecorRoute::buyDecorUsingPA(std::int32_t taskId, std::int32_t serverId) {
    args_.worldTaskController->buyDecor(taskId, serverId);
}

// Moves the strip's selection back to the cell of the earlier look, matching the map; if that look
// is not on offer, cell 0 is selected.
void ChooseDecorRoute::actOnDecorRejected() {
    if (!popup_) return;
    popup_->selectCell(getButtonId(stateBefore_));
}

void ChooseDecorRoute::logDecorFinished(std::int32_t serverId, AnalyticsPurchaseType type, std::int32_t amount) {
    if (services_.logChooseDecor) services_.logChooseDecor(*args_.task, serverId, type, amount);
}

}  // namespace bw
