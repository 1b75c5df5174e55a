/*
 * Builds the rewarded-video ladder pop-up in code and drives it through its four modes. The scene
 * builder makes one container per mode, and updateMode shows the matching one and refreshes its
 * contents from the manager. A watched video leads from onWatchVideoClick to
 * onRewardedVideoFinish, which stores the prizes and enters Rewarding; there the gift opens, the
 * prizes appear, and collect fades them out, signals and hides. The opening animation and the
 * click on the rewards button may finish in either order, and two flags make the later one start
 * the collecting. Callbacks that can outlive the pop-up hold a Ref and test it before use.
 */
#include "screens/economy/ladder/screens/multiple_rewarded_video_pop_up.h"

#include <cmath>
#include <string>

#include "core/resources/sprite_names.h"
#include "core/time/time_format_ms.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/economy/sales/backward_timer.h"
#include "screens/skeleton/ui_skeleton.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/scenes/game_scene.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace {

using Ladder = MultipleRewardedVideoManager;
using PrizeItem = Ladder::PrizeItem;
using PrizeType = Ladder::PrizeType;
using PopUpMode = Ladder::PopUpMode;
using IconMode = MultipleRewardedVideoPopUp::PrizeIconMode;

constexpr std::string_view kGiftBox = "daily_bonus/gift_box";
constexpr std::string_view kGiftBoxOpen = "daily_bonus/gift_box_open";
constexpr std::string_view kCheck = "daily_bonus/check";
constexpr std::string_view kLives = "panel_icons/energy";
// Width of the bar's background. The fill uses at most kBarWidth - 6 = 754, which leaves a margin
// of 3 at each end.
constexpr int kBarWidth = 760;
constexpr float kIconsY = 500.0f;
constexpr float kBarY = 330.0f;
constexpr float kFifthY = 200.0f;
constexpr float kButtonY = -600.0f;
constexpr float kPrizesY = -180.0f;
constexpr float kCollectSeconds = 1.7f;
constexpr render::Color kWhite = render::Color::fromBytes(255, 255, 255);
constexpr render::Color kInk = render::Color::fromBytes(70, 50, 36);
constexpr render::Color kDim = render::Color::fromBytes(150, 150, 150);
constexpr render::Color kBarBack = render::Color::fromBytes(205, 190, 170);
constexpr render::Color kBarFill = render::Color::fromBytes(90, 180, 80);

// Places a square block and then gives it a picture; the colour acts on the picture too, which is
// how kDim greys the boxes not yet earned.
ui::Sprite& sprite(engine::GameObject& parent, const char* name, float x, float y, int size, std::string_view picture,
                   int depth, render::Color color = kWhite) {
    ui::Sprite& block = addBlock(placeObject(name, parent, x, y), size, size, color, depth);
    block.setSprite(picture);
    return block;
}

// The label's height follows the font with 30 to spare, so a font size of 56 gives a height of 86.
ui::Label& text(engine::GameObject& parent, const char* name, float x, float y, int width, int fontSize,
                std::string_view value) {
    ui::Label& label = addLabel(placeObject(name, parent, x, y), value, fontSize, kInk, 6);
    label.setSize(width, fontSize + 30);
    return label;
}

// BackwardTimer writes to a CandyLabel and not to a plain label, so the label is wrapped in one on
// the same object. The text stays empty until startTimer is called from updateMode.
BackwardTimer& timerUnder(engine::GameObject& parent, const char* name, float y) {
    ui::Label& label = text(parent, name, 0.0f, y, 700, 54, "");
    auto* candy = label.gameObject().addComponent<CandyLabel>();
    candy->setLabel(&label);
    auto* timer = label.gameObject().addComponent<BackwardTimer>();
    timer->timerLabel = candy;
    return *timer;
}

// Unlimited lives are measured by time, so their quantity is not read; for other prizes a quantity
// of 3 reads "x3".
std::string prizeText(const PrizeItem& prize) {
    if (prize.type == PrizeType::UnlimitedLives) return TimeFormatMS::formatTime(prize.unlimitedLivesTime);
    return "x" + std::to_string(prize.quantity);
}

