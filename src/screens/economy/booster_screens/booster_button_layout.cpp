/*
 * Builds a whole booster button in code: the visible parts first, then the components that control
 * them. Two state layouts are filled here, one for the look of the check mark and one for the
 * normal and disabled modes; their variant ids come from stateName, which ties them to the enums
 * passed to setState. The counter and the check share one position, because the button shows one
 * in place of the other. The order at the end matters: the button gets its booster before the
 * auto-updating counter is added.
 */
#include "screens/economy/booster_screens/booster_button_layout.h"

#include "core/resources/sprite_names.h"
#include "platform/ui/button.h"
#include "screens/economy/booster_screens/booster_button_auto_update.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/sound/game_sounds.h"

namespace bw {

namespace {

constexpr int kPlateWidth = 210;
constexpr int kPlateHeight = 240;
constexpr int kIconSize = 140;
constexpr float kIconY = 22.0f;
constexpr float kTitleY = -88.0f;
constexpr int kTitleFontSize = 28;
constexpr float kBadgeX = 72.0f;
constexpr float kBadgeY = 88.0f;
constexpr int kBadgeSize = 66;

const render::Color kPlate = render::Color::fromBytes(246, 232, 206);
const render::Color kBadge = render::Color::fromBytes(196, 58, 48);
const render::Color kVeil = render::Color::fromBytes(150, 150, 150).withAlpha(0.6f);

// Sets just the object, so the variants built from it switch visibility and leave positions alone.
StateLayoutNode nodeOf(engine::GameObject& object) {
    StateLayoutNode node;
    node.transform = &object;
    return node;
}

}  // namespace

BoosterButton& addBoosterButton(engine::GameObject& parent, const char* name, float x, float y, Booster booster) {
    engine::GameObject& object = placeObject(name, parent, x, y);
    addBlock(object, kPlateWidth, kPlateHeight, kPlate, 1);
    // disableBoosterButtonForVideo finds this component with getComponent, so it has to sit on the
    // same object as the BoosterButton.
    object.addComponent<ui::Button>();
    auto* gg = object.addComponent<GGButton>();
    gg->onClickSound = game_sounds::clip(game_sounds::kButtonClick);

    engine::GameObject& iconObject = placeObject("Icon", object, 0.0f, kIconY);
    ui::Sprite& icon = addBlock(iconObject, kIconSize, kIconSize, render::Color::white(), 2);
    // The disabled mode veils the icon.
    engine::GameObject& veil = placeObject("Veil", object, 0.0f, kIconY);
    addBlock(veil, kIconSize, kIconSize, kVeil, 3);

    ui::Label& title = addLabel(placeObject("Title", object, 0.0f, kTitleY), "", kTitleFontSize, kPlainInk, 3);
    // Narrower than the plate by 12, so 198 wide, and one and a half font sizes high: 28 + 14 =
    // 42.
    title.setSize(kPlateWidth - 12, kTitleFontSize + kTitleFontSize / 2);

    engine::GameObject& counter = placeObject("Counter", object, kBadgeX, kBadgeY);
    addBlock(counter, kBadgeSize, kBadgeSize, kBadge, 4);
    // A child of the counter, so hiding the counter hides the number with it.
    engine::GameObject& quantityObject = placeObject("Quantity", counter, 0.0f, 0.0f);
    ui::Label& quantity = addLabel(quantityObject, "0", 32, render::Color::white(), 5);
    quantity.setFont(render::FontFace::Bold);
    quantity.setSize(kBadgeSize - 8, 44);

    engine::GameObject& check = placeObject("Check", object, kBadgeX, kBadgeY);
    engine::GameObject& checkActive = placeObject("Active", check, 0.0f, 0.0f);
    addBlock(checkActive, kBadgeSize, kBadgeSize, render::Color::white(), 4).setSprite(sprite_names::kPurchaseSuccess);
    // Not clickable: the check is veiled.
    engine::GameObject& checkVeil = placeObject("Veil", check, 0.0f, 0.0f);
    addBlock(checkVeil, kBadgeSize, kBadgeSize, kVeil, 5);
    auto* checked = check.addComponent<StateLayout>();
    // A variant lists what is visible in it, so the check itself appears in both and the veil only
    // in the second.
    checked->variants = {{std::string(stateName(BoosterButton::BoosterChecked::Active)), {nodeOf(checkActive)}, {}, {}},
                         {std::string(stateName(BoosterButton::BoosterChecked::ActiveNotClickable)),
                          {nodeOf(checkActive), nodeOf(checkVeil)},
                          {},
                          {}}};
    // The variants have just been replaced, so the cache is rebuilt before setState uses them.
    checked->rebuildCache();
    checked->setState(BoosterButton::BoosterChecked::Active);

    auto* mode = object.addComponent<StateLayout>();
    mode->variants = {
        {std::string(stateName(BoosterButton::BoosterMode::NormalBooster)), {nodeOf(iconObject)}, {}, {}},
        {std::string(stateName(BoosterButton::BoosterMode::Disabled)), {nodeOf(iconObject), nodeOf(veil)}, {}, {}}};
    mode->rebuildCache();

    auto* button = object.addComponent<BoosterButton>();
    // Until start has run this only stores the booster, so it can come before the widget
    // references; start then lays the button out with them.
    button->setBooster(booster);
    button->boosterModeStateLayout = mode;
    button->iconSprite = &icon;
    button->quantityLabel = &quantity;
    button->titleLabel = &title;
    button->checkPlace = &check;
    button->simpleCounterPlace = &counter;
    button->quantityPlace = &quantityObject;
    button->boosterCheckLayout = checked;
    button->button = gg;
    // Must come last: its constructor looks up the BoosterButton on this object and subscribes for
    // the booster it holds. Added before setBooster, it would follow the default booster instead.
    object.addComponent<BoosterButtonAutoUpdate>();
    return *button;
}

}  // namespace bw
