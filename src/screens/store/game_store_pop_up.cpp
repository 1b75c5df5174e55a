/*
 * Runs the store pop-up: crystal packs, the daily deal and the flash sale, stacked in one scroll
 * view. setUp fills the sections and subscribes to the player's level; onLevel locks or opens the
 * flash sale, and once it is open the offers flow from MergeDemandManager through refreshOffer
 * into the slots. Crystal, daily deal and sale refresh requests leave as signals, and the results
 * of the last two come back through signalOnDailyOfferBought and signalOnSaleBought. Flash sale
 * items are bought directly through MergeDemandManager. Callbacks hold a checked reference,
 * because the pop-up can be gone when they run.
 */
#include "screens/store/game_store_pop_up.h"

#include <string>

#include "core/subjects/root_subject_context.h"
#include "core/translation/translation.h"
#include "game/board/tables/merge_demand_manager.h"
#include "game/economy/levels/experience_manager.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "screens/economy/rewards/daily_rewarded_video_coins_button.h"
#include "screens/economy/sales/backward_timer.h"
#include "screens/store/crystals_pop_up_one_row.h"
#include "screens/store/daily_deals_in_shop.h"
#include "screens/store/flash_sale_item.h"
#include "shell/scenes/game_scene.h"
#include "shell/ui_kit/ui_kit_extensions.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

// The ids of the two states that onLevel sets on the flash sale layout.
std::string_view stateName(GameStorePopUp::FlashSaleState state) {
    switch (state) {
        case GameStorePopUp::FlashSaleState::Locked:
            return "Locked";
        case GameStorePopUp::FlashSaleState::Unlocked:
            return "Unlocked";
    }
    return "";
}

void GameStorePopUp::createPopUp(GameScene* parent, const Params& params, Callback<GameStorePopUp> callback) {
    openPopUp<GameStorePopUp>(parent, kScene, [params, callback = std::move(callback)](GameStorePopUp* popUp) {
        // The parameters are stored before the caller's callback runs, so the callback sees them
        // in place. The callback is also called when no pop-up was made, and then gets null.
        if (popUp) popUp->params_ = params;
        if (callback) callback(popUp);
    });
}

void GameStorePopUp::start() {
    setUp();
}

void GameStorePopUp::setUp() {
    setTitle(Translation::_("Store"));
    const std::vector<CoinsPurchase> packs = PaymentsManager::Instance().getCrystalsList();
    for (std::size_t i = 0; i < crystalsRows.size(); ++i) {
        CrystalsPopUpOneRow* row = crystalsRows[i].get();
        if (!row) continue;
        // Rows and packs are matched by index. With 5 rows and 3 packs, rows 0 to 2 are shown and
        // rows 3 and 4 are switched off; packs beyond the last row are not shown.
        row->gameObject().setActive(i < packs.size());
        if (i >= packs.size()) continue;
        row->createRow(packs[i]);
        row->signalCoinsClick().addListener([self = engine::Ref<GameStorePopUp>(this)](const CoinsPurchase& pack) {
            GameStorePopUp* popUp = self.get();
            if (!popUp) return;
            popUp->signalCoinsClick.invoke(ReferrerInfo<CoinsPurchase>{RefererCategory::GameStore, pack});
            // The listeners of the signal may already have closed the pop-up, so the reference is
            // read again before hiding.
            if (GameStorePopUp* live = self.get()) live->hide();
        });
    }
    if (DailyDealsInShop* deals = dailyDeals.get()) {
        // Shows the deal or hides the section now, before the delayed layout places the sections.
        deals->init();
        deals->onBuyOutClick().addListener([self = engine::Ref<GameStorePopUp>(this)](const DailyOffer& offer) {
            if (GameStorePopUp* popUp = self.get()) popUp->signalOnDailyOfferBuyoutClick.invoke(offer);
        });
    }
    if (RootSubjectContext* subjects = context.get()) {
        ExperienceManager::Instance().currentLevel().subscribe(
            subjects,
            [self = engine::Ref<GameStorePopUp>(this)](const std::int32_t& level) {
                if (GameStorePopUp* popUp = self.get()) popUp->onLevel(level);
            },
            false);
    }
    if (ui::ScrollView* scroll = scrollView.get()) {
        // The content lies one step above the pop-up, and the animation panel set below goes one
        // step higher still, so that animations are drawn over the list.
        scroll->panel().setDepth(myDepth() + 1);
        startRoutine(resetScrollLater(engine::Ref<GameStorePopUp>(this)));
    }
    if (CandyButton* refresh = refreshSale.get()) {
        refresh->signalOnClick().addListener([self = engine::Ref<GameStorePopUp>(this)] {
            if (GameStorePopUp* popUp = self.get())
                popUp->signalOnRefreshSaleButtonClick.invoke(
                    MergeDemandManager::Instance().getRefreshSaleCrystalsPrice());
        });
    }
    const engine::Ref<GameStorePopUp> self(this);
    // The answer to a refresh request: this class does not charge for the refresh itself and waits
    // to be told whether it was paid.
    signalOnSaleBought.addListener([self](bool bought) {
        if (GameStorePopUp* popUp = self.get()) popUp->onSaleBought(bought);
    });
    signalOnDailyOfferBought.addListener([self](bool bought) {
        if (GameStorePopUp* popUp = self.get()) popUp->onDailyOfferBought(bought);
    });
    if (ui::Panel* animations = animationPanel.get()) animations->setDepth(myDepth() + 2);
    if (ui::ScrollView* scroll = scrollView.get()) UiKitExtensions::addDragScrollViewColliders(*scroll);
}