// The switch has no default, which lets a compiler warn when a prize type is added without a name;
// the final return covers values outside the enum.
std::string prizeName(PrizeType type) {
    switch (type) {
        case PrizeType::Coins:
            return Translation::_("coins");
        case PrizeType::Booster:
            return Translation::_("booster");
        case PrizeType::UnlimitedLives:
            return Translation::_("lives");
    }
    return "";
}

std::string_view boosterSprite(Booster booster) {
    switch (booster) {
        case Booster::Breakdown:
            return sprite_names::kBoosterBreakdown;
        case Booster::Supercharger:
            return sprite_names::kBoosterSupercharger;
        case Booster::Duplicate:
            return sprite_names::kBoosterDuplicate;
    }
    return "";
}

// Puts the three pictures on the same spot and lets the state layout show the one for the prize's
// type. The Widget and the UTweenable sit on the root, above the pictures and the amount, so one
// fade covers the whole prize. Only the booster picture is kept by reference, because coins and
// lives never change theirs.
OneMultiplePrize& buildPrize(engine::GameObject& parent, float x, UTweenManager& tween) {
    engine::GameObject& object = placeObject("Prize", parent, x, kPrizesY);
    object.addComponent<ui::Widget>();
    auto* prize = object.addComponent<OneMultiplePrize>();
    prize->fade = object.addComponent<UTweenable>();
    prize->tween = &tween;
    ui::Sprite& coins = sprite(object, "Coins", 0.0f, 30.0f, 200, sprite_names::kPanelCoins, 6);
    ui::Sprite& booster = sprite(object, "Booster", 0.0f, 30.0f, 200, sprite_names::kBoosterBreakdown, 6);
    ui::Sprite& lives = sprite(object, "Lives", 0.0f, 30.0f, 200, kLives, 6);
    prize->boosterIcon = &booster;
    prize->amountText = &text(object, "Amount", 0.0f, -110.0f, 300, 56, "");
    prize->stateLayout =
        &addStateLayout(object, {showingState(stateName(PrizeType::Coins), {&coins.gameObject()}),
                                 showingState(stateName(PrizeType::Booster), {&booster.gameObject()}),
                                 showingState(stateName(PrizeType::UnlimitedLives), {&lives.gameObject()})});
    return *prize;
}

