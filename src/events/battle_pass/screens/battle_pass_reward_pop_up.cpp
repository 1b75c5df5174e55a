/*
 * Builds and runs the window for a claimed reward, showing either a row of gift slots or one pet
 * picture. create opens the scene, passes the parameters to init and then calls the caller back.
 * init shows the view that fits the reward type and listens for Get and for closing. Get on a gift
 * plays the flight before hiding, while Get on a pet hides at once. Both Get and closing go
 * through onHideInitiated, which has to run before hide() or it raises no signal.
 */
#include "events/battle_pass/screens/battle_pass_reward_pop_up.h"

#include <vector>

#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "screens/economy/currency_views/items_view_fly_animation.h"
#include "screens/economy/currency_views/sale_items_view.h"
#include "screens/sales/sale_screen_widgets.h"
#include "screens/skeleton/ui_skeleton.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

constexpr float kRewardY = 60.0f;
// Wider than the 220 given to a slot's quantity text, which leaves neighbouring counts room.
constexpr float kSlotSpacing = 250.0f;
// Sets both the number of slots built and the number of row states, so the two stay in step.
constexpr int kSlots = 3;
constexpr int kIconSize = 150;
constexpr int kPetSize = 360;
constexpr float kGetY = -330.0f;

// A booster with its count, or unlimited energy with its time, the text under the picture.
PopUpPurchaseItem& buildGiftSlot(engine::GameObject& slot) {
    auto* item = slot.addComponent<PopUpPurchaseItem>();
    item->isNewDesign = true;
    // Booster and Energy sit at the same point, because the slot's state layout picks which of
    // them is shown.
    engine::GameObject& booster = placeObject("Booster", slot, 0.0f, 0.0f);
    item->iconSprite = &sale_widgets::addPicture(booster, "Icon", 0.0f, 30.0f, kIconSize, "");
    item->boostersQuantity = &sale_widgets::addText(booster, "Quantity", 0.0f, -90.0f, 220, 70, 48);
    engine::GameObject& energy = placeObject("Energy", slot, 0.0f, 0.0f);
    item->livesSprite =
        &sale_widgets::addPicture(energy, "Icon", 0.0f, 30.0f, kIconSize, sprite_names::kUnlimitedEnergy);
    item->livesQuantity = &sale_widgets::addText(energy, "Quantity", 0.0f, -90.0f, 220, 70, 48);
    // The state names come from the enum through stateName, so they follow the enum and are not
    // typed out again here.
    item->purchaseModeStateLayout = &sale_widgets::addStates(
        slot, {{std::string(stateName(PopUpPurchaseItem::PurchaseModeState::Booster)), {&booster}},
               {std::string(stateName(PopUpPurchaseItem::PurchaseModeState::Energy)), {&energy}}});
    return *item;
}

SaleItemsView& buildGiftView(engine::GameObject& parent) {
    engine::GameObject& object = placeObject("GiftsView", parent, 0.0f, kRewardY);
    auto* view = object.addComponent<SaleItemsView>();
    std::vector<engine::GameObject*> places;
    for (int i = 0; i < kSlots; ++i) {
        // Every slot starts at the centre; the row states below give the positions for each item
        // count.
        engine::GameObject& slot = placeObject("Item" + std::to_string(i), object, 0.0f, 0.0f);
        view->purchaseItems.emplace_back(&buildGiftSlot(slot));
        places.push_back(&slot);
    }
    auto* states = object.addComponent<StateLayout>();
    // There is one state for each count from 1 to 3 and none for an empty gift. The state for 2,
    // for example, is a row made with a count of two.
    for (std::size_t count = 1; count <= kSlots; ++count) {
        states->variants.push_back(
            sale_widgets::rowState(std::string(sale_widgets::countName(count)), places, count, kSlotSpacing, 0.0f));
    }
    // The variants were pushed straight into the list, so the cache must be rebuilt before a state
    // is chosen.
    states->rebuildCache();
    view->purchaseCountStateLayout = states;
    return *view;
}

void buildRewardPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<BattlePassRewardPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    SaleItemsView& gifts = buildGiftView(content);
    popUp->gitsView = &gifts;
    auto* flight = gifts.gameObject().addComponent<ItemsViewFlyAnimation>();
    flight->itemsView = &gifts;
    // The flight's zone is the whole window root, not just the content area.
    flight->animationZone = &root;
    popUp->giftItemsAnimation = flight;
    engine::GameObject& pet = placeObject("Pet", content, 0.0f, kRewardY);
    popUp->petOrAvatarSprite = &sale_widgets::addPicture(pet, "PetSprite", 0.0f, 0.0f, kPetSize, "");
    // The names match the reward types, so initReward can switch the view by passing the type
    // itself.
    popUp->rewardView =
        &sale_widgets::addStates(content, {{std::string(stateName(BattlePassRewardType::Gift)), {&gifts.gameObject()}},
                                           {std::string(stateName(BattlePassRewardType::Pet)), {&pet}}});
    popUp->giftPlace = placeObject("GiftPlace", content, 0.0f, kRewardY).addComponent<UISkeleton>();
    popUp->getButton = &addPopUpButton(content, "GetButton", 0.0f, kGetY, "Get");
}

}  // namespace

void BattlePassRewardPopUp::create(GameScene* parent, Params popUpParams, Callback<BattlePassRewardPopUp> callback) {
    openPopUp<BattlePassRewardPopUp>(
        parent, kScene,
        [params = std::move(popUpParams), callback = std::move(callback)](BattlePassRewardPopUp* popUp) {
            // The captured parameters are const inside this lambda, so init receives a copy.
            if (popUp) popUp->init(params);
            // The callback is optional and also runs with a null window, so it has to check its
            // argument.
            if (callback) callback(popUp);
        });
}

void BattlePassRewardPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildRewardPopUp);
}

// Adds listeners without removing earlier ones, so it is to be called once per window.
void BattlePassRewardPopUp::init(Params popUpParams) {
    // Must come before initReward, which reads the stored parameters.
    popupParams_ = std::move(popUpParams);
    setTitle(Translation::_("Reward"));
    initReward();
    // The placeholder is built active and has to be hidden, since it shares its position with the
    // reward.
    if (UISkeleton* place = giftPlace.get()) place->gameObject().setActive(false);
    const engine::Ref<BattlePassRewardPopUp> self(this);
    signalOnClose().addListener([self] {
        if (BattlePassRewardPopUp* popUp = self.get()) popUp->onHideClicked();
    });
    if (CandyButton* button = getButton.get()) {
        button->signalOnClick().addListener([self] {
            if (BattlePassRewardPopUp* popUp = self.get()) popUp->onGetClicked();
        });
    }
}

void BattlePassRewardPopUp::initReward() {
    // Only the view of the current type is filled below; the other keeps what it was built with.
    if (StateLayout* view = rewardView.get()) view->setState(popupParams_.type);
    if (popupParams_.type == BattlePassRewardType::Gift) {
        if (SaleItemsView* gifts = gitsView.get()) gifts->initWithDesign(popupParams_.gift);
    } else if (ui::Sprite* pet = petOrAvatarSprite.get()) {
        pet->setSprite(popupParams_.petImage);
    }
}

void BattlePassRewardPopUp::onGetClicked() {
    // hideStarted() alone is not enough: during the flight hiding has not begun yet, and a second
    // click would start another flight.
    if (hideStarted() || isGetClicked_) return;
    isGetClicked_ = true;
    ItemsViewFlyAnimation* flight = giftItemsAnimation.get();
    // A gift without a flight component falls through to the direct hide, so Get still closes the
    // window.
    if (popupParams_.type == BattlePassRewardType::Gift && flight != nullptr) {
        // The window stays open until the flight ends, and the reference is tested then because
        // the window may have gone meanwhile.
        flight->startFly(kFlyScale, [self = engine::Ref<BattlePassRewardPopUp>(this)] {
            if (BattlePassRewardPopUp* popUp = self.get()) {
                // Raised before hide(), since onHideInitiated returns early once hiding has
                // started. If the window was already being closed during the flight, no second
                // signal follows.
                popUp->onHideInitiated();
                popUp->hide();
            }
        });
        return;
    }
    onHideInitiated();
    hide();
}

void BattlePassRewardPopUp::onHideInitiated() {
    // Once hiding is under way the signal is not raised again, so a late flight end adds nothing.
    if (hideStarted()) return;
    signalOnGetClick.invoke();
}

}  // namespace bw
