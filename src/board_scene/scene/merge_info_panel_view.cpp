/*
 * Shows the selected board content with its available actions and carries out the taps on them.
 * updateAvailableActions() stores the selection, lets MergeInfoActions choose the layout and
 * repaints the buttons; the click handlers then work from that stored state. A crystals purchase
 * first makes sure of the balance, then checks the selection again and settles. Callbacks from the
 * store or a video can find the panel gone or showing something else, so they test a reference to
 * it and compare the content id taken at the tap.
 */
#include "board_scene/scene/merge_info_panel_view.h"

#include <fmt/format.h>

#include "board_scene/scene/cell_content_view.h"
#include "board_scene/scene/merge_basic_animation.h"
#include "board_scene/scene/merge_info_analytics.h"
#include "board_scene/scene/merge_info_payment.h"
#include "board_scene/scene/merge_info_texts.h"
#include "board_scene/scene/table_content_view.h"
#include "core/time/server_time_check.h"
#include "core/translation/translation.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_input_handler.h"
#include "game/board/game/merge_mechanics.h"
#include "game/board/game/merge_monetization_services.h"
#include "game/board/tables/merge_table_pricing.h"
#include "game/economy/wallet/booster_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/progressive_prices_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "screens/economy/wallet/ensure_enough_routes.h"
#include "shell/scenes/game_scene.h"

