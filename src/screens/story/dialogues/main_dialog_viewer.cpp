/*
 * Plays a story dialogue with a portrait on either side, a background and typed text, while the
 * characters on the map act and turn to each other. startDialog() brings in the background, then
 * the borders, then the first phrase. From there the typer's callback asks showNextPhrase() for
 * the next one, until the phrases run out and hideDialog() and endDialog() close up. `session_`
 * and `closing_` stop timers that outlive their dialogue. `currentPhrase_` and `lastScreenInfo_`
 * point into the phrases of `activeDialog_`, so they are cleared together with it.
 */
#include "screens/story/dialogues/main_dialog_viewer.h"

#include "core/translation/translation.h"
#include "game/story/dialogues/dialog_heroes_holder.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "screens/story/dialogues/dialog_phrase_typer.h"
#include "shell/tween/easing.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace bw {
namespace {

using Action = UTweenAction;

// Without a manager or node the action is dropped, and so is whatever was chained to it with
// then().
void run(UTweenManager* manager, const engine::Ref<UTweenable>& node, TweenActionPtr action) {
    if (manager && node) manager->runAction(node.get(), std::move(action));
}

void stop(UTweenManager* manager, const engine::Ref<UTweenable>& node) {
    if (manager && node) manager->stopAllActions(node.get());
}

std::shared_ptr<const MDialogHero> heroOf(const SerDialogPhrase& phrase) {
    return phrase.hero ? MDialogHerosHolder::Instance().getHero(*phrase.hero) : nullptr;
}

// A phrase without a hero counts as spoken on the left, whatever position it names.
HeroPosition sideOf(const SerDialogPhrase& phrase) {
    return phrase.hero ? phrase.heroPosition : HeroPosition::Left;
}

}  // namespace

// ---- MapNewTask

void MapNewTask::setTaskInfo(const SerTask& task, const std::string& iconSprite) {
    setTaskTitle(Translation::_(task.title()));
    setTaskIcon(iconSprite);
}

void MapNewTask::setTaskIcon(const std::string& picture) {
    if (ui::Sprite* icon = taskIcon.get()) icon->setSprite(picture);
}

void MapNewTask::setTaskTitle(const std::string& text) {
    if (ui::Label* title = taskTitle.get()) title->setText(text);
}

void MapNewTask::show() {
    if (UTweenable* shown = node.get()) shown->setAlphaWidget(0.0f);
    run(tween.get(), node, Action::FadeToWidget(0.3f, 1.0f));
}

// The icon leaves its parent once faded, which is why callers clear their reference right after
// this.
void MapNewTask::hide() {
    run(tween.get(), node, Action::FadeToWidget(0.3f, 0.0f)->then(Action::RemoveFromParent()));
}

// ---- MainDialogViewer

std::function<void(const SerDialogPhrase&)>& MainDialogViewer::skipLogger() {
    // Slot: filled when the game is installed.
    static std::function<void(const SerDialogPhrase&)> logger;
    // One slot shared by all viewers, returned by reference so that it can be filled; while it is
    // empty, a skipped dialogue is not logged.
    return logger;
}

// Sets the closed state from which a dialogue opens: borders squeezed to zero height, the text box
// at its hidden position, portraits scaled to nothing and marked invisible.
void MainDialogViewer::init() {
    gameObject().setActive(false);
    if (UTweenable* node = heroBackgroundNodeFullScreen.get()) node->setAlphaWidget(0.0f);
    if (ui::Sprite* sprite = heroBackgroundSpite.get()) sprite->setSprite(std::string());
    if (ui::Sprite* sprite = heroBackgroundSpriteFullScreen.get()) sprite->setSprite(std::string());
    if (engine::GameObject* holder = heroBackgroundHolder.get()) holder->setActive(false);
    if (engine::GameObject* holder = heroBackgroundHolderFullScreen.get()) holder->setActive(false);
    for (const engine::Ref<UTweenable>& bar : {topBorder, bottomBorder}) {
        if (UTweenable* node = bar.get()) node->setScale({1.0f, 0.0f});
    }
    if (UTweenable* node = dialogBackgroundNode.get()) node->setPosition(dialogHiddenPosition);
    for (Hero* slot : {&leftHero, &rightHero}) {
        slot->isVisible = false;
        if (UTweenable* node = slot->spriteNode.get()) node->setScale({0.0f, 0.0f});
        if (UTweenable* node = slot->nameNode.get()) node->setScale({0.0f, 0.0f});
    }
    if (engine::GameObject* eater = clickEater.get()) eater->setActive(false);
    showSkipButton(false);
}

