/*
 * Presents a gift box, then reveals what it holds, and tells the opener once when it closes. init
 * stores the parameters, picks the box and hides the contents. launchAnimations shows the
 * unlimited energy time first for a big gift and fades it out; other gifts go straight to the
 * boosters. The boosters' holder fades in, then a routine scales the boosters up one by one. The
 * button, the overlay and the frame's close button all lead to runCallbackOnce, and onDestroy
 * covers a pop-up that goes without being closed.
 */
#include "screens/economy/gifts/open_gift_pop_up.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/resources/sprite_names.h"
#include "core/time/time_format_ms.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/resources/global_icon_storage.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/views/black_overlay.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace {

using GiftTypeStates = OpenGiftPopUp::GiftTypeStates;

// As many as the boosters a gift can carry.
constexpr std::size_t kBoosterWidgets = kSupportedBoosters.size();
constexpr float kGiftY = 170.0f;
constexpr float kCoinsY = 20.0f;
constexpr float kBoostersY = -120.0f;
constexpr float kBoosterSpacing = 240.0f;
constexpr float kGetY = -350.0f;
const render::Color kWhite = render::Color::fromBytes(255, 255, 255);
const render::Color kInk = render::Color::fromBytes(70, 50, 36);

// A box per size, larger for a larger gift.
StateLayoutVariant giftBox(engine::GameObject& parent, GiftTypeStates state, int size, render::Color color) {
    engine::GameObject& box = placeObject(std::string(stateName(state)), parent, 0.0f, kGiftY);
    addBlock(box, size, size, color, 4);
    // The ribbon scales with the box by integer division: a box of 160 gets a ribbon 26 wide, one
    // of 260 gets 43.
    addBlock(placeObject("Ribbon", box, 0.0f, 0.0f), size / 6, size, render::Color::fromBytes(214, 60, 70), 5);
    StateLayoutVariant variant;
    variant.id = std::string(stateName(state));
    StateLayoutNode node;
    node.transform = &box;
    // Each variant lists only its own box, so choosing a state shows one of the three.
    variant.visibleNodes.push_back(node);
    return variant;
}

std::string boosterIcon(Booster booster) {
    const std::string name(boosterName(booster));
    // The shared storage is asked first; without a storage, or without an entry for this booster,
    // the name is appended to the booster icons folder.
    if (GlobalIconStorage* icons = GlobalIconStorage::Instance()) {
        if (std::optional<std::string> icon = icons->boosterIcons.getIcon(name)) return *icon;
    }
    return std::string(sprite_names::kBoosterIconsFolder) + name;
}

void buildOpenGiftPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<OpenGiftPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;

    engine::GameObject& boxes = placeObject("GiftType", content, 0.0f, 0.0f);
    auto* layout = boxes.addComponent<StateLayout>();
    layout->variants = {giftBox(boxes, GiftTypeStates::Small, 160, render::Color::fromBytes(120, 180, 220)),
                        giftBox(boxes, GiftTypeStates::Medium, 210, render::Color::fromBytes(150, 110, 210)),
                        giftBox(boxes, GiftTypeStates::Big, 260, render::Color::fromBytes(240, 180, 60))};
    layout->rebuildCache();
    popUp->giftTypeStateLayout = layout;

    engine::GameObject& coins = placeObject("Coins", content, 0.0f, kCoinsY);
    coins.addComponent<ui::Widget>();
    // This is the node that onLastCoinAdded fades, so the whole group of icon and time goes out
    // together.
    popUp->coinsNode = coins.addComponent<UTweenable>();
    addBlock(placeObject("Icon", coins, -90.0f, 0.0f), 90, 90, kWhite, 5).setSprite(sprite_names::kPanelEnergy);
    ui::Label& lives = addLabel(placeObject("Lives", coins, 50.0f, 0.0f), "", 56, kInk, 5);
    lives.setSize(200, 80);
    popUp->livesLabel = &lives;
    popUp->guiCoins = &coins;

    engine::GameObject& holder = placeObject("Boosters", content, 0.0f, kBoostersY);
    // The holder carries both a widget, whose alpha init sets to 0, and a tweenable, on which
    // showBoostersAndLives runs the fade back to 1.
    popUp->boostersLivesHolderWidget = holder.addComponent<ui::Widget>();
    popUp->boostersLivesHolderTween = holder.addComponent<UTweenable>();
    popUp->boostersLivesHolderNode = &holder;
    for (std::size_t i = 0; i < kBoosterWidgets; ++i) {
        // Places start at x = 0 because the row depends on how many boosters the gift has;
        // initBoosters spreads them.
        engine::GameObject& booster = placeObject(fmt::format("Booster{}", i), holder, 0.0f, 0.0f);
        booster.addComponent<ui::Widget>();
        OpenGiftPopUp::BoosterWidget widget;
        widget.object = &booster;
        widget.node = booster.addComponent<UTweenable>();
        widget.icon = &addBlock(placeObject("Icon", booster, 0.0f, 20.0f), 140, 140, kWhite, 5);
        ui::Label& quantity = addLabel(placeObject("Quantity", booster, 0.0f, -80.0f), "", 44, kInk, 6);
        quantity.setSize(200, 60);
        widget.quantity = &quantity;
        popUp->boosters.push_back(widget);
    }

    popUp->getButton = &addPopUpButton(content, "GetButton", 0.0f, kGetY, "Claim");
    engine::GameObject& zone = placeObject("AnimationZone", root, 0.0f, 0.0f);
    popUp->animationZone = zone.addComponent<ui::Panel>();
}

}  // namespace

