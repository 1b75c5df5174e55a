/*
 * Builds the league pop-up and fills it with one row per place from the event manager's current
 * table. The scene builder creates the widgets and stores references to them; createPopUp then
 * opens the scene, runs init and connects the outside signals. An info click travels from the
 * button to onInfoClicked and from there to the manager's infoButton signal. Rows are made from a
 * template under the grid, which is repositioned after they are added.
 */
#include "events/magic_balls/screens/collect_magic_balls_pop_up.h"

#include <string>

#include "core/translation/translation.h"
#include "events/magic_balls/magic_balls_event_manager.h"
#include "events/magic_balls/screens/human_one_item.h"
#include "events/magic_balls/screens/magic_balls_analytics.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/scene_manager.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/vertical_scroll_view.h"

namespace bw {

namespace {

constexpr float kTopRowY = 590.0f;
constexpr float kInfoX = 420.0f;
constexpr int kViewWidth = 960;
constexpr int kViewHeight = 1220;
constexpr float kViewY = -90.0f;
constexpr render::Color kBackdrop = render::Color::fromBytes(246, 234, 210);

// Runs as the builder registered for kScene and only lays out widgets. It reads no event data;
// texts, times and rows come later from init.
void buildCollectMagicBallsPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<CollectMagicBallsPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    popUp->timer = &sale_widgets::addTimer(content, 0.0f, kTopRowY, 340);
    popUp->infoButton =
        &addTextButton(content, "InfoButton", kInfoX, kTopRowY, {100, 100, kPlainPaper, 60, kPlainInk, 3, true}, "i");

    const VerticalScrollView list = addVerticalScrollView(content, kViewY, kViewWidth, kViewHeight, kBackdrop, 2);
    popUp->scrollViewPanel = list.panel;
    popUp->scrollView = list.scroll;

    // Places the grid at the first row's centre, measured from the middle of the view: up half the
    // view, 1220 / 2 = 610, then down half a row and a 10 unit gap, so y is 600 minus half a row.
    // With the pivot at the top, further rows go below it.
    engine::GameObject& rows =
        placeObject("DecorGrid", *list.view, 0.0f, kViewHeight / 2.0f - HumanOneItem::kHeight / 2.0f - 10);
    auto* grid = rows.addComponent<ui::Grid>();
    grid->setCellSize(HumanOneItem::kWidth, HumanOneItem::kHeight);
    grid->setMaxPerLine(1);
    grid->setPivot(ui::Pivot::Top);
    popUp->decorGrid = grid;
}

}  // namespace

void CollectMagicBallsPopUp::createPopUp(GameScene* parent, CallbackVoid callback) {
    openPopUp<CollectMagicBallsPopUp>(parent, kScene, [callback = std::move(callback)](CollectMagicBallsPopUp* popUp) {
        // When no pop-up could be made, the continuation is called at once, since no close signal
        // will come to call it and the caller's flow would stop here.
        if (!popUp) {
            if (callback) callback();
            return;
        }
        popUp->init();
        MagicBallsEventManager& manager = MagicBallsEventManager::Instance();
        // The league is told to hide before infoButton is invoked, so whatever listens there
        // starts after that request.
        popUp->onInfoClicked.addListener([self = engine::Ref<CollectMagicBallsPopUp>(popUp), &manager] {
            if (!self) return;
            self->hide();
            manager.infoButton.invoke();
            reportMagicBalls(MagicBallsAnalyticsEvents::InfoButtonClick);
        });
        // The close listener takes its own copy of the callback, because it outlives the creation
        // lambda that holds the first one.
        popUp->signalOnClose().addListener([callback] {
            if (callback) callback();
        });
        reportMagicBalls(MagicBallsAnalyticsEvents::OpenCollectMagicBallsPopUp);
    });
}

// Ties kScene to its builder; openPopUp asks for the scene by that same name, so this has to run
// before the first createPopUp.
void CollectMagicBallsPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildCollectMagicBallsPopUp);
}

void CollectMagicBallsPopUp::init() {
    setTitle(Translation::_("Magic balls league"));
    // Gives the scrolling panel the next depth from GameScene at the time of opening, as a value
    // fixed in the builder could not follow what was opened before.
    if (ui::Panel* panel = scrollViewPanel.get()) panel->setDepth(GameScene::NextDepth());
    if (BackwardTimer* countdown = timer.get()) {
        // Without a known end there is nothing to count down.
        const BackendTime end = MagicBallsEventManager::Instance().getEndTime();
        countdown->gameObject().setActive(end.isTimeSet());
        countdown->startTimer(end);
    }
    if (GGButton* info = infoButton.get()) {
        // The click is passed on through onInfoClicked, so init need not know what the info button
        // leads to; createPopUp attaches that part.
        info->signalOnClick().addListener([self = engine::Ref<CollectMagicBallsPopUp>(this)] {
            if (self) self->onInfoClicked.invoke();
        });
    }
    initRate();
}

void CollectMagicBallsPopUp::initRate() {
    clearRate();
    showRate();
}

// Switches the grid's present rows off without destroying them, then has the grid lay itself out
// again.
void CollectMagicBallsPopUp::clearRate() {
    ui::Grid* grid = decorGrid.get();
    if (!grid) return;
    engine::GameObject& rows = grid->gameObject();
    for (std::size_t i = 0; i < rows.childCount(); ++i) rows.child(i)->setActive(false);
    grid->reposition();
}

// An absent table leaves the list empty but still lays out the grid. Rows must exist before the
// scroll view is asked whether it should move, as that question concerns the filled list.
void CollectMagicBallsPopUp::showRate() {
    const std::optional<MagicBallsLeagueTable>& table = MagicBallsEventManager::Instance().getCurrentTable();
    if (table) {
        // Places are 1-based and lastPosition is the row count, so the upper bound is inclusive: a
        // league of 12 asks for places 1 to 12 and never triggers the past-the-end log.
        for (std::int32_t place = 1; place <= table->lastPosition(); ++place) {
            if (const std::optional<MagicBallsPlayer> player = table->getPlayerByPlace(place))
                showOnePlayer(*player, place);
        }
    }
    if (ui::Grid* grid = decorGrid.get()) grid->reposition();
    if (ui::ScrollView* scroll = scrollView.get(); scroll && scroll->shouldMove()) scroll->resetPosition();
}

// Skips the row quietly when the grid, the engine, the template or its HumanOneItem component is
// not there; the other places are still tried.
void CollectMagicBallsPopUp::showOnePlayer(const MagicBallsPlayer& player, std::int32_t place) {
    ui::Grid* grid = decorGrid.get();
    engine::Engine* engine = engine::Engine::tryCurrent();
    if (!grid || !engine) return;
    std::optional<engine::TemplateInstance> made =
        engine->templates().instantiate(humanOneItemTemplate, &grid->gameObject());
    auto* row = made ? made->root->getComponent<HumanOneItem>() : nullptr;
    if (!row) return;
    const MagicBallsEventManager& manager = MagicBallsEventManager::Instance();
    // The own row is recognised by its place, not by its id, so the place passed in must come from
    // the same table the manager uses.
    const PlayerType type = manager.isPlayerPlace(place) ? PlayerType::Highlighted : PlayerType::Simple;
    row->init(place, avatarSprite(player.avatar), player.playerName, std::to_string(player.lastLevel),
              std::to_string(player.ballsCount), convertPlayerPlaceToPrizeType(place), type);
}

}  // namespace bw
