/*
 * Shows a coin reward and, on a claim, flies it to the coins counter before closing. The scene
 * builder creates the widgets and links them into the pop-up's public fields; init then fills them
 * from Params. A claim puts the top panel's counter into animation mode and starts the flyCoins
 * routine, whose landing callbacks move each batch from the pop-up's label to the counter. The
 * last landing releases the counter and hides the pop-up, and onDestroy releases it too if the
 * flight was cut short.
 */
#include "screens/economy/gifts/chest_coins_pop_up.h"

#include <string>

#include "core/prizes/i_scene_prize_destinations.h"
#include "core/resources/sprite_names.h"
#include "core/time/numbers_format.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

// Positions are local to the frame's content with y growing upwards: the icon at 235 sits above
// the text at 40, and the button at -350 is lowest.
constexpr float kIconY = 235.0f;
constexpr int kIconSize = 200;
constexpr float kMainTextY = 40.0f;
constexpr int kTextWidth = 720;
constexpr float kSignatureY = -110.0f;
constexpr float kCoinsY = -200.0f;
constexpr float kClaimY = -350.0f;
constexpr int kCoinSize = 80;
// Where coins fly on a scene without a coins counter: off the frame's top left.
constexpr float kNoCounterX = -430.0f;
constexpr float kNoCounterY = 900.0f;
const render::Color kWhite = render::Color::fromBytes(255, 255, 255);
const render::Color kInk = render::Color::fromBytes(70, 50, 36);

void buildChestCoinsPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<ChestCoinsPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    popUp->mainIcon = &addBlock(placeObject("MainIcon", content, 0.0f, kIconY), kIconSize, kIconSize, kWhite, 5);
    popUp->mainText = &addPopUpText(content, "MainText", 0.0f, kMainTextY, kTextWidth, 240);
    ui::Label& signature = addPopUpText(content, "Signature", 0.0f, kSignatureY, kTextWidth, 60);
    signature.setFontSize(40);
    popUp->signitureText = &signature;
    engine::GameObject& coins = placeObject("Coins", content, 0.0f, kCoinsY);
    engine::GameObject& coinIcon = placeObject("Icon", coins, -90.0f, 0.0f);
    addBlock(coinIcon, kCoinSize, kCoinSize, kWhite, 5).setSprite(sprite_names::kPanelCoins);
    popUp->coinsOrigin = &coinIcon;
    ui::Label& amount = addLabel(placeObject("Amount", coins, 50.0f, 0.0f), "", 60, kInk, 5);
    amount.setSize(220, 80);
    popUp->coinsLabel = &amount;
    popUp->claimButton = &addPopUpButton(content, "ClaimButton", 0.0f, kClaimY, "Claim");
    // Indexed by the value of ChestCoins_Icon, so the order must follow that enum: Shipment = 2
    // picks "items/toolbox-creator/0". A new enum value needs its entry at the same index.
    popUp->iconsList = {"items/coins/4",     "items/chest-levelup/0", "items/toolbox-creator/0", "items/toy/3",
                        "items/furniture/2", "items/flowerbed/2",     "items/pastry/3"};
    engine::GameObject& zone = placeObject("AnimationZone", root, 0.0f, 0.0f);
    popUp->animationZone = zone.addComponent<ui::Panel>();
}

// Looked up afresh on each use instead of being stored. It gives null when the pop-up has no top
// panel or the panel has no coins entry, so callers must test the result.
IConsumableAutoUpdate* coinsCounter(const PopUp& popUp) {
    ITopPanelPrizeDestinations* panel = popUp.topPanel();
    IConsumablePrizeDestination* coins = panel ? panel->coins() : nullptr;
    return coins ? coins->autoUpdate() : nullptr;
}

}  // namespace