// Takes a reference by value, which lives in the routine across the two waits. The pop-up may be
// destroyed meanwhile, so it is looked up again after them.
engine::Routine GameStorePopUp::resetScrollLater(engine::Ref<GameStorePopUp> self) {
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    GameStorePopUp* popUp = self.get();
    if (!popUp || !popUp->scrollView) co_return;
    // The sections are placed first, so that the scroll is reset against their final positions.
    popUp->layOut();
    popUp->scrollView->resetPosition();
}

// Inner grid before outer table: the outer one stacks the sections and needs the grid's finished
// layout.
void GameStorePopUp::layOut() {
    if (ui::Table* grid = flashSaleTable.get()) grid->reposition();
    if (ui::Table* sections = table.get()) sections->reposition();
}

// Runs again on later level changes, so a player who reaches the required level with the store
// open sees the sale unlock in place.
void GameStorePopUp::onLevel(std::int32_t level) {
    StateLayout* layout = flashSaleLayout.get();
    if (level >= MergeDemandManager::MIN_LEVEL_FOR_FLASH_SALE) {
        if (layout) layout->setState(FlashSaleState::Unlocked);
        MergeDemandManager& demand = MergeDemandManager::Instance();
        demand.generateOffer(false);
        initFlashSale();
        // The level can rise again after unlocking. The flag keeps the price subscription and the
        // timer listeners from being added a second time, while the calls above are repeated.
        if (!isUnlockedBound_) {
            isUnlockedBound_ = true;
            const engine::Ref<GameStorePopUp> self(this);
            if (RootSubjectContext* subjects = context.get()) {
                demand.currentRefreshPrice().subscribe(
                    subjects,
                    [self](const std::int32_t&) {
                        GameStorePopUp* popUp = self.get();
                        if (popUp && popUp->refreshSalePrice) {
                            popUp->refreshSalePrice->setText(
                                std::to_string(MergeDemandManager::Instance().getRefreshSaleCrystalsPrice()));
                        }
                    },
                    false);
            }
            if (BackwardTimer* timer = flashSaleTimer.get()) {
                timer->signalOnTimerUpdate.addListener([] { MergeDemandManager::Instance().updateTime(); });
                timer->signalOnTimeUp.addListener([self] {
                    // initFlashSale returns at once when the offer is already subscribed; the
                    // fresh offer then reaches the slots through that subscription.
                    MergeDemandManager::Instance().generateOffer(false);
                    if (GameStorePopUp* popUp = self.get()) popUp->initFlashSale();
                });
            }
        }
    } else {
        if (layout) layout->setState(FlashSaleState::Locked);
        const std::string required = std::to_string(MergeDemandManager::MIN_LEVEL_FOR_FLASH_SALE);
        if (ui::Label* description = flashSaleRequiredDescription.get()) {
            description->setText(
                Translation::_("Reach Experience Level {0} to open the Flash Sale", {{"0", required}}));
        }
        if (ui::Label* label = flashSaleExperienceLevel.get()) label->setText(required);
    }
    // Both branches can change what the section shows, so the layout is redone for either.
    layOut();
}