namespace bw {

namespace {

using ActionType = MergeInfoActions::ActionType;

// A part absent from the layout is skipped, so callers need not test each button.
void showButton(GGButton* button, bool shown) {
    if (button != nullptr) button->gameObject().setActive(shown);
}

// The duration in its largest whole unit.
std::string singleComponentTime(std::int64_t ms) {
    // The divisions round down and smaller units are dropped: 5,400,000 ms is 5400 s and shows as
    // 1 hour, and 59,999 ms shows as 59 seconds.
    const std::int64_t seconds = ms / 1000;
    if (seconds >= 86400) return fmt::format("{}{}", seconds / 86400, Translation::_("d"));
    if (seconds >= 3600) return fmt::format("{}{}", seconds / 3600, Translation::_("h"));
    if (seconds >= 60) return fmt::format("{}{}", seconds / 60, Translation::_("m"));
    return fmt::format("{}{}", seconds, Translation::_("s"));
}

constexpr std::string_view kDuplicateProgressive = "duplicate";

// The speed-up and bubble layouts name their crystals action themselves; the others show the action title.
const char* crystalsCaptionOf(MergeInfoActions::ActionsLayout layout) {
    using Layout = MergeInfoActions::ActionsLayout;
    // A null result tells showActions() to show the action title instead of the crystals caption.
    switch (layout) {
        case Layout::SpeedUpCrystalsTimer:
        case Layout::SpeedUpCrystalsRewarded:
            return "Speed up";
        case Layout::UnlockBubble:
        case Layout::UnlockBubbleNoVideo:
            return "Unlock";
        default:
            return nullptr;
    }
}

// The running board as the duplicate booster sees it.
class BoosterBoard final : public IBoosterBoard {
public:
    explicit BoosterBoard(MergeGameRunner* runner) : runner_(runner) {}
    std::int32_t emptyCellsCount() const override {
        // Without a game the board counts as having no empty cell.
        return runner_ != nullptr ? runner_->mergeMechanics().countEmptyCellsOnTable() : 0;
    }
    void showMessage(const std::string& text) override {
        if (GameScene* scene = GameScene::activeScene()) scene->showToast(text);
    }

private:
    MergeGameRunner* runner_;
};

// Null without a view or a game, or when the game's pricing is of another type; the callers then
// leave out the prices they would take from it.
const MergeTablePricing* pricingOf(const MergeBasicAnimation* view) {
    MergeGameRunner* runner = view != nullptr ? view->gameRunner() : nullptr;
    return runner != nullptr ? dynamic_cast<const MergeTablePricing*>(&runner->mergeRules().pricing()) : nullptr;
}

}  // namespace

std::function<void(MergeInfoPanelView&, const MergeCellContent&)>& MergeInfoPanelView::layoutLessons() {
    // Slot: filled when the game is installed.
    static std::function<void(MergeInfoPanelView&, const MergeCellContent&)> lessons;
    // Returned by reference, so the function can be assigned from outside. It may be empty and has
    // to be tested before a call.
    return lessons;
}

// May be called again for another game: the handler is replaced and the panel goes back to its
// idle text, dropping the old selection.
void MergeInfoPanelView::init(MergeInputHandler& inputHandler) {
    inputHandler_ = &inputHandler;
    // Each board game calls init; the buttons are bound once, so that a tap runs its handler once.
    if (!buttonsBound_) bindButtons();
    setDescriptionHowToPlay();
}

void MergeInfoPanelView::bindButtons() {
    buttonsBound_ = true;
    // The listeners hold this reference instead of a bare pointer, so a tap that arrives after the
    // panel is gone does nothing.
    const engine::Ref<MergeInfoPanelView> self(this);
    const auto bind = [&self](GGButton* button, void (MergeInfoPanelView::*handler)()) {
        if (button == nullptr) return;
        button->signalOnClick().addListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(buttonSpeedUpCrystals.get(), &MergeInfoPanelView::crystalsButtonClick);
    bind(buttonSpeedUpRewardedVideo.get(), &MergeInfoPanelView::rewardedVideoButtonClick);
    bind(buttonOpenChest.get(), &MergeInfoPanelView::openChestClick);
    bind(buttonSell.get(), &MergeInfoPanelView::onSellClick);
    bind(buttonUndo.get(), &MergeInfoPanelView::onUndoClick);
    bind(boosterDuplicate.get(), &MergeInfoPanelView::onDuplicateClick);
}

void MergeInfoPanelView::setDescriptionHowToPlay() {
    showIdle(MergeInfoTexts::kHowToPlay, ActionsLayout::NoActions);
}

void MergeInfoPanelView::setDescriptionUndo() {
    showIdle(MergeInfoTexts::kUndo, ActionsLayout::UndoOnly);
}

// Clears the whole selection before repainting. With no content id the purchase handlers return
// early, and a store or video callback still under way no longer matches, so it cannot act on an
// idle panel.
void MergeInfoPanelView::showIdle(const char* text, ActionsLayout layout) {
    lastSelectedItem_ = nullptr;
    lastSellPrice_ = 0;
    selectedContentId_.reset();
    lastTimeConstraintInfo_.reset();
    actions_ = MergeInfoActions{};
    actions_.layout = layout;
    if (title) title->setText("");
    if (description) description->setText(Translation::_(text));
    showInfoButton(nullptr);
    showActions();
    showDuplicate(MergeInfoActions::DuplicateBoosterLayout::Disabled, 0);
}

// Sets the texts only; the selection and the buttons come from updateAvailableActions().
void MergeInfoPanelView::setItemDescription(const MergeItem& item, const MergeItemInfo& itemInfo) {
    const MergeInfoTexts texts = MergeInfoTexts::describe(item, itemInfo);
    if (description) description->setText(texts.description);
    if (title) title->setText(texts.title);
}

void MergeInfoPanelView::updateAvailableActions(const MergeCellContent& content, const MergeItemInfo& itemInfo) {
    // The selection is stored before anything is painted, because the click handlers later read
    // the item, sale price and content id from these fields.
    lastSelectedItem_ = content.item;
    lastSellPrice_ = itemInfo.sellPrice;
    selectedContentId_ = content.id();
    showInfoButton(content.item);
    MergeInfoActions::Inputs inputs;
    inputs.nextSpeedUpFree = nextSpeedUpFree_;
    inputs.videoReady = MergeMonetizationServices::current().isRewardedVideoReadyToShow();
    TableContentView* contents = boardView ? boardView->tableContentView() : nullptr;
    // The lookup can give null or another renderer type; either way hasWidget becomes false and no
    // sale is offered.
    const auto* widget = contents ? dynamic_cast<CellContentView*>(contents->getContentRenderer(content)) : nullptr;
    inputs.hasWidget = widget != nullptr;
    inputs.widgetFlying = widget != nullptr && widget->isFlying();
    const MergeTablePricing* pricing = pricingOf(boardView.get());
    // The price covers the chest's whole opening duration; choose() uses it only when another
    // chest blocks this one.
    if (itemInfo.lockedChestInfo && pricing != nullptr) {
        inputs.chestUnlockPrice = pricing->getSpeedUpPrice(itemInfo.lockedChestInfo->openChestDuration);
    }
    actions_ = MergeInfoActions::choose(content, itemInfo, inputs);
    const bool speedUp = actions_.layout == ActionsLayout::SpeedUpCrystalsTimer ||
                         actions_.layout == ActionsLayout::SpeedUpCrystalsRewarded;
    // Kept only for the speed-up layouts, as rewardedVideoButtonClick() takes the duration won by
    // a video from it.
    lastTimeConstraintInfo_ = speedUp ? content.timeConstraintInfo : std::nullopt;
    showActions();
    // Layouts that are not announced, such as a sale or a bubble, leave layoutSubject at its
    // former value. The subject is set before the lessons run, so they can read the new layout
    // from it.
    if (actions_.announced) {
        layoutSubject.setValue(actions_.layout);
        if (const auto& lessons = layoutLessons()) lessons(*this, content);
    }
    const auto layout = MergeInfoActions::duplicateLayout(itemInfo.boosterDuplicate, nextDuplicateFree_);
    std::int32_t price = 0;
    // A price is worked out only when the duplicate costs crystals; the free and disabled layouts
    // keep 0.
    if (layout == MergeInfoActions::DuplicateBoosterLayout::ForCrystals && pricing != nullptr &&
        ProgressivePricesManager::hasInstance()) {
        ProgressivePricesManager& prices = ProgressivePricesManager::Instance();
        // Updated before the read below, so that the price is taken from the refreshed
        // progression. The content's own duplicate price is the base passed to it.
        prices.updateProgressivePrices(kDuplicateProgressive);
        price = prices.getProgressivePrice(kDuplicateProgressive, pricing->getDuplicateBoosterPrice(content));
    }
    showDuplicate(layout, price);
}

// Paints every button and label from actions_, so buttons of the previous selection that no longer
// apply are hidden here.
void MergeInfoPanelView::showActions() {
    const ActionsLayout layout = actions_.layout;
    const bool crystals = actions_.crystalsAction.has_value();
    showButton(buttonSpeedUpCrystals.get(), crystals);
    showButton(buttonSpeedUpRewardedVideo.get(), actions_.videoAction.has_value());
    showCountdown();
    showButton(buttonOpenChest.get(), layout == ActionsLayout::OpenChest);
    showButton(buttonSell.get(), layout == ActionsLayout::SellOnly);
    showButton(buttonUndo.get(), layout == ActionsLayout::UndoOnly);
    if (crystalsPrice) {
        crystalsPrice->setText(std::to_string(actions_.shownPrice));
        // Falling back to the normal size undoes an earlier reduction: after a price of 250 drawn
        // small, a price of 20 returns to kPriceFontSize.
        crystalsPrice->setFontSize(MergeInfoActions::priceFontSize(actions_.shownPrice).value_or(kPriceFontSize));
    }
    if (sellPrice) sellPrice->setText(std::to_string(actions_.shownPrice));
    if (openChestText) openChestText->setText(singleComponentTime(actions_.openDuration));
    const char* caption = crystalsCaptionOf(layout);
    if (actionTitle) {
        // A layout without a title of its own keeps the old text, except that no actions blanks it
        // and undo writes its own verb.
        if (actions_.actionTitle) actionTitle->setText(*actions_.actionTitle);
        if (layout == ActionsLayout::NoActions) actionTitle->setText("");
        if (layout == ActionsLayout::UndoOnly) actionTitle->setText(Translation::_("Undo"));
        // The title and the crystals caption exclude each other: the title is active exactly when
        // the layout has no caption.
        actionTitle->gameObject().setActive(caption == nullptr);
    }
    if (crystalsCaption) {
        crystalsCaption->gameObject().setActive(caption != nullptr);
        if (caption != nullptr) crystalsCaption->setText(Translation::_(caption));
    }
}

void MergeInfoPanelView::showCountdown() {
    BackwardTimer* timer = bubbleTimer.get();
    if (timer == nullptr) return;
    // Stops the timer before hiding it, so it does not run on for a content that has no countdown.
    if (!actions_.countdownTo) {
        timer->stopTimer();
        timer->gameObject().setActive(false);
        return;
    }
    timer->gameObject().setActive(true);
    // A paused countdown stays visible, since the object was activated above, but it does not
    // move.
    if (actions_.countdownStopped) {
        timer->stopTimer();
        return;
    }
    // The target is a moment on the server's clock, so it is converted as backend time.
    timer->startTimer(BackendTime::createFromBackendTime(*actions_.countdownTo));
}

// The layout and price are stored as well as shown: the tap handler refuses a disabled layout and
// asks the store for this same price.
void MergeInfoPanelView::showDuplicate(MergeInfoActions::DuplicateBoosterLayout layout, std::int32_t price) {
    duplicateLayout_ = layout;
    duplicatePrice_ = price;
    showButton(boosterDuplicate.get(), layout != MergeInfoActions::DuplicateBoosterLayout::Disabled);
    if (!duplicatePrice) return;
    duplicatePrice->setText(layout == MergeInfoActions::DuplicateBoosterLayout::Free ? Translation::_("Free")
                                                                                     : std::to_string(price));
}

// The button receives a null item too, so it does not keep the previous one while hidden.
void MergeInfoPanelView::showInfoButton(const MergeItemPtr& item) {
    MergeItemInfoButton* info = infoButton.get();
    if (info == nullptr) return;
    info->setItem(item);
    info->gameObject().setActive(item != nullptr);
}

// Withdraws an earlier duplicate permission as well, so setDuplicateAllowed() has to be called
// after this, not before.
void MergeInfoPanelView::disableButtons() {
    isButtonsDisabled_ = true;
    duplicateAllowed_ = false;
    if (infoButton) infoButton->disableButton();
}

void MergeInfoPanelView::enableButtons() {
    isButtonsDisabled_ = false;
    duplicateAllowed_ = false;
    if (infoButton) infoButton->enableButton();
}

// An exception for a disabled panel only: it lets the duplicate button alone respond. While the
// buttons are enabled the call changes nothing, as duplicating is open anyway.
void MergeInfoPanelView::setDuplicateAllowed(bool allowed) {
    if (isButtonsDisabled_) duplicateAllowed_ = allowed;
}

void MergeInfoPanelView::onDuplicateClick() {
    if ((isButtonsDisabled_ && !duplicateAllowed_) || inputHandler_ == nullptr || !selectedContentId_) return;
    if (duplicateLayout_ == MergeInfoActions::DuplicateBoosterLayout::Disabled) return;
    BoosterBoard board(boardView ? boardView->gameRunner() : nullptr);
    // The free duplicate skips the store and the charge. The flag is cleared only after the board
    // check has passed, so a refused attempt does not use it up.
    if (nextDuplicateFree_) {
        if (!BoosterManager::checkIfCanApplyBooster(Booster::Duplicate, board)) return;
        inputHandler_->duplicateItem();
        nextDuplicateFree_ = false;
        return;
    }
    if (!ProgressivePricesManager::hasInstance() ||
        !ProgressivePricesManager::Instance().isAvailableProgressiveBuyout(kDuplicateProgressive) ||
        !BoosterManager::checkIfCanApplyBooster(Booster::Duplicate, board)) {
        return;
    }
    // Taken by value now, because another content may be selected by the time the store answers.
    const std::int32_t contentId = *selectedContentId_;
    const std::int32_t price = duplicatePrice_;
    const engine::Ref<MergeInfoPanelView> self(this);
    // Nothing is charged at this point. The callback either goes on to the payment or refreshes
    // the active cell, and does neither once the panel or its handler is gone.
    EnsureEnoughCrystalsRoute::ensureEnough(price, PurchaseReferer(RefererCategory::BoosterDuplicate, ""), eventInfo(),
                                            [self, contentId](bool enough) {
                                                MergeInfoPanelView* panel = self.get();
                                                if (panel == nullptr || panel->inputHandler_ == nullptr) return;
                                                if (enough) {
                                                    panel->duplicateForCrystals(contentId);
                                                } else {
                                                    panel->inputHandler_->refreshActiveCell();
                                                }
                                            });
}

// Hands the repeated check, the price and three steps to the settlement: take the crystals, make
// the duplicate, or refresh the cell on refusal. A changed selection makes the check false before
// the board is even asked.
void MergeInfoPanelView::duplicateForCrystals(std::int32_t contentId) {
    BoosterBoard board(boardView ? boardView->gameRunner() : nullptr);
    // The board may have filled up while the store was open.
    const bool canApply =
        selectedContentId_ == contentId && BoosterManager::checkIfCanApplyBooster(Booster::Duplicate, board);
    MergeInfoPayment::settle(
        canApply, duplicatePrice_,
        [this](std::int32_t amount) {
            // A missing crystals manager counts as a failed charge.
            return CrystalsManager::hasInstance() &&
                   CrystalsManager::Instance().subtractCrystals("merge.duplicate", amount,
                                                                RefererCategory::BoosterDuplicate, eventInfo());
        },
        [this] {
            ProgressivePricesManager::Instance().buyProgressiveElement(kDuplicateProgressive);
            inputHandler_->duplicateItem();
        },
        [this] { inputHandler_->refreshActiveCell(); });
}

// Gives the product id and category under which a crystals action is booked. The item's id is
// appended for speed-ups, chests and bubbles, but not for a blocked cell. Types not paid in
// crystals give none, which callers treat as not chargeable.
std::optional<MergeInfoPanelView::Charge> MergeInfoPanelView::chargeOf(ActionType type) const {
    const std::string itemId = lastSelectedItem_ ? lastSelectedItem_->serializeId() : "";
    switch (type) {
        case ActionType::SpeedUpCrystals:
            return Charge{"merge.speed-up." + itemId, RefererCategory::MergeSpeedUp};
        case ActionType::UnlockBlockedCell:
            return Charge{"merge.unblock-cell", RefererCategory::MergeUnblockCell};
        case ActionType::UnlockChest:
            return Charge{"merge.unlock-chest." + itemId, RefererCategory::MergeUnlockChest};
        case ActionType::UnlockBubble:
            return Charge{"merge.bubble-buyout." + itemId, RefererCategory::MergeUnlockBubble};
        default:
            return std::nullopt;
    }
}

// Repeats the conditions at payment time: if the tap was for content 12 and 15 is selected now,
// nothing may be applied. Only a speed-up also needs a valid server time.
bool MergeInfoPanelView::canApply(ActionType type, std::int32_t contentId) const {
    if (inputHandler_ == nullptr || selectedContentId_ != contentId) return false;
    return type != ActionType::SpeedUpCrystals || isServerTimeValid();
}

// These calls act on the handler's active cell and take no content id, so canApply() has to have
// confirmed the selection and the handler first. Video actions do nothing here; onVideoWatched()
// carries them out.
void MergeInfoPanelView::apply(ActionType type) {
    switch (type) {
        case ActionType::SpeedUpCrystals:
            inputHandler_->speedUpActiveCellBatch();
            break;
        case ActionType::UnlockBlockedCell:
            inputHandler_->unblockActiveCell();
            break;
        case ActionType::UnlockChest:
            inputHandler_->unlockChest();
            break;
        case ActionType::UnlockBubble:
            inputHandler_->performBubbleAction(BubbleAction::UnlockBubble);
            break;
        default:
            break;
    }
}

void MergeInfoPanelView::crystalsButtonClick() {
    if (isButtonsDisabled_ || !actions_.crystalsAction || !selectedContentId_ || inputHandler_ == nullptr) return;
    // The action and the id are copied before any call to the handler, so later changes to the
    // panel do not alter what this tap buys.
    const MergeInfoActions::ButtonAction action = *actions_.crystalsAction;
    const std::int32_t contentId = *selectedContentId_;
    // Pauses the bubble before the store can open, so its time does not run while the player
    // decides; refuse() lets it run again.
    if (action.actionType == ActionType::UnlockBubble) startBubbleBuyOut(false);
    // A free action needs no balance, so it skips the store, yet it still goes through the checks
    // in payAndApply().
    if (action.amount <= 0) {
        payAndApply(action, contentId);
        return;
    }
    const std::optional<Charge> charge = chargeOf(action.actionType);
    if (!charge) return;
    const engine::Ref<MergeInfoPanelView> self(this);
    EnsureEnoughCrystalsRoute::ensureEnough(action.amount, PurchaseReferer(charge->category, ""), eventInfo(),
                                            [self, action, contentId](bool enough) {
                                                MergeInfoPanelView* panel = self.get();
                                                if (panel == nullptr) return;
                                                if (enough) {
                                                    panel->payAndApply(action, contentId);
                                                } else {
                                                    panel->refuse(action.actionType);
                                                }
                                            });
}

// Settles one crystals action, reached directly for a free one or from the store's callback. The
// steps below capture local values by reference, so they are valid only while this call is
// running.
void MergeInfoPanelView::payAndApply(MergeInfoActions::ButtonAction action, std::int32_t contentId) {
    const ActionType type = action.actionType;
    const std::optional<Charge> charge = chargeOf(type);
    MergeInfoPayment::settle(
        canApply(type, contentId), action.amount,
        [this, &charge](std::int32_t amount) {
            // An action type without a charge, or a missing crystals manager, makes the payment
            // fail.
            return charge && CrystalsManager::hasInstance() &&
                   CrystalsManager::Instance().subtractCrystals(charge->productId, amount, charge->category,
                                                                eventInfo());
        },
        [this, type, &action] {
            // Held before the action is applied, because applying it can change the selection
            // while the report needs the item that was paid for.
            const MergeItemPtr item = lastSelectedItem_;
            apply(type);
            if (type == ActionType::SpeedUpCrystals) {
                // An amount of 0 is the sign that the free speed-up was used; a paid one leaves
                // the flag alone.
                if (action.amount == 0) nextSpeedUpFree_ = false;
                if (item) MergeInfoAnalytics::current().logMergeItemSpeedUp(*item, action.amount, eventInfo());
            }
            if (type == ActionType::UnlockBubble) logBubbleAction(BubbleAnalyticsAction::BuyOutFinished, false);
        },
        [this, type] { refuse(type); });
}

// The common way out of a failed or abandoned purchase. A bubble's timer is resumed before the
// cell is refreshed, so the panel is rebuilt from the resumed state; other types only need the
// refresh.
void MergeInfoPanelView::refuse(ActionType type) {
    if (inputHandler_ == nullptr) return;
    const bool bubble = type == ActionType::UnlockBubble || type == ActionType::UnlockBubbleVideo;
    if (bubble) inputHandler_->performBubbleAction(BubbleAction::ResumeTimer);
    inputHandler_->refreshActiveCell();
    if (bubble) logBubbleAction(BubbleAnalyticsAction::BuyOutFailed, type == ActionType::UnlockBubbleVideo);
}

// Stops the bubble's time in the game and the visible countdown together. Both callers have
// already tested inputHandler_, which is used here without a check.
void MergeInfoPanelView::startBubbleBuyOut(bool withVideo) {
    inputHandler_->performBubbleAction(BubbleAction::PauseTimer);
    if (bubbleTimer) bubbleTimer->stopTimer();
    logBubbleAction(BubbleAnalyticsAction::BuyOutClick, withVideo);
}

// Without a selected item there is nothing to report, so the call does nothing.
void MergeInfoPanelView::logBubbleAction(BubbleAnalyticsAction action, bool allowVideo) const {
    if (lastSelectedItem_) {
        MergeMonetizationServices::current().logBubbleAction(action, BubbleInfo{lastSelectedItem_, allowVideo});
    }
}

// None without a view or a running game, so reports and charges made then carry no event.
std::optional<InGameEventInfo> MergeInfoPanelView::eventInfo() const {
    MergeGameRunner* runner = boardView ? boardView->gameRunner() : nullptr;
    return runner != nullptr ? runner->mergeTableController().eventInfo() : std::nullopt;
}

void MergeInfoPanelView::rewardedVideoButtonClick() {
    if (isButtonsDisabled_ || !actions_.videoAction || !selectedContentId_ || !lastSelectedItem_ ||
        inputHandler_ == nullptr) {
        return;
    }
    const MergeInfoActions::ButtonAction action = *actions_.videoAction;
    const std::int32_t contentId = *selectedContentId_;
    // These starting values fit the bubble, which has no duration; the speed-up branch replaces
    // all three.
    RefererCategory placement = RefererCategory::MergeUnlockBubble;
    std::int32_t amount = 1;
    std::int64_t duration = 0;
    if (action.actionType == ActionType::UnlockBubbleVideo) {
        startBubbleBuyOut(true);
    } else if (action.actionType == ActionType::SpeedUpVideo && lastTimeConstraintInfo_) {
        placement = RefererCategory::MergeSpeedUp;
        amount = action.amount;
        duration = lastTimeConstraintInfo_->speedUpVideoDuration;
    } else {
        // An unknown type, or a speed-up whose timer was not kept, ends here before any video is
        // shown.
        return;
    }
    const engine::Ref<MergeInfoPanelView> self(this);
    // Type, content id and duration travel with the callback, since the panel's own fields may
    // describe another content when the video ends.
    MergeMonetizationServices::current().showRewardedVideo(
        placement, lastSelectedItem_->serializeId(), amount,
        [self, type = action.actionType, contentId, duration](bool watched) {
            if (MergeInfoPanelView* panel = self.get()) panel->onVideoWatched(type, contentId, duration, watched);
        });
}

void MergeInfoPanelView::onVideoWatched(ActionType type, std::int32_t contentId, std::int64_t duration, bool watched) {
    if (inputHandler_ == nullptr) return;
    // The reward goes only to the content the video was shown for.
    if (!watched || selectedContentId_ != contentId) {
        // Covers a video broken off and a changed selection alike; for a bubble this also resumes
        // the timer paused at the tap.
        refuse(type);
        return;
    }
    // The callback is made only for the two video types, so the other branch is the speed-up.
    if (type == ActionType::UnlockBubbleVideo) {
        MergeInfoAnalytics::current().logRewardedVideoBubble();
        inputHandler_->performBubbleAction(BubbleAction::UnlockBubble);
        logBubbleAction(BubbleAnalyticsAction::BuyOutFinished, true);
    } else {
        MergeInfoAnalytics::current().logRewardedVideoSpeedUp();
        // Moves the timer on by the duration fixed at the tap, whereas the crystals speed-up goes
        // through the batch call.
        inputHandler_->speedUpActiveCell(duration);
    }
}

void MergeInfoPanelView::onSellClick() {
    if (isButtonsDisabled_ || inputHandler_ == nullptr) return;
    // The item and price are copied before the sale, because selling can replace the selection
    // that these fields describe.
    const MergeItemPtr item = lastSelectedItem_;
    const std::int32_t price = lastSellPrice_;
    inputHandler_->sellItem();
    if (item) MergeInfoAnalytics::current().logMergeItemSell(*item, price, eventInfo());
}

void MergeInfoPanelView::onUndoClick() {
    if (isButtonsDisabled_ || inputHandler_ == nullptr) return;
    // Read before the undo, because a successful one empties the slot. Finding it empty afterwards
    // is therefore the sign of success, and the report needs the item read here.
    const MergeItemPtr item = inputHandler_->getNextUndoItem();
    inputHandler_->undoSoldItem();
    // An undo refused (the sale's coins are spent) keeps its offer and reports nothing.
    if (item && !inputHandler_->getNextUndoItem()) {
        MergeInfoAnalytics::current().logMergeItemUndoSell(*item, item->sellPrice, eventInfo());
    }
}

// Opening carries no charge, so the tap goes straight to the handler without the store or a
// settlement.
void MergeInfoPanelView::openChestClick() {
    if (isButtonsDisabled_ || inputHandler_ == nullptr) return;
    inputHandler_->openChest();
}

}  // namespace bw
