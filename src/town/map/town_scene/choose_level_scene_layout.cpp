/*
 * Builds the town scene's object tree in code and hands its parts to the ChooseLevelScene
 * component. The map view comes first, then three zones that each pair a panel with a fade, and
 * then the scene component, whose fields are filled with pointers to the objects made. Buttons and
 * empty places for other features go under the right and bottom zones. Toasts, flying animations
 * and the optional script and dialog viewers hang directly off the root and come last.
 * Registration ties this builder to the scene's name, so that the scene manager can run it on a
 * root object.
 */
#include "board_scene/scene/merge_level_scene.h"
#include "core/resources/sprite_names.h"
#include "core/subjects/root_subject_context.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "screens/shared/top_panel_layout.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/tween/panel_fade.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/widgets/attention_icon.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/widget_style.h"
#include "town/map/choose_level_scene.h"
#include "town/map/render/world_renderer.h"
#include "town/map/town_scene/map_view_layout.h"
#include "town/map/town_scene/play_button.h"
#include "town/map/town_scene/town_scene_components.h"
#include "town/task_popup/task_icon.h"

namespace bw {

namespace {

// The layout in the UI root's 1080 x 1920 design space, centred, y up.
constexpr float kTopPanelY = 885.0f;
// Shared by the Settings, Play and Tasks buttons. The play button is 190 high, so its lower edge
// lies at -790 - 95 = -885, inside the design space's bottom at -960.
constexpr float kBottomRowY = -790.0f;
// Centre of the side columns; the left one uses the negated value. A 180 wide button spans 330 to
// 510, which leaves 30 units to the design edge at 540.
constexpr float kSideX = 420.0f;
constexpr int kPlayWidth = 380;
constexpr int kPlayHeight = 190;
constexpr int kRoundButton = 180;
constexpr int kBadgeSize = 70;
constexpr float kSaleTopY = 640.0f;
// The vertical step of both side columns. Places are given as a number of steps below kSaleTopY,
// so changing this value moves the two columns together.
constexpr float kSaleSpacing = 200.0f;
constexpr int kSalePlaces = 3;
// Below the treasure chest's place and its countdown.
constexpr float kHolidayContainerY = -200.0f;

const render::Color kGround = render::Color::fromBytes(168, 214, 140);
const render::Color kPlayColor = render::Color::fromBytes(250, 196, 70);
const render::Color kTaskColor = render::Color::fromBytes(120, 180, 230);
const render::Color kBadgeColor = render::Color::fromBytes(222, 70, 60);

// Gives back two components of one new object: the fade as the result and the panel through
// `panel`, which is overwritten whatever it held.
PanelFade& addFadingZone(engine::GameObject& root, const char* name, ui::Panel*& panel) {
    engine::GameObject& zone = placeObject(name, root, 0.0f, 0.0f);
    panel = zone.addComponent<ui::Panel>();
    return *zone.addComponent<PanelFade>();
}

// `text` is the untranslated key, since the translation happens here; a caller that translates
// first would have its text looked up twice.
GGButton& addRoundButton(engine::GameObject& parent, const char* name, float x, float y, render::Color color,
                         std::string_view text, std::string_view icon = {}) {
    return addTextButton(parent, name, x, y, {kRoundButton, kRoundButton, color, 36, kPlainInk, 1, false, icon},
                         Translation::_(text));
}

// Everything hangs off one object: the frame, the click handling and the PlayButton component,
// which keeps pointers to the parts that change later.
PlayButton& addPlayButton(engine::GameObject& parent) {
    engine::GameObject& object = placeObject("PlayButton", parent, 0.0f, kBottomRowY);
    widget_style::addFrame(object, sprite_names::kButtonFrame, kPlayWidth, kPlayHeight, kPlayColor, 1);
    object.addComponent<ui::Button>();
    auto* play = object.addComponent<PlayButton>();
    play->button = object.addComponent<GGButton>();
    // The title is 80 high around y 35 (-5 to 75) and the level number 70 high around y -45 (-80
    // to -10), so the two do not overlap and both stay within the button's half height of 95.
    ui::Label& title = addLabel(placeObject("Label", object, 0.0f, 35.0f), Translation::_("Play"), 60, kPlainInk, 2);
    title.setFont(render::FontFace::Bold);
    title.setSize(kPlayWidth - 40, 80);
    // "1" is just the first text; the label is reachable through labelLevelNumber for the real
    // number.
    ui::Label& level = addLabel(placeObject("LabelLevelNumber", object, 0.0f, -45.0f), "1", 52, kPlainInk, 2);
    level.setFont(render::FontFace::Bold);
    level.setSize(kPlayWidth - 40, 70);
    play->labelLevelNumber = &level;
    // At x 190 - 30 = 160 the 60 wide block ends flush with the button's right edge at 190.
    engine::GameObject& growUp = placeObject("GrowUpEventIcon", object, kPlayWidth / 2.0f - 30.0f, 60.0f);
    play->growUpEventIcon = &addBlock(growUp, 60, 60, render::Color::fromBytes(120, 200, 90), 3);
    // The arrow's place is 95 + 110 = 205 above the button's centre, so 110 above its top edge.
    engine::GameObject& arrowPlace = placeObject("ArrowPlace", object, 0.0f, kPlayHeight / 2.0f + 110.0f);
    play->arrow = &TutorialArrowWidget::create(arrowPlace, "TutorialArrow");
    return *play;
}

// The TaskIcon component sits on the round button's own object, so the badge and the arrow below
// are children of the button and move with it.
TaskIcon& addTaskIcon(engine::GameObject& parent) {
    GGButton& button = addRoundButton(parent, "TaskIcon", kSideX, kBottomRowY, kTaskColor, "Tasks");
    engine::GameObject& object = button.gameObject();
    auto* icon = object.addComponent<TaskIcon>();
    // The badge centre is 90 - 20 = 70 to the right and up. With its half size of 35 it reaches
    // 105, so it sticks out of the button's corner by 15.
    engine::GameObject& badge =
        placeObject("TaskAttentionIcon", object, kRoundButton / 2.0f - 20.0f, kRoundButton / 2.0f - 20.0f);
    addBlock(badge, kBadgeSize, kBadgeSize, kBadgeColor, 3);
    ui::Label& number = addLabel(placeObject("Number", badge, 0.0f, 0.0f), "", 42, render::Color::white(), 4);
    number.setFont(render::FontFace::Bold);
    number.setSize(kBadgeSize, kBadgeSize);
    // The number's CandyLabel goes on the label object and the AttentionIcon on the badge around
    // it; activeNumber is the link between them and has to be set by hand.
    auto* candy = number.gameObject().addComponent<CandyLabel>();
    auto* attention = badge.addComponent<AttentionIcon>();
    attention->disableAnimation = true;
    attention->activeNumber = candy;
    icon->taskAttentionIcon = attention;
    icon->context = object.addComponent<RootSubjectContext>();
    engine::GameObject& arrowPlace = placeObject("ArrowPlace", object, 0.0f, kRoundButton / 2.0f + 80.0f);
    icon->arrow = &TutorialArrowWidget::create(arrowPlace, "TutorialArrow");
    return *icon;
}

}  // namespace

ChooseLevelScene& ChooseLevelScene::buildLayout(engine::GameObject& root) {
    ui::addUiRoot(root);
    WorldRenderer* renderer = &addMapView(root, kGround);

    ui::Panel* top = nullptr;
    ui::Panel* right = nullptr;
    ui::Panel* bottom = nullptr;
    PanelFade& fadeTop = addFadingZone(root, "UIZone", top);
    PanelFade& fadeRight = addFadingZone(root, "RightPanelZone", right);
    PanelFade& fadeBottom = addFadingZone(root, "UIZoneBottom", bottom);

    // Added once the map and the zones exist, because the assignments that follow point at them.
    auto* scene = root.addComponent<ChooseLevelScene>();
    scene->worldRenderer = renderer;
    scene->UIZone = top;
    scene->RightPanelZone = right;
    scene->UIZoneBottom = bottom;
    scene->uiPanel1 = &fadeTop;
    scene->uiPanel2 = &fadeRight;
    scene->uiPanelBottom = &fadeBottom;
    scene->topPanel = &buildTopPanel(top->gameObject(), kTopPanelY);

    engine::GameObject& rightZone = right->gameObject();
    // Fills the list from top to bottom: i = 0, 1, 2 gives y 640, 440 and 240. The index in
    // salesIconPlaces is therefore also the visual order.
    for (int i = 0; i < kSalePlaces; ++i) {
        scene->salesIconPlaces.emplace_back(
            &placeObject("SaleIconPlace", rightZone, kSideX, kSaleTopY - static_cast<float>(i) * kSaleSpacing));
    }
    scene->eventButtonPlace = &placeObject("EventButtonPlace", rightZone, -kSideX, kSaleTopY);
    scene->piggyEventButtonPlace = &placeObject("PiggyEventButtonPlace", rightZone, -kSideX, kSaleTopY - kSaleSpacing);
    scene->weekendTournamentPlace =
        &placeObject("WeekendTournamentPlace", rightZone, -kSideX, kSaleTopY - 2.0f * kSaleSpacing);
    // Three steps down is y 40, the first free step below the three sale places; raising
    // kSalePlaces would put a sale icon on the same spot.
    scene->battlePassStickerPlace =
        &placeObject("BattlePassStickerPlace", rightZone, kSideX, kSaleTopY - 3.0f * kSaleSpacing);
    // Four steps down is y -160. The step skipped in this column, y 40, is taken by the wheel
    // button.
    scene->treasureChestIconPlace =
        &placeObject("TreasureChestIconPlace", rightZone, -kSideX, kSaleTopY - 4.0f * kSaleSpacing);
    scene->magicBallsIconPlace =
        &placeObject("MagicBallsIconPlace", rightZone, -kSideX, kSaleTopY - 5.0f * kSaleSpacing);
    // Has a fixed height instead of a step: 240 below the battle pass sticker's place and 220
    // above the promo button.
    scene->holidayContainerPlace = &placeObject("HolidayContainerPlace", rightZone, kSideX, kHolidayContainerY);
    scene->promoButton = &addRoundButton(rightZone, "PromoButton", kSideX, -420.0f, kPlainPaper, "Promo");
    // Shown by the promotion's town button while it has games to offer.
    scene->promoButton->gameObject().setActive(false);
    // The next place of the left column: high enough for the wheel lesson's arrow and text to stand below it.
    scene->wheelButton =
        &addRoundButton(rightZone, "WheelButton", -kSideX, kSaleTopY - 3.0f * kSaleSpacing, kPlainPaper, "Wheel");
    scene->farmFriendsButton =
        &addRoundButton(rightZone, "FarmFriendsButton", -kSideX, -400.0f, kPlainPaper, "Friends");
    // Shown by the friends feature's town button while its switch is on.
    scene->farmFriendsButton->gameObject().setActive(false);

    engine::GameObject& bottomZone = bottom->gameObject();
    scene->settingsButton = &addRoundButton(bottomZone, "SettingsButton", -kSideX, kBottomRowY, kPlainPaper, "Settings",
                                            sprite_names::kSettingsIcon);
    scene->playButton = &addPlayButton(bottomZone);
    scene->taskIcon = &addTaskIcon(bottomZone);

    scene->setToastViewer(&MergeLevelScene::addToastViewer(root));
    // One object carries the tween manager, the panel and the viewer that gets references to both.
    // C++ leaves open which of the two arguments is evaluated first, so neither component may
    // count on the other being there already.
    engine::GameObject& flights = placeObject("FlyAnimations", root, 0.0f, 0.0f);
    scene->_flyAnimationViewer = flights.addComponent<SceneFlyAnimationViewer>(*flights.addComponent<UTweenManager>(),
                                                                               *flights.addComponent<ui::Panel>());

    // Both hooks are optional. Without one the matching viewer field stays unset, so users of
    // actionViewer and dialogViewer have to test for null.
    const TownSceneComponents& components = TownSceneComponents::current();
    if (components.scriptPlayer) scene->actionViewer = components.scriptPlayer(root);
    if (components.dialogViewer) scene->dialogViewer = components.dialogViewer(root);
    return *scene;
}

// The returned reference can be dropped, as the scene component belongs to the root object.
void ChooseLevelScene::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, [](engine::GameObject& root) { buildLayout(root); });
}

}  // namespace bw
