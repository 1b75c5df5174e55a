/*
 * Builds and runs the daily bonus pop-up: a wheel is spun, its prize is shown, and the prize flies
 * to the scene's counters. The prize is fixed in init(), before the wheel turns. Clicks before the
 * spin only raise signals; onStartClick() starts the wheel and hands over the reward at once, so
 * the later steps are display only. The wheel's own signals then lead through onWheelStart() and
 * onWheelEnd() to onGetRewardClick(), which launches the flights and hides the pop-up. Flags such
 * as isWheelStarted_ and isProcessEnd_ keep these steps in order and from repeating.
 */
#include "screens/economy/daily_bonus/screens/daily_bonus_pop_up.h"

#include <cmath>
#include <string>

#include "core/prizes/i_scene_prize_destinations.h"
#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "game/economy/daily_bonus/daily_bonus_manager.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/async/fire_and_forget.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_anchors.h"
#include "screens/economy/currency_views/currency_counters.h"
#include "screens/economy/daily_bonus/screens/daily_bonus_route.h"
#include "screens/economy/daily_bonus/screens/daily_bonus_sprites.h"
#include "screens/economy/daily_bonus/screens/wheel.h"
#include "screens/economy/daily_bonus/wheel_math.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/scenes/game_scene.h"
#include "shell/sound/game_sounds.h"
#include "shell/sound/sound_manager.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace {

using Icon = DailyBonusPrize::Icon;
using ZoneState = DailyBonusPopUp::PopUpZoneState;
using PrizeState = DailyBonusPopUp::TypePrizeState;

constexpr float kWheelY = 110.0f;
constexpr int kDiscSize = 800;
constexpr float kIconRadius = 285.0f;
constexpr int kSectorIconSize = 120;
constexpr float kButtonsY = -600.0f;
constexpr float kRibbonY = -380.0f;
constexpr float kPrizeY = 120.0f;
// How long the pop-up stays after the prize flights are launched, before it hides.
constexpr float kRewardDelay = 1.0f;
// The pop-up button label's inset from the button's edges.
constexpr float kLabelInsetX = 30.0f;
constexpr float kLabelInsetY = 20.0f;
constexpr const char* kCrystalPieceTemplate = "TopPanel.Piece.Crystals";
constexpr int kItemFlightSize = 200;
// Item pictures shrink on their way, from 0.7 to 0.3 of their scale.
constexpr float kItemFlightStartScale = 0.7f;
constexpr float kItemFlightEndScale = 0.3f;
constexpr render::Color kWhite = render::Color::fromBytes(255, 255, 255);
constexpr render::Color kInk = render::Color::fromBytes(70, 50, 36);

// The picture on the wheel for each category, as the prize table orders them.
constexpr Icon kCategoryIcons[wheel_math::WHEEL_SECTIONS] = {Icon::Crystals,   Icon::BoosterBreakdown, Icon::Coins,
                                                             Icon::SmallChest, Icon::Energy,           Icon::SkipTime,
                                                             Icon::Coins,      Icon::EnergyChest};

ui::Sprite& sprite(engine::GameObject& parent, const char* name, float x, float y, int width, int height,
                   std::string_view picture, int depth) {
    ui::Sprite& block = addBlock(placeObject(name, parent, x, y), width, height, kWhite, depth);
    block.setSprite(picture);
    return block;
}

// Makes an empty prize view. Its picture and quantity stay blank until displayAndSetRewards()
// fills them, and its root or icon later serves as the starting point of the flight.
DailyBonusPrize makePrize(engine::GameObject& parent, const char* name, float x, float y) {
    DailyBonusPrize prize;
    engine::GameObject& root = placeObject(name, parent, x, y);
    prize.root = &root;
    prize.icon = &sprite(root, "Icon", 0.0f, 40.0f, 220, 220, "", 6);
    ui::Label& quantity = addLabel(placeObject("Quantity", root, 0.0f, -130.0f), "", 70, kInk, 6);
    quantity.setSize(300, 90);
    prize.quantity = &quantity;
    return prize;
}

