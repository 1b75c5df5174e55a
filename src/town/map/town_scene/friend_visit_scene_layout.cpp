/*
 * Builds the visit scene's object tree: the map view, one panel zone with the back button and the
 * player's card, and three friend buttons stacked in one spot. A StateLayout with one variant per
 * FriendsLayout value decides which of those buttons shows. The scene component receives pointers
 * to the parts that its own code fills or connects later.
 */
#include "board_scene/scene/merge_level_scene.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"
#include "town/map/render/world_renderer.h"
#include "town/map/town_scene/friend_visit_scene.h"
#include "town/map/town_scene/map_view_layout.h"

namespace bw {

namespace {

// The layout in the UI root's 1080 x 1920 design space, centred, y up.
constexpr float kTopRowY = 840.0f;
constexpr float kBottomRowY = -790.0f;
constexpr float kSideX = 420.0f;
constexpr int kButtonSize = 170;
constexpr int kNameWidth = 520;
constexpr int kAvatarSize = 130;

const render::Color kGround = render::Color::fromBytes(168, 214, 140);
const render::Color kAddColor = render::Color::fromBytes(132, 200, 110);
const render::Color kGreyColor = render::Color::fromBytes(180, 180, 180);
const render::Color kDeleteColor = render::Color::fromBytes(222, 110, 90);

// The text is passed on as it stands, untranslated, because the callers give symbols such as "<"
// and "+".
GGButton& addIconButton(engine::GameObject& parent, const char* name, float x, float y, render::Color color,
                        std::string_view text) {
    return addTextButton(parent, name, x, y, {kButtonSize, kButtonSize, color, 90, kPlainInk, 1, true}, text);
}

// The id comes from stateName(), the same names the scene's states have. A null `shown` gives a
// variant without visible nodes, as NoAction needs.
StateLayoutVariant buttonState(FriendsLayout state, GGButton* shown) {
    StateLayoutVariant variant;
    variant.id = std::string(stateName(state));
    if (shown) {
        StateLayoutNode node;
        node.transform = &shown->gameObject();
        variant.visibleNodes.push_back(node);
    }
    return variant;
}

}  // namespace

FriendVisitScene& FriendVisitScene::buildLayout(engine::GameObject& root) {
    ui::addUiRoot(root);
    WorldRenderer* renderer = &addMapView(root, kGround);

    engine::GameObject& zone = placeObject("UIZone", root, 0.0f, 0.0f);
    auto* panel = zone.addComponent<ui::Panel>();
    auto* scene = root.addComponent<FriendVisitScene>();
    scene->worldRenderer = renderer;
    scene->UIZone = panel;
    scene->backButton = &addIconButton(zone, "BackButton", -kSideX, kTopRowY, kPlainPaper, "<");

    // The card is 520 + 130 + 60 = 710 wide around x 60, so it spans -295 to 415. The back button
    // ends at -420 + 85 = -335, which leaves a gap of 40.
    engine::GameObject& card = placeObject("FriendCard", zone, 60.0f, kTopRowY);
    addBlock(card, kNameWidth + kAvatarSize + 60, kAvatarSize + 30, kPlainPaper, 1);
    // Inside the card the avatar spans -325 to -195, 30 from the card's left edge at -355.
    scene->friendAvatar =
        &addFriendFullAvatar(placeObject("FriendAvatar", card, -(kNameWidth / 2.0f), 0.0f), kAvatarSize, 2);
    // Centred at 65 + 10 = 75 with a width of 480, the name spans -165 to 315 and starts 30 after
    // the avatar.
    ui::Label& name = addLabel(placeObject("FriendName", card, kAvatarSize / 2.0f + 10.0f, 0.0f), "", 52, kPlainInk, 2);
    name.setFont(render::FontFace::Bold);
    name.setSize(kNameWidth - 40, 80);
    scene->friendNameLabel = &name;

    // The three friend buttons share one position, so no variant may show more than one of them.
    scene->buttonAddFriend = &addIconButton(zone, "ButtonAddFriend", kSideX, kBottomRowY, kAddColor, "+");
    scene->buttonAddFriendOverflow =
        &addIconButton(zone, "ButtonAddFriendOverflow", kSideX, kBottomRowY, kGreyColor, "+");
    scene->buttonDeleteFriend = &addIconButton(zone, "ButtonDeleteFriend", kSideX, kBottomRowY, kDeleteColor, "-");
    auto* layout = zone.addComponent<StateLayout>();
    layout->variants.push_back(buttonState(FriendsLayout::NoAction, nullptr));
    layout->variants.push_back(buttonState(FriendsLayout::AddFriend, scene->buttonAddFriend.get()));
    layout->variants.push_back(buttonState(FriendsLayout::DeleteFriend, scene->buttonDeleteFriend.get()));
    layout->variants.push_back(buttonState(FriendsLayout::AddFriendOverflow, scene->buttonAddFriendOverflow.get()));
    // Called after the last variant is added; a variant pushed later would need another call.
    layout->rebuildCache();
    scene->addFriendLayout = layout;
    // Toasts hang off the root, outside the zone; the friend handlers report their results through
    // them.
    scene->setToastViewer(&MergeLevelScene::addToastViewer(root));
    return *scene;
}

void FriendVisitScene::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, [](engine::GameObject& root) { buildLayout(root); });
}

}  // namespace bw
