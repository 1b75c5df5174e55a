/*
 * Builds the object tree of the story dialogue screen and wires it into a MainDialogViewer. The
 * builder first makes sure the new-task template is registered, then creates the tap catcher,
 * backgrounds, bars, portrait slots, text panel and skip button under one root object. Depth
 * numbers set the stacking, from the tap catcher at 0 up to the new-task icon's parts at 8 and 9.
 * The viewer component comes last: its references, positions and sounds are filled in, and only
 * then does init() put the parts in their hidden places.
 */
#include "screens/story/dialogues/main_dialog_viewer_layout.h"

#include "core/translation/translation.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "screens/story/dialogues/dialog_phrase_typer.h"
#include "screens/story/dialogues/main_dialog_viewer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/sound/game_sounds.h"
#include "shell/sound/sound_manager.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {
namespace {

// Positions are measured from the screen centre with y upward, so x runs from -540 to 540 and y
// from -960 to 960.
constexpr float kScreenWidth = 1080.0f;
constexpr float kScreenHeight = 1920.0f;
constexpr int kBarHeight = 170;
constexpr int kPanelWidth = 1040;
constexpr int kPanelHeight = 420;
constexpr int kPortraitSize = 600;

const render::Color kBar = render::Color::fromBytes(12, 12, 16);
const render::Color kPanel = render::Color::fromBytes(252, 246, 232);
const render::Color kPanelEdge = render::Color::fromBytes(196, 150, 96);
const render::Color kPlate = render::Color::fromBytes(120, 78, 44);
const render::Color kText = render::Color::fromBytes(0x66, 0x76, 0x85);

// Returns the object's existing tween node or adds one, so calling it again on the same object
// never stacks a second component.
UTweenable& tweenNode(engine::GameObject& object) {
    auto* node = object.getComponent<UTweenable>();
    return node ? *node : *object.addComponent<UTweenable>();
}

// Portrait and name plate are siblings under the parent, each with its own tween node, so scaling
// or moving the portrait leaves the name alone. The returned struct holds references only; the
// objects belong to the tree.
MainDialogViewer::Hero buildSlot(engine::GameObject& parent, const std::string& name, float x) {
    MainDialogViewer::Hero slot;
    // Half the portrait's height is added to the plate's y: -430 + 300 = -130, so a centred
    // portrait has its bottom edge at -430, halfway down the plate.
    engine::GameObject& spriteObject = placeObject(name + "Portrait", parent, x, -430.0f + kPortraitSize / 2.0f);
    auto* portrait = spriteObject.addComponent<ui::Sprite>();
    portrait->setSize(kPortraitSize, kPortraitSize);
    portrait->setDepth(3);
    slot.sprite = portrait;
    slot.spriteNode = &tweenNode(spriteObject);

    engine::GameObject& nameObject = placeObject(name + "Name", parent, x * 0.9f, -430.0f);
    addBlock(nameObject, 380, 84, kPlate, 6);
    engine::GameObject& labelObject = placeObject("Label", nameObject, 0.0f, 0.0f);
    ui::Label& label = addLabel(labelObject, "", 50, render::Color::white(), 7);
    label.setSize(360, 76);
    // A long name is shrunk to fit the 360 by 76 box, which lies inside the 380 by 84 plate.
    label.setOverflow(ui::Overflow::ShrinkContent);
    slot.nameLabel = &label;
    slot.nameNode = &tweenNode(nameObject);
    return slot;
}

// Templates are kept by the engine, not by the viewer, so the check by name lets a second viewer
// be built without registering again.
void registerNewTaskTemplate() {
    engine::ObjectTemplates& templates = engine::Engine::current().templates();
    if (templates.hasTemplate("MapNewTask")) return;
    // The lambda runs for each instance, so the caption is translated when an icon is made, not
    // when the template is registered. It captures nothing and needs no viewer to be alive.
    templates.registerTemplate("MapNewTask", [](engine::TemplateInstance& instance) {
        engine::GameObject& root = *instance.root;
        addBlock(root, 520, 150, render::Color::fromBytes(255, 250, 236), 8);
        engine::GameObject& iconObject = placeObject("Icon", root, -180.0f, 0.0f);
        auto* icon = iconObject.addComponent<ui::Sprite>();
        icon->setSize(120, 120);
        icon->setDepth(9);
        engine::GameObject& captionObject = placeObject("Caption", root, 70.0f, 30.0f);
        ui::Label& caption = addLabel(captionObject, Translation::_("New task"), 36, kPlate, 9);
        caption.setSize(340, 50);
        engine::GameObject& titleObject = placeObject("Title", root, 70.0f, -25.0f);
        ui::Label& title = addLabel(titleObject, "", 40, kText, 9);
        title.setSize(340, 60);
        title.setOverflow(ui::Overflow::ShrinkContent);
        auto* task = root.addComponent<MapNewTask>();
        task->taskIcon = icon;
        task->taskTitle = &title;
        task->node = &tweenNode(root);
    });
}

}  // namespace