void MainDialogViewer::showSkipButton(bool shown) {
    if (ui::Button* button = buttonSkip.get()) button->gameObject().setActive(shown);
}

void MainDialogViewer::start() {
    // The left portrait faces right.
    if (ui::Sprite* sprite = leftHero.sprite.get()) sprite->setFlip(ui::Flip::Horizontally);
    if (ui::Sprite* sprite = rightHero.sprite.get()) sprite->setFlip(ui::Flip::Nothing);
    const engine::Ref<MainDialogViewer> self(this);
    // Both areas act as one tap, so a tap beside the text box also moves the dialogue on.
    for (const engine::Ref<ui::Button>& tap : {buttonDialogBackground, buttonClickEater}) {
        if (ui::Button* button = tap.get())
            button->onClick().add([self] {
                if (MainDialogViewer* viewer = self.get()) viewer->onSkipClick();
            });
    }
    if (ui::Button* button = buttonSkip.get())
        button->onClick().add([self] {
            if (MainDialogViewer* viewer = self.get()) viewer->onSkipWholeDialogClick();
        });
    if (UTweenable* node = heroBackgroundNode.get()) node->setPosition({heroBackHideDist, node->getPosition().y});
}

void MainDialogViewer::setDepth(int depth) {
    if (ui::Panel* own = panel.get()) own->setDepth(depth);
    if (ui::Panel* clip = heroBackgroundClip.get()) clip->setDepth(depth);
}

// Runs `call` if the same dialogue is still open when the delay ends. The viewer is checked first,
// so callers may capture a plain `this`. Without a tween manager the call is dropped.
void MainDialogViewer::afterDelay(float delay, std::function<void()> call) {
    UTweenManager* manager = tween.get();
    if (!manager) return;
    manager->delayTime(delay, [self = engine::Ref<MainDialogViewer>(this), session = session_, call = std::move(call)] {
        MainDialogViewer* viewer = self.get();
        if (viewer && viewer->session_ == session && !viewer->closing_ && viewer->activeDialog_) call();
    });
}

void MainDialogViewer::startDialog(const SerDialog& dialog, CallbackSuccess callback) {
    gameObject().setActive(true);
    // A running dialogue is not replaced: the newcomer gets false at once. This covers the closing
    // animation too, since `activeDialog_` stays set until endDialog().
    if (activeDialog_) {
        engine::Log::warning("The dialog is running");
        if (callback) callback(false);
        return;
    }
    ++session_;
    closing_ = false;
    activePhrase_ = 0;
    activeDialog_ = dialog;
    dialogCallback_ = std::move(callback);
    currentPhrase_ = nullptr;
    lastHero_ = nullptr;
    lastScreenInfo_.reset();
    initialRotations_.clear();
    currentPhraseHeroes_.clear();
    allPreviousHeroes_.clear();
    currentHeroActions_.clear();
    currentActionNumber_ = 0;
    areActionsFinished_ = true;
    signalOnDialogStarted.invoke(true);
    if (!activeDialog_->phrases.empty()) {
        const SerDialogPhrase& first = activeDialog_->phrases.front();
        // Heroes with an action of their own in the first phrase are noted before the first turn,
        // because rotateHeroes() leaves noted heroes to their actions.
        for (const SerTaskAction& step : first.actions) {
            if (!step.heroId().empty()) allPreviousHeroes_.insert(step.heroId());
        }
        const NextScreenInfo screen = getScreenInfo(first, 0);
        rotateHeroes(screen.mainPhrase, screen.secondaryPhrase);
    }
    if (engine::GameObject* eater = clickEater.get()) eater->setActive(true);
    showSkipButton(true);
    showInitialBackground();
}