// Builds the wheel and hands its parts to both the Wheel component and the pop-up. The icons are
// children of the disc and turn with it, while the pointer and the hub button are children of the
// wheel object and stay still.
void buildWheel(DailyBonusPopUp& popUp, engine::GameObject& zone) {
    engine::GameObject& object = placeObject("Wheel", zone, 0.0f, kWheelY);
    auto* wheel = object.addComponent<Wheel>();
    auto* collider = object.addComponent<ui::BoxCollider>();
    // The box starts at -400 on both axes and is 800 wide and high, which centres it on the wheel.
    collider->setBox(
        {-kDiscSize / 2.0f, -kDiscSize / 2.0f, static_cast<float>(kDiscSize), static_cast<float>(kDiscSize)});
    wheel->tween = popUp.tween;
    ui::Sprite& disc = sprite(object, "Disc", 0.0f, 0.0f, kDiscSize, kDiscSize, daily_bonus_sprites::kWheel, 4);
    popUp.wheelSpritePlacement = &disc;
    wheel->wheelBackground = disc.gameObject().addComponent<UTweenable>();
    for (std::int32_t category = 0; category < wheel_math::WHEEL_SECTIONS; ++category) {
        // The icon sits where the pointer is when the disc turned to the category's centre.
        const float angle = -wheel_math::getSectorCenter(wheel_math::sectorByCategory(category)) * 3.14159265f / 180.0f;
        // For a sector centre of 90 degrees the angle is -90, its sine is -1 and its cosine 0, so
        // the icon lands at (285, 0), right of the hub. Turning the disc by +90 degrees brings it
        // to the top, under the pointer.
        ui::Sprite& icon =
            sprite(disc.gameObject(), "Category", -kIconRadius * std::sin(angle), kIconRadius * std::cos(angle),
                   kSectorIconSize, kSectorIconSize, DailyBonusPopUp::prizeSprite(kCategoryIcons[category]), 5);
        // Converted back to degrees, so that the top of each icon points away from the hub.
        icon.gameObject().transform().setLocalEulerAngles({0.0f, 0.0f, angle * 180.0f / 3.14159265f});
        // Appended in category order, so an index in this list is the category number.
        wheel->categoryIcons.emplace_back(icon.gameObject().addComponent<UTweenable>());
    }
    ui::Sprite& pointer =
        sprite(object, "Spinner", 0.0f, kDiscSize / 2.0f + 10.0f, 120, 150, daily_bonus_sprites::kSpinner, 7);
    popUp.spinSpritePlacement = &pointer;
    wheel->spinner = pointer.gameObject().addComponent<UTweenable>();
    // The hub is a normal pop-up button without text; its background gets a round size and its own
    // picture.
    CandyButton& hub = addPopUpButton(object, "SpinnerButton", 0.0f, 0.0f, "");
    if (ui::Sprite* face = hub.background.get()) {
        face->setSize(190, 190);
        face->setSprite(daily_bonus_sprites::kHub);
    }
    wheel->spinnerButton = &hub;
    wheel->spinnerSound = game_sounds::clip(game_sounds::kWheelTick);
    wheel->categorySelectSound = game_sounds::clip(game_sounds::kWheelStop);
    wheel->tickSource = object.addComponent<audio::AudioSource>();
    popUp.wheel = wheel;
    popUp.soundOnPrize = game_sounds::clip(game_sounds::kDailyPrize);
}

// The player's crystals above the buttons; the flight of a crystal spin's price leaves from it.
void buildCrystalsCounter(DailyBonusPopUp& popUp, engine::GameObject& content) {
    engine::GameObject& plate = placeObject("CrystalsCounter", content, 0.0f, kButtonsY + 115.0f);
    addBlock(plate, 260, 80, render::Color::fromBytes(246, 232, 206), 5);
    // Has to stay a direct child of the plate: init() and flyPrice() find the plate through this
    // icon's parent when they show or hide it.
    engine::GameObject& icon = placeObject("Icon", plate, -90.0f, 0.0f);
    addBlock(icon, 70, 70, kWhite, 6).setSprite(sprite_names::kPanelCrystals);
    ui::Label& count = addLabel(placeObject("Count", plate, 40.0f, 0.0f), "", 44, kInk, 6);
    count.setSize(170, 60);
    auto* counter = plate.addComponent<CrystalsQuantityAutoUpdate>();
    counter->crystalsLabel = &count;
    counter->pieceTemplate = kCrystalPieceTemplate;
    popUp.crystalsFlyDestination._destination = &icon;
    popUp.crystalsFlyDestination._autoUpdate = counter;
}