void GameStorePopUp::initFlashSale() {
    if (isFlashSaleInitialized_) return;
    RootSubjectContext* subjects = context.get();
    // Returns before the flag is set, so a call made without a context does not block a later one.
    if (!subjects) return;
    isFlashSaleInitialized_ = true;
    MergeDemandManager::Instance().lastOffer().subscribe(
        subjects,
        [self = engine::Ref<GameStorePopUp>(this)](const std::optional<MergeStoreOffer>& offer) {
            if (GameStorePopUp* popUp = self.get()) popUp->refreshOffer(offer);
        },
        false);
}

// Called for each new value of the last offer. No offer leaves the current slots and timer as they
// are.
void GameStorePopUp::refreshOffer(const std::optional<MergeStoreOffer>& offer) {
    if (!offer) return;
    if (BackwardTimer* timer = flashSaleTimer.get())
        timer->startTimer(BackendTime::createFromBackendTime(offer->validUntil));
    // With the same number of items the slots are reused and keep their listeners. On the first
    // offer of 3 items the list holds 0, so the grid is built; the next offer of 3 just refills
    // it.
    if (renderedItems_.size() == offer->offers.size()) {
        for (std::size_t i = 0; i < renderedItems_.size(); ++i) {
            if (FlashSaleItem* slot = renderedItems_[i].get()) slot->setOfferItem(offer->offers[i]);
        }
        return;
    }
    ui::Table* grid = flashSaleTable.get();
    if (!grid) return;
    engine::GameObject& gridObject = grid->gameObject();
    // Counts down from the last child, so that the indices still to visit stay valid even if a
    // child leaves the list. The index is unsigned, hence the test above 0 and the i - 1 inside.
    for (std::size_t i = gridObject.childCount(); i > 0; --i) {
        // Destroyed at the frame's flush: hidden now, so that the grid lays out without it.
        engine::GameObject* old = gridObject.child(i - 1);
        old->setActive(false);
        engine::destroy(old);
    }
    renderedItems_.clear();
    const engine::Ref<GameStorePopUp> self(this);
    for (std::size_t i = 0; i < offer->offers.size(); ++i) {
        FlashSaleItem& slot = FlashSaleItem::create(gridObject, "Slot" + std::to_string(i));
        // Listeners are added just on slots made here. The reuse path above must not add them
        // again, or one tap would buy twice.
        slot.signalOnClick().addListener([self](FlashSaleItem* bought) {
            GameStorePopUp* popUp = self.get();
            if (popUp && bought) popUp->buyFlashSaleItem(*bought);
        });
        slot.signalOnNotEnoughCurrency().addListener([self](MergeOfferCurrency) {
            if (GameStorePopUp* popUp = self.get()) popUp->onNotEnoughCurrency();
        });
        slot.setOfferItem(offer->offers[i]);
        renderedItems_.emplace_back(&slot);
    }
    layOut();
    // The new slots did not exist when setUp added the drag colliders, so the grid is handled
    // again for them.
    if (ui::ScrollView* scroll = scrollView.get())
        UiKitExtensions::addDragScrollViewColliders(*scroll, gridObject, false);
}

void GameStorePopUp::buyFlashSaleItem(FlashSaleItem& slot) {
    // A copy, because the purchase may publish a changed offer, which refills or destroys this
    // slot while the call is still running.
    const MergeOfferItem item = slot.activeItem();
    // A pop-up opened without parameters buys with no event attached.
    const std::optional<InGameEventInfo> event = params_ ? params_->currentEvent : std::nullopt;
    // Bought items reach the board's pending content; no fly-back destination is known to the scenes yet.
    MergeDemandManager::Instance().buyOfferItem(item.placement, item, event);
}