// Runs as the scene's builder and only creates and links objects; listeners and live values come
// later from init. The four containers share the same origin, so they would overlap if the state
// layout did not show one at a time. The tween manager is added first because buildPrize needs a
// reference to it.
void buildPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<MultipleRewardedVideoPopUp>();
    popUp->tweenManager = root.addComponent<UTweenManager>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;

    engine::GameObject& watching = placeObject("Watching", content, 0.0f, 0.0f);
    for (int i = 0; i < Ladder::MaxVideoCount; ++i) {
        // Subtracting 2 centres a row of five: the slots land at x = -370, -185, 0, 185 and 370. A
        // different MaxVideoCount needs another offset here.
        engine::GameObject& slot = placeObject("Video", watching, (static_cast<float>(i) - 2.0f) * 185.0f, kIconsY);
        ui::Sprite& have = sprite(slot, "AlreadyHave", 0.0f, 0.0f, 160, kGiftBoxOpen, 5);
        sprite(have.gameObject(), "Check", 45.0f, -45.0f, 70, kCheck, 6);
        ui::Sprite& dont = sprite(slot, "DontHave", 0.0f, 0.0f, 160, kGiftBox, 5, kDim);
        popUp->prizeIconStates.emplace_back(
            &addStateLayout(slot, {showingState(stateName(IconMode::AlreadyHave), {&have.gameObject()}),
                                   showingState(stateName(IconMode::DontHave), {&dont.gameObject()})}));
    }
    addBlock(placeObject("ProgressBack", watching, -70.0f, kBarY), kBarWidth, 50, kBarBack, 5);
    // The fill starts empty at the background's left edge, -70 - 380 = -450. updateMode later sets
    // both its width and its position.
    ui::Sprite& bar = addBlock(placeObject("Progress", watching, -70.0f - kBarWidth / 2.0f, kBarY), 0, 44, kBarFill, 6);
    popUp->progressBar = &bar;
    popUp->percentsLabel = &text(watching, "Percents", 400.0f, kBarY, 160, 50, "0%");
    popUp->lastPrizesLabel = &text(watching, "FifthVideo", 0.0f, kFifthY, 900, 46, "");
    popUp->timerReset = &timerUnder(watching, "ResetTimer", -380.0f);
    popUp->watchButton = &addPopUpButton(watching, "Watch", 0.0f, kButtonY, "Watch");

    engine::GameObject& waiting = placeObject("Waiting", content, 0.0f, 0.0f);
    text(waiting, "WaitingText", 0.0f, 200.0f, 900, 56, Translation::_("New videos in"));
    popUp->timer = &timerUnder(waiting, "Timer", 80.0f);
    popUp->waitingOkButton = &addPopUpButton(waiting, "WaitingOk", 0.0f, kButtonY, "OK");

    engine::GameObject& noVideo = placeObject("NoVideoAvailable", content, 0.0f, 0.0f);
    text(noVideo, "NoVideoText", 0.0f, 120.0f, 900, 56, Translation::_("No video available now"));
    popUp->okButton = &addPopUpButton(noVideo, "Ok", 0.0f, kButtonY, "OK");

    engine::GameObject& rewarding = placeObject("Rewarding", content, 0.0f, 0.0f);
    popUp->giftBox = &sprite(rewarding, "GiftBox", 0.0f, 250.0f, 300, kGiftBox, 5);
    // The clip has the same place and size as the still gift box, so the code shows one and hides
    // the other when it switches between them.
    auto* clip = placeObject("GiftClip", rewarding, 0.0f, 250.0f).addComponent<UISkeleton>();
    clip->setWidth(300);
    clip->setHeight(300);
    clip->setDepth(6);
    popUp->giftClip = clip;
    // Three views are made in advance at x = -300, 0 and 300; onShowGiftFinished moves them
    // according to how many prizes there are.
    for (int i = 0; i < 3; ++i)
        popUp->rewards.emplace_back(
            &buildPrize(rewarding, (static_cast<float>(i) - 1.0f) * 300.0f, *popUp->tweenManager));
    popUp->rewardsButton = &addPopUpButton(rewarding, "Rewards", 0.0f, kButtonY, "Collect");

    // Each state is keyed by the text from stateName, so a mode needs an entry here to have
    // anything to show.
    popUp->stateLayout = &addStateLayout(content, {showingState(stateName(PopUpMode::NoVideoAvailable), {&noVideo}),
                                                   showingState(stateName(PopUpMode::Waiting), {&waiting}),
                                                   showingState(stateName(PopUpMode::Watching), {&watching}),
                                                   showingState(stateName(PopUpMode::Rewarding), {&rewarding})});
}

}  // namespace

std::string_view stateName(PopUpMode mode) {
    return modeName(mode);
}

// Any value other than AlreadyHave gives "DontHave".
std::string_view stateName(IconMode mode) {
    return mode == IconMode::AlreadyHave ? "AlreadyHave" : "DontHave";
}

std::string_view stateName(PrizeType type) {
    return prizeTypeName(type);
}

// Switches the view back on, since updateMode hides every prize while the gift is still closed. A
// view can be reused for another prize: the layout, the booster picture and the amount are all set
// from the new one.
void OneMultiplePrize::setPrize(const PrizeItem& prize) {
    currentPrize = prize;
    gameObject().setActive(true);
    if (StateLayout* states = stateLayout.get()) states->setState(prize.type);
    if (prize.type == PrizeType::Booster) {
        if (ui::Sprite* icon = boosterIcon.get()) icon->setSprite(boosterSprite(prize.booster));
    }
    if (ui::Label* label = amountText.get()) label->setText(prizeText(prize));
}

