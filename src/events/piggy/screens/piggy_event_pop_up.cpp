/*
 * Builds the piggy bank's pop-up scene, fills it from PiggyEventManager and runs its payout.
 * registerScene wires widgets and listeners, createPopUp opens the scene and calls init, and
 * onPopUpFullyVisible later claims free prizes and pays owed crystals. One Mode value, worked out
 * from the manager's state, picks both the text and the group of visible widgets. The manager owns
 * the balances and claims, while the pop-up keeps just the shown mode and the count still to land.
 * Flights may outlast the pop-up, so their callbacks hold Refs and check them before touching a
 * widget.
 */
#include "events/piggy/screens/piggy_event_pop_up.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/resources/sprite_names.h"
#include "core/time/numbers_format.h"
#include "core/translation/translation.h"
#include "events/piggy/piggy_event_manager.h"
#include "events/piggy/screens/piggy_event_widgets.h"
#include "game/economy/wallet/product_id.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "screens/economy/currency_views/scene_prizes.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace {

using Mode = PiggyEventPopUp::Mode;

constexpr float kCoinsY = 420.0f;
constexpr float kModeTextY = 215.0f;
constexpr float kBarY = 80.0f;
constexpr float kGoalsY = -150.0f;
constexpr float kTimerY = -380.0f;
constexpr float kButtonY = -540.0f;
constexpr int kGoalSize = 170;
constexpr float kPrizeFlightEndScale = 0.5f;
// Number of pieces requested for the crystal flight. It shapes the animation and has no effect on
// the amount credited.
constexpr std::int32_t kPayoutPortions = 10;
// Indexed like goalsX in registerScene and the manager's prize indices, so the order must stay the
// same in all three places. A fourth goal would need an entry here as well, because registerScene
// reads kThresholds[i] without a range check.
constexpr std::array<std::int32_t, 3> kThresholds{PiggyEventManager::PIGGY_BANK_FREE_PRIZE_1,
                                                  PiggyEventManager::PIGGY_BANK_FREE_PRIZE_2,
                                                  PiggyEventManager::PIGGY_BANK_FREE_PRIZE_3};

// Both payout modes share one text, since they differ in the step count and not in what the player
// is waiting for.
std::string modeText(Mode mode) {
    switch (mode) {
        case Mode::InitialMode:
            return Translation::_("Collect piggy crystals on the board to fill the bank!");
        case Mode::CanBuyMode:
            return Translation::_("Break the bank now and keep every crystal in it!");
        case Mode::FullMode:
            return Translation::_("The bank is full! Break it before the time runs out.");
        case Mode::RewardMode:
        case Mode::AdditionalRewardedMode:
            return Translation::_("Your crystals are on their way!");
        case Mode::AdditionalMode:
            return Translation::_("You have broken this bank already.");
        case Mode::WaitingMode:
            return Translation::_("A new piggy bank comes soon.");
    }
    // Reached just for a value outside the enumerators. The switch has no default, so compilers
    // that check enum switches can warn when a new mode lacks a text.
    return {};
}

}  // namespace

// These names are the keys registerScene gives to the layout's states. A new mode needs a name
// here and a showingState entry there.
std::string_view stateName(Mode mode) {
    switch (mode) {
        case Mode::InitialMode:
            return "InitialMode";
        case Mode::CanBuyMode:
            return "CanBuyMode";
        case Mode::FullMode:
            return "FullMode";
        case Mode::RewardMode:
            return "RewardMode";
        case Mode::AdditionalMode:
            return "AdditionalMode";
        case Mode::AdditionalRewardedMode:
            return "AdditionalRewardedMode";
        case Mode::WaitingMode:
            return "WaitingMode";
    }
    return "";
}

