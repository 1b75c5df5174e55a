/*
 * Builds the travel event's main pop-up and drives it from opening to closing. The scene builder
 * creates the widgets for all the layouts at once, then init reads the event and picks the one
 * layout to show. Clicks leave as signals, which the route that opened the pop-up can listen to,
 * and the pop-up hides itself afterwards. Collecting takes a longer path: the prizes fly to the
 * scene's prize destination first, and the finish signal follows.
 */
#include "events/travel/screens/travel_event_welcome_pop_up.h"

#include <string>

#include "board_scene/scene/merge_scene_theme.h"
#include "core/translation/translation.h"
#include "events/framework/screens/merge_event_prizes_list.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/panel.h"
#include "screens/economy/currency_views/scene_prizes.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_task_pop_up_scene.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"
#include "town/task_popup/task_pop_up.h"

namespace bw {

namespace {

constexpr float kPictureY = 330.0f;
constexpr int kPictureSize = 400;
constexpr float kTextY = 0.0f;
constexpr float kPrizesY = -190.0f;
constexpr float kTimerY = -360.0f;
constexpr float kButtonY = -560.0f;
constexpr float kInfoX = -400.0f;
constexpr float kInfoY = 560.0f;
constexpr const char* kPicture = "travel/paris";

std::string layoutText(MergeEventLayout layout) {
    switch (layout) {
        case MergeEventLayout::EventDescription:
            return Translation::_("Merge on the Paris board and finish its tasks: every prize goes to your town!");
        case MergeEventLayout::EventFinished:
            return Translation::_("The trip is over! Collect the prizes you won.");
        case MergeEventLayout::EventFinishedNoPrize:
            return Translation::_("The trip is over. Come along on the next one!");
        case MergeEventLayout::EventFinishedBuyOut:
            return Translation::_("Time is up! Stay in Paris for 15 more minutes with unlimited energy?");
    }
    // Reached only by a value outside the enum, since the switch has no default.
    return {};
}

void buildWelcomePopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<TravelEventWelcomePopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    // The listeners below capture this reference and test it, so a click that arrives after the
    // pop-up is gone does nothing.
    const engine::Ref<TravelEventWelcomePopUp> self(popUp);

    engine::GameObject& picture = placeObject("Picture", content, 0.0f, kPictureY);
    addBlock(picture, kPictureSize, kPictureSize, render::Color::white(), 3).setSprite(kPicture);
    popUp->descriptionLabel = &addPopUpText(content, "Description", 0.0f, kTextY, 860, 220);

    engine::GameObject& prizes = placeObject("Prizes", content, 0.0f, kPrizesY);
    // When the template cannot be made, prizesList stays empty. Both init and launchFlyAnimation
    // check for that, so the pop-up still works without its row of prizes.
    if (auto made = engine::Engine::current().templates().instantiate(TaskPopUp::kEventPrizesTemplate, &prizes)) {
        popUp->prizesList = made->root->getComponent<MergeEventPrizesList>();
    }

    engine::GameObject& timerObject = placeObject("Timer", content, 0.0f, kTimerY);
    ui::Label& timerText = addLabel(placeObject("Label", timerObject, 0.0f, 0.0f), "", 56, kPlainInk, 4);
    timerText.setSize(600, 80);
    timerText.setFont(render::FontFace::Bold);
    auto* candy = timerText.gameObject().addComponent<CandyLabel>();
    candy->setLabel(&timerText);
    popUp->timer = timerObject.addComponent<BackwardTimer>();
    popUp->timer->timerLabel = candy;

