/*
 * Builds the scene of the contextual offer and fills it from the sale's gift. The builder creates
 * the full set of rows and stores references to the widgets; init later writes the title, binds
 * the button and hands the gift to initRewards. That method gives out rows from the left, hides
 * the rest and picks the layout state for the number in use. The builder and init meet only
 * through the pop-up's public references, which init tests for null before use.
 */
#include "screens/sales/contextual_sale_pop_up.h"

#include "core/translation/translation.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/engine/scene_manager.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

constexpr float kTitleY = 330.0f;
constexpr float kRowsY = 40.0f;
constexpr float kRowSpacing = 170.0f;
constexpr float kBuyY = -330.0f;

void buildContextualSalePopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<ContextualSalePopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    ui::Label& title = sale_widgets::addText(content, "PopUpTitle", 0.0f, kTitleY, 720, 90, 60);
    title.setFont(render::FontFace::Bold);
    popUp->popUpTitle = &title;
    engine::GameObject& rows = placeObject("Rewards", content, 0.0f, 0.0f);
    std::vector<engine::GameObject*> places;
    // The middle row, index 2, sits at x 0, so the five stand at -340, -170, 0, 170 and 340.
    for (std::size_t i = 0; i < ContextualSalePopUp::kMaxRows; ++i) {
        // Without a state the rows stand as a row of five.
        const float x = (static_cast<float>(i) - 2.0f) * kRowSpacing;
        SaleRewardOneItem& row = buildSaleRewardRow(rows, "Reward" + std::to_string(i), x, kRowsY);
        popUp->rewards.emplace_back(&row);
        places.push_back(&row.gameObject());
    }
    auto* layout = rows.addComponent<StateLayout>();
    // The layout has states for one to four rows.
    for (std::size_t count = 1; count < ContextualSalePopUp::kMaxRows; ++count) {
        layout->variants.push_back(
            sale_widgets::rowState(std::string(sale_widgets::countName(count)), places, count, kRowSpacing, kRowsY));
    }
    // The cache is rebuilt once the list of variants is complete.
    layout->rebuildCache();
    popUp->rewardsCountLayout = layout;
    popUp->buyButton = &addPopUpButton(content, "BuyButton", 0.0f, kBuyY, "");
}

}  // namespace

void ContextualSalePopUp::showPopUp(GameScene* parent, const SalePtr& sale, OfferPopUpCallbacks callbacks) {
    // The sale is captured by copy, so filling the pop-up doesn't depend on the caller's
    // reference.
    showOfferPopUp<ContextualSalePopUp>(parent, kScene, std::move(callbacks),
                                        [sale](ContextualSalePopUp& popUp) { popUp.init(sale); });
}

void ContextualSalePopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildContextualSalePopUp);
}

void ContextualSalePopUp::init(const SalePtr& shown) {
    // The sale is kept first, because bindBuyButton and purchaseInfo are not given it. Without
    // purchase info the rows stay as built.
    keepSale(shown);
    if (ui::Label* title = popUpTitle.get()) title->setText(Translation::_("Special Sale"));
    bindBuyButton(buyButton.get(), RefererCategory::ContextualSale);
    if (const std::optional<SalePurchaseInfo> info = purchaseInfo()) initRewards(info->saleBenefit);
}

std::size_t ContextualSalePopUp::initRewards(const BonusGift& gift) {
    std::size_t next = 0;
    // Gives null for an index past the list as well as for an empty reference. The loops below
    // advance `next` even then, so the count follows the gift, not the widgets found.
    auto row = [this](std::size_t index) { return index < rewards.size() ? rewards[index].get() : nullptr; };
    if (gift.crystals >= 1) {
        if (SaleRewardOneItem* item = row(next)) item->initCrystals(gift.crystals);
        ++next;
    }
    for (const auto& [booster, quantity] : BoostersBalanceReader::getBoostersQuantities(gift)) {
        // `next` is the index of the next free row, so 5 means that the rows are used up. Crystals
        // come first, then boosters, then merge items, and whatever doesn't fit is left out. With
        // 50 crystals, booster quantities 2, 0 and 1, and one merge item, rows 0 to 3 are filled
        // and the result is 4.
        if (next > kMaxRows - 1) break;
        if (quantity < 1) continue;
        if (SaleRewardOneItem* item = row(next)) item->initBoosters(booster, quantity);
        ++next;
    }
    for (const MergeItemBenefit& merge : gift.mergeItems) {
        if (next > kMaxRows - 1) break;
        if (SaleRewardOneItem* item = row(next)) item->initMergeItem(merge.item(), merge.amount);
        ++next;
    }
    // Rows from `next` on got no reward and would otherwise show as built.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (SaleRewardOneItem* item = rewards[i].get(); item != nullptr && i >= next) {
            item->gameObject().setActive(false);
        }
    }
    // The builder makes no state for zero rows, so an empty gift leaves the layout alone.
    if (StateLayout* layout = rewardsCountLayout.get(); layout != nullptr && next > 0) {
        layout->setState(sale_widgets::countName(next));
    }
    return next;
}

}  // namespace bw