// Pure decision, kept apart from the manager so it can be called with plain values. The order of
// the tests is the priority: an owed payout wins over an event that has stopped, over the steps
// and over the bank. For example, (false, true, 0, bank) gives RewardMode, (false, true, 2, bank)
// gives AdditionalRewardedMode, and (true, false, 2, bank) gives AdditionalMode whatever the bank
// holds.
Mode PiggyEventPopUp::modeFor(bool running, bool payoutOwed, std::int32_t steps, std::int32_t bank) {
    if (!running && !payoutOwed) return Mode::WaitingMode;
    if (payoutOwed) return steps != 0 ? Mode::AdditionalRewardedMode : Mode::RewardMode;
    if (steps != 0) return Mode::AdditionalMode;
    // Tested before the lower bound, so a bank that passes both checks is reported as full and not
    // merely as buyable.
    if (PiggyEventManager::isMaximumCoinsAmount(bank)) return Mode::FullMode;
    return PiggyEventManager::isEnoughCoinsAmount(bank) ? Mode::CanBuyMode : Mode::InitialMode;
}

// Reads the manager afresh on each call, so the result can differ from mode_, which keeps what
// init last showed.
Mode PiggyEventPopUp::getCurrentMode() {
    const PiggyEventManager& piggy = PiggyEventManager::Instance();
    return modeFor(piggy.isPiggyEventActive(), piggy.hasValidPendingReward(), piggy.piggySteps(), piggy.piggyCoins());
}

// The callback runs after init, so a caller receives a filled pop-up and can add its listeners
// then. When opening fails it still runs, with null, and the caller must handle that to keep its
// route going.
void PiggyEventPopUp::createPopUp(GameScene* parent, Callback<PiggyEventPopUp> callback) {
    PopUp::openPopUp<PiggyEventPopUp>(parent, kScene, [callback = std::move(callback)](PiggyEventPopUp* popUp) {
        if (popUp) popUp->init();
        if (callback) callback(popUp);
    });
}

// Fills the widgets once from the manager's current state. Each widget is optional: a missing one
// is skipped and the rest are still filled.
void PiggyEventPopUp::init() {
    const PiggyEventManager& piggy = PiggyEventManager::Instance();
    setTitle(Translation::_("Piggy Bank"));
    mode_ = getCurrentMode();
    if (StateLayout* layout = stateLayout.get()) layout->setState(mode_);
    if (ui::Label* text = modeLabel.get()) text->setText(modeText(mode_));
    if (PiggyEventBar* bar = piggyEventBar.get()) bar->init();
    // For a special reward the amount in play is the offer's crystals and not the bank.
    // launchCoinsFlyAnimation makes the same choice, so the label starts from the number that will
    // be paid.
    const std::int32_t inPlay = piggy.isSpecialReward() ? piggy.getCrystalsAmountForSpecialOffer() : piggy.piggyCoins();
    if (ui::Label* coins = coinsLabel.get()) coins->setText(NumbersFormat::formatLongNumber(inPlay));
    if (BackwardTimer* timer = timerLabel.get()) {
        // The same timer serves two countdowns: to the end of a running event, or to the start of
        // the next one when none is running.
        timer->startTimer(piggy.isPiggyEventActive() ? piggy.piggyEventEnd() : piggy.getNextPiggyEventStart());
    }
    if (CandyButton* buy = purchaseButton.get()) {
        // Without a price for the product the button keeps the "Buy" text it was built with.
        if (const auto price = ProductId::priceById(ProductId::newPiggyBank)) buy->setButtonText(price->text());
    }
    for (std::size_t i = 0; i < prizesPositions.size(); ++i) {
        // The position in prizesPositions is the manager's prize index, which is why the goals
        // must be added in prize order.
        if (PiggyEventGoal* goal = prizesPositions[i].get()) goal->changeGoalState(piggy.isRewardClaimed(i));
    }
    // The "+N" counter belongs to the payout and stays hidden until launchCoinsFlyAnimation
    // switches it on.
    if (engine::GameObject* counter = guiCoins.get()) counter->setActive(false);
}

// The hideStarted check makes a second tap during closing do nothing, so one opening can't ask for
// two purchases. The signal is sent before hide, while the pop-up has not begun to close.
void PiggyEventPopUp::onPurchaseClick() {
    if (hideStarted()) return;
    signalPurchasePiggyBankClick_.invoke();
    PiggyEventManager::logPiggyBankEvent(PiggyEventManager::AnalyticsEvent::BuyOutPressed);
    hide();
}