// Shared by the slots, a refused sale refresh and a store opened for lack of crystals. After the
// toast it scrolls to the first crystals row that is set and leaves the loop there.
void GameStorePopUp::onNotEnoughCurrency() {
    if (GameScene* scene = GameScene::activeScene())
        scene->showToast(Translation::_("You do not have enough crystals."));
    for (const engine::Ref<CrystalsPopUpOneRow>& row : crystalsRows) {
        if (CrystalsPopUpOneRow* first = row.get()) {
            scrollTo(first->gameObject());
            return;
        }
    }
}

void GameStorePopUp::scrollTo(engine::GameObject& target) {
    ui::ScrollView* scroll = scrollView.get();
    if (!scroll) return;
    // The scroll runs on its own and the caller does not wait for it to finish.
    async::fireAndForget(UiKitExtensions::smoothCenterOnAsync(*scroll, target.transform().position(), kScrollSpeed));
}

void GameStorePopUp::onSaleBought(bool bought) {
    // A refusal is treated as a lack of crystals, so the player is led to the packs.
    if (!bought) {
        onNotEnoughCurrency();
        return;
    }
    MergeDemandManager::Instance().refreshSale();
    initFlashSale();
}

// The bought deal is hidden first, then the sections close the gap, and last the scroll returns to
// its start, since the content is now shorter.
void GameStorePopUp::onDailyOfferBought(bool bought) {
    if (!bought) return;
    if (DailyDealsInShop* deals = dailyDeals.get()) deals->changeOfferVisibleStatus(false);
    layOut();
    if (ui::ScrollView* scroll = scrollView.get()) scroll->resetPosition();
}

// Held back until the pop-up is fully visible, because both the scroll to the packs and the lesson
// move content the player should see.
void GameStorePopUp::onPopUpFullyVisible() {
    if (params_ && params_->notEnoughType == GameStoreNotEnoughCurrencyType::Crystals) onNotEnoughCurrency();
    const ShopLesson& lesson = shopLesson();
    // Both callbacks are tested for being set before isDue is called. The lesson points at the
    // first slot, so it also needs at least one slot; with the flash sale still locked it does not
    // start.
    if (lesson.isDue && lesson.start && lesson.isDue() && !renderedItems_.empty())
        async::fireAndForget(startShopLesson(engine::Ref<GameStorePopUp>(this)));
}

GameStorePopUp::ShopLesson& GameStorePopUp::shopLesson() {
    // Slot: filled when the game is installed.
    static ShopLesson lesson;
    return lesson;
}

async::Task<> GameStorePopUp::startShopLesson(engine::Ref<GameStorePopUp> self) {
    FlashSaleItem* slot = self && !self->renderedItems_.empty() ? self->renderedItems_.front().get() : nullptr;
    // A found slot implies that the pop-up was alive, so self can be used here without another
    // test.
    if (!slot || !self->scrollView) co_return;
    // Taken before the wait: a new offer during the scroll may destroy the slot, and the bare
    // pointer would then dangle.
    const engine::Ref<FlashSaleItem> first(slot);
    co_await UiKitExtensions::smoothCenterOnAsync(*self->scrollView, slot->transform().position(), kScrollSpeed);
    GameStorePopUp* popUp = self.get();
    FlashSaleItem* shown = first.get();
    // After the wait everything is checked anew. The lesson is also dropped when the pop-up has
    // begun to hide, so that it does not open over a closing window.
    if (!popUp || !shown || !shown->purchaseButtonFree || popUp->hideStarted()) co_return;
    // Measured after the scroll has finished, when the slot is at its final place, and converted
    // from world space to the pop-up's own space.
    const engine::Vector3 position = popUp->transform().inverseTransformPoint(shown->transform().position());
    if (const ShopLesson& lesson = shopLesson(); lesson.start)
        lesson.start(*popUp, *shown->purchaseButtonFree, position, nullptr);
}

}  // namespace bw
