/*
 * Builds and runs the pop-up that presents a holiday gift. create() opens the scene and calls
 * init(), which hides the picture and the items; once the pop-up is fully visible the items are
 * filled in and revealed, after a delay if the gift has a picture. Get flies the items off, then
 * signals and hides. Closing the pop-up raises the same signalOnGetClick, so its listeners need
 * not tell the two ways out apart.
 */
#include "events/holiday/screens/holiday_gift_pop_up.h"

#include <string>

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/widget.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

// The index counts from 0: index 2 gives "holiday/gift_2".
std::string giftSprite(std::int32_t index) {
    return std::string("holiday/") + "gift_" + std::to_string(index);
}

void buildHolidayGiftPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<HolidayGiftPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    // Gift 0 is just a starting picture; init() hides it and showGift() sets the real one.
    popUp->giftPlace = &sale_widgets::addPicture(content, "Gift", 0.0f, 400.0f, 300, giftSprite(0));
    SaleItemsView& view = sale_widgets::addItemsView(content, 0.0f, -80.0f);
    view.gameObject().addComponent<ui::Widget>();
    popUp->gitsView = &view;
    popUp->gitsViewNode = view.gameObject().addComponent<UTweenable>();
    auto* flight = content.addComponent<ItemsViewFlyAnimation>();
    flight->itemsView = &view;
    flight->animationZone = &content;
    popUp->giftItemsAnimation = flight;
    popUp->getButton = &addPopUpButton(content, "Get", 0.0f, -560.0f, Translation::_("Get"));
}

}  // namespace

void HolidayGiftPopUp::create(GameScene* parent, Params params, Callback<HolidayGiftPopUp> callback) {
    openPopUp<HolidayGiftPopUp>(parent, kScene,
                                [params = std::move(params), callback = std::move(callback)](HolidayGiftPopUp* popUp) {
                                    // init() runs before the caller's callback, so the caller
                                    // receives a pop-up that is ready to use. The callback is also
                                    // called when the pop-up is null, and must check for that.
                                    if (popUp) popUp->init(params);
                                    if (callback) callback(popUp);
                                });
}

void HolidayGiftPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildHolidayGiftPopUp);
}

// Creates the manager at first use and finds the same one afterwards.
UTweenManager& HolidayGiftPopUp::tween() {
    if (auto* existing = gameObject().getComponent<UTweenManager>()) return *existing;
    return *gameObject().addComponent<UTweenManager>();
}

void HolidayGiftPopUp::init(Params params) {
    popupParams_ = std::move(params);
    setTitle(Translation::_("Holiday gift"));
    // Made transparent rather than inactive, so that the reveal can fade it in.
    if (UTweenable* node = gitsViewNode.get()) node->setAlphaWidget(0.0f);
    if (ui::Sprite* picture = giftPlace.get()) picture->gameObject().setActive(false);
    signalOnClose().addListener([self = engine::Ref<HolidayGiftPopUp>(this)] {
        if (self) self->onHideClicked();
    });
    if (CandyButton* get = getButton.get()) {
        get->signalOnClick().addListener([self = engine::Ref<HolidayGiftPopUp>(this)] {
            if (self) self->onGetClicked();
        });
    }
}

void HolidayGiftPopUp::onPopUpFullyVisible() {
    if (SaleItemsView* view = gitsView.get()) view->initWithDesign(popupParams_.gift);
    // giftId counts from 1 and pictures from 0: giftId 1 shows picture 0, while giftId 0 gives -1
    // and shows the items at once without a picture.
    const std::int32_t index = popupParams_.giftId - 1;
    if (index >= 0 && index < kGiftPictures) {
        showGift(index);
    } else if (UTweenable* node = gitsViewNode.get()) {
        node->setAlphaWidget(1.0f);
    }
}

void HolidayGiftPopUp::showGift(std::int32_t index) {
    if (ui::Sprite* picture = giftPlace.get()) {
        picture->setSprite(giftSprite(index));
        picture->gameObject().setActive(true);
    }
    UTweenable* node = gitsViewNode.get();
    if (!node) return;
    // The picture stands alone during the delay, then the items fade to full alpha.
    TweenActionPtr appear = UTweenAction::DelayTime(WAIT_BEFORE_GIFT_CONTENT_SHOW);
    appear->then(UTweenAction::FadeToWidget(FADE_OUT_DURATION, 1.0f));
    tween().runAction(node, appear);
}

void HolidayGiftPopUp::onGetClicked() {
    // The hide starts only after the flight, so hideStarted() alone would let a second tap through
    // while the items are flying.
    if (hideStarted() || isGetClicked_) return;
    isGetClicked_ = true;
    const engine::Ref<HolidayGiftPopUp> self(this);
    // Runs when the flight ends, or at once without an animation. The Ref is tested because the
    // pop-up may be gone by then, and listeners are told before the hide begins.
    const auto landed = [self] {
        if (!self) return;
        self->signalOnGetClick.invoke();
        self->hide();
    };
    if (ItemsViewFlyAnimation* flight = giftItemsAnimation.get()) {
        flight->startFly(ItemsViewFlyAnimation::kEndScale, landed);
    } else {
        landed();
    }
}

void HolidayGiftPopUp::onHideClicked() {
    // Once a hide has started, as after Get, a close signals nothing more.
    if (!hideStarted()) signalOnGetClick.invoke();
}

}  // namespace bw