void MainDialogViewer::showDialog(const SerDialog& dialog, IDialogMap& map, CallbackSuccess callback) {
    // The map is taken over just when the dialogue will be accepted; a refused call must not swap
    // the map under the running one. endDialog() gives a lent map back.
    if (!activeDialog_) {
        worldRenderer = &map;
        mapLent_ = true;
    }
    startDialog(dialog, std::move(callback));
}

void MainDialogViewer::showInitialBackground() {
    const SerDialogPhrase* named = nullptr;
    // The first phrase that names both a hero and a background decides the opening picture, even
    // when others are spoken before it.
    for (const SerDialogPhrase& phrase : activeDialog_->phrases) {
        if (phrase.hero && phrase.heroBackground) {
            named = &phrase;
            break;
        }
    }
    const std::shared_ptr<const MDialogHero> hero = named ? heroOf(*named) : nullptr;
    if (!hero || !hero->getBackgroundSpriteForPhrase(*named)) {
        showBorder();
        return;
    }
    placeBackground(*hero, *named);
    const DialogBackgroundType type = hero->typeOfBackgroundSprite(*named);
    afterDelay(0.01f, [this, type] {
        adjustBackground(type);
        if (type == DialogBackgroundType::FullScreen) {
            // The borders, and through them the first phrase, hang on the end of this fade, so the
            // dialogue goes on just when the fade can run. The half-screen move below works the
            // same way.
            run(tween.get(), heroBackgroundNodeFullScreen,
                Action::FadeToWidget(BACKGROUND_APPEAR_TIME, 1.0f)->then(Action::CallFunc([this, session = session_] {
                    if (session == session_ && !closing_) showBorder();
                })));
        } else {
            const float y = heroBackgroundNode ? heroBackgroundNode->getPosition().y : 0.0f;
            run(tween.get(), heroBackgroundNode,
                Action::MoveTo(BACKGROUND_APPEAR_TIME, {heroMainBackDist, y})
                    ->then(Action::CallFunc([this, session = session_] {
                        if (session == session_ && !closing_) showBorder();
                    })));
        }
    });
}

// Opens in sequence: the top border from 0 to 0.4 s, the bottom one from 0.4 to 1.0 s and the text
// box from 1.0 to 1.6 s. Older actions are stopped first so that they don't pull on the same
// nodes.
void MainDialogViewer::showBorder() {
    UTweenManager* manager = tween.get();
    for (const engine::Ref<UTweenable>& bar : {topBorder, bottomBorder}) {
        stop(manager, bar);
        if (UTweenable* node = bar.get()) node->setScale({1.0f, 0.0f});
    }
    run(manager, topBorder, Action::ScaleTo(0.4f, Vector2{1.0f, 1.0f}));
    run(manager, bottomBorder, Action::DelayTime(0.4f)->then(Action::ScaleTo(0.6f, Vector2{1.0f, 1.0f})));
    stop(manager, dialogBackgroundNode);
    run(manager, dialogBackgroundNode,
        Action::DelayTime(1.0f)->then(Action::Ease(Easing::EaseOutBack(), Action::MoveTo(0.6f, dialogShownPosition))));
    afterDelay(kFirstPhraseDelay, [this] { showNextPhrase(); });
}

void MainDialogViewer::showNextPhrase() {
    if (!activeDialog_ || closing_) return;
    if (activePhrase_ < activeDialog_->phrases.size()) {
        // The index moves on before the phrase is shown, so `activePhrase_` names the next phrase
        // while this one is on screen.
        const std::size_t index = activePhrase_++;
        showPhrase(activeDialog_->phrases[index], index);
        return;
    }
    hideDialog();
    rotateHeroesToInitialPositions();
}