ChestCoinsPopUp::Texts ChestCoinsPopUp::textsOf(ChestCoins_Text textType) {
    switch (textType) {
        case ChestCoins_Text::Shipment:
            return {"Congratulations", "Hi, my friend. Thanks for your shipment. It is your reward.", ""};
        case ChestCoins_Text::NeighbourPresent:
            return {"Thanks for the present,",
                    "It will help us in our florist business. If you will need some flowers bushes, you will be "
                    "always welcome in your garden.",
                    "Your neighbour, Fred."};
        case ChestCoins_Text::NeighbourReward:
            return {"Thanks for the truck,",
                    "It helped us to open our own cafe. We are sending you the first proceeds to say thanks!",
                    "Your neighbours, Miguel and Emily."};
        case ChestCoins_Text::Default:
        // These cases break instead of returning, so a value outside the enum also reaches the
        // treasure text below.
        case ChestCoins_Text::Chest:
            break;
    }
    return {"Congratulations", "Hi, my friend! You have just found a treasure! There are a lot of coins for you!", ""};
}

void ChestCoinsPopUp::createPopUp(GameScene* parent, Params params, Callback<ChestCoinsPopUp> callback) {
    openPopUp<ChestCoinsPopUp>(parent, kScene, [params, callback = std::move(callback)](ChestCoinsPopUp* popUp) {
        // init runs before the callback, so the opener gets a filled pop-up. The callback also
        // runs with null when there is no pop-up.
        if (popUp) popUp->init(params);
        if (callback) callback(popUp);
    });
}

void ChestCoinsPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildChestCoinsPopUp);
}

void ChestCoinsPopUp::start() {
    if (ui::Panel* zone = animationZone.get()) {
        // The zone is the parent of the flying coins; one depth above the pop-up's own panel keeps
        // them in front of its content.
        if (ui::Panel* own = gameObject().getComponent<ui::Panel>()) zone->setDepth(own->depth() + 1);
    }
}

void ChestCoinsPopUp::init(const Params& params) {
    myParams_ = params;
    setTitle(Translation::_("Congratulations"));
    // Blanked here because the signature is written further down only if the text type has one.
    if (ui::Label* label = signitureText.get()) label->setText("");
    if (ui::Label* label = coinsLabel.get()) label->setText(std::to_string(params.coins_quantity));
    if (CandyButton* button = claimButton.get()) {
        button->signalOnClick().addListener([self = engine::Ref<ChestCoinsPopUp>(this)] {
            if (self) self->onClaimButtonClick();
        });
    }
    const Texts texts = textsOf(params.textType);
    setTitle(Translation::_(texts.title));
    if (ui::Label* label = mainText.get()) label->setText(Translation::_(texts.mainText));
    if (ui::Label* label = signitureText.get(); label && *texts.signature != '\0') {
        label->setText(Translation::_(texts.signature));
    }
    const auto index = static_cast<std::size_t>(params.iconType);
    if (ui::Sprite* icon = mainIcon.get(); icon && !iconsList.empty()) {
        // An index past the list falls back to entry 0. A negative icon value does too, as the
        // cast to size_t makes it huge.
        icon->setSprite(iconsList[index < iconsList.size() ? index : 0]);
    }
}

void ChestCoinsPopUp::launchCoinsFlyAnimation() {
    // One claim per pop-up: a second click, or a click once hiding has begun, must not start
    // another flight and count the coins twice.
    if (claimed_ || hideStarted()) return;
    claimed_ = true;
    if (CandyButton* button = claimButton.get()) button->gameObject().setActive(false);
    // Set only at the claim, so coinsInChest() reads 0 until then, although the label already
    // shows the full amount.
    coinsInChest_ = myParams_.coins_quantity;
    if (IConsumableAutoUpdate* counter = coinsCounter(*this)) {
        counter->enableAnimationMode();
        // Records that this pop-up switched the mode on, so that releaseCounter switches it off
        // exactly once and batches are added only in between.
        counterFrozen_ = true;
    }
    startRoutine(flyCoins());
}