std::string_view stateName(OpenGiftPopUp::GiftTypeStates state) {
    switch (state) {
        case GiftTypeStates::Small:
            return "Small";
        case GiftTypeStates::Medium:
            return "Medium";
        case GiftTypeStates::Big:
            return "Big";
    }
    // Reached only when a gift id was cast to a value outside the enum.
    return "";
}

void OpenGiftPopUp::createPopUp(GameScene* parent, Params params, Callback<OpenGiftPopUp> callback) {
    openPopUp<OpenGiftPopUp>(parent, kScene,
                             [params = std::move(params), callback = std::move(callback)](OpenGiftPopUp* popUp) {
                                 // Without a pop-up init never runs, so the callback inside params
                                 // is not called either; the opener learns of it from the null
                                 // passed below.
                                 if (popUp) popUp->init(params);
                                 if (callback) callback(popUp);
                             });
}

void OpenGiftPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildOpenGiftPopUp);
}

void OpenGiftPopUp::init(Params params) {
    if (ui::Panel* zone = animationZone.get()) {
        // Keeps the animation zone one depth in front of the pop-up's own panel.
        if (ui::Panel* own = gameObject().getComponent<ui::Panel>()) zone->setDepth(own->depth() + 1);
    }
    if (engine::GameObject* coins = guiCoins.get()) coins->setActive(false);
    // Stored before any listener is added, because closing takes the opener's callback from
    // params_.
    params_ = std::move(params);
    const engine::Ref<OpenGiftPopUp> self(this);
    // The frame's close button closes as the player would: the callback runs then too.
    signalOnClose().addListener([self] {
        if (self) self->runCallbackOnce();
    });
    // The close listener above is already in place, so even without a gift the opener hears of the
    // close. giftState_ stays empty in this case.
    if (!params_.bonusGift) {
        engine::Log::error("BonusGift is missing");
        return;
    }
    // The id is used directly as the enum value, so gift ids and GiftTypeStates have to keep the
    // same numbering.
    giftState_ = static_cast<GiftTypeStates>(params_.giftId);
    if (StateLayout* layout = giftTypeStateLayout.get()) layout->setState(*giftState_);
    if (CandyButton* button = getButton.get()) {
        button->signalOnClick().addListener([self] {
            if (self) self->onClose();
        });
    }
    // An overlay click goes through onClose instead, which runs the opener's callback before
    // hiding.
    hideOnBlackOverlayClick = false;
    if (BlackOverlay* overlay = blackOverlay.get()) {
        overlay->signalOnClick.addListener([self] {
            if (self) self->onClose();
        });
    }
    if (ui::Widget* holder = boostersLivesHolderWidget.get()) holder->setAlpha(0.0f);
    // Inactive as well as transparent until showBoostersAndLives turns the holder on and fades it
    // in.
    if (engine::GameObject* holder = boostersLivesHolderNode.get()) holder->setActive(false);
}

void OpenGiftPopUp::launchAnimations() {
    // The first call plays the reveal; a further call closes the pop-up.
    if (animationStarted_) {
        onClose();
        return;
    }
    animationStarted_ = true;
    // An empty giftState_ compares unequal to Big, so a pop-up without a gift takes the path
    // below.
    if (giftState_ == GiftTypeStates::Big && params_.bonusGift) {
        if (engine::GameObject* coins = guiCoins.get()) coins->setActive(true);
        if (ui::Label* label = livesLabel.get()) {
            label->setText(TimeFormatMS::formatTimeSingleComponent(params_.bonusGift->unlimitedEnergy));
        }
        launchCoinsFlyAnimation();
        return;
    }
    showBoostersAndLives();
}

