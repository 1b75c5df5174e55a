/*
 * Assembles the panel's object tree and registers the templates of the pieces that fly to it.
 * buildTopPanel makes four plates through addCounter, which lays out the common parts and leaves
 * the counter component to a maker function, then adds the shop button with its mark. The
 * CounterLook constants tie the two halves together: a counter and its flying piece use the same
 * template name and icon.
 */
#include "screens/shared/top_panel_layout.h"

#include <functional>
#include <string>

#include "core/resources/sprite_names.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/progress_bar.h"
#include "screens/economy/currency_views/currency_counters.h"
#include "screens/economy/level_screens/experience_auto_update.h"
#include "screens/shared/button_store.h"
#include "screens/shared/top_panel_actions.h"
#include "screens/shared/top_panel_energy_counter.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/sound/game_sounds.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/widget_style.h"

namespace bw {

namespace {

constexpr int kCounterWidth = 220;
constexpr int kCounterHeight = 96;
constexpr int kIconSize = 72;
constexpr int kPieceSize = 64;
constexpr int kShopSize = 110;
constexpr int kBarWidth = 120;
constexpr int kBarHeight = 28;

const render::Color kStrip = render::Color::fromBytes(120, 84, 56);
const render::Color kPlate = render::Color::fromBytes(250, 240, 220);
const render::Color kBarTrack = render::Color::fromBytes(214, 200, 178);
const render::Color kBarFill = render::Color::fromBytes(124, 186, 88);
const render::Color kAttention = render::Color::fromBytes(226, 64, 52);
constexpr int kAttentionSize = 30;

// `pieceTemplate` is both the name given to the counter and the name registered for its piece, so
// the two cannot drift apart. `icon` is a view, and the text behind it has to outlive the look.
struct CounterLook {
    const char* name;
    const char* pieceTemplate;
    std::string_view icon;
    float x;
};

// Plates are 220 wide and stand 235 apart, which leaves gaps of 15. The first covers -515 to -295
// and the last 190 to 410, inside the strip's -540 to 540, with room for the shop button on the
// right.
const CounterLook kCoins{"Coins", "TopPanel.Piece.Coins", sprite_names::kPanelCoins, -405.0f};
const CounterLook kEnergy{"Energy", "TopPanel.Piece.Energy", sprite_names::kPanelEnergy, -170.0f};
const CounterLook kExperience{"Experience", "TopPanel.Piece.Experience", sprite_names::kPanelExperience, 65.0f};
const CounterLook kCrystals{"Crystals", "TopPanel.Piece.Crystals", sprite_names::kPanelCrystals, 300.0f};

// The counter component of one plate, given the plate, its icon and its count label.
using CounterMaker = std::function<TopPanelConsumableAutoUpdate*(engine::GameObject&, engine::GameObject&, ui::Label&)>;

// Builds the plate, button, icon and count label, then lets `make` add the counter, and returns
// the destination that ties them together. `make` runs after the icon and label exist because it
// may move, hide or add to them.
ConsumablePrizeDestination addCounter(engine::GameObject& parent, const CounterLook& look, const CounterMaker& make) {
    engine::GameObject& object = placeObject(look.name, parent, look.x, 0.0f);
    addBlock(object, kCounterWidth, kCounterHeight, kPlate, 1);
    object.addComponent<ui::Button>();
    auto* button = object.addComponent<GGButton>();
    button->onClickSound = game_sounds::clip(game_sounds::kButtonClick);
    // Eight units in from the plate's left edge: -110 + 36 + 8 = -66, so the icon covers -102 to
    // -30.
    engine::GameObject& icon = placeObject("Icon", object, -kCounterWidth / 2.0f + kIconSize / 2.0f + 8.0f, 0.0f);
    addBlock(icon, kIconSize, kIconSize, render::Color::fromBytes(255, 255, 255), 2).setSprite(look.icon);
    icon.addComponent<UTweenable>();
    // Centres the text in the space right of the icon: x is 40 and the width 220 - 72 - 20 = 128,
    // so it covers -24 to 104 of a plate that ends at 110.
    const float textX = kIconSize / 2.0f + 4.0f;
    ui::Label& label = addLabel(placeObject("Count", object, textX, 0.0f), "", 34, kPlainInk, 3);
    label.setSize(kCounterWidth - kIconSize - 20, 48);
    TopPanelConsumableAutoUpdate* counter = make(object, icon, label);
    // The icon is the node to animate, while the tween manager sits on the plate. The UTweenable
    // was added to the icon above, so this lookup finds it.
    counter->setTweenNode(icon.getComponent<UTweenable>());
    counter->setTween(object.addComponent<UTweenManager>());
    ConsumablePrizeDestination destination;
    // Prizes aim at the icon, not at the middle of the plate.
    destination._destination = &icon;
    destination._autoUpdate = counter;
    destination._button = button;
    return destination;
}

// The plate is not passed on, since attachEnergyCounter takes it from the label's parent. The
// label must therefore still be a direct child of the plate here.
TopPanelConsumableAutoUpdate* makeEnergy(engine::GameObject&, engine::GameObject&, ui::Label& label) {
    return &attachEnergyCounter(label, kEnergy.pieceTemplate);
}

TopPanelConsumableAutoUpdate* makeCoins(engine::GameObject& object, engine::GameObject&, ui::Label& label) {
    auto* counter = object.addComponent<CoinsQuantityAutoupdate>();
    counter->coinsLabel = &label;
    counter->pieceTemplate = kCoins.pieceTemplate;
    return counter;
}

TopPanelConsumableAutoUpdate* makeCrystals(engine::GameObject& object, engine::GameObject&, ui::Label& label) {
    auto* counter = object.addComponent<CrystalsQuantityAutoUpdate>();
    counter->crystalsLabel = &label;
    counter->pieceTemplate = kCrystals.pieceTemplate;
    return counter;
}

// The level on the star, the progress towards the next level where the others show their count.
TopPanelConsumableAutoUpdate* makeExperience(engine::GameObject& object, engine::GameObject& icon, ui::Label& label) {
    // The plain count is hidden but not removed, as its position still places the progress bar
    // below.
    label.gameObject().setActive(false);
    ui::Label& level = addLabel(placeObject("Level", icon, 0.0f, -2.0f), "", 30, kPlainInk, 4);
    level.setFont(render::FontFace::Bold);
    level.setSize(kIconSize - 16, 40);
    engine::GameObject& barObject = placeObject("Progress", object, label.transform().localPosition().x, 0.0f);
    addBlock(barObject, kBarWidth, kBarHeight, kBarTrack, 2);
    // The fill has the full size of the track and lies one depth above it; the progress bar takes
    // it as its foreground.
    ui::Sprite& fill = addBlock(placeObject("Fill", barObject, 0.0f, 0.0f), kBarWidth, kBarHeight, kBarFill, 3);
    auto* bar = barObject.addComponent<ui::ProgressBar>();
    bar->setForeground(&fill);
    auto* counter = object.addComponent<ExperienceAutoUpdate>();
    counter->levelsCountLabel = &level;
    counter->progressBar = bar;
    counter->pieceTemplate = kExperience.pieceTemplate;
    return counter;
}

}  // namespace

TopPanel& buildTopPanel(engine::GameObject& parent, float y) {
    engine::GameObject& object = placeObject("TopPanel", parent, 0.0f, y);
    auto* panel = object.addComponent<ui::Panel>();
    addBlock(object, 1080, kCounterHeight + 40, kStrip, 0);
    auto* topPanel = object.addComponent<TopPanel>();
    topPanel->destinationsPanel = panel;
    // The panel has to exist first, because the store action keeps a reference to it for the
    // referer.
    topPanel->actions = activeSceneTopPanelActions(engine::Ref<TopPanel>(topPanel));
    // TopPanel::start reads the buttons and counters from these destinations and from shopButton,
    // so they must be set before it runs.
    topPanel->_coins = addCounter(object, kCoins, makeCoins);
    topPanel->_energy = addCounter(object, kEnergy, makeEnergy);
    topPanel->_experience = addCounter(object, kExperience, makeExperience);
    topPanel->_crystals = addCounter(object, kCrystals, makeCrystals);
    // Covers 415 to 525: 5 units right of the crystals plate and 15 short of the strip's edge.
    engine::GameObject& shop = placeObject("ShopButton", object, 470.0f, 0.0f);
    widget_style::addFrame(shop, sprite_names::kButtonFrame, kShopSize, kCounterHeight, kPlate, 1);
    shop.addComponent<ui::Button>();
    topPanel->shopButton = shop.addComponent<GGButton>();
    topPanel->shopButton->onClickSound = game_sounds::clip(game_sounds::kButtonClick);
    ui::Label& shopLabel = addLabel(placeObject("Label", shop, 0.0f, 0.0f), "Shop", 30, kPlainInk, 3);
    shopLabel.setSize(kShopSize - 8, 44);
    // The new-deals mark at the button's top right corner.
    auto* store = shop.addComponent<ButtonStore>();
    store->button = topPanel->shopButton;
    // Half the size difference puts the mark flush in the corner: (110 - 30) / 2 = 40 across and
    // (96 - 30) / 2 = 33 up, so its edges meet the button's at 55 and 48.
    engine::GameObject& mark = placeObject("AttentionIcon", shop, (kShopSize - kAttentionSize) / 2.0f,
                                           (kCounterHeight - kAttentionSize) / 2.0f);
    addBlock(mark, kAttentionSize, kAttentionSize, kAttention, 4);
    ui::Label& markLabel = addLabel(placeObject("Label", mark, 0.0f, 0.0f), "!", 26, render::Color::white(), 5);
    markLabel.setSize(kAttentionSize, kAttentionSize);
    markLabel.setFont(render::FontFace::Bold);
    // Hidden until something activates it; ButtonStore receives the object in this state.
    mark.setActive(false);
    store->attentionIcon = &mark;
    return *topPanel;
}

void registerTopPanelTemplates(engine::ObjectTemplates& templates) {
    for (const CounterLook* look : {&kCoins, &kEnergy, &kExperience, &kCrystals}) {
        // Copied out so that the lambda, which runs later for each new piece, holds the view
        // itself and not the loop variable.
        const std::string_view icon = look->icon;
        templates.registerTemplate(look->pieceTemplate, [icon](engine::TemplateInstance& instance) {
            engine::GameObject& root = *instance.root;
            addBlock(root, kPieceSize, kPieceSize, render::Color::fromBytes(255, 255, 255), 5).setSprite(icon);
            root.addComponent<UTweenable>();
            root.addComponent<ConsumablePrizeFlyingPiece>();
        });
    }
}

}  // namespace bw
