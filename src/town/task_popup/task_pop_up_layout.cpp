/*
 * Builds the pop-up's object tree and its task rows in code, in place of authored templates.
 * registerScene hands both builders to the engine: buildLayout makes the frame, the list and the
 * two messages, and buildRow makes the widgets of one row when its template is instantiated. The
 * builders set the references that the pop-up and its rows use later, and no task is known yet
 * while they run. Each StateLayout variant takes its id from a stateName overload, the same enums
 * that setState is given, so a state without a variant here would have nothing to show.
 */
#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/sound/game_sounds.h"
#include "shell/tween/panel_fade.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/state_layout.h"
#include "shell/widgets/widget_style.h"
#include "town/task_popup/daily/daily_rows.h"
#include "town/task_popup/task_pop_up.h"
#include "town/task_popup/task_pop_up_one_row.h"

namespace bw {

namespace {

// The pop-up's content in its frame (1046 x 1586), the rows' layout around each row's centre.
constexpr float kListTop = 470.0f;
constexpr float kMessageY = 100.0f;
constexpr int kRowWidth = TaskPopUpOneRow::kRowWidth;
constexpr int kRowHeight = TaskPopUpOneRow::kRowHeight;
constexpr float kOrderX = -400.0f;
constexpr float kTitleX = -120.0f;
constexpr float kTitleY = 80.0f;
constexpr int kTitleWidth = 460;
constexpr float kPrizesY = -40.0f;
// Distance between the centres of two prizes; addPrizesLayout puts them half of it to either side
// of the middle.
constexpr float kPrizeSpacing = 150.0f;
constexpr float kPrizeScale = 0.5f;
constexpr float kButtonX = 320.0f;
constexpr float kPriceY = 60.0f;
constexpr float kDoY = -50.0f;
constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 110;
// Matches the larger of the two PrizesLayout states. showPrizes cuts the prizes to the number of
// viewers, so a task with three prizes shows its first two.
constexpr std::size_t kPrizeSlots = 2;

constexpr int kRowDepth = TaskPopUpOneRow::kRowDepth;
constexpr int kRowTextDepth = TaskPopUpOneRow::kRowTextDepth;
// The button and its text lie above the row's own depths of 3 and 4, so the row's block and labels
// do not cover them.
constexpr int kRowButtonDepth = 5;
constexpr int kRowButtonTextDepth = 6;

const render::Color kInk = render::Color::fromBytes(70, 50, 36);
const render::Color kRowColor = render::Color::fromBytes(255, 255, 255);
const render::Color kCoinsInk = render::Color::fromBytes(196, 140, 20);

ui::Label& rowText(engine::GameObject& parent, const char* name, float x, float y, int width, int fontSize,
                   render::Color color) {
    ui::Label& label = addLabel(placeObject(name, parent, x, y), "", fontSize, color, kRowTextDepth);
    // The box is one and a half times the font size high, in whole units: a 44 font gets 66 and a
    // 64 font gets 96.
    label.setSize(width, fontSize + fontSize / 2);
    return label;
}

// Makes a state that shows a single object. No position is written to the node, because these
// states swap whole objects and do not move them.
StateLayoutVariant oneNodeState(std::string_view id, engine::GameObject& object) {
    StateLayoutVariant variant;
    variant.id = std::string(id);
    StateLayoutNode node;
    node.transform = &object;
    variant.visibleNodes.push_back(node);
    return variant;
}

// Builds the Do button with its frame and label as separate parts and stores both on the
// CandyButton. styleDoButton reaches them through those references to recolour the face and the
// outline, so leaving one unset would silently skip that part of the style.
CandyButton& addDoButton(engine::GameObject& parent) {
    engine::GameObject& object = placeObject("DoItButton", parent, 0.0f, 0.0f);
    ui::Sprite& picture = widget_style::addFrame(object, sprite_names::kButtonFrame, kButtonWidth, kButtonHeight,
                                                 widget_style::kGreenButton, kRowButtonDepth);
    object.addComponent<ui::Button>();
    auto* button = object.addComponent<CandyButton>();
    button->labelText = "Do";
    button->translateLabel = true;
    button->background = &picture;
    ui::Label& label = addLabel(placeObject("Label", object, 0.0f, 0.0f), Translation::_("Do"), 50,
                                render::Color::white(), kRowButtonTextDepth);
    label.setFont(render::FontFace::Bold);
    // Takes 30 units off the button's width and height, which leaves the text a box of 210 by 80
    // inside the 240 by 110 frame.
    label.setSize(kButtonWidth - 30, kButtonHeight - 30);
    button->label = &label;
    return *button;
}

// Runs for each instance of the row template. It only creates widgets and stores references to
// them; the texts that depend on the task stay empty until createRow fills them. A widget added
// here needs its reference set as well, since createRow and the other row methods skip a missing
// part without a message.
void buildRow(engine::TemplateInstance& instance) {
    engine::GameObject& root = *instance.root;
    root.addComponent<ui::Panel>();
    auto* row = root.addComponent<TaskPopUpOneRow>();
    row->node = root.addComponent<PanelFade>();
    row->background = &addBlock(root, kRowWidth, kRowHeight, kRowColor, kRowDepth);
    row->taskSequenceId = &rowText(root, "TaskSequenceId", kOrderX, 0.0f, 100, 64, kInk);
    row->taskSequenceId->setFont(render::FontFace::Bold);
    row->taskShortTitle = &rowText(root, "TaskShortTitle", kTitleX, kTitleY, kTitleWidth, 44, kInk);
    row->taskShortTitle->setFont(render::FontFace::Bold);
    engine::GameObject& icon = placeObject("TaskIcon", root, kOrderX, -70.0f);
    row->taskIcon = &addBlock(icon, 80, 80, render::Color::white(), kRowTextDepth);
    for (std::size_t i = 0; i < kPrizeSlots; ++i) {
        // Both viewers start at the same point. The prizes layout built after the loop moves them
        // apart, or keeps the first one in the middle when there is one prize.
        MergeItemPrizeViewer& viewer = MergeItemPrizeViewer::create(root, kTitleX, kPrizesY);
        viewer.transform().setLocalScale({kPrizeScale, kPrizeScale, 1.0f});
        row->prizeViewers.emplace_back(&viewer);
    }
    // Must follow the loop, since the layout takes its nodes from the viewers collected there.
    row->prizesLayout = &TaskPopUpOneRow::addPrizesLayout(root, row->prizeViewers, kTitleX, kPrizesY, kPrizeSpacing);

    engine::GameObject& buttons = placeObject("Buttons", root, kButtonX, 0.0f);
    row->coinsPriceLabel = &rowText(buttons, "CoinsPrice", 0.0f, kPriceY, kButtonWidth, 52, kCoinsInk);
    row->coinsPriceLabel->setFont(render::FontFace::Bold);
    row->coinsDestination = &row->coinsPriceLabel->gameObject();
    // The button and the Done label share one spot under the price, because only one of them
    // belongs to each state: createRow selects DoIt and prepareToRemove selects Done.
    engine::GameObject& doIt = placeObject("DoIt", buttons, 0.0f, kDoY);
    row->doItButton = &addDoButton(doIt);
    engine::GameObject& done = placeObject("Done", buttons, 0.0f, kDoY);
    ui::Label& doneLabel =
        addLabel(done, Translation::_("Done"), 50, render::Color::fromBytes(0, 150, 0), kRowButtonTextDepth);
    doneLabel.setFont(render::FontFace::Bold);
    doneLabel.setSize(kButtonWidth, 70);
    auto* buttonsLayout = buttons.addComponent<StateLayout>();
    buttonsLayout->variants.push_back(oneNodeState(stateName(TaskPopUpOneRow::ButtonMode::DoIt), doIt));
    buttonsLayout->variants.push_back(oneNodeState(stateName(TaskPopUpOneRow::ButtonMode::Done), done));
    // Called when both variants are in the list; the other layouts in this file keep the same
    // order, and no state is set before it.
    buttonsLayout->rebuildCache();
    row->buttonsLayout = buttonsLayout;
    // The pin's centre is 30 units in from two edges of the row: 940 / 2 - 30 = 440 and 270 / 2 -
    // 30 = 105. createRow switches it off.
    engine::GameObject& pin =
        placeObject("CanFinishTaskPin", root, kRowWidth / 2.0f - 30.0f, kRowHeight / 2.0f - 30.0f);
    addBlock(pin, 40, 40, render::Color::fromBytes(0, 150, 0), kRowTextDepth);
    row->canFinishTaskPin = &pin;
}

}  // namespace

StateLayout& TaskPopUpOneRow::addPrizesLayout(engine::GameObject& row,
                                              const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers, float x,
                                              float y, float spacing) {
    std::vector<engine::GameObject*> nodes;
    // Each viewer must be alive here, as its reference is followed without a check.
    for (const engine::Ref<MergeItemPrizeViewer>& viewer : viewers) nodes.push_back(&viewer->gameObject());
    return addPrizesLayout(row, nodes, x, y, spacing);
}

// Adds a StateLayout to the row with one variant per prize count. Only positions are worked out
// here; showPrizes picks the variant once the task is known.
StateLayout& TaskPopUpOneRow::addPrizesLayout(engine::GameObject& row, const std::vector<engine::GameObject*>& nodes,
                                              float x, float y, float spacing) {
    auto* layout = row.addComponent<StateLayout>();
    for (auto state : {PrizesLayout::OnePrize, PrizesLayout::TwoPrizes}) {
        StateLayoutVariant variant;
        variant.id = std::string(stateName(state));
        // The enum values double as the number of prizes, 1 and 2, so renumbering them would
        // change how many nodes each state shows.
        const auto count = static_cast<std::size_t>(state);
        // The second bound covers a row with fewer objects than the state wants: the state then
        // lists those that exist, still placed as if all were there.
        for (std::size_t i = 0; i < count && i < nodes.size(); ++i) {
            StateLayoutNode node;
            node.transform = nodes[i];
            node.changePosition = true;
            // Centres the group on x. With x = -120 and spacing 150, two prizes get offsets of -75
            // and 75 and land at -195 and -45; a single prize gets offset 0 and stays at -120.
            const float offset = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * spacing;
            node.localPosition = {x + offset, y, 0.0f};
            variant.visibleNodes.push_back(node);
        }
        layout->variants.push_back(variant);
    }
    layout->rebuildCache();
    return *layout;
}

TaskPopUp& TaskPopUp::buildLayout(engine::GameObject& root) {
    auto* popUp = root.addComponent<TaskPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    // Only template names are stored here. The rows are made later by these names, so each name
    // has to match a registered template by the time its row is wanted.
    popUp->templates.taskPopUpOneRowTemplate = TaskPopUp::kRowTemplate;
    popUp->templates.dailyTaskTemplate = DailyRows::kDailyTaskTemplate;
    popUp->templates.dailyTimerTaskTemplate = DailyRows::kDailyTimerTaskTemplate;
    popUp->templates.dailyTaskTimerTemplate = DailyRows::kDailyTaskTimerTemplate;
    popUp->templates.mergeEventPrizesTemplate = TaskPopUp::kEventPrizesTemplate;
    popUp->templates.mergeEventActiveEventTemplate = TaskPopUp::kActiveEventTemplate;
    popUp->listTable = &placeObject("ListTable", *frame.content, 0.0f, kListTop);

    auto* layout = frame.content->addComponent<StateLayout>();
    ui::Label& noTasks = addPopUpText(*frame.content, "NoTasks", 0.0f, kMessageY, 800, 200);
    noTasks.setText(Translation::_("You have done every task. New ones come soon!"));
    ui::Label& blocked = addPopUpText(*frame.content, "BlockedByXP", 0.0f, kMessageY, 800, 200);
    blocked.setText(Translation::_("Reach the next level to get new tasks."));
    // All four values that chooseTaskPopUpState can return get a variant. HasTasks and
    // HasDailyTasks show the same list object, while the other two replace it with a message.
    layout->variants.push_back(oneNodeState(stateName(TaskPopUpState::NoTasks), noTasks.gameObject()));
    layout->variants.push_back(oneNodeState(stateName(TaskPopUpState::HasTasks), *popUp->listTable));
    layout->variants.push_back(oneNodeState(stateName(TaskPopUpState::HasDailyTasks), *popUp->listTable));
    layout->variants.push_back(oneNodeState(stateName(TaskPopUpState::BlockedByXP), blocked.gameObject()));
    layout->rebuildCache();
    popUp->hasTasksLayout = layout;
    popUp->tutorialArrow = &TutorialArrowWidget::create(*frame.content, "TutorialArrow");
    engine::GameObject& flights = placeObject("AnimationPanel", root, 0.0f, 0.0f);
    // The tween manager and the panel are added to the same object while the arguments are
    // evaluated, so both exist before the viewer that takes references to them is constructed.
    popUp->animationPanel = flights.addComponent<SceneFlyAnimationViewer>(*flights.addComponent<UTweenManager>(),
                                                                          *flights.addComponent<ui::Panel>());
    popUp->soundStartTask = std::string(game_sounds::kStartTask);
    return *popUp;
}

void TaskPopUp::registerScene(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    // Nothing is built at this point: the scene's tree is made when the engine calls the lambda,
    // and a row when its template is instantiated.
    scenes.registerScene(kScene, [](engine::GameObject& root) { buildLayout(root); });
    templates.registerTemplate(kRowTemplate, buildRow);
    DailyRows::registerTemplates(templates);
}

}  // namespace bw