// Works as a toggle with at most one info widget tracked. With prize 1 open, a tap on 1 closes it
// and stops, while a tap on 2 closes it and opens the widget for 2.
void PiggyEventPopUp::onSmallPrizeClick(std::size_t index) {
    if (PiggyPrizeInfoWidget* open = currentPiggyPrizeInfoWidget.get()) {
        const bool same = open->prizeIndex == static_cast<std::int32_t>(index);
        open->hide();
        // Cleared at once, so the next tap does not take a widget that is already hiding for an
        // open one, and the early returns below leave no stale reference.
        currentPiggyPrizeInfoWidget = nullptr;
        if (same) return;
    }
    const std::vector<MergeItemQuantity>* prize = PiggyEventManager::Instance().getPrizeForCrystalsByIndex(index);
    PiggyEventGoal* goal = index < prizesPositions.size() ? prizesPositions[index].get() : nullptr;
    engine::GameObject* place = goal ? goal->infoWidgetPlace.get() : nullptr;
    // An index without a prize or without a goal ends here. The widget that was open before has
    // been closed by then.
    if (!prize || !place) return;
    auto instance = engine::Engine::current().templates().instantiate(PiggyPrizeInfoWidget::kTemplate, place);
    auto* widget = instance ? instance->root->getComponent<PiggyPrizeInfoWidget>() : nullptr;
    if (!widget) return;
    widget->initPrizeInfoWidget(*prize, static_cast<std::int32_t>(index));
    currentPiggyPrizeInfoWidget = widget;
}

// The mode is taken before tryToGetAPrize, because that call can give rewards straight away and so
// change the manager's state. The payout decision rests on the state in which the pop-up became
// visible.
void PiggyEventPopUp::onPopUpFullyVisible() {
    const Mode shown = getCurrentMode();
    tryToGetAPrize();
    if (shown == Mode::RewardMode || shown == Mode::AdditionalRewardedMode) launchCoinsFlyAnimation();
}

void PiggyEventPopUp::tryToGetAPrize() {
    PiggyEventManager& piggy = PiggyEventManager::Instance();
    const ScenePrizes prizes = ScenePrizes::of(parentScene());
    std::map<std::size_t, std::vector<MergeItemQuantity>> rewards;
    // The destinations are checked first, so without them the manager is not asked for prizes at
    // all and no claim is begun that could not be shown.
    if (!prizes.destinations || !piggy.tryToGetPrizeForCrystals(piggy.piggyCoins(), rewards)) return;
    engine::Transform* destination = prizes.destinations->prizePlayLevelDestination();
    for (const auto& [index, prize] : rewards) {
        PiggyEventGoal* goal = index < prizesPositions.size() ? prizesPositions[index].get() : nullptr;
        if (!goal) continue;
        // The prize is the manager's to give even when the pop-up has gone by the time it lands.
        CallbackVoid landed = [goal = engine::Ref<PiggyEventGoal>(goal), index] {
            if (PiggyEventGoal* shown = goal.get()) shown->changeGoalState(true);
            PiggyEventManager::Instance().giveReward(index);
        };
        // A missing viewer or destination, or an empty prize list, skips the picture but still
        // gives the reward.
        if (!prizes.viewer || !destination || prize.empty()) {
            landed();
            continue;
        }
        ItemsFlyViewerParams flight;
        flight.originPosition.push_back(goal->transform().position());
        flight.destinationPosition = destination->position();
        flight.size = goal->getIconSize();
        flight.endScale = kPrizeFlightEndScale;
        flight.parent = &gameObject();
        flight.onAnimationFinished = std::move(landed);
        // Just the first item of the prize is pictured in flight. What the player receives is
        // decided by giveReward through the index.
        prizes.viewer->startItemsAnimation({MergeItemPrizeViewer::pictureOf(prize.front().mergeItemSerializationId)},
                                           std::move(flight));
    }
}

