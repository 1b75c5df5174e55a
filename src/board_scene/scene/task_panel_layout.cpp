/*
 * Builds the task panel's object trees in code and wires their parts into the components that run
 * them. The row is a template, built anew for each instantiation, whereas the strip and the pocket
 * are created directly under a given parent. Register the row template before the panel renders
 * tasks, and add the pocket after the strip but before TasksView::init, which initialises the
 * default widgets it finds.
 */
#include "board_scene/scene/task_panel_layout.h"

#include <string>

#include "board_scene/scene/hero_single_task_widget.h"
#include "core/resources/sprite_names.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/sound/game_sounds.h"
#include "shell/widgets/widget_style.h"

namespace bw {

namespace {

constexpr int kRowWidth = 330;
// Also the side of the square pocket and, with 10 added, the height of the strip's clip region, so
// a change here moves all three.
constexpr int kRowHeight = 150;
constexpr int kStripWidth = 1000;
constexpr int kIconSize = 72;
constexpr float kRowSpacing = 10.0f;

const render::Color kCard = render::Color::fromBytes(252, 244, 226);
const render::Color kIconTile = render::Color::fromBytes(236, 222, 196);
const render::Color kDone = render::Color::fromBytes(92, 170, 84);
const render::Color kPocket = render::Color::fromBytes(236, 214, 170);

// The portraits the art program draws, indexed by BoardTaskHero.
const char* const kHeroPortraits[] = {
    "portraits/task_main",        "portraits/task_mom",        "portraits/task_businessman",
    "portraits/task_cafe_worker", "portraits/task_hair_salon", "portraits/task_fair_seller",
    "portraits/task_teacher",
};

// Lays out one empty row: portrait, requirement slots, coin label, prize slots and the complete
// button. Task data comes later through the widget's setTask, so the parts that depend on it start
// hidden or blank.
void buildRow(engine::TemplateInstance& instance) {
    engine::GameObject& root = *instance.root;
    addBlock(root, kRowWidth, kRowHeight, kCard, 0);
    root.addComponent<ui::BoxCollider>();
    auto* row = root.addComponent<HeroSingleTaskWidget>();
    row->node = root.addComponent<UTweenable>();

    ui::Sprite& portrait = addBlock(placeObject("Hero", root, -112.0f, 16.0f), 90, 90, render::Color::white(), 1);
    row->heroBackground = &portrait;

    for (int index = 0; index < HeroSingleTaskWidget::kMaxRequirements; ++index) {
        // Slots are 80 apart, the 72 of the tile plus a gap of 8, which gives x = -28, 52, 132 and
        // so on. The picture inside is 64 wide and leaves a rim of 4 on each side.
        const float x = -28.0f + static_cast<float>(index) * (kIconSize + 8);
        engine::GameObject& slot = placeObject("Requirement" + std::to_string(index), root, x, 28.0f);
        addBlock(slot, kIconSize, kIconSize, kIconTile, 1);
        RequirementIcon icon;
        icon.root = engine::Ref<engine::GameObject>(&slot);
        icon.icon =
            &addBlock(placeObject("Icon", slot, 0.0f, 0.0f), kIconSize - 8, kIconSize - 8, render::Color::white(), 2);
        engine::GameObject& done = placeObject("Done", slot, 26.0f, -26.0f);
        addBlock(done, 22, 22, kDone, 3);
        // Hidden until the requirement is met.
        done.setActive(false);
        icon.doneMark = engine::Ref<engine::GameObject>(&done);
        row->requirementViewers.push_back(icon);
    }

    ui::Label& coins = addLabel(placeObject("CoinsPrize", root, -112.0f, -50.0f), "", 30, kPlainInk, 2);
    coins.setSize(100, 40);
    row->labelCoinsPrize = &coins;
    for (int index = 0; index < HeroSingleTaskWidget::kMaxPrizes; ++index) {
        // Prizes start at -40 and step by 52, so 48-wide pictures at -40, 12 and 64 keep a gap of
        // 4.
        engine::GameObject& prize = placeObject("Prize" + std::to_string(index), root, -40.0f + index * 52.0f, -44.0f);
        row->prizeViewers.push_back(&addBlock(prize, 48, 48, render::Color::white(), 2));
        prize.setActive(false);
    }

    engine::GameObject& button = placeObject("CompleteButton", root, 100.0f, -44.0f);
    widget_style::addFrame(button, sprite_names::kButtonFrame, 116, 52, widget_style::kGreenButton, 2);
    button.addComponent<ui::BoxCollider>();
    button.addComponent<ui::Button>();
    row->completeTaskButton = button.addComponent<GGButton>();
    row->completeTaskButton->onClickSound = game_sounds::clip(game_sounds::kButtonClick);
    addLabel(placeObject("Label", button, 0.0f, 0.0f), "Done", 28, render::Color::white(), 3).setSize(110, 40);
    // Deactivated last, once the button is fully wired; the row has to activate it when the task
    // can be completed.
    button.setActive(false);
    // Publishes the button under a name, so code holding the instance can reach it without
    // searching the tree.
    instance.parts["completeButton"] = &button;
}

}  // namespace

void registerTaskRowTemplate(engine::ObjectTemplates& templates) {
    templates.registerTemplate(HeroSingleTaskWidget::kTemplateName, buildRow);
}

TasksView& addTasksView(engine::GameObject& parent, float x, float y) {
    engine::GameObject& strip = placeObject("TasksView", parent, x, y);
    auto* panel = strip.addComponent<ui::Panel>();
    panel->setClipping(ui::Clipping::Rect);
    // The region is 1000 by 160: the row height of 150 plus 5 of room above and below.
    panel->setClipRegion({0.0f, 0.0f}, {static_cast<float>(kStripWidth), static_cast<float>(kRowHeight + 10)});
    auto* scroll = strip.addComponent<ui::ScrollView>();
    scroll->setMovement(ui::ScrollMovement::Horizontal);

    // With those sizes the table starts at (-500, 80), half the strip's width and half its clipped
    // height away from the centre, so rows begin at the strip's edge and not in its middle.
    engine::GameObject& tableObject =
        placeObject("Table", strip, -kStripWidth / 2.0f, static_cast<float>(kRowHeight) / 2.0f + 5.0f);
    auto* table = tableObject.addComponent<ui::Table>();
    table->setColumns(0);
    table->setPadding({kRowSpacing, 0.0f});

    auto* view = strip.addComponent<TasksView>();
    view->table = table;
    view->scrollView = scroll;
    view->tween = strip.addComponent<UTweenManager>();
    auto* assets = strip.addComponent<TaskPanelAssets>();
    // Must be the name under which registerTaskRowTemplate registers the row, or renderTasks logs
    // an error and skips the task.
    assets->heroTaskTemplate = HeroSingleTaskWidget::kTemplateName;
    // The array order is kept, because getHeroSprite uses the hero's number as the index.
    for (const char* portrait : kHeroPortraits) assets->heroSprites.emplace_back(portrait);
    view->taskPanelAssets = assets;
    return *view;
}

PendingContentView& addPendingContent(TasksView& view) {
    // The pocket is a child of the table, next to the rows, so TasksView::reorderTasks sorts it
    // with them. Its order of 1000000 puts it ahead of rows with 0 to 10. The view's table must be
    // set already.
    engine::GameObject& object = placeObject("PendingContent", view.table->gameObject(), 0.0f, 0.0f);
    addBlock(object, kRowHeight, kRowHeight, kPocket, 0);
    object.addComponent<ui::BoxCollider>();
    object.addComponent<ui::Button>();
    auto* pending = object.addComponent<PendingContentView>();
    pending->contentButton = object.addComponent<GGButton>();
    pending->tween = object.addComponent<UTweenManager>();
    pending->node = object.addComponent<UTweenable>();
    // An empty child to which setContentRenderer attaches the item's view.
    pending->pendingContentPlace = &placeObject("Place", object, 0.0f, 0.0f);
    pending->tutorialArrow = &TutorialArrowWidget::create(object, "TutorialArrow");
    // Without this entry TasksView::init would not call the pocket's init, and drags starting on
    // it would not scroll the panel.
    view.defaultWidgets.emplace_back(pending);
    return *pending;
}

}  // namespace bw
