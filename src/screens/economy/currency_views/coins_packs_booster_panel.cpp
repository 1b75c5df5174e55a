/*
 * Shows the boosters of a pack as a centred row of small slots. create builds the full set of
 * slots once, along with a layout variant for each possible count; init then selects the variant
 * for the count it gets and fills that many slots. Counts are cast straight to
 * BoostersQuantityState, so the enum's values have to equal the slot counts, and stateName needs a
 * distinct name for each count up to kMaxSlots.
 */
#include "screens/economy/currency_views/coins_packs_booster_panel.h"

#include <algorithm>
#include <string>

#include "shell/loading_scene/plain_widgets.h"

namespace bw {

namespace {

constexpr int kSlotSize = 86;
constexpr float kSlotSpacing = 94.0f;
constexpr int kIconSize = 62;
const render::Color kSlotPlate = render::Color::fromBytes(238, 222, 192);

PopUpPurchaseItem& addSlot(engine::GameObject& parent, std::size_t index, float x) {
    engine::GameObject& object = placeObject("Slot" + std::to_string(index), parent, x, 0.0f);
    addBlock(object, kSlotSize, kSlotSize, kSlotPlate, 2);
    auto* slot = object.addComponent<PopUpPurchaseItem>();
    slot->iconSprite =
        &addBlock(placeObject("Icon", object, 0.0f, 6.0f), kIconSize, kIconSize, render::Color::white(), 3);
    // Empty until init hands the slot an item.
    ui::Label& quantity = addLabel(placeObject("Quantity", object, 16.0f, -29.0f), "", 24, kPlainInk, 4);
    quantity.setFont(render::FontFace::Bold);
    quantity.setSize(56, 30);
    slot->quantity = &quantity;
    return *slot;
}

}  // namespace

std::string_view stateName(CoinsPacksBoosterPanel::BoostersQuantityState state) {
    switch (state) {
        case CoinsPacksBoosterPanel::BoostersQuantityState::One:
            return "One";
        case CoinsPacksBoosterPanel::BoostersQuantityState::Two:
            return "Two";
        case CoinsPacksBoosterPanel::BoostersQuantityState::Three:
            return "Three";
        case CoinsPacksBoosterPanel::BoostersQuantityState::Four:
            return "Four";
    }
    // Reached only by a value outside the four names, which a cast from a number can produce.
    return "One";
}

CoinsPacksBoosterPanel& CoinsPacksBoosterPanel::create(engine::GameObject& parent, float x, float y) {
    engine::GameObject& object = placeObject("BoosterPanel", parent, x, y);
    auto* panel = object.addComponent<CoinsPacksBoosterPanel>();
    auto* layout = object.addComponent<StateLayout>();
    std::vector<engine::GameObject*> slots;
    for (std::size_t i = 0; i < kMaxSlots; ++i) {
        // All slots start at x = 0; the layout variants below hold their real positions.
        PopUpPurchaseItem& slot = addSlot(object, i, 0.0f);
        panel->panelBoosters.emplace_back(&slot);
        slots.push_back(&slot.gameObject());
    }
    // Each state shows its count of slots, centred.
    for (std::size_t count = 1; count <= kMaxSlots; ++count) {
        // A fresh variant for each pass, since the finished one is moved into the layout at the
        // end.
        StateLayoutVariant variant;
        variant.id = std::string(stateName(static_cast<BoostersQuantityState>(count)));
        // Half the row's length to the left, which centres it on the panel: two slots sit at -47
        // and 47, three at -94, 0 and 94.
        const float first = -kSlotSpacing * static_cast<float>(count - 1) / 2.0f;
        for (std::size_t i = 0; i < count; ++i) {
            StateLayoutNode node;
            node.transform = slots[i];
            // Asks the layout to move the slot as well as show it, since the same slot has a
            // different place in each variant.
            node.changePosition = true;
            node.localPosition = {first + kSlotSpacing * static_cast<float>(i), 0.0f, 0.0f};
            variant.visibleNodes.push_back(node);
        }
        layout->variants.push_back(std::move(variant));
    }
    // Comes after the loop, so the cache covers the variants of all counts.
    layout->rebuildCache();
    panel->boostersQuantityLayout = layout;
    return *panel;
}

void CoinsPacksBoosterPanel::init(const Boosters& boosters) {
    if (panelBoosters.empty()) return;
    // The smallest of the three limits wins, so boosters beyond the available slots are left out.
    const std::size_t count = std::min({boosters.size(), kMaxSlots, panelBoosters.size()});
    // There is no state for zero slots, so an empty list leaves the panel as it was.
    if (count == 0) return;
    if (StateLayout* layout = boostersQuantityLayout.get()) {
        layout->setState(static_cast<BoostersQuantityState>(static_cast<std::int32_t>(count)));
    }
    for (std::size_t i = 0; i < count; ++i) {
        PopUpPurchaseItem* slot = panelBoosters[i].get();
        // A missing slot leaves a gap, because the layout was already chosen by count; the other
        // boosters keep their places.
        if (slot == nullptr) continue;
        PopUpPurchaseItem::Item item;
        item.state = PopUpPurchaseItem::PurchaseModeState::Booster;
        item.boosterId = boosters[i].first;
        item.quantity = boosters[i].second;
        slot->init(item);
    }
}

}  // namespace bw