    // Play, Finish and Buy share one position, which works because each state of the layout below
    // shows just one of them.
    popUp->playButton = &addPopUpButton(content, "Play", 0.0f, kButtonY, Translation::_("Play"));
    popUp->finishButton = &addPopUpButton(content, "Finish", 0.0f, kButtonY, Translation::_("Collect"));
    // Starts without text because the price belongs to the event; init writes it.
    popUp->buyButton = &addPopUpButton(content, "Buy", 0.0f, kButtonY, "");
    popUp->infoButton =
        &addTextButton(content, "InfoButton", kInfoX, kInfoY, {110, 110, kPlainPaper, 60, kPlainInk, 4, true}, "i");
    popUp->playButton->signalOnClick().addListener([self] {
        if (self) self->onPlayClick();
    });
    popUp->finishButton->signalOnClick().addListener([self] {
        if (self) self->givePrizeAndClose();
    });
    popUp->buyButton->signalOnClick().addListener([self] {
        if (self) self->onBuyExtendClick();
    });
    popUp->infoButton->signalOnClick().addListener([self] {
        if (self) self->onInfoClick();
    });

    engine::GameObject* play = &popUp->playButton->gameObject();
    engine::GameObject* finish = &popUp->finishButton->gameObject();
    engine::GameObject* buy = &popUp->buyButton->gameObject();
    engine::GameObject* info = &popUp->infoButton->gameObject();
    // Each state lists the objects it shows. The timer appears while the event runs and during the
    // extension offer, and the prizes only when there is something to collect.
    popUp->mainLayout =
        &addStateLayout(root, {showingState(stateName(MergeEventLayout::EventDescription), {play, info, &timerObject}),
                               showingState(stateName(MergeEventLayout::EventFinished), {finish, &prizes}),
                               showingState(stateName(MergeEventLayout::EventFinishedNoPrize), {finish}),
                               showingState(stateName(MergeEventLayout::EventFinishedBuyOut), {buy, &timerObject})});
}

}  // namespace

std::string_view stateName(MergeEventLayout layout) {
    switch (layout) {
        case MergeEventLayout::EventDescription:
            return "EventDescription";
        case MergeEventLayout::EventFinished:
            return "EventFinished";
        case MergeEventLayout::EventFinishedNoPrize:
            return "EventFinishedNoPrize";
        case MergeEventLayout::EventFinishedBuyOut:
            return "EventFinishedBuyOut";
    }
    return "";
}

// The callback also runs when no pop-up could be made, and then receives null, so the caller must
// check its argument.
void TravelEventWelcomePopUp::createPopUp(const std::shared_ptr<IMergeEvent>& event,
                                          Callback<TravelEventWelcomePopUp> onCreated) {
    PopUp::openPopUp<TravelEventWelcomePopUp>(
        GameScene::activeScene(), kScene, [event, onCreated = std::move(onCreated)](TravelEventWelcomePopUp* popUp) {
            if (popUp) popUp->init(event);
            if (onCreated) onCreated(popUp);
        });
}

void TravelEventWelcomePopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildWelcomePopUp);
}

// Needs a non-null event. The event and the finished flag are stored before the layout is chosen,
// because isBuyoutMode reads the former and tryToClose later relies on both.
void TravelEventWelcomePopUp::init(const std::shared_ptr<IMergeEvent>& event) {
    currentEvent_ = event;
    setTitle(event->eventDisplayName());
    if (BackwardTimer* countdown = timer.get()) countdown->startTimer(event->getEventEndTime());
    isEventFinished_ = !event->canContinuePlaying();
    const MergeEventStatusPtr status = event->getStatus();
    // Copies the winnings, so the row and the flight show the same prizes even if the event's
    // status is replaced while the pop-up is open.
    prizes_ = status ? status->prizesWon : std::vector<MergeItemQuantity>();
    // Must be tested before the finished flag: an event that can be extended may have run out of
    // time as well, and the other order would then hide the offer. A finished event with two
    // prizes and no extension left gets EventFinished; with no prizes it gets
    // EventFinishedNoPrize.
    if (isBuyoutMode()) {
        if (CandyButton* buy = buyButton.get())
            buy->setButtonText(std::to_string(event->extendableExtension()->price()));
        layout_ = MergeEventLayout::EventFinishedBuyOut;
    } else if (isEventFinished_) {
        layout_ = prizes_.empty() ? MergeEventLayout::EventFinishedNoPrize : MergeEventLayout::EventFinished;
        if (prizes_.empty()) {
            // The button was built with "Collect", which would be wrong with nothing to collect.
            if (CandyButton* finish = finishButton.get()) finish->setButtonText(Translation::_("Continue"));
        }
        const MergeTableControllerPtr board = event->getTableController();
        if (MergeEventPrizesList* list = prizesList.get()) {
            list->init(prizes_, board && board->sceneTheme() ? board->sceneTheme().get() : nullptr);
            // The row is a panel of its own: drawn above the pop-up's frame.
            if (auto* panel = list->gameObject().getComponent<ui::Panel>()) panel->setDepth(myDepth() + 1);
        }
    } else {
        layout_ = MergeEventLayout::EventDescription;
    }
    // Comes last, once the texts, the countdown and the prizes are filled in for the chosen
    // layout.
    if (StateLayout* states = mainLayout.get()) states->setState(layout_);
    if (ui::Label* text = descriptionLabel.get()) text->setText(layoutText(layout_));
}