// Assembles the scene's object tree and fills the pop-up's references. It sets no listeners and no
// mode; init() does that once the pop-up is open.
void buildDailyBonusPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<DailyBonusPopUp>();
    // Must be set before buildWheel(), which copies this reference into the wheel.
    popUp->tween = root.addComponent<UTweenManager>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;

    engine::GameObject& wheelZone = placeObject("WheelZone", content, 0.0f, 0.0f);
    buildWheel(*popUp, wheelZone);
    popUp->ribbonSpritePlacement =
        &sprite(wheelZone, "Ribbon", 0.0f, kRibbonY, 820, 130, daily_bonus_sprites::kRibbon, 8);

    engine::GameObject& prizeZone = placeObject("PrizeZone", content, 0.0f, kPrizeY);
    popUp->mainPrize = makePrize(prizeZone, "MainPrize", 0.0f, 0.0f);
    engine::GameObject& jackpot = placeObject("Jackpot", prizeZone, 0.0f, 0.0f);
    sprite(jackpot, "Banner", 0.0f, 330.0f, 600, 150, daily_bonus_sprites::kJackpot, 5);
    // The offsets are -300, 0 and 300, one prize on each side of the middle one. onWheelEnd()
    // relies on there being three.
    for (int i = 0; i < 3; ++i)
        popUp->jackpotList.push_back(makePrize(jackpot, "JackpotPrize", (static_cast<float>(i) - 1.0f) * 300.0f, 0.0f));
    // Simple shows the single prize, JackPot the banner with its three prizes, and None hides them
    // all.
    popUp->prizeHolder =
        &addStateLayout(prizeZone, {showingState(stateName(PrizeState::Simple), {popUp->mainPrize.root.get()}),
                                    showingState(stateName(PrizeState::JackPot), {&jackpot}),
                                    showingState(stateName(PrizeState::None), {})});

    engine::GameObject& buttons = placeObject("Buttons", content, 0.0f, kButtonsY);
    // All the buttons share one position, because gainBonusLayout shows at most one of them at a
    // time.
    popUp->startButton = &addPopUpButton(buttons, "StartButton", 0.0f, 0.0f, "Spin");
    popUp->getVideoBtn = &addPopUpButton(buttons, "GetVideo", 0.0f, 0.0f, "Start");
    sprite(popUp->getVideoBtn->gameObject(), "VideoIcon", -150.0f, 0.0f, 80, 80, daily_bonus_sprites::kVideo, 6);
    popUp->getNoVideoBtn = &addPopUpButton(buttons, "GetNoVideo", 0.0f, 0.0f, "Start");
    // Created without text; applyMode() sets the price on it.
    popUp->buyForCrystalsBtn = &addPopUpButton(buttons, "BuyForCrystals", 0.0f, 0.0f, "");
    popUp->buyForCrystalsBtn->buttonStyle = CandyButton::Style::CrystalsOnly;
    popUp->buyForCrystalsBtn->hasRightIcon = true;
    popUp->buyForCrystalsBtn->rightIconPlace = &sprite(popUp->buyForCrystalsBtn->gameObject(), "Crystal", -130.0f, 0.0f,
                                                       80, 80, sprite_names::kPanelCrystals, 6);
    // Anchored, so that the price moves aside for the crystal icon placed left of it.
    popUp->buyForCrystalsBtn->label->gameObject().addComponent<ui::WidgetAnchors>()->setAnchor(
        &popUp->buyForCrystalsBtn->gameObject(), kLabelInsetX, kLabelInsetY, -kLabelInsetX, -kLabelInsetY);
    popUp->gainBonusLayout = &addStateLayout(
        buttons, {showingState(stateName(DailyBonusMode::Simple), {&popUp->startButton->gameObject()}),
                  showingState(stateName(DailyBonusMode::RewardedVideo), {&popUp->getVideoBtn->gameObject()}),
                  showingState(stateName(DailyBonusMode::RewardedVideoNoFill), {&popUp->getNoVideoBtn->gameObject()}),
                  showingState(stateName(DailyBonusMode::NotAvailable), {}),
                  showingState(stateName(DailyBonusMode::Crystals), {&popUp->buyForCrystalsBtn->gameObject()})});
    // The counter hangs under the content and belongs to no zone state, so the layouts below do
    // not hide it. Its plate is switched by hand instead.
    buildCrystalsCounter(*popUp, content);
    // The buttons are in both the Start and the Prize state, since the start button is used again
    // to collect the reward. OnlyWheel leaves them out while the wheel turns.
    popUp->popUpZoneStateLayout =
        &addStateLayout(content, {showingState(stateName(ZoneState::Start), {&wheelZone, &buttons}),
                                  showingState(stateName(ZoneState::OnlyWheel), {&wheelZone}),
                                  showingState(stateName(ZoneState::Prize), {&prizeZone, &buttons})});
}

}  // namespace

