/*
 * Slides the piggy-bank button into view when crystals arrive and out again once they have landed.
 * showPiggyCrystalsArriving starts the move in and the flight side by side; the landing starts the
 * wait, and the end of the wait starts the move out. isPiggyAnimationActive is set on arrival and
 * cleared on landing, and while it is set a move out returns at once. The callbacks hold a Ref and
 * test it, since the component may be gone when they run.
 */
#include "events/piggy/screens/piggy_bank_button_animation.h"

#include "core/resources/sprite_names.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/game_object.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/tween/u_tween_action.h"

namespace bw {

namespace {

constexpr int kButtonSize = 150;
constexpr int kIconSize = 96;
constexpr int kPieceSize = 56;
const render::Color kPiggyPink = render::Color::fromBytes(240, 160, 190);

}  // namespace

// onDestroy uninstalls too; this call covers a button that is destroyed without it and would
// otherwise stay installed after its end.
PiggyBankButtonAnimation::~PiggyBankButtonAnimation() {
    MergePiggyBankButton::uninstall(this);
}

PiggyBankButtonAnimation& PiggyBankButtonAnimation::create(engine::GameObject& parent, Vector2 from, Vector2 to,
                                                           SceneFlyAnimationViewer* flights) {
    engine::GameObject& holder = placeObject("PiggyBankButtonAnimation", parent, 0.0f, 0.0f);
    engine::GameObject& button = placeObject("PiggyBankButton", holder, to.x, to.y);
    addBlock(button, kButtonSize, kButtonSize, kPiggyPink, 1);
    engine::GameObject& icon = placeObject("Icon", button, 0.0f, 0.0f);
    addBlock(icon, kIconSize, kIconSize, render::Color::white(), 2).setSprite(sprite_names::kPanelCrystals);
    auto* counter = button.addComponent<PiggyBankButtonCounter>();
    // The pulse has its own node on the icon, so stopping the actions on the button's node for a
    // new move in does not cut it off.
    counter->setTweenNode(icon.addComponent<UTweenable>());
    // One manager on the holder drives both the counter's pulse and the slide, so it must be added
    // before getComponent fetches it below. On the holder it stays active while the button is
    // hidden.
    counter->setTween(holder.addComponent<UTweenManager>());

    auto* animation = holder.addComponent<PiggyBankButtonAnimation>();
    animation->tween = holder.getComponent<UTweenManager>();
    animation->tweenNode = button.addComponent<UTweenable>();
    animation->flyFrom = from;
    animation->flyTo = to;
    animation->flyAnimation = flights;
    animation->prizePiggyEventDestination._destination = &icon;
    animation->prizePiggyEventDestination._autoUpdate = counter;
    animation->hide();
    return *animation;
}

void PiggyBankButtonAnimation::registerTemplates(engine::ObjectTemplates& templates) {
    // PiggyBankButtonCounter names this template in flyingPrizeTemplate, so it has to be
    // registered before the first flight to the button.
    templates.registerTemplate(PiggyBankButtonCounter::kPieceTemplate, [](engine::TemplateInstance& instance) {
        engine::GameObject& root = *instance.root;
        addBlock(root, kPieceSize, kPieceSize, render::Color::white(), 5).setSprite(sprite_names::kPanelCrystals);
        root.addComponent<UTweenable>();
        root.addComponent<ConsumablePrizeFlyingPiece>();
    });
}

void PiggyBankButtonAnimation::hide() {
    // Switches off the button's object and not the holder, which carries this component and the
    // tween manager.
    if (UTweenable* node = tweenNode.get()) node->gameObject().setActive(false);
}

bool PiggyBankButtonAnimation::isShown() const {
    const UTweenable* node = tweenNode.get();
    return node != nullptr && node->gameObject().activeSelf();
}

void PiggyBankButtonAnimation::showPiggyCrystalsArriving(std::int32_t quantity, const engine::Vector3& origin) {
    isPiggyAnimationActive = true;
    startPiggyMoveInAnimation();
    const engine::Ref<PiggyBankButtonAnimation> self(this);
    const auto landed = [self] {
        PiggyBankButtonAnimation* button = self.get();
        if (button == nullptr) return;
        button->isPiggyAnimationActive = false;
        button->startPiggyWaitAnimation();
    };
    SceneFlyAnimationViewer* flights = flyAnimation.get();
    // Without a viewer the crystals count as landed at once, so the button still shows, waits and
    // leaves instead of staying out with the flag set.
    if (flights == nullptr) {
        landed();
        return;
    }
    SceneAnimationViewerParams parameters;
    parameters.originPosition = origin;
    parameters.onAnimationFinished = landed;
    async::fireAndForget(flights->startAnimation(quantity, prizePiggyEventDestination, std::move(parameters)));
}

void PiggyBankButtonAnimation::startPiggyMoveInAnimation() {
    UTweenable* node = tweenNode.get();
    UTweenManager* tweens = tween.get();
    if (node == nullptr || tweens == nullptr) return;
    // Only a hidden button jumps to the start position; one that is already out, even halfway
    // through its move out, turns back from where it stands.
    if (!isShown()) node->setPosition(flyFrom);
    node->gameObject().setActive(true);
    // Drops a pending wait or move out, which would otherwise slide the button away or hide it
    // under the new crystals. It has to come before the new move, or it would stop that as well.
    tweens->stopAllActions(node);
    tweens->runAction(node, UTweenAction::MoveTo(ANIMATION_DURATION, flyTo));
}

void PiggyBankButtonAnimation::startPiggyWaitAnimation() {
    UTweenable* node = tweenNode.get();
    UTweenManager* tweens = tween.get();
    if (node == nullptr || tweens == nullptr) return;
    const engine::Ref<PiggyBankButtonAnimation> self(this);
    // On the button's node, so that the next move in stops the wait.
    tweens->runAction(node, UTweenAction::DelayTime(ANIMATION_DELAY)->then(UTweenAction::CallFunc([self] {
        if (PiggyBankButtonAnimation* button = self.get()) button->startPiggyMoveOutAnimation();
    })));
}

void PiggyBankButtonAnimation::startPiggyMoveOutAnimation() {
    // New crystals are in flight: stay in place, as their landing starts another wait.
    if (isPiggyAnimationActive) return;
    UTweenable* node = tweenNode.get();
    UTweenManager* tweens = tween.get();
    if (node == nullptr || tweens == nullptr) return;
    const engine::Ref<PiggyBankButtonAnimation> self(this);
    // The hide is chained to the move, so a move out that a new arrival stops does not hide the
    // button afterwards.
    tweens->runAction(node, UTweenAction::MoveTo(ANIMATION_DURATION, flyFrom)->then(UTweenAction::CallFunc([self] {
        if (PiggyBankButtonAnimation* button = self.get()) button->hide();
    })));
}

}  // namespace bw