MainDialogViewer& buildMainDialogViewer(engine::GameObject& parent) {
    registerNewTaskTemplate();
    engine::GameObject& root = placeObject("MainDialogViewer", parent, 0.0f, 0.0f);
    auto* panel = root.addComponent<ui::Panel>();
    auto* tween = root.addComponent<UTweenManager>();

    engine::GameObject& eater = placeObject("ClickEater", root, 0.0f, 0.0f);
    // An almost transparent block over the whole screen, at a lower depth than the text panel's
    // face (5) and the skip plate (7), which have buttons of their own.
    addBlock(eater, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight),
             render::Color{0.0f, 0.0f, 0.0f, 0.01f}, 0);
    auto* eaterButton = eater.addComponent<ui::Button>();

    engine::GameObject& fullHolder = placeObject("BackgroundFullScreen", root, 0.0f, 0.0f);
    engine::GameObject& fullNode = placeObject("Node", fullHolder, 0.0f, 0.0f);
    auto* fullFrame = fullHolder.addComponent<ui::Widget>();
    fullFrame->setSize(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    ui::Sprite& fullPicture =
        addBlock(fullNode, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight), render::Color::white(), 1);

    // The half-screen background stands behind the right-hand character.
    engine::GameObject& halfHolder = placeObject("BackgroundHalf", root, kScreenWidth / 4.0f, 130.0f);
    // The frame is 540 wide and centred at x = 270, so it covers x from 0 to 540, exactly the
    // right half.
    auto* halfFrame = halfHolder.addComponent<ui::Widget>();
    halfFrame->setSize(static_cast<int>(kScreenWidth / 2.0f), 1100);
    // The picture covers its frame keeping its shape; what lies past the frame is cut off.
    auto* halfClip = halfHolder.addComponent<ui::Panel>();
    halfClip->setClipping(ui::Clipping::Rect);
    // The clip sits on the holder, which stays put while the node and picture inside it move; on
    // either of those it would travel along with the picture.
    halfClip->setClipRegion({0.0f, 0.0f}, {kScreenWidth / 2.0f, 1100.0f});
    engine::GameObject& halfNode = placeObject("Node", halfHolder, 0.0f, 0.0f);
    engine::GameObject& halfPictureObject = placeObject("Picture", halfNode, 0.0f, 0.0f);
    ui::Sprite& halfPicture =
        addBlock(halfPictureObject, static_cast<int>(kScreenWidth / 2.0f), 1100, render::Color::white(), 1);
    // The picture gets a tween node besides the one on its parent, so the two can be animated
    // separately. The component stays on the object, so the returned reference need not be kept.
    tweenNode(halfPictureObject);

    engine::GameObject& top = placeObject("TopBorder", root, 0.0f, kScreenHeight / 2.0f);
    // With the pivot at its top edge, the bar hangs down from y = 960 to 790; the bottom bar
    // mirrors this.
    addBlock(top, static_cast<int>(kScreenWidth), kBarHeight, kBar, 2).setPivot(ui::Pivot::Top);
    engine::GameObject& bottom = placeObject("BottomBorder", root, 0.0f, -kScreenHeight / 2.0f);
    addBlock(bottom, static_cast<int>(kScreenWidth), kBarHeight, kBar, 2).setPivot(ui::Pivot::Bottom);

    MainDialogViewer::Hero left = buildSlot(root, "Left", -250.0f);
    MainDialogViewer::Hero right = buildSlot(root, "Right", 250.0f);

    // The panel's centre when shown: -960 + 210 + 20 = -730, which leaves 20 units between the
    // panel's face and the screen's bottom edge.
    const Vector2 shown{0.0f, -kScreenHeight / 2.0f + kPanelHeight / 2.0f + 20.0f};
    engine::GameObject& textNode = placeObject("TextPanel", root, shown.x, shown.y);
    // The edge block is 12 units larger both ways and one depth lower than the face, so it shows
    // as a 6-unit rim.
    addBlock(textNode, kPanelWidth + 12, kPanelHeight + 12, kPanelEdge, 4);
    engine::GameObject& face = placeObject("Face", textNode, 0.0f, 0.0f);
    addBlock(face, kPanelWidth, kPanelHeight, kPanel, 5);
    auto* panelButton = face.addComponent<ui::Button>();
    engine::GameObject& textObject = placeObject("Text", textNode, 0.0f, -20.0f);
    ui::Label& text = addLabel(textObject, "", 56, render::Color::white(), 6);
    text.setSize(kPanelWidth - 110, kPanelHeight - 130);
    text.setPivot(ui::Pivot::Center);
    text.setAlignment(ui::LabelAlignment::Left);
    auto* typer = textObject.addComponent<DialogPhraseTyper>();
    typer->typeTo = &text;
    typer->tween = tween;
    typer->minTextLength = 40;

    // Centred at (390, 870), the 240 by 96 plate lies within the top bar and is drawn above it.
    engine::GameObject& skip = placeObject("Skip", root, kScreenWidth / 2.0f - 150.0f, kScreenHeight / 2.0f - 90.0f);
    addBlock(skip, 240, 96, kPlate, 7);
    auto* skipButton = skip.addComponent<ui::Button>();
    addLabel(placeObject("Label", skip, 0.0f, 0.0f), Translation::_("Skip"), 48, render::Color::white(), 8)
        .setSize(220, 80);

    engine::GameObject& iconPlace = placeObject("TaskIconPlace", root, 0.0f, 560.0f);

    auto* viewer = root.addComponent<MainDialogViewer>();
    viewer->tween = tween;
    viewer->panel = panel;
    viewer->topBorder = &tweenNode(top);
    viewer->bottomBorder = &tweenNode(bottom);
    viewer->dialogBackgroundNode = &tweenNode(textNode);
    viewer->heroBackgroundHolder = &halfHolder;
    viewer->heroBackgroundSpite = &halfPicture;
    viewer->heroBackgroundNode = &tweenNode(halfNode);
    viewer->heroBackgroundClip = halfClip;
    viewer->heroBackgroundHolderFullScreen = &fullHolder;
    viewer->heroBackgroundNodeFullScreen = &tweenNode(fullNode);
    viewer->heroBackgroundSpriteFullScreen = &fullPicture;
    viewer->leftHero = left;
    viewer->rightHero = right;
    viewer->textViewer = typer;
    viewer->buttonDialogBackground = panelButton;
    viewer->buttonClickEater = eaterButton;
    viewer->clickEater = &eater;
    viewer->buttonSkip = skipButton;
    viewer->taskIconPlace = &iconPlace;
    viewer->dialogShownPosition = shown;
    // Half a screen lower: -730 - 960 = -1690. The rim's top is then at -1474, well below the
    // screen's bottom edge at -960.
    viewer->dialogHiddenPosition = {shown.x, shown.y - kScreenHeight / 2.0f};
    // Equals the half background's frame width, so a frame-sized picture shifted sideways by this
    // much lies wholly outside the clip.
    viewer->heroBackHideDist = kScreenWidth / 2.0f;
    viewer->heroMainBackDist = 0.0f;
    viewer->soundPhraseChange = [] { SoundManager::playEffect(game_sounds::clip(game_sounds::kPhraseChange)); };
    viewer->soundNewTask = [] { SoundManager::playEffect(game_sounds::clip(game_sounds::kNewTask)); };
    // Must follow the assignments above, since init() works on the parts and positions they set.
    viewer->init();
    return *viewer;
}

}  // namespace bw