// Reuses the mode's own name, so the states built for gainBonusLayout and the mode passed to
// setState() come from one source.
std::string_view stateName(DailyBonusMode mode) {
    return modeName(mode);
}

std::string_view stateName(DailyBonusPopUp::PopUpZoneState state) {
    switch (state) {
        case ZoneState::Start:
            return "Start";
        case ZoneState::OnlyWheel:
            return "OnlyWheel";
        case ZoneState::Prize:
            return "Prize";
    }
    return "";
}

std::string_view stateName(DailyBonusPopUp::TypePrizeState state) {
    switch (state) {
        case PrizeState::Simple:
            return "Simple";
        case PrizeState::JackPot:
            return "JackPot";
        case PrizeState::None:
            return "None";
    }
    return "";
}

// Gives the picture for an icon, both for the wheel's sectors and for the prizes shown afterwards,
// so the two match. A value outside the enum gives an empty name.
std::string_view DailyBonusPopUp::prizeSprite(Icon icon) {
    switch (icon) {
        case Icon::Coins:
            return sprite_names::kPanelCoins;
        case Icon::Crystals:
            return sprite_names::kPanelCrystals;
        case Icon::SkipTime:
            return sprite_names::kBoosterSupercharger;
        case Icon::Energy:
            return sprite_names::kPanelEnergy;
        case Icon::SmallChest:
            return "items/chest-levelup/0";
        case Icon::BoosterBreakdown:
            return sprite_names::kBoosterBreakdown;
        case Icon::EnergyChest:
            return "items/chest-energy/0";
    }
    return "";
}

void DailyBonusPopUp::createPopUp(GameScene* parent, const Params& params, Callback<DailyBonusPopUp> callback) {
    openPopUp<DailyBonusPopUp>(parent, kScene, [params, callback = std::move(callback)](DailyBonusPopUp* popUp) {
        // Initialised before the callback runs, so the caller can add its listeners to a pop-up
        // that is ready. When the pop-up did not open, the callback still runs and gets null.
        if (popUp) popUp->init(params);
        if (callback) callback(popUp);
    });
}

void DailyBonusPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildDailyBonusPopUp);
}

// Chooses the prize, wires the signals and shows the start state. It adds listeners each time it
// runs, so it is meant to run once per pop-up. It needs a live DailyBonusManager.
void DailyBonusPopUp::init(const Params& params) {
    params_ = params;
    setTitle(Translation::_("Daily Bonus"));
    // Listeners hold this reference rather than a bare pointer, and do nothing when it no longer
    // leads to a pop-up.
    const engine::Ref<DailyBonusPopUp> self(this);
    const auto onSelf = [self](void (DailyBonusPopUp::*handler)()) {
        return [self, handler] {
            if (DailyBonusPopUp* popUp = self.get()) (popUp->*handler)();
        };
    };
    if (CandyButton* start = startButton.get())
        start->signalOnClick().addListener(onSelf(&DailyBonusPopUp::onSpinnerClick));
    // The same sector selects the gift and, below, the category the wheel is given, so the two
    // must not be read separately.
    sector_ = DailyBonusManager::Instance().getDailyBonusSector();
    // Only a spin paid with crystals multiplies the gift; the other modes pass 1.
    dailyBonusGift_ =
        DailyBonusManager::getSectorGift(sector_, params.mode == DailyBonusMode::Crystals ? kCrystalSpinMultiplier : 1);
    if (Wheel* spinning = wheel.get()) {
        spinning->signalOnWheelClick().addListener(onSelf(&DailyBonusPopUp::onSpinnerClick));
        spinning->category = sector_;
        spinning->signalOnAnimationStarted().addListener(onSelf(&DailyBonusPopUp::onWheelStart));
        spinning->signalOnWheelEnd().addListener(onSelf(&DailyBonusPopUp::onWheelEnd));
    }
    // Whichever way the pop-up is hidden, the top panel's counters are released if the reward had
    // blocked them.
    signalOnHide().addListener(onSelf(&DailyBonusPopUp::releaseCounters));
    if (StateLayout* zone = popUpZoneStateLayout.get()) zone->setState(ZoneState::Start);
    // The crystals plate stays hidden until flyPrice() needs it as the start of a flight.
    if (engine::GameObject* icon = crystalsFlyDestination._destination.get()) {
        if (engine::GameObject* plate = icon->parent()) plate->setActive(false);
    }
    applyMode();
}