// Asks the event each time instead of remembering the answer, so the result can change while the
// pop-up is open, for instance once the extension has been bought.
bool TravelEventWelcomePopUp::isBuyoutMode() const {
    IExtendableEvent* extension = currentEvent_ ? currentEvent_->extendableExtension() : nullptr;
    return extension && extension->canExtend();
}

void TravelEventWelcomePopUp::onPlayClick() {
    // The signal goes out before hide, so listeners learn which button was pressed before the
    // pop-up starts to close. The extension and info clicks keep the same order.
    signalOnPlay_.invoke();
    hide();
}

void TravelEventWelcomePopUp::onBuyExtendClick() {
    signalOnExtend_.invoke();
    hide();
}

void TravelEventWelcomePopUp::onInfoClick() {
    signalOnInfo_.invoke();
    hide();
}

// Hands over no items itself; it only signals the finish after the flight, and the listener does
// the rest. The reference is checked because the pop-up may be destroyed while the prizes are
// still flying.
void TravelEventWelcomePopUp::givePrizeAndClose() {
    launchFlyAnimation([self = engine::Ref<TravelEventWelcomePopUp>(this)] {
        if (!self) return;
        self->signalOnFinishEvent_.invoke();
        self->hide();
    });
}

void TravelEventWelcomePopUp::launchFlyAnimation(CallbackVoid callback) {
    // A repeated click or close after the flight has started is dropped together with its
    // callback, so it does not send a second finish signal.
    if (animationStarted_) return;
    auto* scene = dynamic_cast<ITaskPopUpScene*>(GameScene::activeScene());
    auto* viewer = dynamic_cast<SceneFlyAnimationViewer*>(ScenePrizes::ofActiveScene().viewer);
    MergeEventPrizesList* list = prizesList.get();
    // Without a suitable scene, a viewer or a prize row there is nothing to animate. The callback
    // still runs, so the event can be finished without the flight.
    if (!scene || !viewer || !list) {
        hide();
        if (callback) callback();
        return;
    }
    // The two flags have different lifetimes: animationStarted_ stays set for good and blocks a
    // restart, while isFlyAnimationActive_ drops when the prizes land and only blocks clicks.
    animationStarted_ = true;
    isFlyAnimationActive_ = true;
    MergeItemPrizeViewer::showItemsFlyAnimation(
        *viewer, list->prizeViewers, prizes_,
        [self = engine::Ref<TravelEventWelcomePopUp>(this), callback = std::move(callback)] {
            if (self) {
                self->isFlyAnimationActive_ = false;
                self->hide();
            }
            // Runs even when the pop-up no longer exists, so the callback must check for itself
            // what it uses.
            if (callback) callback();
        },
        scene->taskPrizeDestination());
}

// A running event, or one that still offers an extension, closes at once. Otherwise the close
// request becomes a collect: false keeps the pop-up open for now, and givePrizeAndClose hides it
// when the flight ends.
bool TravelEventWelcomePopUp::tryToClose() {
    if (!isEventFinished_ || isBuyoutMode()) return true;
    givePrizeAndClose();
    return false;
}

bool TravelEventWelcomePopUp::canAcceptClicks() const {
    return !isFlyAnimationActive_ && PopUp::canAcceptClicks();
}

}  // namespace bw