engine::Routine ChestCoinsPopUp::flyCoins() {
    if (!tween_) tween_ = gameObject().addComponent<UTweenManager>();
    engine::GameObject* zone = animationZone ? &animationZone->gameObject() : nullptr;
    engine::GameObject* origin = coinsOrigin.get();
    const std::int32_t total = myParams_.coins_quantity;
    const std::int32_t pieces = total > 0 ? std::min(total, kFlyingCoins) : 0;
    // With nothing to fly, or nowhere to fly it from, the whole amount is booked in one step and
    // the pop-up still closes.
    if (!zone || !origin || pieces == 0) {
        onAddCoinsDuringAnimation(total);
        onLastCoinAdded();
        co_return;
    }
    ITopPanelPrizeDestinations* panel = topPanel();
    IConsumablePrizeDestination* coins = panel ? panel->coins() : nullptr;
    engine::Transform* target = coins ? coins->destination() : nullptr;
    // Coins are children of the zone, so both ends of the path are converted to its local space.
    const engine::Vector3 start = zone->transform().inverseTransformPoint(origin->transform().position());
    const engine::Vector3 end = target ? zone->transform().inverseTransformPoint(target->position())
                                       : engine::Vector3{kNoCounterX, kNoCounterY, 0.0f};
    // Shared with the landing callbacks because the routine can finish before the last coin lands,
    // which would end the life of a plain local.
    auto landed = std::make_shared<std::int32_t>(0);
    for (std::int32_t i = 0; i < pieces; ++i) {
        // The last coin carries the remainder, so the batches add up to the total: 1003 over 5
        // coins gives 200 four times, then 203. A total of 3 flies 3 coins of 1.
        const std::int32_t batch = total / pieces + (i == pieces - 1 ? total % pieces : 0);
        engine::GameObject& coin = placeObject("FlyingCoin", *zone, start.x, start.y);
        addBlock(coin, kCoinSize, kCoinSize, kWhite, 10).setSprite(sprite_names::kPanelCoins);
        auto* node = coin.addComponent<UTweenable>();
        const engine::Ref<ChestCoinsPopUp> self(this);
        TweenActionPtr move = UTweenAction::MoveToBezier(kCoinFlySeconds, {kCurveX, kCurveY}, {end.x, end.y});
        move->then(UTweenAction::CallFunc([self, batch, landed, pieces] {
                if (!self) return;
                self->onAddCoinsDuringAnimation(batch);
                if (++*landed == pieces) self->onLastCoinAdded();
            }))
            ->then(UTweenAction::RemoveFromParent());
        tween_->runAction(node, move);
        // Staggers the launches without waiting for a landing: the fifth coin leaves after about
        // 0.28 s and lands near 0.88 s.
        co_await engine::WaitSeconds{kPauseBetweenCoins};
    }
}

void ChestCoinsPopUp::onAddCoinsDuringAnimation(std::int32_t coins) {
    coinsInChest_ -= coins;
    if (ui::Label* label = coinsLabel.get()) label->setText(NumbersFormat::formatLongNumber(coinsInChest_));
    // The label counts down even without a counter; the counter is touched only while this pop-up
    // holds it in animation mode.
    if (IConsumableAutoUpdate* counter = counterFrozen_ ? coinsCounter(*this) : nullptr) counter->addCount(coins);
}

void ChestCoinsPopUp::onLastCoinAdded() {
    releaseCounter();
    hideInitiated();
}

void ChestCoinsPopUp::onDestroy() {
    // Destroyed in mid-flight, the pop-up would otherwise leave the counter in animation mode.
    // After a normal finish this does nothing, because the flag is already cleared.
    releaseCounter();
    PopUp::onDestroy();
}

void ChestCoinsPopUp::releaseCounter() {
    if (!counterFrozen_) return;
    counterFrozen_ = false;
    if (IConsumableAutoUpdate* counter = coinsCounter(*this)) counter->disableAnimationMode();
}

}  // namespace bw
