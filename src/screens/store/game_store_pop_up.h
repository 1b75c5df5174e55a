#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "game/board/tables/merge_store_offer.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/offers/payer_offers.h"
#include "game/economy/wallet/payments_manager.h"
#include "game/economy/wallet/referer_category.h"
#include "platform/async/task.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/signal.h"

namespace bw {

namespace engine {
class SceneManager;
}

class BackwardTimer;
class CandyButton;
class CrystalsPopUpOneRow;
class DailyDealsInShop;
class DailyRewardedVideoCoinsButton;
class FlashSaleItem;
class RootSubjectContext;
class StateLayout;

enum class GameStoreNotEnoughCurrencyType : std::int32_t { Crystals = 1, None = 2 };

// The store: the crystal packs, the daily deal, the flash sale of board items (from level 3) and coins for a
// video, in one vertical scroll. It raises the player's choices towards the route that opened it and takes the
// results the route raises back.
class GameStorePopUp : public PopUp {
public:
    static constexpr const char* kScene = "GameStorePopUp";
    static constexpr float kScrollSpeed = 8.0f;

    enum class FlashSaleState : std::int32_t { Locked = 0, Unlocked = 1 };

    struct Params {
        explicit Params(std::optional<InGameEventInfo> currentEvent) : currentEvent(std::move(currentEvent)) {}
        std::optional<InGameEventInfo> currentEvent;
        RefererCategory refererCategory = RefererCategory::Unknown;
        // Where bought board items fly; none flies nothing.
        std::optional<engine::Vector3> flyBackDestination;
        GameStoreNotEnoughCurrencyType notEnoughType = GameStoreNotEnoughCurrencyType::None;
    };

    template <typename T>
    struct ReferrerInfo {
        RefererCategory referer = RefererCategory::Unknown;
        T purchase;
    };

    // The board's shop lesson as the store sees it; the tutorials install it.
    struct ShopLesson {
        // Whether its store half is due now.
        std::function<bool()> isDue;
        // Starts the store half on the slot's free button at the slot's position in the pop-up's space; the
        // callback runs when the free item is taken.
        std::function<void(GameStorePopUp&, CandyButton& freeButton, engine::Vector3 position, CallbackVoid ended)>
            start;
    };
    static ShopLesson& shopLesson();

    // Opens the pop-up over `parent`, sets its parameters and hands it to `callback` (none when the open was
    // refused: another open pending, or game time invalid).
    static void createPopUp(GameScene* parent, const Params& params, Callback<GameStorePopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    // A close request as the player's.
    void closeSelf() { hideInitiated(); }

    bool needsTopPanel() const override { return true; }
    bool doNotStartOnInvalidTime() const override { return true; }
    void onPopUpFullyVisible() override;

    // The toast "You do not have enough crystals." and a scroll to the first crystal pack.
    void onNotEnoughCurrency();
    void onSaleBought(bool bought);
    void onDailyOfferBought(bool bought);
    void refreshOffer(const std::optional<MergeStoreOffer>& offer);
    void onLevel(std::int32_t level);
    void buyFlashSaleItem(FlashSaleItem& slot);

    const std::optional<Params>& params() const { return params_; }
    const std::vector<engine::Ref<FlashSaleItem>>& renderedItems() const { return renderedItems_; }
    bool isFlashSaleInitialized() const { return isFlashSaleInitialized_; }

    Signal<ReferrerInfo<CoinsPurchase>> signalCoinsClick;
    Signal<ReferrerInfo<std::shared_ptr<const InnerProduct>>> signalOnInnerCoinsClick;
    SignalInt signalOnRefreshSaleButtonClick;
    Signal<DailyOffer> signalOnDailyOfferBuyoutClick;
    Signal<bool> signalOnSaleBought;
    Signal<bool> signalOnDailyOfferBought;

    std::vector<engine::Ref<CrystalsPopUpOneRow>> crystalsRows;
    engine::Ref<DailyDealsInShop> dailyDeals;
    engine::Ref<ui::Table> flashSaleTable;
    engine::Ref<BackwardTimer> flashSaleTimer;
    engine::Ref<CandyButton> refreshSale;
    engine::Ref<ui::Label> refreshSalePrice;
    engine::Ref<StateLayout> flashSaleLayout;
    engine::Ref<ui::Label> flashSaleRequiredDescription;
    engine::Ref<ui::Label> flashSaleExperienceLevel;
    engine::Ref<DailyRewardedVideoCoinsButton> coinsForRewardedVideo;
    engine::Ref<ui::ScrollView> scrollView;
    engine::Ref<ui::Table> table;
    engine::Ref<ui::Panel> animationPanel;
    engine::Ref<RootSubjectContext> context;

protected:
    void start() override;

private:
    static engine::Routine resetScrollLater(engine::Ref<GameStorePopUp> self);
    // Centres the first flash-sale slot, then starts the shop lesson's store half on it.
    static async::Task<> startShopLesson(engine::Ref<GameStorePopUp> self);
    void setUp();
    void initFlashSale();
    void layOut();
    void scrollTo(engine::GameObject& target);

    std::optional<Params> params_;
    std::vector<engine::Ref<FlashSaleItem>> renderedItems_;
    bool isFlashSaleInitialized_ = false;
    bool isUnlockedBound_ = false;
};

std::string_view stateName(GameStorePopUp::FlashSaleState state);

}  // namespace bw