// Prepares the wheel, the button and the pictures for the way this spin is obtained. Modes that
// need a video or a payment first set skipClick, and onStartClick() clears it when the spin really
// starts.
void DailyBonusPopUp::applyMode() {
    Wheel* spinning = wheel.get();
    const engine::Ref<DailyBonusPopUp> self(this);
    const auto setSprites = [this](std::string_view disc, std::string_view pointer, std::string_view ribbon) {
        if (ui::Sprite* s = wheelSpritePlacement.get()) s->setSprite(disc);
        if (ui::Sprite* s = spinSpritePlacement.get()) s->setSprite(pointer);
        if (ui::Sprite* s = ribbonSpritePlacement.get()) s->setSprite(ribbon);
    };
    switch (params_.mode) {
        case DailyBonusMode::Simple:
            if (spinning) spinning->skipClick = false;
            setSprites(daily_bonus_sprites::kWheel, daily_bonus_sprites::kSpinner, daily_bonus_sprites::kRibbon);
            break;
        case DailyBonusMode::RewardedVideo: {
            if (spinning) spinning->skipClick = true;
            const auto watch = [self] {
                if (DailyBonusPopUp* popUp = self.get()) popUp->onWatchVideoClick();
            };
            if (CandyButton* button = getVideoBtn.get()) {
                button->setButtonText(Translation::_("Start"));
                button->signalOnClick().addListener(watch);
            }
            // The button and the wheel share one handler, so either of them can ask for the video;
            // onWatchVideoClick() lets only the first request through.
            if (spinning) spinning->signalOnSkipFirstClick().addListener(watch);
            break;
        }
        case DailyBonusMode::RewardedVideoNoFill:
            // No video is ready in this mode: the wheel ignores clicks, and the button gets a text
            // but no listener here.
            if (spinning) spinning->setClickable(false);
            if (CandyButton* button = getNoVideoBtn.get()) button->setButtonText(Translation::_("Start"));
            break;
        case DailyBonusMode::NotAvailable:
            if (spinning) spinning->setClickable(false);
            break;
        case DailyBonusMode::Crystals: {
            if (spinning) spinning->skipClick = true;
            const auto buy = [self] {
                if (DailyBonusPopUp* popUp = self.get()) popUp->onCrystalsClick();
            };
            if (CandyButton* button = buyForCrystalsBtn.get()) {
                button->setCoinsQuantity(params_.crystalsPrice);
                button->signalOnClick().addListener(buy);
            }
            // As with the video, a click on the wheel counts as a press of the button;
            // onCrystalsClick() drops the repeat.
            if (spinning) spinning->signalOnSkipFirstClick().addListener(buy);
            setSprites(daily_bonus_sprites::kWheelPremium, daily_bonus_sprites::kSpinnerPremium,
                       daily_bonus_sprites::kRibbonPremium);
            break;
        }
    }
    // Shows the one button that belongs to the mode; NotAvailable shows none.
    if (StateLayout* states = gainBonusLayout.get()) states->setState(params_.mode);
}

// Serves the start button and the wheel alike. Before the spin it asks for a free spin, and only
// in Simple mode, as the paid modes have their own handlers. Once the wheel has started, the same
// click collects the reward.
void DailyBonusPopUp::onSpinnerClick() {
    if (!isWheelStarted_) {
        if (params_.mode == DailyBonusMode::Simple) onFreeSpinClick_.invoke();
        return;
    }
    if (!isProcessEnd_) onGetRewardClick();
}