// Finds who stands opposite the speaker: the nearest later phrase from the other side, or else
// whoever the previous screen had there. With left A, right B, left C, phrase A is shown facing B
// and B facing C; for C nothing follows, so B stays. The result is null when neither source has a
// phrase for that side.
MainDialogViewer::NextScreenInfo MainDialogViewer::getScreenInfo(const SerDialogPhrase& phrase,
                                                                 std::size_t index) const {
    NextScreenInfo screen;
    screen.mainPhrase = &phrase;
    screen.activeHeroPosition = sideOf(phrase);
    const HeroPosition other =
        screen.activeHeroPosition == HeroPosition::Left ? HeroPosition::Right : HeroPosition::Left;
    for (std::size_t i = index + 1; i < activeDialog_->phrases.size(); ++i) {
        if (sideOf(activeDialog_->phrases[i]) == other) {
            screen.secondaryPhrase = &activeDialog_->phrases[i];
            return screen;
        }
    }
    if (lastScreenInfo_) screen.secondaryPhrase = lastScreenInfo_->getPhraseInPosition(other);
    return screen;
}

void MainDialogViewer::showPhrase(const SerDialogPhrase& phrase, std::size_t index) {
    currentPhrase_ = &phrase;
    currentPhraseIndex_ = index;
    if (MapNewTask* icon = currentTaskIcon_.get()) icon->hide();
    currentTaskIcon_ = nullptr;
    if (phrase.taskId != 0 && worldRenderer) {
        if (const SerTaskPtr task = worldRenderer->getTaskById(phrase.taskId)) {
            if (auto instance = engine::Engine::current().templates().instantiate("MapNewTask", taskIconPlace.get())) {
                if (auto* icon = instance->root->getComponent<MapNewTask>()) {
                    // Set before show(), which runs its fade through this manager.
                    icon->tween = tween;
                    icon->setTaskInfo(*task, worldRenderer->taskIconSprite(*task));
                    icon->show();
                    if (soundNewTask) soundNewTask();
                    currentTaskIcon_ = icon;
                }
            }
        }
    }
    const NextScreenInfo screen = getScreenInfo(phrase, index);
    // Stored after getScreenInfo() has run, as that call still needs the previous screen.
    lastScreenInfo_ = screen;
    if (screen.activeHeroPosition == HeroPosition::Right) {
        showHero(rightHero, phrase);
        // The background goes with the right side: a speaker there gets it at full brightness,
        // while a left speaker shows the background of the hero opposite, dimmed. With nobody
        // opposite, the picture stays as it was.
        updateBackground(phrase, false);
        if (screen.secondaryPhrase) showSecondaryHero(leftHero, *screen.secondaryPhrase);
    } else {
        showHero(leftHero, phrase);
        if (screen.secondaryPhrase) {
            showSecondaryHero(rightHero, *screen.secondaryPhrase);
            updateBackground(*screen.secondaryPhrase, true);
        }
    }
    // Comes before rotateHeroes(), because it notes the heroes that act in this phrase and are not
    // to be turned.
    showHeroActions(phrase);
    rotateHeroes(screen.mainPhrase, screen.secondaryPhrase);
    if (DialogPhraseTyper* typer = textViewer.get()) typer->clean();
    afterDelay(0.1f, [this, index] {
        DialogPhraseTyper* typer = textViewer.get();
        // A tap on the skip button or a newer phrase can come within the 0.1 s; the index tells
        // whether this phrase is still the current one.
        if (!typer || currentPhraseIndex_ != index || !currentPhrase_) return;
        // The typer calls this from its skip(), so the dialogue moves on with a tap and not when
        // the letters run out.
        typer->typePhrase(*currentPhrase_, [self = engine::Ref<MainDialogViewer>(this), session = session_] {
            MainDialogViewer* viewer = self.get();
            if (viewer && viewer->session_ == session) viewer->showNextPhrase();
        });
    });
}

