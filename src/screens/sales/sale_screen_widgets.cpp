/*
 * Assembles scene objects for the offer pop-ups in code. The builders place objects under a
 * parent, add components, wire the references those components hold and return the main one for
 * the caller to fill. Visibility and placement go through StateLayout: a variant lists the nodes
 * of one state, and the finished variants are pushed before rebuildCache is called. addItemsView
 * combines these pieces into a column of slots whose states are named by countName, so a count and
 * its layout meet on the same word.
 */
#include "screens/sales/sale_screen_widgets.h"

#include <array>

#include "screens/sales/sale_sprites.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_label.h"

namespace bw::sale_widgets {

namespace {

// Must stay within the names countName knows: a count above five would give its variant an empty
// id.
constexpr int kItemSlots = 3;
constexpr float kItemSlotSpacing = 170.0f;

// A booster (its icon and "x" count) or the unlimited-energy time beside its picture.
PopUpPurchaseItem& addItemSlot(engine::GameObject& slot) {
    auto* item = slot.addComponent<PopUpPurchaseItem>();
    item->isNewDesign = true;
    engine::GameObject& booster = placeObject("Booster", slot, 0.0f, 0.0f);
    // The empty sprite name makes addPicture leave the picture unset, because the booster is not
    // known while the slot is built; the energy picture below is fixed and is set at once.
    item->iconSprite = &addPicture(booster, "Icon", -70.0f, 0.0f, 120, "");
    addText(booster, "Times", 40.0f, 0.0f, 40, 70, 44).setText("x");
    item->boostersQuantity = &addText(booster, "Quantity", 110.0f, 0.0f, 120, 70, 44);
    engine::GameObject& energy = placeObject("Energy", slot, 0.0f, 0.0f);
    item->livesSprite = &addPicture(energy, "Icon", -70.0f, 0.0f, 120, sale_sprites::kUnlimitedEnergy);
    item->livesQuantity = &addText(energy, "Quantity", 90.0f, 0.0f, 180, 70, 44);
    // Both groups lie at the slot's origin and overlap, so the slot depends on this layout to
    // choose between them. The ids come from stateName rather than literals, which keeps them in
    // step with the enum.
    item->purchaseModeStateLayout =
        &addStates(slot, {{std::string(stateName(PopUpPurchaseItem::PurchaseModeState::Booster)), {&booster}},
                          {std::string(stateName(PopUpPurchaseItem::PurchaseModeState::Energy)), {&energy}}});
    return *item;
}

}  // namespace

SaleItemsView& addItemsView(engine::GameObject& parent, float x, float y) {
    engine::GameObject& object = placeObject("Items", parent, x, y);
    addBlock(object, 440, 620, render::Color::white(), 2);
    auto* view = object.addComponent<SaleItemsView>();
    std::vector<engine::GameObject*> places;
    for (int i = 0; i < kItemSlots; ++i) {
        // The slots all start at the origin; the count variants built below give them their real
        // positions.
        engine::GameObject& slot = placeObject("Item" + std::to_string(i), object, 0.0f, 0.0f);
        view->purchaseItems.emplace_back(&addItemSlot(slot));
        places.push_back(&slot);
    }
    auto* states = object.addComponent<StateLayout>();
    // One variant per count from one to kItemSlots. There is none for zero, so an empty gift has
    // no state to select here.
    for (int count = 1; count <= kItemSlots; ++count) {
        StateLayoutVariant variant;
        variant.id = std::string(countName(static_cast<std::size_t>(count)));
        for (int i = 0; i < count; ++i) {
            StateLayoutNode node;
            node.transform = places[static_cast<std::size_t>(i)];
            node.changePosition = true;
            // Centres the column on the plate, with the first slot at the largest y. For three
            // slots the factors are 1, 0 and -1, giving y = 170, 0 and -170; for two they are 0.5
            // and -0.5, giving 85 and -85.
            node.localPosition = {
                0.0f, (static_cast<float>(count - 1) / 2.0f - static_cast<float>(i)) * kItemSlotSpacing, 0.0f};
            variant.visibleNodes.push_back(node);
        }
        states->variants.push_back(std::move(variant));
    }
    states->rebuildCache();
    view->purchaseCountStateLayout = states;
    return *view;
}

BackwardTimer& addTimer(engine::GameObject& parent, float x, float y, int width) {
    engine::GameObject& object = placeObject("Timer", parent, x, y);
    addBlock(object, width, 70, kTimerPlate, 3);
    ui::Label& label = addLabel(placeObject("Label", object, 0.0f, 0.0f), "", 44, render::Color::white(), 4);
    // The label is 20 narrower than its plate, so width has to be well above 20 to leave room for
    // the time.
    label.setSize(width - 20, 64);
    label.setFont(render::FontFace::Bold);
    auto* candy = label.gameObject().addComponent<CandyLabel>();
    candy->setLabel(&label);
    auto* timer = object.addComponent<BackwardTimer>();
    // The timer is given the CandyLabel, not the plain label, so setLabel has to have linked the
    // two first.
    timer->timerLabel = candy;
    return *timer;
}

ui::Label& addText(engine::GameObject& parent, const std::string& name, float x, float y, int width, int height,
                   int fontSize) {
    ui::Label& label = addPopUpText(parent, name, x, y, width, height);
    label.setFontSize(fontSize);
    return label;
}

ui::Sprite& addPicture(engine::GameObject& parent, const std::string& name, float x, float y, int size,
                       std::string_view sprite, int depth) {
    ui::Sprite& picture = addBlock(placeObject(name, parent, x, y), size, size, render::Color::white(), depth);
    // An empty name skips setSprite, which lets callers create a picture now and choose its sprite
    // later.
    if (!sprite.empty()) picture.setSprite(sprite);
    return picture;
}

StateLayout& addStates(engine::GameObject& object,
                       const std::vector<std::pair<std::string, std::vector<engine::GameObject*>>>& states) {
    auto* layout = object.addComponent<StateLayout>();
    for (const auto& [name, shown] : states) {
        StateLayoutVariant variant;
        variant.id = name;
        for (engine::GameObject* node : shown) {
            // Only the transform is filled in. Unlike rowState, this asks for no change of
            // position, so the shown objects rely on where they were placed.
            StateLayoutNode entry;
            entry.transform = node;
            variant.visibleNodes.push_back(entry);
        }
        layout->variants.push_back(std::move(variant));
    }
    layout->rebuildCache();
    return *layout;
}

StateLayoutVariant rowState(std::string name, const std::vector<engine::GameObject*>& places, std::size_t count,
                            float spacing, float y) {
    StateLayoutVariant variant;
    variant.id = std::move(name);
    // The second bound keeps the index inside places when count is larger. A count of zero never
    // enters the loop and gives a variant with no visible nodes.
    for (std::size_t i = 0; i < count && i < places.size(); ++i) {
        StateLayoutNode node;
        node.transform = places[i];
        node.changePosition = true;
        // Centres the row on x = 0: with a count of 4 and a spacing of 100 the positions are -150,
        // -50, 50 and 150.
        node.localPosition = {(static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * spacing, y, 0.0f};
        variant.visibleNodes.push_back(node);
    }
    return variant;
}

std::string_view countName(std::size_t count) {
    // The unused entry at index 0 lets the count index the table directly, so 1 gives "One". The
    // views point at string literals and stay valid for the whole run.
    static constexpr std::array<std::string_view, 6> kNames{"", "One", "Two", "Three", "Four", "Five"};
    return count < kNames.size() ? kNames[count] : std::string_view();
}

}  // namespace bw::sale_widgets
