/*
 * Builds and fills the pop-up that lists a holiday's paid decorations as a grid of cells. The two
 * build functions are registered as a scene and a cell template, which has to happen before
 * createPopUp is used. createPopUp hands the params to init, which sets the title, timer and bar
 * and then has initDecor turn decorations into cells by way of their task, group, state and icon.
 * A tap climbs from the cell's signalOnClick to onDecorItemClick and on to onDecorClick, whose
 * listener hides the pop-up and reports the item.
 */
#include "events/holiday/screens/holiday_decor_pop_up.h"

#include <fmt/format.h>

#include "core/time/numbers_format.h"
#include "core/translation/translation.h"
#include "events/holiday/screens/holiday_event_screens.h"
#include "game/content/tasks/ser_task.h"
#include "game/content/tasks/world_story_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/panel.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/gg_button.h"
#include "town/map/render/map_sprites.h"
#include "town/map/world_holder.h"

namespace bw {

namespace {

constexpr int kCell = 250;
constexpr int kPerLine = 3;
const render::Color kItemPlate = render::Color::fromBytes(255, 246, 226);
const render::Color kInk = render::Color::fromBytes(70, 50, 30);
const render::Color kBarTrack = render::Color::fromBytes(150, 110, 70);
const render::Color kBarFill = render::Color::fromBytes(240, 120, 160);
constexpr std::string_view kFlowerSprite = "holiday/flower";

void buildItem(engine::TemplateInstance& made) {
    engine::GameObject& root = *made.root;
    root.addComponent<ui::Panel>();
    auto* item = root.addComponent<HolidayDecorOneItem>();
    // The button is 20 smaller than the cell, 230 against 250, which leaves a gap between
    // neighbours in the grid.
    item->button = &addTextButton(root, "Button", 0.0f, 0.0f, {kCell - 20, kCell - 20, kItemPlate, 30, kInk, 1}, "");
    item->decorImage = &sale_widgets::addPicture(root, "Decor", 0.0f, 25.0f, 160, "", 3);
    engine::GameObject& summer = placeObject("Summer", root, 0.0f, -85.0f);
    sale_widgets::addPicture(summer, "Flower", -40.0f, 0.0f, 50, kFlowerSprite, 3);
    item->priceText = &sale_widgets::addText(root, "Price", 25.0f, -85.0f, 100, 50, 36);
    // Only a Summer state exists, so another holiday type needs its own object and entry both here
    // and in the pop-up's stateLayout.
    item->stateLayout = &sale_widgets::addStates(root, {{std::string(stateName(HolidayType::Summer)), {&summer}}});
}

void buildHolidayDecorPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<HolidayDecorPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    popUp->timer = &sale_widgets::addTimer(content, 0.0f, 580.0f, 340);
    engine::GameObject& currency = placeObject("CurrencyPlace", content, 0.0f, 470.0f);
    auto* currencySlot = currency.addComponent<ui::Widget>();
    currencySlot->setSize(280, 90);
    popUp->currencyPlace = ChildTemplate(currencySlot, "");
    engine::GameObject& track = placeObject("DecorProgress", content, 0.0f, 370.0f);
    addBlock(track, 760, 40, kBarTrack, 2);
    ui::Sprite& fill = addBlock(placeObject("Fill", track, 0.0f, 0.0f), 760, 40, kBarFill, 3);
    auto* bar = track.addComponent<ui::ProgressBar>();
    bar->setForeground(&fill);
    popUp->decorProgress = bar;
    engine::GameObject& summer = placeObject("Summer", content, 0.0f, 280.0f);
    sale_widgets::addText(summer, "Title", 0.0f, 0.0f, 860, 70, 44).setText(Translation::_("Summer decorations"));
    popUp->stateLayout = &sale_widgets::addStates(content, {{std::string(stateName(HolidayType::Summer)), {&summer}}});
    engine::GameObject& grid = placeObject("DecorGrid", content, 0.0f, 100.0f);
    auto* decorGrid = grid.addComponent<ui::Grid>();
    decorGrid->setCellSize(kCell, kCell);
    decorGrid->setMaxPerLine(kPerLine);
    // clearDecors depends on this: it hides old cells rather than destroying them, and hidden ones
    // must not take a place in the grid.
    decorGrid->setHideInactive(true);
    popUp->decorGrid = decorGrid;
}

}  // namespace

void HolidayDecorOneItem::init(HolidayType type, TaskPaidDecorItem item, const std::string& sprite,
                               std::int32_t price) {
    decor = item;
    if (StateLayout* states = stateLayout.get()) states->setState(type);
    if (ui::Label* label = priceText.get()) label->setText(NumbersFormat::formatLongNumber(price));
    if (ui::Sprite* image = decorImage.get()) image->setSprite(sprite);
    if (GGButton* tap = button.get()) {
        // Adds a listener at each call, so init is meant for a fresh cell; a second call would
        // make one tap fire signalOnClick twice.
        tap->signalOnClick().addListener([self = engine::Ref<HolidayDecorOneItem>(this)] {
            if (self) self->signalOnClick.invoke();
        });
    }
}