void MainDialogViewer::showHero(Hero& slot, const SerDialogPhrase& phrase) {
    const std::shared_ptr<const MDialogHero> hero = heroOf(phrase);
    if (!hero) return;
    // Compares sides, not heroes: two heroes speaking in turn on the same side make no sound, a
    // change of side does. The first hero of a dialogue sounds too, since `lastHero_` starts as
    // null.
    if (lastHero_ != &slot) {
        lastHero_ = &slot;
        playPhraseChangeSound();
    }
    if (ui::Label* name = slot.nameLabel.get()) name->setText(Translation::_(hero->heroName));
    if (ui::Sprite* sprite = slot.sprite.get()) sprite->setSprite(hero->getSpriteForPhrase(phrase));
    animateHero(slot, 1.0f, 1.0f);
}

// The listener stands at 0.8 of the size and brightness. A phrase without a hero keeps the name
// and portrait already in the slot.
void MainDialogViewer::showSecondaryHero(Hero& slot, const SerDialogPhrase& phrase) {
    if (const std::shared_ptr<const MDialogHero> hero = heroOf(phrase)) {
        if (ui::Label* name = slot.nameLabel.get()) name->setText(Translation::_(hero->heroName));
        if (ui::Sprite* sprite = slot.sprite.get()) sprite->setSprite(hero->getSpriteForPhrase(phrase));
    }
    animateHero(slot, 0.8f, 0.8f);
}

void MainDialogViewer::animateHero(Hero& slot, float scale, float grey) {
    UTweenManager* manager = tween.get();
    stop(manager, slot.spriteNode);
    stop(manager, slot.nameNode);
    run(manager, slot.spriteNode, Action::DelayTime(0.01f)->then(Action::ScaleTo(0.15f, scale)));
    run(manager, slot.nameNode,
        Action::DelayTime(0.11f)->then(Action::Ease(Easing::EaseOutBack(), Action::ScaleTo(0.3f, 1.0f))));
    // Runs beside the scaling on the same node, so the stop has to come before both: stopping
    // between them would drop the scaling.
    run(manager, slot.spriteNode, Action::DelayTime(0.01f)->then(Action::ColorToUI2DSprite(0.3f, grey)));
    slot.isVisible = true;
}

void MainDialogViewer::hideHero(Hero& slot) {
    if (!slot.isVisible) return;
    UTweenManager* manager = tween.get();
    stop(manager, slot.spriteNode);
    stop(manager, slot.nameNode);
    run(manager, slot.spriteNode, Action::ScaleTo(0.1f, 0.0f));
    run(manager, slot.nameNode,
        Action::DelayTime(0.05f)->then(Action::Ease(Easing::EaseInBack(), Action::ScaleTo(0.1f, 0.0f))));
    slot.isVisible = false;
}

void MainDialogViewer::placeBackground(const MDialogHero& hero, const SerDialogPhrase& phrase) {
    const std::string picture = hero.getBackgroundSpriteForPhrase(phrase).value_or(std::string());
    const bool fullScreen = hero.typeOfBackgroundSprite(phrase) == DialogBackgroundType::FullScreen;
    ui::Sprite* shown = fullScreen ? heroBackgroundSpriteFullScreen.get() : heroBackgroundSpite.get();
    if (shown) {
        shown->setSprite(picture);
        // A widget without a picture would draw a plain block.
        shown->setEnabled(!picture.empty());
    }
    // One holder is on at a time; hideDialog() reads from the half-screen one which background it
    // has to take away.
    if (engine::GameObject* holder = heroBackgroundHolderFullScreen.get()) holder->setActive(fullScreen);
    if (engine::GameObject* holder = heroBackgroundHolder.get()) holder->setActive(!fullScreen);
}

