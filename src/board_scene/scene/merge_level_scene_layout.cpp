/*
 * Builds the board scene's object tree in code and wires its parts together. buildLayout places
 * the background, the board view and the UI panel with its info panel, buttons and task list, then
 * adds the scene component, hands it references to them, and finally puts the touch input on the
 * board's items zone. Positions come from the constants below, several derived from one another,
 * so changing a width also moves its neighbours. The toast template registered here is tied to its
 * viewer by name alone.
 */
#include "board_scene/scene/merge_level_scene.h"

#include "board_scene/scene/task_panel_layout.h"
#include "core/resources/sprite_names.h"
#include "platform/engine/game_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_root.h"
#include "screens/shared/top_panel_layout.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/sound/game_sounds.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/views/toast_viewer.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/widget_style.h"

namespace bw {

namespace {

// The layout in the UI root's 1080 x 1920 design space.
constexpr render::Color kBackgroundColor = render::Color::fromBytes(206, 178, 140);
constexpr int kWrapWidth = 1000;
constexpr int kWrapHeight = 1160;
// Positions are centres: the board area spans -510 to 650, and the info panel, centred at -630 and
// 200 high, spans -730 to -530, which leaves a gap of 20 between them.
constexpr float kWrapY = 70.0f;
constexpr float kInfoY = -630.0f;
constexpr int kInfoHeight = 200;
constexpr int kActionWidth = 200;
constexpr int kActionHeight = 110;
// 20 in from the panel's right edge: 500 - 100 - 20 = 380, so a button here covers 280 to 480.
constexpr float kActionX = kWrapWidth / 2.0f - kActionWidth / 2.0f - 20.0f;
// One button width and a gap of 16 further left: 380 - 200 - 16 = 164, covering 64 to 264.
constexpr float kDuplicateX = kActionX - kActionWidth - 16.0f;
// Between the title and the duplicate button.
constexpr int kInfoButtonSize = 56;
// 8 to the left of the duplicate button: 164 - 100 - 28 - 8 = 28, covering 0 to 56.
constexpr float kInfoButtonX = kDuplicateX - kActionWidth / 2.0f - kInfoButtonSize / 2.0f - 8.0f;
constexpr float kButtonRowY = -835.0f;
// In a row centred at -835 such a button covers -925 to -745: above the screen's lower edge at
// -960 and 15 below the info panel.
constexpr int kButtonSize = 180;
// Between the pocket and the town button; it slides up from below the screen.
constexpr Vector2 kPiggyButtonAt{190.0f, kButtonRowY};
// 100 below the screen's lower edge and in the same column as the shown position, so the slide is
// purely vertical.
constexpr Vector2 kPiggyButtonHiddenAt{190.0f, -1060.0f};
constexpr float kTasksY = 735.0f;
constexpr float kTopPanelY = 885.0f;
constexpr float kToastY = 300.0f;
constexpr int kToastWidth = 900;
constexpr int kToastHeight = 110;

const render::Color kActionColor = render::Color::fromBytes(132, 200, 110);
const render::Color kCrystalsColor = render::Color::fromBytes(206, 150, 226);
const render::Color kVideoColor = render::Color::fromBytes(246, 186, 70);
const render::Color kInfoButtonColor = render::Color::fromBytes(70, 140, 230);

GGButton& addButton(engine::GameObject& parent, const char* name, float x, float y, render::Color color,
                    std::string_view text, std::string_view icon) {
    return addTextButton(parent, name, x, y, {kButtonSize, kButtonSize, color, 34, kPlainInk, 1, false, icon}, text);
}

// The wrapper goes on the button's own object, so switching that object off, as bindButtons does
// for the inventory, takes the wrapper with it.
ButtonWithTutorial& withTutorial(GGButton& button) {
    engine::GameObject& object = button.gameObject();
    auto* tutorial = object.addComponent<ButtonWithTutorial>();
    tutorial->button = &button;
    tutorial->tutorialArrow = &TutorialArrowWidget::create(object, "TutorialArrow");
    return *tutorial;
}

// The height is one and a half times the font size, 66 for 44 and 45 for 30. That suits a single
// line; a caller with longer text sets the size again.
FadeInOutLabel& addFadingLabel(engine::GameObject& parent, const char* name, float y, int fontSize, int width) {
    engine::GameObject& object = placeObject(name, parent, 0.0f, y);
    ui::Label& label = addLabel(object, "", fontSize, kPlainInk, 2);
    label.setSize(width, fontSize + fontSize / 2);
    auto* fading = object.addComponent<FadeInOutLabel>();
    fading->label = &label;
    return *fading;
}

// Places every button in the action slot; a caller that wants the duplicate slot moves it
// afterwards. `value` receives the label of a button whose text changes later and is null for
// fixed texts such as "Undo".
GGButton& addActionButton(engine::GameObject& parent, const char* name, render::Color color, std::string_view text,
                          engine::Ref<ui::Label>* value) {
    engine::GameObject& object = placeObject(name, parent, kActionX, -18.0f);
    widget_style::addFrame(object, sprite_names::kButtonFrame, kActionWidth, kActionHeight, color, 1);
    object.addComponent<ui::Button>();
    auto* button = object.addComponent<GGButton>();
    button->onClickSound = game_sounds::clip(game_sounds::kButtonClick);
    ui::Label& label = addLabel(placeObject("Label", object, 0.0f, 0.0f), text, 34, kPlainInk, 2);
    label.setSize(kActionWidth - 12, 48);
    if (value != nullptr) *value = &label;
    return *button;
}

// The crystals, chest, sell and undo buttons all lie in the action slot, and the video and
// duplicate buttons in the one beside it. They are left active here, so the view has to choose one
// per slot or they overlap.
MergeInfoPanelView& addInfoPanel(engine::GameObject& parent) {
    engine::GameObject& object = placeObject("MergeInfoPanel", parent, 0.0f, kInfoY);
    addBlock(object, kWrapWidth, kInfoHeight, kPlainPaper, 0);
    auto* panel = object.addComponent<MergeInfoPanelView>();
    // 1000 - 400 - 76 = 524. Centred at -218 the text covers -480 to 44 and ends 20 before the
    // duplicate slot.
    constexpr int kTextWidth = kWrapWidth - 2 * kActionWidth - 76;
    constexpr float kTextX = -kActionWidth - 18.0f;
    // The title ends before the info button beside it.
    constexpr float kTextLeft = kTextX - kTextWidth / 2.0f;
    // 28 - 28 - 8 = -8, and with the left end at -480 the title is 472 wide, 52 less than the
    // description.
    constexpr float kTitleRight = kInfoButtonX - kInfoButtonSize / 2.0f - 8.0f;
    constexpr int kTitleWidth = static_cast<int>(kTitleRight - kTextLeft);
    panel->title = &addFadingLabel(object, "Title", 50.0f, 44, kTitleWidth);
    // addFadingLabel centres its object on x 0, so the title is moved to the middle of its span:
    // (-480 - 8) / 2 = -244.
    panel->title->transform().setLocalPosition({(kTextLeft + kTitleRight) / 2.0f, 50.0f, 0.0f});
    panel->description = &addFadingLabel(object, "Description", -30.0f, 30, kTextWidth);
    panel->description->transform().setLocalPosition({kTextX, -30.0f, 0.0f});
    // Replaces the one-line height of 45. The text now spans y 20 down to -80, just under the info
    // button's lower edge at 22, which is why it may be wider than the title.
    panel->description->label->setSize(kTextWidth, 100);
    panel->title->label->setFont(render::FontFace::Bold);
    ui::Label& actionTitle = addLabel(placeObject("ActionTitle", object, kActionX, 68.0f), "", 30, kPlainInk, 2);
    actionTitle.setSize(kActionWidth, 44);
    panel->actionTitle = &actionTitle;
    ui::Label& caption = addLabel(placeObject("CrystalsCaption", object, kActionX, 68.0f), "", 30, kPlainInk, 2);
    caption.setSize(kActionWidth, 44);
    // Lies exactly where the action title does, so only one of the two can be shown at a time; the
    // title is the one that starts active.
    caption.gameObject().setActive(false);
    panel->crystalsCaption = &caption;
    panel->buttonSpeedUpCrystals =
        &addActionButton(object, "ButtonSpeedUpCrystals", kCrystalsColor, "", &panel->crystalsPrice);
    // The video button takes the duplicate button's place: the contents it serves cannot be duplicated.
    panel->buttonSpeedUpRewardedVideo =
        &addActionButton(object, "ButtonSpeedUpRewardedVideo", kVideoColor, "Watch", nullptr);
    panel->buttonSpeedUpRewardedVideo->transform().setLocalPosition({kDuplicateX, -18.0f, 0.0f});
    ui::Label& countdown = addLabel(placeObject("BubbleTimer", object, kDuplicateX, 68.0f), "", 30, kPlainInk, 2);
    countdown.setSize(kActionWidth, 44);
    panel->bubbleTimer = countdown.gameObject().addComponent<BackwardTimer>();
    panel->bubbleTimer->timerLabel = countdown.gameObject().addComponent<CandyLabel>();
    // The timer and its label share this object, so one switch hides both until a countdown is
    // needed.
    countdown.gameObject().setActive(false);
    panel->buttonOpenChest = &addActionButton(object, "ButtonOpenChest", kActionColor, "", &panel->openChestText);
    panel->buttonSell = &addActionButton(object, "ButtonSell", kActionColor, "", &panel->sellPrice);
    panel->buttonUndo = &addActionButton(object, "ButtonUndo", kActionColor, "Undo", nullptr);
    panel->boosterDuplicate = &addActionButton(object, "BoosterDuplicate", kCrystalsColor, "", &panel->duplicatePrice);
    panel->boosterDuplicate->transform().setLocalPosition({kDuplicateX, -18.0f, 0.0f});
    // A child of the button, so it shows and hides with it. 86 above the button's own -18 gives
    // 68, level with the action title.
    ui::Label& duplicateTitle =
        addLabel(placeObject("DuplicateTitle", panel->boosterDuplicate->gameObject(), 0.0f, 86.0f), "Duplicate", 30,
                 kPlainInk, 2);
    duplicateTitle.setSize(kActionWidth, 44);
    GGButton& info =
        addTextButton(object, "InfoButton", kInfoButtonX, 50.0f,
                      {kInfoButtonSize, kInfoButtonSize, kInfoButtonColor, 38, render::Color::white(), 1, true}, "i");
    panel->infoButton = info.gameObject().addComponent<MergeItemInfoButton>();
    // Needed by buildLayout, which reaches through this field to add the tutorial wrapper.
    panel->infoButton->button = &info;
    return *panel;
}

}  // namespace

// The viewer stores just the template's name, so the template must be registered before a toast
// can be made from it.
ToastViewer& MergeLevelScene::addToastViewer(engine::GameObject& root) {
    engine::GameObject& object = placeObject("Toasts", root, 0.0f, 0.0f);
    auto* viewer = object.addComponent<ToastViewer>();
    viewer->templateToastLabel = kToastTemplate;
    viewer->panel = object.addComponent<ui::Panel>();
    viewer->toastStartPoint = &placeObject("ToastStart", object, 0.0f, kToastY);
    return *viewer;
}

void MergeLevelScene::registerToastTemplate(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kToastTemplate, [](engine::TemplateInstance& toast) {
        addBlock(*toast.root, kToastWidth, kToastHeight, kPlainInk, 0);
        ui::Label& label = addLabel(placeObject("Text", *toast.root, 0.0f, 0.0f), "", 40, kPlainPaper, 1);
        // 860 by 90, which leaves a margin of 20 at the sides and 10 above and below inside the
        // block.
        label.setSize(kToastWidth - 40, kToastHeight - 20);
        label.gameObject().addComponent<CandyLabel>();
    });
}