void OneMultiplePrize::startCollectAnimation(CallbackVoid done) {
    UTweenManager* tweens = tween.get();
    UTweenable* node = fade.get();
    // With nothing to animate the prize counts as collected at once; collect waits for a call from
    // every prize and would never finish if this one were dropped.
    if (!tweens || !node) {
        if (done) done();
        return;
    }
    // The callback is chained after the fade, so it arrives when the 1.7 seconds are over, not
    // when the animation starts.
    tweens->runAction(node,
                      UTweenAction::FadeToWidget(kCollectSeconds, 0.0f)->then(UTweenAction::CallFunc(std::move(done))));
}

void MultipleRewardedVideoPopUp::createPopUp(GameScene* parent, Callback<MultipleRewardedVideoPopUp> callback) {
    // The manager is told before init runs, because init reads the mode from it. The caller's
    // callback is also run when the scene did not open, with a null pointer that it has to handle.
    openPopUp<MultipleRewardedVideoPopUp>(parent, kScene,
                                          [callback = std::move(callback)](MultipleRewardedVideoPopUp* popUp) {
                                              if (popUp) {
                                                  Ladder::Instance().onBeforePopUp();
                                                  popUp->init();
                                              }
                                              if (callback) callback(popUp);
                                          });
}

void MultipleRewardedVideoPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildPopUp);
}

// Meant to run once per pop-up: every call adds another set of listeners, and a second one would
// make each click act twice.
void MultipleRewardedVideoPopUp::init() {
    setTitle(Translation::_("Win bonuses"));
    const engine::Ref<MultipleRewardedVideoPopUp> self(this);
    // Wraps a handler so that it runs only while the pop-up still exists. Handlers get the pop-up
    // as an argument and therefore capture no raw pointer; one that takes the base PopUp works as
    // well.
    const auto on = [self](auto handler) {
        return [self, handler] {
            if (MultipleRewardedVideoPopUp* popUp = self.get()) handler(*popUp);
        };
    };
    // The two OK buttons live in different containers, Waiting and NoVideoAvailable, and both just
    // close the pop-up.
    for (CandyButton* button : {okButton.get(), waitingOkButton.get()}) {
        if (button) button->signalOnClick().addListener(on([](PopUp& popUp) { popUp.hideInitiated(); }));
    }
    if (CandyButton* watch = watchButton.get())
        watch->signalOnClick().addListener(on([](MultipleRewardedVideoPopUp& popUp) { popUp.onWatchVideoClick(); }));
    if (CandyButton* collect = rewardsButton.get())
        collect->signalOnClick().addListener(
            on([](MultipleRewardedVideoPopUp& popUp) { popUp.onRewardsButtonClick(); }));
    // When a countdown ends, the next mode is asked from the manager instead of being assumed
    // here, so both timers can share one handler.
    for (BackwardTimer* countdown : {timer.get(), timerReset.get()}) {
        if (countdown)
            countdown->signalOnTimeUp.addListener(
                on([](MultipleRewardedVideoPopUp& popUp) { popUp.updateMode(Ladder::Instance().getPopUpMode()); }));
    }
    updateMode(Ladder::Instance().getPopUpMode());
}