void MainDialogViewer::updateBackground(const SerDialogPhrase& phrase, bool isSecondary) {
    const std::shared_ptr<const MDialogHero> hero = heroOf(phrase);
    if (!hero) return;
    // The picture is set first, because adjustBackground() reads its image size.
    placeBackground(*hero, phrase);
    const DialogBackgroundType type = hero->typeOfBackgroundSprite(phrase);
    adjustBackground(type);
    if (type == DialogBackgroundType::HalfOfTheScreen && heroBackgroundSpite) {
        if (auto* node = heroBackgroundSpite->gameObject().getComponent<UTweenable>()) {
            run(tween.get(), engine::Ref<UTweenable>(node),
                Action::ColorToUI2DSprite(BACKGROUND_APPEAR_TIME, isSecondary ? 0.8f : 1.0f));
        }
    }
}

void MainDialogViewer::adjustBackground(DialogBackgroundType type) {
    const bool fullScreen = type == DialogBackgroundType::FullScreen;
    engine::GameObject* holder = fullScreen ? heroBackgroundHolderFullScreen.get() : heroBackgroundHolder.get();
    ui::Sprite* picture = fullScreen ? heroBackgroundSpriteFullScreen.get() : heroBackgroundSpite.get();
    if (!holder || !picture || picture->spriteName().empty()) return;
    const ui::Widget* frame = holder->getComponent<ui::Widget>();
    const auto w = static_cast<float>(picture->imageWidth());
    const auto h = static_cast<float>(picture->imageHeight());
    if (!frame || w <= 0.0f || h <= 0.0f) return;
    // Scales the picture to cover the frame in both directions, with a little to spare. A 500 x
    // 1000 picture in a 600 x 900 frame has the ratios 0.9 and 1.2; 1005 * 1.2 = 1206 high makes
    // it 603 wide.
    const float a =
        (h + 5.0f) * std::max(static_cast<float>(frame->height()) / h, static_cast<float>(frame->width()) / w);
    picture->setSize(static_cast<int>(std::lround(a * w / h)), static_cast<int>(std::lround(a)));
}

// Starts the phrase's map actions. `currentPhraseHeroes_` serves to cancel this phrase alone,
// while `allPreviousHeroes_` grows over the dialogue and keeps its heroes from being turned
// automatically.
void MainDialogViewer::showHeroActions(const SerDialogPhrase& phrase) {
    currentPhraseHeroes_.clear();
    currentHeroActions_ = phrase.actions;
    if (currentHeroActions_.empty()) return;
    currentActionNumber_ = 0;
    areActionsFinished_ = false;
    for (const SerTaskAction& step : currentHeroActions_) {
        if (step.heroId().empty()) continue;
        allPreviousHeroes_.insert(step.heroId());
        currentPhraseHeroes_.insert(step.heroId());
    }
    runNextHeroAction(currentPhraseIndex_);
}

void MainDialogViewer::runNextHeroAction(std::size_t phraseIndex) {
    // A callback from an earlier phrase carries that phrase's index and ends here instead of
    // advancing the new list.
    if (!worldRenderer || phraseIndex != currentPhraseIndex_ || areActionsFinished_ || closing_) return;
    if (currentActionNumber_ >= currentHeroActions_.size()) {
        areActionsFinished_ = true;
        return;
    }
    // A local copy, as `currentHeroActions_` may be replaced by a new phrase while the step is
    // being handled.
    const SerTaskAction step = currentHeroActions_[currentActionNumber_++];
    // Steps run one after another, each started by the end of the one before. The result is
    // ignored, so a step that fails does not hold up the rest.
    const CallbackSuccess next = [self = engine::Ref<MainDialogViewer>(this), session = session_,
                                  phraseIndex](bool /*success*/) {
        MainDialogViewer* viewer = self.get();
        if (viewer && viewer->session_ == session) viewer->runNextHeroAction(phraseIndex);
    };
    switch (step.type) {
        case TaskActionType::HeroAction:
            worldRenderer->heroAction(step, next);
            break;
        case TaskActionType::RotateTo:
            worldRenderer->rotateTo(step, next);
            break;
        case TaskActionType::DialogAutoAnimations:
            // Hands the heroes back to the automatic turning: with the set empty, rotateHeroes()
            // leaves out none of them until a later step names one.
            allPreviousHeroes_.clear();
            next(true);
            break;
        default:
            // Any other type ends the list here, and the steps after it are not run.
            areActionsFinished_ = true;
            break;
    }
}