// Credits the owed crystals first and then plays the flight as decoration. Closing the pop-up
// halfway therefore changes what is seen, not what was paid.
void PiggyEventPopUp::launchCoinsFlyAnimation() {
    PiggyEventManager& piggy = PiggyEventManager::Instance();
    if (engine::GameObject* counter = guiCoins.get()) counter->setActive(true);
    // The flag and the amount are both read before the reward is marked as collected, so that
    // marking can't affect which amount is paid.
    const bool special = piggy.isSpecialReward();
    scoreToAddDuringAnimation_ = special ? piggy.getCrystalsAmountForSpecialOffer() : piggy.piggyCoins();
    if (special) piggy.setSpecialRewardAsCollected();
    // Runs before the checks for viewer, panel and origin, so the credit doesn't depend on the
    // animation being possible.
    piggy.collectCrystalsForEvent(scoreToAddDuringAnimation_);
    if (ui::Label* counter = guiCoinsLabel.get())
        counter->setText("+" + NumbersFormat::formatLongNumber(scoreToAddDuringAnimation_));

    const ScenePrizes prizes = ScenePrizes::of(parentScene());
    IConsumablePrizeDestination* crystals = prizes.topPanel ? prizes.topPanel->crystals() : nullptr;
    engine::GameObject* origin = crystalsFlyAnimationTransform.get();
    // With nothing to fly, or nowhere to fly it, the bank's label drops to zero at once, the same
    // end state as after a finished flight.
    if (!prizes.viewer || !crystals || !origin || scoreToAddDuringAnimation_ <= 0) {
        showCrystalsLeft(0);
        return;
    }
    const engine::Ref<PiggyEventPopUp> self(this);
    SceneAnimationViewerParams flight;
    flight.originPosition = origin->transform().position();
    flight.pieces = kPayoutPortions;
    flight.onOnePortionAdded = [self](std::int32_t portion) {
        // Each portion is taken off what is left, not off the starting amount. With 250 crystals
        // and portions of 25, the label goes to 225, then 200, and so on.
        if (PiggyEventPopUp* popUp = self.get()) popUp->showCrystalsLeft(popUp->scoreToAddDuringAnimation_ - portion);
    };
    flight.onAnimationFinished = [self] {
        // Sets zero explicitly, so the label ends right even if the reported portions do not add
        // up to the total.
        if (PiggyEventPopUp* popUp = self.get()) popUp->showCrystalsLeft(0);
    };
    // The flight reports its portions and its end through the params.
    static_cast<void>(prizes.viewer->startAnimation(scoreToAddDuringAnimation_, *crystals, std::move(flight)));
}

void PiggyEventPopUp::showCrystalsLeft(std::int32_t crystals) {
    // Clamped at zero, so a portion larger than the remainder can't show a negative bank: 10 left
    // and a portion of 25 gives 0.
    scoreToAddDuringAnimation_ = std::max(0, crystals);
    if (ui::Label* coins = coinsLabel.get())
        coins->setText(NumbersFormat::formatLongNumber(scoreToAddDuringAnimation_));
}