// Starts the spin, whatever mode led to it; the click handlers themselves only raise signals. When
// the wheel has already started, the call collects the reward instead of spinning again.
void DailyBonusPopUp::onStartClick(DailyBonusPurchaseType purchaseType) {
    if (isWheelStarted_) {
        if (!isProcessEnd_) onGetRewardClick();
        return;
    }
    Wheel* spinning = wheel.get();
    if (!spinning) return;
    if (const auto& finishTutorial = DailyBonusTown::current().finishTutorial) finishTutorial();
    // Cleared before the animation starts, so the wheel no longer treats a click as a request for
    // a video or a payment.
    spinning->skipClick = false;
    spinning->startWheelAnimation();
    const auto& logSpin = DailyBonusTown::current().logSpin;
    // The hook is optional and the gift may be missing; the spin goes on without a log entry in
    // either case.
    if (dailyBonusGift_ && logSpin) logSpin(purchaseType, dailyBonusGift_->type);
    // The spin counts now: a spin cut short still holds its prize.
    if (spinning->wheelStarted()) queueReward();
}

// Hands the prize to the manager, at most once after a success. If the manager refuses, the flag
// stays false and a later call may try again.
void DailyBonusPopUp::queueReward() {
    if (isRewardQueued_ || !dailyBonusGift_) return;
    if (auto* destinations = dynamic_cast<IScenePrizeDestinations*>(parentScene())) {
        if (ITopPanelPrizeDestinations* panel = destinations->topPanelPrizeDestinations()) {
            // Blocked before the reward is given, so that the counters do not reveal the prize
            // while the wheel is still turning. countersBlocked_ records that releaseCounters()
            // has a block to undo.
            panel->blockAutoUpdate();
            countersBlocked_ = true;
        }
    }
    isRewardQueued_ = DailyBonusManager::Instance().giveDailyBonusReward(*dailyBonusGift_);
}

// Shows the price of a crystal spin leaving the counter for the buy button, then calls `landed`.
// Without a viewer, a counter or a button there is no flight and `landed` runs at once, so a
// caller waiting for it is not left hanging.
void DailyBonusPopUp::flyPrice(std::int32_t price, CallbackVoid landed) {
    auto* destinations = dynamic_cast<IScenePrizeDestinations*>(GameScene::activeScene());
    ISceneFlyAnimationViewer* viewer = destinations ? destinations->flyAnimationViewer() : nullptr;
    engine::GameObject* counter = crystalsFlyDestination._destination.get();
    const CandyButton* start = buyForCrystalsBtn.get();
    if (!viewer || !counter || !start) {
        if (landed) landed();
        return;
    }
    // The flight starts at this plate, so it has to be visible first; it is hidden again when the
    // flight ends.
    if (engine::GameObject* plate = counter->parent()) plate->setActive(true);
    // One above the pop-up's own depth, so the flying pieces are drawn over it.
    viewer->setParentDepth(myDepth() + 1);
    SceneAnimationViewerParams args;
    args.originPosition = start->transform().position();
    args.onAnimationFinished = [self = engine::Ref<DailyBonusPopUp>(this), landed = std::move(landed)] {
        if (DailyBonusPopUp* popUp = self.get()) {
            if (engine::GameObject* icon = popUp->crystalsFlyDestination._destination.get()) {
                if (engine::GameObject* plate = icon->parent()) plate->setActive(false);
            }
        }
        // Outside the check on the pop-up: the caller is told that the flight is over even when
        // the pop-up has gone.
        if (landed) landed();
    };
    async::fireAndForget(viewer->startReverseAnimation(price, crystalsFlyDestination, std::move(args)));
}

void DailyBonusPopUp::releaseCounters() {
    // Without this check, hiding a pop-up that was never spun would undo a block it had not made.
    // The flag is cleared at once, so one block is undone only once.
    if (!countersBlocked_) return;
    countersBlocked_ = false;
    if (auto* destinations = dynamic_cast<IScenePrizeDestinations*>(parentScene())) {
        if (ITopPanelPrizeDestinations* panel = destinations->topPanelPrizeDestinations()) panel->unblockAutoUpdate();
    }
}