void MainDialogViewer::cancelHeroActions() {
    if (areActionsFinished_) return;
    // Set before the heroes are reset, so that a callback arriving from resetActions() finds the
    // list finished and starts no further step.
    areActionsFinished_ = true;
    for (const std::string& id : currentPhraseHeroes_) {
        if (IDialogMapHero* hero = worldRenderer ? worldRenderer->getVisibleHero(id) : nullptr) hero->resetActions();
        // With the action cancelled, the hero may be turned automatically again.
        allPreviousHeroes_.erase(id);
    }
}

IDialogMapHero* MainDialogViewer::mapHeroOf(const SerDialogPhrase* phrase) const {
    if (!phrase || !worldRenderer) return nullptr;
    const std::shared_ptr<const MDialogHero> hero = heroOf(*phrase);
    if (!hero || hero->mapHeroID.empty()) return nullptr;
    return worldRenderer->getVisibleHero(hero->mapHeroID);
}

void MainDialogViewer::rememberRotation(IDialogMapHero& hero) {
    // try_emplace keeps the first angle: a hero met at 90 degrees and later turned to 30 still
    // goes back to 90.
    initialRotations_.try_emplace(hero.heroId(), hero.targetAngle());
}

void MainDialogViewer::rotateHeroes(const SerDialogPhrase* mainPhrase, const SerDialogPhrase* secondaryPhrase) {
    IDialogMapHero* first = mapHeroOf(mainPhrase);
    IDialogMapHero* second = mapHeroOf(secondaryPhrase);
    const auto blocked = [this](IDialogMapHero* hero) { return allPreviousHeroes_.contains(hero->heroId()); };
    for (IDialogMapHero* hero : {first, second}) {
        // Done before any turning and also for heroes that are left out of it, since their own
        // actions may turn them.
        if (hero) rememberRotation(*hero);
    }
    if (!first || !second) {
        // With one hero on the map there is nobody to face, so that one looks at the camera.
        IDialogMapHero* alone = first ? first : second;
        if (alone && !blocked(alone)) alone->rotateToFaceCamera();
        return;
    }
    if (first == second) return;
    // A noted hero keeps its own pose, but the other one still turns toward it.
    if (!blocked(first)) first->rotateTo(*second);
    if (!blocked(second)) second->rotateTo(*first);
}

void MainDialogViewer::rotateHeroesToInitialPositions() {
    if (!worldRenderer) return;
    for (const auto& [id, angle] : initialRotations_) {
        if (IDialogMapHero* hero = worldRenderer->getVisibleHero(id)) hero->setTargetAngle(angle);
    }
}

void MainDialogViewer::onSkipClick() {
    if (!activeDialog_ || closing_) return;
    cancelHeroActions();
    if (DialogPhraseTyper* typer = textViewer.get()) typer->skip();
}

void MainDialogViewer::onSkipWholeDialogClick() {
    if (!activeDialog_ || closing_) return;
    cancelHeroActions();
    if (DialogPhraseTyper* typer = textViewer.get()) {
        // finishTyping() raises the typer's signal; clean() then drops its callback, so the phrase
        // cannot ask for a next one.
        typer->finishTyping();
        typer->clean();
    }
    if (currentPhrase_ && skipLogger()) skipLogger()(*currentPhrase_);
    // Past the last phrase, showNextPhrase() takes its closing branch and also turns the heroes
    // back.
    activePhrase_ = activeDialog_->phrases.size();
    showNextPhrase();
}

// Works like a tap on the text but leaves the heroes' actions running.
void MainDialogViewer::skipPhrase() {
    if (DialogPhraseTyper* typer = textViewer.get()) typer->skip();
}