#if BW_DEV_BUILD
void MergeLevelScene::setWhiteBackground(bool white) {
    // Restores the same constant that buildLayout uses, so no earlier colour has to be remembered.
    if (background) background->setColor(white ? render::Color::fromBytes(255, 255, 255) : kBackgroundColor);
}
#endif

MergeLevelScene& MergeLevelScene::buildLayout(engine::GameObject& root) {
    ui::addUiRoot(root);
    // 2400 reaches 240 past the 1920 design height at both top and bottom.
    ui::Sprite& background = addBlock(placeObject("Background", root, 0, 0), 1080, 2400, kBackgroundColor, 0);

    engine::GameObject& wrap = placeObject("BasicAnimationWrap", root, 0.0f, kWrapY);
    auto* wrapWidget = wrap.addComponent<ui::Widget>();
    wrapWidget->setSize(kWrapWidth, kWrapHeight);
    MergeBasicAnimation& view = MergeBasicAnimation::create(wrap);

    engine::GameObject& ui = placeObject("UIPanel", root, 0.0f, 0.0f);
    auto* uiPanel = ui.addComponent<ui::Panel>();
    view.mergeInfoPanel = &addInfoPanel(ui);
    view.mergeInfoPanel->boardView = &view;
    GGButton& inventory =
        addButton(ui, "InventoryButton", -380.0f, kButtonRowY, kPlainPaper, "Inventory", sprite_names::kInventoryIcon);
    // The shine and its tween parts sit on the inventory button itself; the board view gets the
    // shine further down as buttonInventoryAnimations.
    auto* shine = inventory.gameObject().addComponent<InventoryButtonShine>();
    shine->tween = inventory.gameObject().addComponent<UTweenManager>();
    shine->node = inventory.gameObject().addComponent<UTweenable>();
    // In the inventory's place: boards with how-to-play have no inventory.
    GGButton& howToPlay = addButton(ui, "HowToPlayButton", -380.0f, kButtonRowY, kPlainPaper, "How to Play",
                                    sprite_names::kHowToPlayIcon);
    TasksView& tasks = addTasksView(ui, 0.0f, kTasksY);
    PendingContentView& pending = addPendingContent(tasks);
    GGButton& back =
        addButton(ui, "BackToMainSceneButton", 380.0f, kButtonRowY, kPlainPaper, "Town", sprite_names::kTownIcon);

    auto* scene = root.addComponent<MergeLevelScene>();
    scene->mergeAnimation = &view;
    scene->background = &background;
    scene->basicAnimationWrap = wrapWidget;
    scene->uiPanel = uiPanel;
    scene->tasksView = &tasks;
    scene->backToMainSceneButton = &back;
    scene->inventoryButton = &withTutorial(inventory);
    scene->howToPlayButton = &howToPlay;
    scene->infoButton = &withTutorial(*view.mergeInfoPanel->infoButton->button);
    scene->topPanel = &buildTopPanel(root, kTopPanelY);
    scene->setToastViewer(&addToastViewer(root));
    // The viewer must be set before the piggy-bank factory runs, because the factory is handed its
    // pointer.
    engine::GameObject& flights = placeObject("FlyAnimations", root, 0.0f, 0.0f);
    scene->flyAnimation = flights.addComponent<SceneFlyAnimationViewer>(*flights.addComponent<UTweenManager>(),
                                                                        *flights.addComponent<ui::Panel>());
    // With an empty factory the scene's field stays unset, a case bindButtons tests for.
    if (const BoardPiggyBankButtonFactory& piggyBankButton = piggyBankButtonFactory())
        scene->piggyBankButton = &piggyBankButton(ui, kPiggyButtonHiddenAt, kPiggyButtonAt, scene->flyAnimation.get());
    // The pending content hangs in the task list but belongs to the board's play: initTable binds
    // its click and prizes land on it through this link.
    view.pendingContent = &pending;
    view.buttonInventoryAnimations = shine;

    // Relies on MergeBasicAnimation::create having set the items zone, as it is dereferenced
    // without a test.
    engine::GameObject& touchArea = *view.itemsZone;
    touchArea.addComponent<ui::BoxCollider>();
    auto* input = touchArea.addComponent<BoardTouchInput>();
    // The inventory button's widget doubles as the drop zone, so resizing or moving the button
    // changes the zone too.
    input->inventoryDropZone = inventory.gameObject().getComponent<ui::Widget>();
    input->scene = scene;
    // Without this link startBoard logs an error and starts no game.
    scene->userInput = input;
    return *scene;
}

}  // namespace bw