// Central switch of the pop-up; calling it again with the current mode refreshes that mode's
// contents. Rewarding is entered from onRewardedVideoFinish, after lastReward_ has been filled.
void MultipleRewardedVideoPopUp::updateMode(PopUpMode mode) {
    mode_ = mode;
    if (StateLayout* states = stateLayout.get()) states->setState(mode);
    Ladder& manager = Ladder::Instance();
    switch (mode) {
        case PopUpMode::Waiting:
            if (BackwardTimer* countdown = timer.get()) countdown->startTimer(manager.getEndTime());
            break;
        case PopUpMode::Watching: {
            // The count doubles as the index of the first box not yet earned: with 2 videos done,
            // slots 0 and 1 show the open box and slots 2 to 4 the dim one.
            const std::int32_t count = manager.getCompletedVideosCount();
            for (std::size_t i = 0; i < prizeIconStates.size(); ++i) {
                if (StateLayout* icon = prizeIconStates[i].get())
                    icon->setState(static_cast<std::int32_t>(i) < count ? IconMode::AlreadyHave : IconMode::DontHave);
            }
            // Reward lists are indexed from zero, so MaxVideoCount - 1 is the last video of the
            // ladder.
            if (ui::Label* fifth = lastPrizesLabel.get()) {
                std::string shown = Translation::_("Fifth video:");
                for (const PrizeItem& prize : manager.getRewardListByIndex(Ladder::MaxVideoCount - 1))
                    shown += " " + prizeName(prize.type) + " " + prizeText(prize);
                fifth->setText(shown);
            }
            // With 2 of 5 videos the value is 0.4: the width is 0.4 * 754 = 301.6, rounded to 302,
            // and the label reads 40%.
            const float value = static_cast<float>(count) / static_cast<float>(Ladder::MaxVideoCount);
            if (ui::Sprite* bar = progressBar.get()) {
                const int width = static_cast<int>(std::lround(value * (kBarWidth - 6)));
                bar->setSize(width, 44);
                // The block is placed by its centre, so the centre moves right by half the width
                // to keep the left edge still. For a width of 302 it is -70 - 377 + 151 = -296,
                // with the left edge at -447; at the full 754 the centre is -70, the same as the
                // background's.
                bar->gameObject().transform().setLocalPosition(
                    {-70.0f - (kBarWidth - 6) / 2.0f + width / 2.0f, kBarY, 0.0f});
            }
            if (ui::Label* percents = percentsLabel.get())
                percents->setText(std::to_string(std::lround(value * 100.0f)) + "%");
            if (BackwardTimer* countdown = timerReset.get()) {
                // Before the first video no cycle runs and nothing counts down.
                const bool running = manager.eventInfo().startTime.isTimeSet();
                countdown->gameObject().setActive(running);
                if (running) countdown->startTimer(manager.getEndTime());
            }
            break;
        }
        case PopUpMode::Rewarding: {
            // Both flags are cleared before the gift starts to open, so that the click and the
            // animation are waited for afresh.
            giftAnimEnded_ = false;
            rewardsButtonClicked_ = false;
            block();
            for (const engine::Ref<OneMultiplePrize>& view : rewards) {
                if (OneMultiplePrize* prize = view.get()) prize->gameObject().setActive(false);
            }
            const engine::Ref<MultipleRewardedVideoPopUp> self(this);
            // Shared ending of both paths, with and without a clip. It holds a Ref because the
            // clip may finish after the pop-up is gone.
            const auto opened = [self] {
                MultipleRewardedVideoPopUp* popUp = self.get();
                if (!popUp) return;
                popUp->showGiftBox(kGiftBoxOpen);
                popUp->onShowGiftFinished();
            };
            UISkeleton* clip = giftClip.get();
            const anim::SkeletonClip opening{"fx", std::string(sprite_names::kGiftBoxOpening.clip)};
            // Without a playable clip the box is shown open at once, so the prizes are still
            // revealed and can be collected.
            if (!clip || !anim::SkeletonClip::isValid(opening)) {
                opened();
                break;
            }
            // The still box is hidden before the clip plays in the same place; showGiftBox
            // reverses this at the end.
            if (ui::Sprite* box = giftBox.get()) box->gameObject().setActive(false);
            clip->gameObject().setActive(true);
            clip->lazyPlay(opening, opened);
            break;
        }
        case PopUpMode::NoVideoAvailable:
            break;
    }
}

void MultipleRewardedVideoPopUp::showGiftBox(std::string_view picture) {
    if (UISkeleton* clip = giftClip.get()) clip->gameObject().setActive(false);
    if (ui::Sprite* box = giftBox.get()) {
        box->setSprite(picture);
        box->gameObject().setActive(true);
    }
}