// Registers a builder that makes the widget tree and stores each part in the pop-up's fields. Live
// values are mostly left to init, which createPopUp calls on the finished pop-up.
void PiggyEventPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, [](engine::GameObject& root) {
        auto* popUp = root.addComponent<PiggyEventPopUp>();
        const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
        engine::GameObject& content = *frame.content;
        const engine::Ref<PiggyEventPopUp> self(popUp);

        engine::GameObject& coinsRow = placeObject("Coins", content, 0.0f, kCoinsY);
        popUp->crystalsFlyAnimationTransform = &coinsRow;
        addBlock(placeObject("Icon", coinsRow, -110.0f, 0.0f), 130, 130, render::Color::white(), 4)
            .setSprite(std::string(sprite_names::kPanelCrystals));
        ui::Label& coins = addLabel(placeObject("Label", coinsRow, 60.0f, 0.0f), "0", 96, kPlainInk, 4);
        coins.setSize(260, 120);
        coins.setFont(render::FontFace::Bold);
        popUp->coinsLabel = &coins;
        popUp->modeLabel = &addPopUpText(content, "ModeText", 0.0f, kModeTextY, 820, 150);
        popUp->piggyEventBar = &PiggyEventBar::create(content, 0.0f, kBarY);

        const std::array<float, 3> goalsX{-280.0f, 0.0f, 280.0f};
        for (std::size_t i = 0; i < goalsX.size(); ++i) {
            // The builder can run without a manager, in which case the goals are made with an
            // empty picture name.
            const std::vector<MergeItemQuantity>* prize =
                PiggyEventManager::hasInstance() ? PiggyEventManager::Instance().getPrizeForCrystalsByIndex(i)
                                                 : nullptr;
            const std::string picture = prize && !prize->empty()
                                            ? MergeItemPrizeViewer::pictureOf(prize->front().mergeItemSerializationId)
                                            : std::string();
            const std::int32_t threshold = kThresholds[i];
            PiggyEventGoal& goal = PiggyEventGoal::create(content, goalsX[i], kGoalsY, kGoalSize, picture,
                                                          NumbersFormat::formatLongNumber(threshold), true);
            // The index is captured by value, so each button keeps its own number after the loop
            // has moved on.
            goal.button->signalOnClick().addListener([self, i] {
                if (self) self->onSmallPrizeClick(i);
            });
            popUp->prizesPositions.emplace_back(&goal);
        }

        engine::GameObject& timerObject = placeObject("Timer", content, 0.0f, kTimerY);
        ui::Label& timerText = addLabel(placeObject("Label", timerObject, 0.0f, 0.0f), "", 52, kPlainInk, 4);
        timerText.setSize(600, 70);
        timerText.setFont(render::FontFace::Bold);
        auto* candy = timerText.gameObject().addComponent<CandyLabel>();
        candy->setLabel(&timerText);
        popUp->timerLabel = timerObject.addComponent<BackwardTimer>();
        popUp->timerLabel->timerLabel = candy;

        popUp->purchaseButton = &addPopUpButton(content, "Purchase", 0.0f, kButtonY, Translation::_("Buy"));
        popUp->purchaseButton->signalOnClick().addListener([self] {
            if (self) self->onPurchaseClick();
        });
        // The purchase, OK and waiting OK buttons share one position. The states below show
        // exactly one of them in each mode, and a new state must do the same or they will overlap.
        popUp->okButton = &addPopUpButton(content, "Ok", 0.0f, kButtonY, Translation::_("OK"));
        popUp->waitOkButton = &addPopUpButton(content, "WaitOk", 0.0f, kButtonY, Translation::_("OK"));
        for (CandyButton* close : {popUp->okButton.get(), popUp->waitOkButton.get()}) {
            close->signalOnClick().addListener([self] {
                if (self) self->hideInitiated();
            });
        }

        engine::GameObject& counter = placeObject("GuiCoins", content, 0.0f, kCoinsY - 100.0f);
        ui::Label& counterText = addLabel(counter, "", 60, render::Color::fromBytes(60, 140, 60), 5);
        counterText.setSize(400, 80);
        counterText.setFont(render::FontFace::Bold);
        popUp->guiCoins = &counter;
        popUp->guiCoinsLabel = &counterText;

        engine::GameObject* buy = &popUp->purchaseButton->gameObject();
        engine::GameObject* ok = &popUp->okButton->gameObject();
        engine::GameObject* wait = &popUp->waitOkButton->gameObject();
        engine::GameObject* timer = &timerObject;
        engine::GameObject* bar = &popUp->piggyEventBar->gameObject();
        // Both payout states leave out the timer, and WaitingMode leaves out the bar. Widgets not
        // listed here, such as the goals and the bank's label, are not switched by mode in this
        // list.
        popUp->stateLayout = &addStateLayout(root, {showingState(stateName(Mode::InitialMode), {ok, timer, bar}),
                                                    showingState(stateName(Mode::CanBuyMode), {buy, timer, bar}),
                                                    showingState(stateName(Mode::FullMode), {buy, timer, bar}),
                                                    showingState(stateName(Mode::RewardMode), {ok, bar}),
                                                    showingState(stateName(Mode::AdditionalMode), {ok, timer, bar}),
                                                    showingState(stateName(Mode::AdditionalRewardedMode), {ok, bar}),
                                                    showingState(stateName(Mode::WaitingMode), {wait, timer})});
    });
}

}  // namespace bw