void DailyBonusPopUp::onWatchVideoClick() {
    if (isBonusForWatchVideoClicked_) return;
    // Set before the signal is raised, so a second click, or one made from within a listener,
    // changes nothing.
    isBonusForWatchVideoClicked_ = true;
    block();
    onGetVideoClick_.invoke();
}

void DailyBonusPopUp::onCrystalsClick() {
    if (isBonusForCrystalsClicked_) return;
    isBonusForCrystalsClicked_ = true;
    // The pop-up can no longer be dismissed while the purchase is under way.
    block();
    onBuyForCrystalsClick_.invoke();
}

// Takes away the player's means of dismissing the pop-up: a click on the dark overlay and the
// close button. It can be called again without harm, as onWheelStart() does after a video or a
// payment.
void DailyBonusPopUp::block() {
    hideOnBlackOverlayClick = false;
    if (PopUpBackground* background = popUpBackground.get()) {
        if (GGButton* close = background->closeButton.get()) close->gameObject().setActive(false);
    }
}

void DailyBonusPopUp::onWheelStart() {
    isWheelStarted_ = true;
    if (StateLayout* zone = popUpZoneStateLayout.get()) zone->setState(ZoneState::OnlyWheel);
    block();
}

// Swaps the wheel for the prize and fills the prize views from the gift. The reward was handed
// over in queueReward(); this step only shows it and notes what will fly.
void DailyBonusPopUp::onWheelEnd() {
    if (CandyButton* start = startButton.get()) start->setButtonText(Translation::_("Get reward"));
    if (Wheel* spinning = wheel.get()) spinning->hideWheel();
    if (StateLayout* zone = popUpZoneStateLayout.get()) zone->setState(ZoneState::Prize);
    // Whatever mode paid for the spin, the start button is shown now. It reads "Get reward", and
    // its click leads to onSpinnerClick(), which collects.
    if (StateLayout* states = gainBonusLayout.get()) states->setState(DailyBonusMode::Simple);
    StateLayout* holder = prizeHolder.get();
    // Nothing is shown until the prize type is known, so a missing gift leaves the prize area
    // empty.
    if (holder) holder->setState(PrizeState::None);
    if (!dailyBonusGift_) return;
    const DailyBonusGift& prize = *dailyBonusGift_;
    const auto itemAmount = [&prize] {
        return prize.gift.mergeItems.empty() ? 0 : prize.gift.mergeItems.front().amount;
    };
    const auto boosterAmount = [&prize](Booster booster) {
        return BoostersBalanceReader::getBoosterQuantity(prize.gift, booster);
    };
    // A jackpot fills three views: the first merge item, the second one and the crystals. Merge
    // items of 2 and 1 with 50 crystals read x2, x1 and x50; a missing item reads x0.
    if (prize.type == DailyBonusGiftType::Jackpot) {
        if (holder) holder->setState(PrizeState::JackPot);
        if (jackpotList.size() >= 3) {
            displayAndSetRewards(jackpotList[0], Icon::SmallChest, itemAmount());
            displayAndSetRewards(jackpotList[1], Icon::EnergyChest,
                                 prize.gift.mergeItems.size() > 1 ? prize.gift.mergeItems[1].amount : 0);
            displayAndSetRewards(jackpotList[2], Icon::Crystals, prize.gift.crystals);
        }
    } else {
        if (holder) holder->setState(PrizeState::Simple);
        switch (prize.type) {
            case DailyBonusGiftType::Crystals:
                displayAndSetRewards(mainPrize, Icon::Crystals, prize.gift.crystals);
                break;
            case DailyBonusGiftType::BoosterSplitPiece:
                displayAndSetRewards(mainPrize, Icon::BoosterBreakdown, boosterAmount(Booster::Breakdown));
                break;
            case DailyBonusGiftType::Coins:
                // Coins come from the daily gift itself, while the other amounts are read from its
                // inner bonus gift.
                displayAndSetRewards(mainPrize, Icon::Coins, prize.coins);
                break;
            case DailyBonusGiftType::SmallChest:
                displayAndSetRewards(mainPrize, Icon::SmallChest, itemAmount());
                break;
            case DailyBonusGiftType::Energy:
                displayAndSetRewards(mainPrize, Icon::Energy, prize.gift.energy);
                break;
            case DailyBonusGiftType::BoosterSuperchargerPiece:
                displayAndSetRewards(mainPrize, Icon::SkipTime, boosterAmount(Booster::Supercharger));
                break;
            // Another type fills no view, so nothing is added to prizes_ and nothing will fly.
            default:
                break;
        }
    }
    SoundManager::playEffect(soundOnPrize);
}