void HolidayDecorPopUp::createPopUp(GameScene* parent, Params params, CallbackVoid callback,
                                    std::function<void(const TaskPaidDecorItem&)> onDecorPicked) {
    openPopUp<HolidayDecorPopUp>(parent, kScene,
                                 [params = std::move(params), callback = std::move(callback),
                                  onDecorPicked = std::move(onDecorPicked)](HolidayDecorPopUp* popUp) mutable {
                                     if (!popUp) {
                                         // With no pop-up there is no close to wait for, so the
                                         // continuation runs now.
                                         if (callback) callback();
                                         return;
                                     }
                                     // The params are moved out, which the lambda's mutable
                                     // allows; it can therefore serve only one opening.
                                     popUp->init(std::move(params));
                                     popUp->signalOnClose().addListener([callback] {
                                         if (callback) callback();
                                     });
                                     popUp->onDecorClick.addListener([self = engine::Ref<HolidayDecorPopUp>(popUp),
                                                                      onDecorPicked](const TaskPaidDecorItem& item) {
                                         if (self) self->hide();
                                         if (onDecorPicked) onDecorPicked(item);
                                     });
                                 });
}

void HolidayDecorPopUp::registerScene(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    scenes.registerScene(kScene, buildHolidayDecorPopUp);
    templates.registerTemplate(kItemTemplate, buildItem);
}

void HolidayDecorPopUp::init(Params params) {
    params_ = std::move(params);
    setTitle(Translation::_("Holiday decorations"));
    // A counter already in place is kept, so calling init again doesn't stack a second one.
    if (!currencyGUI) currencyGUI = HolidayEventScreens::createHolidayCurrencyUpdate(currencyPlace);
    if (StateLayout* states = stateLayout.get()) states->setState(params_.holidayType);
    if (BackwardTimer* countdown = timer.get()) countdown->startTimer(params_.holidayEnd);
    if (ui::ProgressBar* bar = decorProgress.get()) bar->setValue(params_.decorProgressValue);
    initDecor();
}

void HolidayDecorPopUp::initDecor() {
    // Clearing first lets initDecor be repeated without old cells showing beside the new ones.
    clearDecors();
    showDecors();
}

void HolidayDecorPopUp::clearDecors() {
    ui::Grid* grid = decorGrid.get();
    if (!grid) return;
    engine::GameObject& cells = grid->gameObject();
    // Cells are switched off but stay children of the grid, so childCount doesn't shrink and the
    // index loop visits each one.
    for (std::size_t i = 0; i < cells.childCount(); ++i) cells.child(i)->setActive(false);
    grid->reposition();
}

void HolidayDecorPopUp::showDecors() {
    ui::Grid* grid = decorGrid.get();
    engine::Engine* engine = engine::Engine::tryCurrent();
    if (!grid || !engine) return;
    const SerAllTasksPtr story = WorldStoryData::holidayTasks();
    const std::shared_ptr<const SerWorld> world = WorldHolder::Instance().world();
    for (const TaskPaidDecorItem& item : params_.paidDecorItems) {
        const SerTaskPtr task = story->getTaskById(item.taskId);
        SerGroupPtr group;
        // A group needs the whole chain: a known task, a group id on it and a loaded world; a
        // break at one link leaves group null.
        if (task && task->groupId() && world) {
            const auto found = world->stateGroups.find(*task->groupId());
            if (found != world->stateGroups.end()) group = found->second;
        }
        // Past this check task is not null either, since a group is found only through one; the
        // lines below rely on that.
        if (!group) {
            engine::Log::exception(fmt::format("Failed to find group for decor: (TaskID) = {} (ServerId) = {}",
                                               item.taskId, item.serverId));
            continue;
        }
        const std::optional<std::string> state = task->getStateByServerId(item.serverId);
        const std::optional<std::string> icon = state ? group->getStateIconSprite(*state) : std::nullopt;
        // An item whose server id matches no state ends here, as well as one whose state has no
        // icon.
        if (!icon) {
            engine::Log::exception(fmt::format("Failed to find sprite for decor: (TaskID) = {} (ServerId) = {}",
                                               item.taskId, item.serverId));
            continue;
        }
        std::int32_t price = 0;
        if (task->paidDecorPrices) {
            for (const SerTask::PricePair& listed : *task->paidDecorPrices) {
                // With no matching entry the price stays 0; with entries {4, 100} and {9, 250},
                // server id 9 costs 250, and a repeated id takes the last price listed.
                if (listed.serverId == item.serverId) price = listed.price;
            }
        }
        std::optional<engine::TemplateInstance> made =
            engine->templates().instantiate(kItemTemplate, &grid->gameObject());
        auto* cell = made ? made->root->getComponent<HolidayDecorOneItem>() : nullptr;
        if (!cell) continue;
        cell->init(params_.holidayType, item, MapSprites::resolve(icon), price);
        // Both ends are held as Ref because a tap arrives later, when the pop-up or the cell may
        // be gone.
        cell->signalOnClick.addListener(
            [self = engine::Ref<HolidayDecorPopUp>(this), clicked = engine::Ref<HolidayDecorOneItem>(cell)] {
                if (self && clicked) self->onDecorItemClick(*clicked);
            });
    }
    // Placed once after the loop, when the cells exist, rather than after each one.
    grid->reposition();
}

void HolidayDecorPopUp::onDecorItemClick(const HolidayDecorOneItem& item) {
    onDecorClick.invoke(item.decor);
}

}  // namespace bw