// Closes two ways out, the tap on the dark overlay and the close button, so that the player goes
// on through the rewards button. Nothing here turns them on again; collect ends the pop-up with
// hide.
void MultipleRewardedVideoPopUp::block() {
    hideOnBlackOverlayClick = false;
    if (PopUpBackground* background = popUpBackground.get()) {
        if (GGButton* close = background->closeButton.get()) close->gameObject().setActive(false);
    }
}

// The result of a video can arrive after the pop-up has been closed, so it is passed on through a
// Ref.
void MultipleRewardedVideoPopUp::onWatchVideoClick() {
    const engine::Ref<MultipleRewardedVideoPopUp> self(this);
    Ladder::Instance().showRewardedVideo([self](bool success) {
        if (MultipleRewardedVideoPopUp* popUp = self.get()) popUp->onRewardedVideoFinish(success);
    });
}

void MultipleRewardedVideoPopUp::onRewardedVideoFinish(bool success) {
    if (!success) {
        updateMode(Ladder::Instance().getPopUpMode());
        return;
    }
    // The prizes are stored before the mode changes, because updateMode may reach
    // onShowGiftFinished within the same call when there is no clip to play.
    lastReward_ = Ladder::Instance().giveReward();
    if (lastReward_.empty()) {
        engine::Log::warning("[MultipleRewardedVideo] the video gave no prizes; the mode is read again");
        updateMode(Ladder::Instance().getPopUpMode());
        return;
    }
    updateMode(PopUpMode::Rewarding);
}

// Pairs prizes with views by index and hides the views left over. It runs when the box stands
// open, whether or not a clip was played.
void MultipleRewardedVideoPopUp::onShowGiftFinished() {
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        OneMultiplePrize* view = rewards[k].get();
        if (!view) continue;
        if (k < lastReward_.size()) {
            view->setPrize(lastReward_[k]);
            // Centres the row with a step of 300: one prize stands at 0, two at -150 and 150,
            // three at -300, 0 and 300.
            const float x = (static_cast<float>(k) - (static_cast<float>(lastReward_.size()) - 1.0f) / 2.0f) * 300.0f;
            view->gameObject().transform().setLocalPosition({x, kPrizesY, 0.0f});
        } else {
            view->gameObject().setActive(false);
        }
    }
    giftAnimEnded_ = true;
    // An early click was only remembered, so the collecting it asked for starts now.
    if (rewardsButtonClicked_) collect();
}

// Repeated clicks are ignored. A click before the box is open just sets the flag, and
// onShowGiftFinished acts on it.
void MultipleRewardedVideoPopUp::onRewardsButtonClick() {
    if (rewardsButtonClicked_) return;
    rewardsButtonClicked_ = true;
    if (giftAnimEnded_) collect();
}

// Starts all the fades together and closes the pop-up after the last one. The guard keeps a second
// call from restarting them and resetting the count.
void MultipleRewardedVideoPopUp::collect() {
    if (rewardsCollected_) return;
    rewardsCollected_ = true;
    collected_ = 0;
    const engine::Ref<MultipleRewardedVideoPopUp> self(this);
    const std::size_t expected = lastReward_.size();
    for (std::size_t k = 0; k < rewards.size() && k < expected; ++k) {
        OneMultiplePrize* view = rewards[k].get();
        // Each prize calls this once, and only the call that brings the count to the expected
        // number goes further: with three prizes the first two return early. The signal goes out
        // before hide, so its listeners run while the pop-up has not yet begun to close.
        const auto done = [self, expected] {
            MultipleRewardedVideoPopUp* popUp = self.get();
            if (!popUp || ++popUp->collected_ != expected) return;
            popUp->signalOnRewardCollected_.invoke();
            popUp->hide();
        };
        if (view) {
            view->startCollectAnimation(done);
        } else {
            // An absent view has no fade to wait for, but it must still be counted or the total
            // would not be reached.
            done();
        }
    }
}

}  // namespace bw