void MainDialogViewer::hideDialog() {
    // Set first: from here on taps, delayed calls and further action steps are turned away.
    closing_ = true;
    hideHero(leftHero);
    hideHero(rightHero);
    if (MapNewTask* icon = currentTaskIcon_.get()) icon->hide();
    currentTaskIcon_ = nullptr;
    if (DialogPhraseTyper* typer = textViewer.get()) typer->clean();
    UTweenManager* manager = tween.get();
    stop(manager, dialogBackgroundNode);
    run(manager, dialogBackgroundNode,
        Action::Ease(Easing::EaseInBack(), Action::MoveTo(BACKGROUND_BLACKOUT_TIME, dialogHiddenPosition)));
    for (const engine::Ref<UTweenable>& bar : {topBorder, bottomBorder}) {
        stop(manager, bar);
        run(manager, bar, Action::DelayTime(0.3f)->then(Action::ScaleTo(0.3f, Vector2{1.0f, 0.0f})));
    }
    const engine::Ref<MainDialogViewer> self(this);
    // Chained to the end of the move or fade, so the picture stays in place until it is out of
    // sight.
    const TweenActionPtr cleared = Action::CallFunc([self] {
        if (MainDialogViewer* viewer = self.get()) viewer->hideBackgrounds();
    });
    const engine::GameObject* half = heroBackgroundHolder.get();
    if (half && half->activeSelf()) {
        const float y = heroBackgroundNode ? heroBackgroundNode->getPosition().y : 0.0f;
        run(manager, heroBackgroundNode,
            Action::MoveTo(BACKGROUND_BLACKOUT_TIME, {heroBackHideDist, y})->then(cleared));
    } else {
        run(manager, heroBackgroundNodeFullScreen, Action::FadeToWidget(BACKGROUND_BLACKOUT_TIME, 0.0f)->then(cleared));
    }
    if (manager) {
        // The dialogue counts as active up to this point; a new session or an endDialog() that has
        // already run makes the timer idle.
        manager->delayTime(kClosingTime, [self, session = session_] {
            MainDialogViewer* viewer = self.get();
            if (viewer && viewer->session_ == session && viewer->closing_) viewer->endDialog();
        });
    }
}

void MainDialogViewer::hideBackgrounds() {
    try {
        if (engine::GameObject* holder = heroBackgroundHolder.get()) holder->setActive(false);
        if (engine::GameObject* holder = heroBackgroundHolderFullScreen.get()) holder->setActive(false);
        if (ui::Sprite* sprite = heroBackgroundSpite.get()) sprite->setSprite(std::string());
        if (ui::Sprite* sprite = heroBackgroundSpriteFullScreen.get()) sprite->setSprite(std::string());
    } catch (const std::exception& error) {
        engine::Log::error(std::string("[MainDialogViewer] ") + error.what());
    }
}

void MainDialogViewer::endDialog() {
    // Listeners still find the dialogue active here, so a new one can be started from the callback
    // below but not from this signal.
    signalOnDialogFinished.invoke(true);
    if (engine::GameObject* eater = clickEater.get()) eater->setActive(false);
    showSkipButton(false);
    activeDialog_.reset();
    currentPhrase_ = nullptr;
    lastScreenInfo_.reset();
    closing_ = false;
    if (mapLent_) {
        // Given back before the callback, which may call showDialog() with another map; clearing
        // it afterwards would take that one away.
        worldRenderer = nullptr;
        mapLent_ = false;
    }
    CallbackSuccess callback = std::move(dialogCallback_);
    dialogCallback_ = nullptr;
    if (callback) callback(true);
}

void MainDialogViewer::playPhraseChangeSound() {
    const double now = engine::Engine::current().time().time();
    // Keeps sounds at least 0.25 s apart; a negative time means none has played yet. After one at
    // 10.0 s, a request at 10.2 stays silent without moving the mark, and one at 10.3 sounds.
    if (lastPhraseSoundTime_ >= 0.0 && now - lastPhraseSoundTime_ < 0.25) return;
    lastPhraseSoundTime_ = now;
    if (soundPhraseChange) soundPhraseChange();
}

}  // namespace bw
