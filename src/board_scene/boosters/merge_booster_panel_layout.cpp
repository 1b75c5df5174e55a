/*
 * Builds the booster bar: a background, one button per level booster and the panel entry that ties
 * each button to its prize destination. MergeBoosterPanel::start connects the taps by walking
 * these entries, so the list has to be filled before start runs.
 */
#include "board_scene/boosters/merge_booster_panel_layout.h"

#include <string>

#include "game/economy/wallet/booster_manager.h"
#include "screens/economy/booster_screens/booster_button_auto_update.h"
#include "screens/economy/booster_screens/booster_button_layout.h"
#include "shell/loading_scene/plain_widgets.h"

namespace bw {

namespace {

constexpr int kBarWidth = 540;
constexpr int kBarHeight = 280;
constexpr float kButtonSpacing = 250.0f;

const render::Color kBar = render::Color::fromBytes(120, 84, 56);

}  // namespace

MergeBoosterPanel& buildMergeBoosterPanel(engine::GameObject& parent, float x, float y) {
    engine::GameObject& object = placeObject("BoosterPanel", parent, x, y);
    addBlock(object, kBarWidth, kBarHeight, kBar, 0);
    auto* panel = object.addComponent<MergeBoosterPanel>();
    const std::vector<Booster> boosters = BoosterManager::getLevelBoosters();
    // Centres the row on the bar. Two boosters give a first position of -125 and buttons at -125
    // and 125; three give -250, 0 and 250.
    const float first = -kButtonSpacing * static_cast<float>(boosters.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        const std::string name = "Booster" + std::to_string(i);
        BoosterButton& button =
            addBoosterButton(object, name.c_str(), first + kButtonSpacing * static_cast<float>(i), 0.0f, boosters[i]);
        MergeBoosterPanel::BoosterInfo info;
        info.button = &button;
        // Prizes are sent to the icon's object, which is also where the panel's own booster
        // flights begin.
        info.boosterPrizeDestination._destination = &button.iconSprite->gameObject();
        info.boosterPrizeDestination._autoUpdate = button.getComponent<BoosterButtonAutoUpdate>();
        info.boosterPrizeDestination._button = button.button.get();
        panel->boosters.push_back(std::move(info));
    }
    return *panel;
}

}  // namespace bw
