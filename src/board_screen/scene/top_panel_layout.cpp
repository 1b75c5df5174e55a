/*
 * Builds the strip above the board: four counters and a shop button, and the templates of the
 * pieces that fly to the counters. One CounterLook feeds both sides: buildTopPanel gives its
 * template name to the counter, and registerTopPanelTemplates registers a piece under that same
 * name with the same icon. addCounter makes the parts the counters share, while the `attach`
 * callback adds the component that follows the balance.
 */
#include "board_screen/scene/top_panel_layout.h"

#include <fmt/format.h>

#include <string>

#include "board_screen/scene/balance_counter.h"
#include "board_screen/scene/top_panel_energy_counter.h"
#include "core/resources/sprite_names.h"
#include "core/sound/game_sounds.h"
#include "economy/energy/energy_route.h"
#include "economy/levels/experience_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

namespace {

constexpr int kCounterWidth = 220;
constexpr int kCounterHeight = 96;
constexpr int kIconSize = 72;
constexpr int kPieceSize = 64;
constexpr int kShopSize = 110;

const render::Color kInk = render::Color::fromBytes(52, 40, 30);
const render::Color kStrip = render::Color::fromBytes(120, 84, 56);
const render::Color kPlate = render::Color::fromBytes(250, 240, 220);

// What sets one counter apart from the next. `pieceTemplate` must be the name the flying piece is
// registered under, and `x` is the plate's place in the strip.
struct CounterLook {
    const char* name;
    const char* pieceTemplate;
    std::string_view icon;
    float x;
};

// The plates are 220 wide and their centres 235 apart, which leaves 15 between neighbours. The
// last one ends at 300 + 110 = 410, just before the shop button, which starts at 470 - 55 = 415.
const CounterLook kCoins{"Coins", "TopPanel.Piece.Coins", sprite_names::kPanelCoins, -405.0f};
const CounterLook kEnergy{"Energy", "TopPanel.Piece.Energy", sprite_names::kPanelEnergy, -170.0f};
const CounterLook kExperience{"Experience", "TopPanel.Piece.Experience", sprite_names::kPanelExperience, 65.0f};
const CounterLook kCrystals{"Crystals", "TopPanel.Piece.Crystals", sprite_names::kPanelCrystals, 300.0f};

// Level 4 with 120 points and a next level at 200 gives "4  120/200"; at the last level the target
// is dropped, "4  120". Without a manager it is the bare number.
std::string experienceText(std::int32_t experience) {
    if (!ExperienceManager::hasInstance()) return std::to_string(experience);
    const ExperienceLevelInfo info = ExperienceManager::Instance().getLevelInfo();
    if (!info.hasNextLevel) return fmt::format("{}  {}", info.currentLevel, experience);
    return fmt::format("{}  {}/{}", info.currentLevel, experience, info.nextLevelExperience);
}

// A counter's plate with its button, icon and count label; `attach` adds the counter that shows the balance.
ConsumablePrizeDestination addCounter(engine::GameObject& parent, const CounterLook& look,
                                      const std::function<ConsumableAutoUpdate*(ui::Label&)>& attach) {
    engine::GameObject& object = placeObject(look.name, parent, look.x, 0.0f);
    addBlock(object, kCounterWidth, kCounterHeight, kPlate, 1);
    object.addComponent<ui::Button>();
    auto* button = object.addComponent<GGButton>();
    button->onClickSound = game_sounds::clip(game_sounds::kButtonClick);
    // Centre of the icon, 8 in from the plate's left edge: -110 + 36 + 8 = -66.
    engine::GameObject& icon = placeObject("Icon", object, -kCounterWidth / 2.0f + kIconSize / 2.0f + 8.0f, 0.0f);
    addBlock(icon, kIconSize, kIconSize, render::Color::fromBytes(255, 255, 255), 2).setSprite(look.icon);
    icon.addComponent<UTweenable>();
    const float textX = kIconSize / 2.0f + 4.0f;
    ui::Label& label = addLabel(placeObject("Count", object, textX, 0.0f), "", 34, kInk, 3);
    // The count gets what the icon leaves free: 220 - 72 - 20 = 128.
    label.setSize(kCounterWidth - kIconSize - 20, 48);
    // The label must be complete by now, because `attach` hands it to the counter. The returned
    // counter must not be null, as the next lines use it directly.
    ConsumableAutoUpdate* counter = attach(label);
    counter->setTweenNode(icon.getComponent<UTweenable>());
    counter->setTween(object.addComponent<UTweenManager>());
    ConsumablePrizeDestination destination;
    // The destination is the icon and not the whole plate; the same icon is the counter's tween
    // node.
    destination._destination = &icon;
    destination._autoUpdate = counter;
    destination._button = button;
    return destination;
}

ConsumablePrizeDestination addBalanceCounter(engine::GameObject& parent, const CounterLook& look,
                                             std::function<std::int32_t()> read) {
    // Capturing by reference is enough, and `read` can be moved out, because addCounter calls this
    // once before it returns.
    return addCounter(parent, look, [&](ui::Label& label) {
        // The counter sits on the plate, the label's parent, beside the button and the tween
        // manager.
        auto* counter = label.gameObject().parent()->addComponent<BalanceCounter>();
        counter->read = std::move(read);
        counter->label = &label;
        counter->pieceTemplate = look.pieceTemplate;
        return counter;
    });
}

}  // namespace