void OpenGiftPopUp::launchCoinsFlyAnimation() {
    if (engine::GameObject* coins = guiCoins.get()) coins->setActive(true);
    // The fade starts at once, so the energy time is visible only while it runs.
    onLastCoinAdded();
}

void OpenGiftPopUp::onLastCoinAdded() {
    const engine::Ref<OpenGiftPopUp> self(this);
    TweenActionPtr fade = UTweenAction::FadeToWidget(COINS_FADE_DURATION, 0.0f);
    // Chained after the fade so that the boosters don't appear over the energy time.
    fade->then(UTweenAction::CallFunc([self] {
        if (self) self->showBoostersAndLives();
    }));
    tween().runAction(coinsNode.get(), fade);
}

void OpenGiftPopUp::initBoosters() {
    if (!params_.bonusGift) return;
    giftBoosters_ = BoostersBalanceReader::getBoostersQuantities(*params_.bonusGift);
    // Boosters without a widget are left out, and widgets without a booster stay inactive.
    const std::size_t shown = std::min(giftBoosters_.size(), boosters.size());
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        engine::GameObject* object = boosters[i].object.get();
        if (!object) continue;
        object->setActive(false);
        if (i >= shown) continue;
        // Centres the row on 0: two boosters stand at -120 and 120, a single one at 0.
        const float x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.0f) * kBoosterSpacing;
        object->transform().setLocalPosition({x, 0.0f, 0.0f});
        // Starts from the small scale that showBoostersOneByOne grows to 1. The object is still
        // inactive, so the jump isn't seen.
        object->transform().setLocalScale({kBoosterStartScale, kBoosterStartScale, 1.0f});
        if (auto* icon = dynamic_cast<ui::Sprite*>(boosters[i].icon.get()))
            icon->setSprite(boosterIcon(giftBoosters_[i].first));
        if (ui::Label* quantity = boosters[i].quantity.get())
            quantity->setText(fmt::format("x{}", giftBoosters_[i].second));
    }
}

void OpenGiftPopUp::showBoostersAndLives() {
    // Has to come before the holder is activated, so that icons, amounts and positions are set and
    // no booster is active yet when the fade begins.
    initBoosters();
    if (engine::GameObject* holder = boostersLivesHolderNode.get()) holder->setActive(true);
    const engine::Ref<OpenGiftPopUp> self(this);
    TweenActionPtr fade = UTweenAction::FadeToWidget(BOOSTERS_LIVES_SHOW_DURATION, 1.0f);
    fade->then(UTweenAction::CallFunc([self] {
        // The routine starts only after the fade has ended, when the holder is fully opaque.
        if (self) self->startRoutine(self->showBoostersOneByOne());
    }));
    tween().runAction(boostersLivesHolderTween.get(), fade);
}

engine::Routine OpenGiftPopUp::showBoostersOneByOne() {
    // The same bound as in initBoosters, so only widgets prepared there are activated.
    const std::size_t shown = std::min(giftBoosters_.size(), boosters.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (engine::GameObject* object = boosters[i].object.get()) {
            object->setActive(true);
            tween().runAction(boosters[i].node.get(), UTweenAction::ScaleTo(BOOSTER_SCALE_DURATION, 1.0f));
        }
        // Only this pause sets the pace; the scaling is not awaited, so neighbours overlap if it
        // lasts longer than the pause.
        co_await engine::WaitSeconds{PAUSE_BETWEEN_BOOSTERS_ANIMATION};
    }
}

void OpenGiftPopUp::onClose() {
    // A second click, or one on the overlay after the button, must not start hiding again.
    if (isHideStarted_) return;
    isHideStarted_ = true;
    // The opener is told before hiding starts; the close signal and onDestroy may arrive here
    // later and find the callback already done.
    runCallbackOnce();
    hideInitiated();
}

void OpenGiftPopUp::onDestroy() {
    // Gone with its scene: the opener still hears that it closed.
    runCallbackOnce();
    PopUp::onDestroy();
}

void OpenGiftPopUp::runCallbackOnce() {
    if (callbackDone_) return;
    // Set before the call, so a callback that closes the pop-up again can't run a second time.
    callbackDone_ = true;
    // Moved into a local first, which keeps the function alive during its own call even if the
    // pop-up goes away. An empty callback is skipped.
    if (CallbackVoid callback = std::exchange(params_.callback, nullptr)) callback();
}

UTweenManager& OpenGiftPopUp::tween() {
    // Created on first use and kept, so all animations of the pop-up share one manager.
    if (!tween_) tween_ = gameObject().addComponent<UTweenManager>();
    return *tween_;
}

}  // namespace bw