// Fills one prize view and remembers it for flyPrizes(). Type and amount are stored beside the
// picture because the flight needs the values, not the text.
void DailyBonusPopUp::displayAndSetRewards(DailyBonusPrize& view, Icon icon, std::int32_t quantity) {
    if (ui::Sprite* picture = view.icon.get()) picture->setSprite(prizeSprite(icon));
    if (ui::Label* label = view.quantity.get()) label->setText("x" + std::to_string(quantity));
    view.type = icon;
    view.amount = quantity;
    // Keeps a pointer to the view, so jackpotList must not grow or shrink after this.
    prizes_.push_back(&view);
}

// Ends the pop-up: prizes take off, the button goes, and after kRewardDelay the pop-up hides. The
// flag is set first, so further clicks cannot launch the flights twice.
void DailyBonusPopUp::onGetRewardClick() {
    if (isProcessEnd_) return;
    isProcessEnd_ = true;
    flyPrizes();
    if (CandyButton* start = startButton.get()) start->gameObject().setActive(false);
    const engine::Ref<DailyBonusPopUp> self(this);
    const auto finish = [self] {
        DailyBonusPopUp* popUp = self.get();
        if (!popUp) return;
        // Raised before hide(), so listeners run while the pop-up is still there.
        popUp->signalGetRewardClick_.invoke();
        popUp->hide();
    };
    if (UTweenManager* tweens = tween.get()) {
        tweens->delayTime(kRewardDelay, finish);
    } else {
        // With no tween manager there is nothing to wait on, so the pop-up closes at once instead
        // of staying open.
        finish();
    }
}

// Sends the shown prizes to their places in the parent scene. Coins, crystals and energy each get
// a flight to their own counter; the rest are gathered into one shared flight. A jackpot with two
// chests and crystals thus makes one crystal flight and one flight of two pictures.
void DailyBonusPopUp::flyPrizes() {
    auto* destinations = dynamic_cast<IScenePrizeDestinations*>(parentScene());
    ITopPanelPrizeDestinations* panel = destinations ? destinations->topPanelPrizeDestinations() : nullptr;
    ISceneFlyAnimationViewer* viewer = destinations ? destinations->flyAnimationViewer() : nullptr;
    // A viewer can only come from a valid `destinations`, so past this line that pointer is known
    // to be set and is used below without a check.
    if (!viewer) return;
    std::vector<std::string> itemSprites;
    ItemsFlyViewerParams items;
    for (const DailyBonusPrize* prize : prizes_) {
        // A prize shown as x0 does not fly.
        if (!prize->root || prize->amount <= 0) continue;
        const bool consumable =
            prize->type == Icon::Coins || prize->type == Icon::Crystals || prize->type == Icon::Energy;
        if (consumable) {
            IConsumablePrizeDestination* target = nullptr;
            if (panel && prize->type == Icon::Coins) target = panel->coins();
            if (panel && prize->type == Icon::Crystals) target = panel->crystals();
            if (panel && prize->type == Icon::Energy) target = panel->energy();
            // Only the animation is dropped here; the reward does not depend on it.
            if (!target) continue;
            SceneAnimationViewerParams args;
            args.originPosition = prize->root->transform().position();
            async::fireAndForget(viewer->startAnimation(prize->amount, *target, std::move(args)));
            continue;
        }
        const ui::Sprite* icon = prize->icon.get();
        // Names and positions are matched by index, so a prize without an icon still adds an empty
        // name, and its position is taken from the root.
        itemSprites.emplace_back(icon ? icon->spriteName() : std::string());
        items.originPosition.push_back(icon ? icon->transform().position() : prize->root->transform().position());
    }
    engine::Transform* destination = destinations->prizePlayLevelDestination();
    if (itemSprites.empty() || !destination) return;
    items.destinationPosition = destination->position();
    items.size = kItemFlightSize;
    items.startScale = kItemFlightStartScale;
    items.endScale = kItemFlightEndScale;
    viewer->startItemsAnimation(itemSprites, std::move(items));
}

}  // namespace bw