TopPanel& buildTopPanel(engine::GameObject& parent, float y) {
    engine::GameObject& object = placeObject("TopPanel", parent, 0.0f, y);
    auto* panel = object.addComponent<ui::Panel>();
    addBlock(object, 1080, kCounterHeight + 40, kStrip, 0);
    auto* topPanel = object.addComponent<TopPanel>();
    topPanel->destinationsPanel = panel;
    topPanel->_coins = addBalanceCounter(object, kCoins, &BalanceCounter::coinsBalance);
    topPanel->_energy = addCounter(object, kEnergy, [](ui::Label& label) {
        return &attachEnergyCounter(label, kEnergy.pieceTemplate);
    });
    // Energy opens its pop-up route; the result of the route is not used here.
    topPanel->actions.openEnergy = [] { EnergyRoute::startShowEnergyPopUpRoute(std::nullopt, [](bool) {}); };
    topPanel->_experience = addBalanceCounter(object, kExperience, &BalanceCounter::experienceBalance);
    topPanel->_crystals = addBalanceCounter(object, kCrystals, &BalanceCounter::crystalsBalance);
    // The destination keeps its counter by the base type, so the cast is needed to reach `format`.
    // Only experience gets a text that is more than its number.
    if (auto* experience = dynamic_cast<BalanceCounter*>(topPanel->_experience._autoUpdate.get())) {
        experience->format = experienceText;
    }
    engine::GameObject& shop = placeObject("ShopButton", object, 470.0f, 0.0f);
    addBlock(shop, kShopSize, kCounterHeight, kPlate, 1);
    shop.addComponent<ui::Button>();
    topPanel->shopButton = shop.addComponent<GGButton>();
    topPanel->shopButton->onClickSound = game_sounds::clip(game_sounds::kButtonClick);
    ui::Label& shopLabel = addLabel(placeObject("Label", shop, 0.0f, 0.0f), "Shop", 30, kInk, 3);
    shopLabel.setSize(kShopSize - 8, 44);
    return *topPanel;
}

void registerTopPanelTemplates(engine::ObjectTemplates& templates) {
    // Energy is included although its counter is attached differently, since it names its piece in
    // the same way.
    for (const CounterLook* look : {&kCoins, &kEnergy, &kExperience, &kCrystals}) {
        // Copied out so that the builder captures the icon's view itself and not the loop's
        // pointer.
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
