/*
 * Builds the level badge and the experience bar for the level pop-ups. Both functions place an
 * object under the given parent, put the graphics on it and hand back the parts the caller fills
 * later; the labels start empty.
 */
#include "screens/economy/level_screens/level_screen_widgets.h"

#include "core/resources/sprite_names.h"
#include "shell/loading_scene/plain_widgets.h"

namespace bw {

namespace {

constexpr int kBadgeSize = 170;
constexpr int kBadgeFont = 64;
constexpr int kBarWidth = 640;
constexpr int kBarHeight = 56;
constexpr int kBarFont = 36;

const render::Color kTrack = render::Color::fromBytes(214, 200, 178);
const render::Color kFill = render::Color::fromBytes(124, 186, 88);

}  // namespace

ui::Label& addLevelBadge(engine::GameObject& parent, float x, float y) {
    engine::GameObject& badge = placeObject("LevelBadge", parent, x, y);
    addBlock(badge, kBadgeSize, kBadgeSize, render::Color::white(), 2).setSprite(sprite_names::kPanelExperience);
    ui::Label& label = addLabel(placeObject("Level", badge, 0.0f, -4.0f), "", kBadgeFont, kPlainInk, 5);
    label.setFont(render::FontFace::Bold);
    // The text area is smaller than the badge: 170 - 40 = 130 wide and 64 + 16 = 80 high.
    label.setSize(kBadgeSize - 40, kBadgeFont + 16);
    return label;
}

LevelProgressBar addLevelProgressBar(engine::GameObject& parent, float x, float y) {
    engine::GameObject& object = placeObject("ProgressBar", parent, x, y);
    addBlock(object, kBarWidth, kBarHeight, kTrack, 2);
    // The fill is a separate child with the full size of the track; the ProgressBar on the parent
    // object gets it as its foreground and is driven through setValue.
    ui::Sprite& fill = addBlock(placeObject("Fill", object, 0.0f, 0.0f), kBarWidth, kBarHeight, kFill, 3);
    auto* bar = object.addComponent<ui::ProgressBar>();
    bar->setForeground(&fill);
    ui::Label& label = addLabel(placeObject("Progress", object, 0.0f, 0.0f), "", kBarFont, kPlainInk, 5);
    label.setSize(kBarWidth - 20, kBarHeight - 8);
    // The pointers refer to components that belong to the scene objects; the caller stores them
    // and does not delete them.
    return {bar, &label};
}

}  // namespace bw
