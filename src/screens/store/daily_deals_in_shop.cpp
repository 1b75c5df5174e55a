/*
 * Builds the daily deal section of the store and fills it from the current offer. `create` makes
 * the fixed set of reward rows and a layout with one variant for each possible number of shown
 * rows. `init` reads the offer, hides the section if there is none or it is already bought, and
 * otherwise sets the price, the countdown and the rewards. When the countdown ends it runs `init`
 * again, so the section moves on to the next offer by itself. A click on the buy button only
 * raises a signal with the offer.
 */
#include "screens/store/daily_deals_in_shop.h"

#include <algorithm>
#include <limits>

#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/store/daily_deals_manager.h"
#include "screens/store/store_parts.h"
#include "shell/widgets/widget_style.h"

namespace bw {

namespace {

constexpr float kRowY = 10.0f;
constexpr float kRowStep = 300.0f;

// Limits the value to the 32-bit range instead of letting it wrap: 3,000,000,000 becomes
// 2,147,483,647.
std::int32_t asWholeNumber(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// These names are the ids of the layout variants: `create` stores them and `showOfferItems`
// selects by them, so both must go through this function.
std::string_view stateName(DailyOffersCount count) {
    switch (count) {
        case DailyOffersCount::One:
            return "One";
        case DailyOffersCount::Two:
            return "Two";
        case DailyOffersCount::Three:
            return "Three";
    }
    return "";
}

DailyDealsInShop& DailyDealsInShop::create(engine::GameObject& parent, std::string_view name) {
    using namespace store_parts;
    engine::GameObject& root = placeObject(std::string(name), parent, 0.0f, 0.0f);
    addSprite(root, "", kWidth, kHeight, widget_style::kStorePlate, 1);
    auto* section = root.addComponent<DailyDealsInShop>();

    ui::Label& title = addBoldLabel(placeObject("Title", root, -150.0f, 235.0f), "", 560, 52, widget_style::kStoreInk);
    section->offerTitle = title.gameObject().addComponent<CandyLabel>();
    ui::Label& timer =
        addBoldLabel(placeObject("Timer", root, 300.0f, 235.0f), "", 300, 40, widget_style::kCountdownInk);
    auto* countdown = timer.gameObject().addComponent<BackwardTimer>();
    countdown->timerLabel = timer.gameObject().addComponent<CandyLabel>();
    section->offerTimer = countdown;

    engine::GameObject& grid = placeObject("Grid", root, 0.0f, kRowY);
    // The rows all start at the same point; the layout variants below give them their places.
    for (std::size_t i = 0; i < kRows; ++i) {
        section->items.push_back(&DailyDealsItem::create(grid, "Row" + std::to_string(i), 0.0f, 0.0f));
    }
    auto* counts = grid.addComponent<StateLayout>();
    // The count is cast straight to the enum, so each count up to `kRows` needs an enumerator of
    // that value and a name in `stateName`.
    for (std::size_t shown = 1; shown <= kRows; ++shown) {
        StateLayoutVariant state;
        state.id = std::string(stateName(static_cast<DailyOffersCount>(shown)));
        // Centres the shown rows around 0: one row sits at 0, two at -150 and 150, three at -300,
        // 0 and 300.
        const float left = -kRowStep * static_cast<float>(shown - 1) / 2.0f;
        for (std::size_t i = 0; i < shown; ++i) {
            StateLayoutNode node{&section->items[i]->gameObject()};
            node.changePosition = true;
            node.localPosition = {left + kRowStep * static_cast<float>(i), 0.0f, 0.0f};
            state.visibleNodes.push_back(std::move(node));
        }
        counts->variants.push_back(std::move(state));
    }
    counts->rebuildCache();
    section->offersCountLayout = counts;

    engine::GameObject& buy = placeObject("Buy", root, 0.0f, -215.0f);
    ui::Sprite& face = widget_style::addFrame(buy, sprite_names::kButtonFrame, 320, 96, widget_style::kGreenButton, 4);
    buy.addComponent<ui::Button>();
    auto* button = buy.addComponent<CandyButton>();
    button->buttonStyle = CandyButton::Style::TitleOnly;
    button->labelText = "";
    button->background = &face;
    button->label = &addBoldLabel(placeObject("Label", buy, 0.0f, 0.0f), "", 280, 44, render::Color::white());
    section->buyOfferButton = button;
    return *section;
}

void DailyDealsInShop::changeOfferVisibleStatus(bool shown) {
    gameObject().setActive(shown);
}

void DailyDealsInShop::init() {
    DailyDealsManager& manager = DailyDealsManager::Instance();
    // Comes before the offer and its bought flag are read, so that both reflect a change of day
    // made here.
    manager.tryToChangeDay();
    offer_ = manager.getCurrentOffer();
    // Returns before the title, price, timer and rows are touched, so a hidden section keeps its
    // former contents.
    if (!offer_ || manager.curDealBought()) {
        changeOfferVisibleStatus(false);
        return;
    }
    changeOfferVisibleStatus(true);
    if (CandyLabel* title = offerTitle.get()) title->setText(Translation::_("Daily Deals"));
    if (CandyButton* button = buyOfferButton.get()) {
        button->setButtonText(offer_->getPrice());
        // `init` runs again at each end of the countdown, so the listener is added only the first
        // time; otherwise one click would raise the offer several times.
        if (!isClickBound_) {
            isClickBound_ = true;
            button->signalOnClick().addListener([self = engine::Ref<DailyDealsInShop>(this)] {
                if (DailyDealsInShop* live = self.get()) live->onBuyout();
            });
        }
    }
    initTimer();
    showRewards();
}

void DailyDealsInShop::initTimer() {
    BackwardTimer* timer = offerTimer.get();
    if (!timer) return;
    // Restarted on every call, while the listener below is added once.
    timer->startTimer(DailyDealsManager::Instance().calculateTimeTillNextDay());
    if (isTimerInitialized_) return;
    isTimerInitialized_ = true;
    timer->signalOnTimeUp.addListener([self = engine::Ref<DailyDealsInShop>(this)] {
        if (DailyDealsInShop* live = self.get()) live->init();
    });
}

void DailyDealsInShop::showRewards() {
    if (!offer_) return;
    const BonusGift& gift = offer_->gift;
    std::size_t filled = 0;
    // Hands out the rows in order and gives null when they run out. A row whose object is gone
    // also gives null but still counts as used.
    const auto nextRow = [&]() -> DailyDealsItem* {
        if (filled >= items.size()) return nullptr;
        return items[filled++].get();
    };
    // The order of these blocks is the priority: rewards that find no row left are not shown. With
    // three rows, crystals and two boosters leave no room for energy.
    if (gift.crystals >= 1) {
        if (DailyDealsItem* row = nextRow()) row->init(DailyDealsRewardType::Crystals, gift.crystals);
    }
    for (const auto& [booster, quantity] : BoostersBalanceReader::getBoostersQuantities(gift)) {
        if (filled >= items.size()) break;
        if (DailyDealsItem* row = nextRow()) row->initBooster(std::string(boosterName(booster)), quantity);
    }
    if (gift.energy > 0 && filled < items.size()) {
        if (DailyDealsItem* row = nextRow()) row->init(DailyDealsRewardType::Energy, gift.energy);
    }
    for (const MergeItemBenefit& item : gift.mergeItems) {
        if (filled >= items.size()) break;
        if (DailyDealsItem* row = nextRow())
            row->initMergeItem(MergeItemPrizeViewer::pictureOf(item.mergeItemSerializationId), item.amount);
    }
    if (gift.unlimitedEnergy > 0 && filled < items.size()) {
        if (DailyDealsItem* row = nextRow())
            row->init(DailyDealsRewardType::UnlimitedEnergy, asWholeNumber(gift.unlimitedEnergy));
    }
    showOfferItems(filled);
}

// Zero rewards leave the layout as it was, as there is no variant for an empty section. The upper
// limit keeps the count within the variants built in `create`.
void DailyDealsInShop::showOfferItems(std::size_t count) {
    StateLayout* layout = offersCountLayout.get();
    if (!layout || count == 0) return;
    layout->setState(stateName(static_cast<DailyOffersCount>(std::min(count, kRows))));
}

// Passes on the offer kept by the last `init`; the purchase itself is left to the signal's
// listeners.
void DailyDealsInShop::onBuyout() {
    if (offer_) onBuyOutClick_.invoke(*offer_);
}

}  // namespace bw
