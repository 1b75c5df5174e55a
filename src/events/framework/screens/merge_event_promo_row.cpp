/*
 * Gives a task pop-up a row for each active board event, from which the player can go to that
 * event. onPopUpOpened adds a row from the pop-up's template, finds its MergeEventPromoRow and
 * calls init, which sets the name, the countdown, the play button and the theme. The listeners do
 * not own the event or the pop-up, and check both when they run. init adds listeners each time, so
 * a second call on the same row would make them run twice.
 */
#include "events/framework/screens/merge_event_promo_row.h"

#include "board_scene/scene/merge_scene_theme.h"
#include "core/translation/translation.h"
#include "events/framework/merge_events_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "town/task_popup/task_pop_up.h"
#include "town/task_popup/task_pop_up_one_row.h"

namespace bw {

namespace {

constexpr int kRowWidth = TaskPopUpOneRow::kRowWidth;
constexpr int kRowHeight = TaskPopUpOneRow::kRowHeight;
constexpr int kRowDepth = TaskPopUpOneRow::kRowDepth;
constexpr int kRowTextDepth = TaskPopUpOneRow::kRowTextDepth;
constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 110;

const render::Color kInk = render::Color::fromBytes(70, 50, 36);
const render::Color kRowColor = render::Color::fromBytes(222, 236, 252);
const render::Color kPlayColor = render::Color::fromBytes(86, 176, 74);

void buildPromoRow(engine::TemplateInstance& instance) {
    engine::GameObject& root = *instance.root;
    root.addComponent<ui::Panel>();
    auto* row = root.addComponent<MergeEventPromoRow>();
    row->background = &addBlock(root, kRowWidth, kRowHeight, kRowColor, kRowDepth);
    ui::Label& name = addLabel(placeObject("EventName", root, -120.0f, 50.0f), "", 52, kInk, kRowTextDepth);
    name.setFont(render::FontFace::Bold);
    name.setSize(560, 80);
    row->eventName = &name;
    engine::GameObject& timer = placeObject("EventTimer", root, -120.0f, -50.0f);
    ui::Label& left = addLabel(timer, "", 44, kInk, kRowTextDepth);
    left.setSize(560, 66);
    auto* candy = timer.addComponent<CandyLabel>();
    candy->setLabel(&left);
    // The timer writes through the CandyLabel, which in turn holds the plain label, so both are
    // set up before it.
    auto* countdown = timer.addComponent<BackwardTimer>();
    countdown->timerLabel = candy;
    row->eventTimer = countdown;
    engine::GameObject& play = placeObject("PlayButton", root, 320.0f, 0.0f);
    // One depth above the row's text, with the button's own text one higher, so that the plate and
    // its label are drawn over the row.
    addBlock(play, kButtonWidth, kButtonHeight, kPlayColor, kRowTextDepth + 1);
    play.addComponent<ui::Button>();
    row->playButton = play.addComponent<GGButton>();
    ui::Label& playText = addLabel(placeObject("Label", play, 0.0f, 0.0f), Translation::_("Play"), 50,
                                   render::Color::white(), kRowTextDepth + 2);
    playText.setFont(render::FontFace::Bold);
    playText.setSize(kButtonWidth - 30, kButtonHeight - 30);
}

}  // namespace

void MergeEventPromoRow::init(const IMergeEventPtr& event, TaskPopUp& popUp) {
    const engine::Ref<TaskPopUp> shownIn(&popUp);
    const std::weak_ptr<IMergeEvent> weak = event;
    if (BackwardTimer* countdown = eventTimer.get()) {
        // The pop-up closes even when the event is already gone; the manager's signal carries the
        // event itself, so it is skipped then.
        countdown->signalOnTimeUp.addListener([shownIn, weak] {
            if (shownIn) shownIn->hide();
            const auto alive = weak.lock();
            if (alive && MergeEventsManager::hasInstance()) {
                MergeEventsManager::Instance().signalOnEventTimeUp().emit(alive);
            }
        });
        // Started after the listener is added, as an end already past raises the time-up inside
        // this call.
        countdown->startTimer(event->getEventEndTime());
    }
    if (ui::Label* name = eventName.get()) name->setText(event->eventDisplayName());
    if (GGButton* play = playButton.get()) {
        play->signalOnClick().addListener([shownIn, weak] {
            // Hidden first, so that the pop-up is not left open over what the route shows.
            if (shownIn) shownIn->hide();
            if (const auto alive = weak.lock()) alive->startEventRoute(MergeRoutePlacement::OnTaskPopUpClick, {});
        });
    }
    const MergeTableControllerPtr board = event->getTableController();
    // Without a board or a theme the row keeps the colours from buildPromoRow.
    if (board && board->sceneTheme()) setTheme(*board->sceneTheme());
}

// Each part is optional: an empty background name keeps the plain block, and white text means that
// the ink colour stays.
void MergeEventPromoRow::setTheme(const MergeSceneTheme& theme) {
    if (ui::Sprite* back = background.get(); back && !theme.taskOneRowBackground.empty()) {
        back->setSprite(theme.taskOneRowBackground);
    }
    if (ui::Label* name = eventName.get(); name && theme.popUpTextColor != render::Color::white()) {
        name->setColor(theme.popUpTextColor);
    }
}

void MergeEventPromoRow::registerTemplates(engine::ObjectTemplates& templates) {
    templates.registerTemplate(TaskPopUp::kActiveEventTemplate, buildPromoRow);
}

void ActiveMergeEventsTaskController::onPopUpOpened(TaskPopUp& popUp) {
    if (!MergeEventsManager::hasInstance()) return;
    for (const IMergeEventPtr& event : MergeEventsManager::Instance().getActiveEvents()) {
        engine::GameObject* row = popUp.addExtraRow(popUp.templates.mergeEventActiveEventTemplate);
        // A missing row, or one without the component, is passed over, and the other events still
        // get theirs.
        if (auto* promo = row ? row->getComponent<MergeEventPromoRow>() : nullptr) promo->init(event, popUp);
    }
}

}  // namespace bw
