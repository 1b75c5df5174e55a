/*
 * Builds and runs the town's treasure-chest icon. The order is create, init, then show: create
 * makes the widgets and stores references to them, init fills them and connects the tap, and show
 * makes the hidden object visible with a fade. Show and hide each take effect once per icon.
 */
#include "events/treasure_chest/screens/treasure_chest_icon.h"

#include <algorithm>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace {

constexpr int kSize = 150;
constexpr int kBarWidth = 130;
constexpr int kBarHeight = 22;
constexpr std::string_view kChestSprite = "daily_bonus/gift_box";
const render::Color kPlate = render::Color::fromBytes(250, 236, 200);
const render::Color kBarTrack = render::Color::fromBytes(120, 90, 60);
const render::Color kBarFill = render::Color::fromBytes(250, 196, 70);
const render::Color kInk = render::Color::fromBytes(70, 50, 30);

}  // namespace

TreasureChestIcon& TreasureChestIcon::create(engine::GameObject& parent) {
    engine::GameObject& object = placeObject("TreasureChestIcon", parent, 0.0f, 0.0f);
    object.addComponent<ui::Panel>();
    GGButton& button =
        addTextButton(object, "Button", 0.0f, 0.0f, {kSize, kSize, kPlate, 30, kInk, 1, false, kChestSprite}, "");
    auto* icon = object.addComponent<TreasureChestIcon>();
    icon->button = &button;
    icon->iconNode = object.addComponent<UTweenable>();
    // Positions count from the icon's centre: with a size of 150 the timer sits at -95 and the bar
    // at -41.
    icon->timer = &sale_widgets::addTimer(object, 0.0f, -kSize / 2.0f - 20.0f, 180);
    engine::GameObject& barObject = placeObject("Progress", object, 0.0f, -kSize / 2.0f + 34.0f);
    addBlock(barObject, kBarWidth, kBarHeight, kBarTrack, 2);
    ui::Sprite& fill = addBlock(placeObject("Fill", barObject, 0.0f, 0.0f), kBarWidth, kBarHeight, kBarFill, 3);
    auto* bar = barObject.addComponent<ui::ProgressBar>();
    bar->setForeground(&fill);
    icon->progressBar = bar;
    ui::Label& levels = addLabel(placeObject("Levels", barObject, 0.0f, 0.0f), "", 24, kInk, 4);
    levels.setSize(kBarWidth, kBarHeight + 6);
    icon->progressLevels = &levels;
    // Stays inactive until show(), so the empty widgets aren't seen before init fills them.
    object.setActive(false);
    return *icon;
}

void TreasureChestIcon::init(Params& params) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With a
    // total of 10, a level of 12 becomes 10 and -2 becomes 0.
    params.currentLevel = std::clamp(params.currentLevel, 0, std::max(params.totalLevels, 0));
    if (BackwardTimer* countdown = timer.get()) countdown->startTimer(params.eventEnd);
    if (ui::Label* label = progressLevels.get())
        label->setText(std::to_string(params.currentLevel) + "/" + std::to_string(params.totalLevels));
    if (ui::ProgressBar* bar = progressBar.get()) {
        // A total of 0 gives an empty bar instead of a division by zero. The casts keep the
        // fraction: 3 of 10 is 0.3, where whole numbers would give 0.
        bar->setValue(params.totalLevels > 0
                          ? static_cast<float>(params.currentLevel) / static_cast<float>(params.totalLevels)
                          : 0.0f);
    }
    if (GGButton* tap = button.get()) {
        // Each init adds a listener, so a second call on the same icon would raise the click
        // signal twice per tap.
        tap->signalOnClick().addListener([self = engine::Ref<TreasureChestIcon>(this)] {
            if (self) self->signalOnClick.invoke();
        });
    }
}

// Reuses the object's tween manager and adds one only when there is none.
UTweenManager& TreasureChestIcon::tween() {
    if (auto* existing = gameObject().getComponent<UTweenManager>()) return *existing;
    return *gameObject().addComponent<UTweenManager>();
}

void TreasureChestIcon::show() {
    if (showStarted_) return;
    // Set before the node check, so even an icon without a node counts as shown; it then appears
    // without a fade.
    showStarted_ = true;
    gameObject().setActive(true);
    UTweenable* node = iconNode.get();
    if (!node) return;
    // The fade goes up to 1, so the alpha must be 0 first.
    node->setAlphaWidget(0.0f);
    tween().runAction(node, UTweenAction::FadeToWidget(SHOW_DURATION, 1.0f));
}

// Only fades: the object stays active, and a later show() does nothing because its flag remains
// set.
void TreasureChestIcon::hide() {
    if (hideStarted_) return;
    hideStarted_ = true;
    if (UTweenable* node = iconNode.get()) tween().runAction(node, UTweenAction::FadeToWidget(HIDE_DURATION, 0.0f));
}

}  // namespace bw
