/*
 * Builds and runs three Stone Cat pop-ups: a seven-day gift calendar, an offer to restore the
 * statue and a short info text. Each has a build function that lays out its scene, handed over by
 * registerScene, and a createPopUp that opens the scene and runs init before the caller's
 * callback. The pop-ups raise signals or hide; the route classes decide what follows, and
 * callBackOnHide makes sure a route's callback runs once. Work that belongs to the town goes
 * through the function slots of DecorDailyBonusTown, which are tested for being filled before they
 * are called.
 */
#include "screens/economy/daily_bonus/screens/decor_daily_bonus.h"

#include <memory>
#include <string>
#include <utility>

#include "config/game_features.h"
#include "core/json/json_object.h"
#include "core/resources/sprite_names.h"
#include "core/time/time_format_ms.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/routes/mini_route_params.h"
#include "shell/scenes/game_scene.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace {

using ItemMode = BonusPopUpItem::ItemMode;

// The day's size goes with the steps of 320 and 500 in buildCalendar: 20 stay free between columns
// and 140 between rows, where the 110 high claim button hangs below today's card.
constexpr int kDayWidth = 300;
constexpr int kDayHeight = 360;
constexpr float kFlightSeconds = 0.8f;
constexpr render::Color kWhite = render::Color::fromBytes(255, 255, 255);
constexpr render::Color kInk = render::Color::fromBytes(70, 50, 36);
constexpr render::Color kMarked = render::Color::fromBytes(200, 230, 190);
constexpr render::Color kToday = render::Color::fromBytes(255, 226, 150);
constexpr render::Color kLater = render::Color::fromBytes(225, 215, 200);
constexpr std::string_view kStoneCat = "daily_bonus/stone_cat";
constexpr std::string_view kCheck = "daily_bonus/check";

// The picture and amount a day shows: the gift's first benefit.
std::pair<std::string, std::string> shownBenefit(const BonusGift& gift) {
    // The order of these checks is the priority: a gift of 20 crystals and 5 energy shows just the
    // crystals, with x20. An amount of zero falls through to the next benefit.
    if (gift.crystals > 0) return {std::string(sprite_names::kPanelCrystals), "x" + std::to_string(gift.crystals)};
    if (gift.energy > 0) return {std::string(sprite_names::kPanelEnergy), "x" + std::to_string(gift.energy)};
    if (gift.unlimitedEnergy > 0)
        return {std::string(sprite_names::kPanelEnergy), TimeFormatMS::formatTime(gift.unlimitedEnergy)};
    if (!gift.mergeItems.empty()) {
        const MergeItemBenefit& item = gift.mergeItems.front();
        const std::string& id = item.mergeItemSerializationId;
        // The id has the form group:level, so cup:3 gives the group cup and the level 3. Without a
        // colon, substr takes the whole id and the level is 0. Text after a colon must start with
        // a number, or std::stoi throws.
        const auto colon = id.find(':');
        const std::string group = id.substr(0, colon);
        const std::int32_t level = colon == std::string::npos ? 0 : std::stoi(id.substr(colon + 1));
        return {sprite_names::item(group, level), "x" + std::to_string(item.amount)};
    }
    // A gift with none of these benefits gives an empty picture name and an empty amount text.
    return {"", ""};
}

StateLayoutVariant variant(std::string_view id, std::vector<StateLayoutNode> nodes) {
    StateLayoutVariant state;
    state.id = std::string(id);
    state.visibleNodes = std::move(nodes);
    return state;
}

// Stacks three backgrounds in one place and lets the StateLayout show the one for the day's mode.
// Title, icon and amount lie outside those three nodes, so they do not change with the mode; init
// fills them.
void buildDay(engine::GameObject& parent, DecorDailyBonusPopUp& popUp, float x, float y) {
    engine::GameObject& object = placeObject("Day", parent, x, y);
    auto* item = object.addComponent<BonusPopUpItem>();
    engine::GameObject& marked = placeObject("Marked", object, 0.0f, 0.0f);
    addBlock(marked, kDayWidth, kDayHeight, kMarked, 4);
    addBlock(placeObject("Check", marked, 105.0f, -135.0f), 70, 70, kWhite, 7).setSprite(kCheck);
    engine::GameObject& today = placeObject("Highlighted", object, 0.0f, 0.0f);
    addBlock(today, kDayWidth, kDayHeight, kToday, 4);
    engine::GameObject& later = placeObject("Unknown", object, 0.0f, 0.0f);
    addBlock(later, kDayWidth, kDayHeight, kLater, 4);
    ui::Label& title = addLabel(placeObject("Title", object, 0.0f, 130.0f), "", 48, kInk, 6);
    title.setSize(kDayWidth - 20, 70);
    item->title = &title;
    item->icon = &addBlock(placeObject("Icon", object, 0.0f, 10.0f), 150, 150, kWhite, 6);
    ui::Label& amount = addLabel(placeObject("Amount", object, 0.0f, -90.0f), "", 44, kInk, 6);
    amount.setSize(kDayWidth - 20, 60);
    item->amount = &amount;
    // A child of the today node, so it is shown only with that background; Marked and Unknown days
    // have no visible button.
    CandyButton& claim = addPopUpButton(today, "Claim", 0.0f, -230.0f, "Claim");
    if (ui::Sprite* face = claim.background.get()) face->setSize(kDayWidth, 110);
    item->button = &claim;
    auto* states = object.addComponent<StateLayout>();
    // The variants take their ids from stateName, so a new ItemMode needs a name there and a
    // variant here.
    states->variants = {variant(stateName(ItemMode::Marked), {StateLayoutNode{&marked}}),
                        variant(stateName(ItemMode::Highlighted), {StateLayoutNode{&today}}),
                        variant(stateName(ItemMode::Unknown), {StateLayoutNode{&later}})};
    states->rebuildCache();
    item->itemLayout = states;
    // The position in items is the day's index, which init matches with params.gifts, so the days
    // have to be built in order.
    popUp.items.emplace_back(item);
}

void buildCalendar(engine::GameObject& root) {
    auto* popUp = root.addComponent<DecorDailyBonusPopUp>();
    popUp->tween = root.addComponent<UTweenManager>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    // Three rows: three days, three days, then the seventh in the middle.
    for (std::size_t i = 0; i < DecorDailyBonusPopUp::kDays; ++i) {
        const auto row = static_cast<float>(i / 3);
        // Columns lie at -320, 0 and 320. Index 4 is row 1, column 1, which gives x 0 and y -40.
        // Index 6 would fall into the left column at -320 and is moved to 0, at y -540.
        const float x = i == 6 ? 0.0f : (static_cast<float>(i % 3) - 1.0f) * 320.0f;
        buildDay(*frame.content, *popUp, x, 460.0f - row * 500.0f);
    }
}

void buildOffer(engine::GameObject& root) {
    auto* popUp = root.addComponent<DecorDailyBonusOfferPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    addBlock(placeObject("StoneCat", *frame.content, 0.0f, 110.0f), 420, 420, kWhite, 5).setSprite(kStoneCat);
    ui::Label& text = addPopUpText(*frame.content, "Text", 0.0f, -180.0f, 720, 110);
    text.setText(Translation::_("Restore the Stone Cat for your town!"));
    popUp->buyButton = &addPopUpButton(*frame.content, "Buy", 0.0f, -340.0f, "Restore");
}

void buildInfo(engine::GameObject& root) {
    auto* popUp = root.addComponent<DecorDailyBonusInfoPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    addBlock(placeObject("StoneCat", *frame.content, 0.0f, 110.0f), 420, 420, kWhite, 5).setSprite(kStoneCat);
    ui::Label& text = addPopUpText(*frame.content, "Text", 0.0f, -180.0f, 720, 110);
    text.setText(Translation::_("Visit the Stone Cat every day for a gift!"));
    popUp->okButton = &addPopUpButton(*frame.content, "Ok", 0.0f, -340.0f, "OK");
}

// False for a null scene and while the slot is unfilled, so a click on the building then opens
// nothing.
bool isTown(GameScene* scene) {
    const auto& check = DecorDailyBonusTown::current().isTownScene;
    return scene && check && check(*scene);
}

// Runs the callback once, when the pop-up hid or could not open.
template <class T>
std::function<void(T*)> callBackOnHide(CallbackVoid callback, std::function<void(T&)> wire = nullptr) {
    // A std::function can be copied, and each copy must know whether the callback has run, so they
    // share it through this pointer. The exchange empties it before the call, so a second hide,
    // even one from inside the callback, does nothing.
    auto shared = std::make_shared<CallbackVoid>(std::move(callback));
    return [shared, wire = std::move(wire)](T* popUp) {
        const auto end = [shared] {
            if (CallbackVoid once = std::exchange(*shared, nullptr)) once();
        };
        // Without a pop-up no hide signal will come, so the callback runs now and the caller is
        // not left waiting.
        if (!popUp) {
            end();
            return;
        }
        popUp->signalOnHide().addListener(end);
        if (wire) wire(*popUp);
    };
}

}  // namespace

void PlayerDecorDailyBonus::fromJSON(const JSONObject& obj) {
    isTime = obj.hasKey("isTime") && obj.getBool("isTime");
    bonusId = obj.getInt("bonusId");
    supposedDayId = obj.getInt("supposedDayId");
}

JSONObject PlayerDecorDailyBonus::toJSON() const {
    JSONObject obj;
    obj.set("isTime", isTime);
    obj.set("bonusId", bonusId);
    obj.set("supposedDayId", supposedDayId);
    return obj;
}

DecorDailyBonusManager& DecorDailyBonusManager::Instance() {
    // The instance.
    static DecorDailyBonusManager manager;
    return manager;
}

bool DecorDailyBonusManager::isFeatureEnabled() {
    return GameFeatures::decorDailyBonusFeature();
}

bool DecorDailyBonusManager::isDecorDailyBonusTime() const {
    // The daily cycle is not part of this build: no gift is ever due, online or not.
    return false;
}

// Gives the ids under which buildDay stores its variants. The last return serves a value outside
// the three enumerators.
std::string_view stateName(ItemMode mode) {
    switch (mode) {
        case ItemMode::Marked:
            return "Marked";
        case ItemMode::Highlighted:
            return "Highlighted";
        case ItemMode::Unknown:
            return "Unknown";
    }
    return "";
}

DecorDailyBonusTown& DecorDailyBonusTown::current() {
    // Slot: filled when the game is installed.
    static DecorDailyBonusTown town;
    return town;
}

void DecorDailyBonusPopUp::createPopUp(GameScene* parent, const Params& params,
                                       Callback<DecorDailyBonusPopUp> callback) {
    // The params are copied into the callback, so the caller's object need not live until the
    // scene has opened. A failed opening skips init but still passes null on to the caller's
    // callback.
    openPopUp<DecorDailyBonusPopUp>(parent, kScene,
                                    [params, callback = std::move(callback)](DecorDailyBonusPopUp* popUp) {
                                        if (popUp) popUp->init(params);
                                        if (callback) callback(popUp);
                                    });
}

void DecorDailyBonusPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildCalendar);
}

// Fills the days from the params: those before highlightedItemIndex become Marked, that one
// Highlighted and the rest Unknown. With index 2 and seven gifts, the first two days are ticked,
// the third can be claimed and four are still to come. Index 7 marks all seven and leaves nothing
// to claim.
void DecorDailyBonusPopUp::init(const Params& params) {
    params_ = params;
    setTitle(Translation::_("Stone Cat"));
    const engine::Ref<DecorDailyBonusPopUp> self(this);
    for (std::size_t i = 0; i < items.size(); ++i) {
        BonusPopUpItem* day = items[i].get();
        if (!day) continue;
        // Days without a gift are hidden: five gifts leave days 6 and 7 inactive.
        if (i >= params.gifts.size()) {
            day->gameObject().setActive(false);
            continue;
        }
        const auto [picture, amount] = shownBenefit(params.gifts[i]);
        if (ui::Sprite* icon = day->icon.get()) icon->setSprite(picture);
        if (ui::Label* label = day->amount.get()) label->setText(amount);
        if (ui::Label* title = day->title.get()) title->setText(Translation::_("Day") + " " + std::to_string(i + 1));
        const auto index = static_cast<std::int32_t>(i);
        ItemMode mode = ItemMode::Unknown;
        if (index < params.highlightedItemIndex) mode = ItemMode::Marked;
        if (index == params.highlightedItemIndex) mode = ItemMode::Highlighted;
        if (StateLayout* states = day->itemLayout.get()) states->setState(mode);
        if (mode != ItemMode::Highlighted) continue;
        highlightedItem = day;
        if (CandyButton* button = day->button.get()) {
            // The listener holds a Ref instead of this, so a click that arrives after the pop-up
            // is gone does nothing.
            button->signalOnClick().addListener([self] {
                if (DecorDailyBonusPopUp* popUp = self.get()) popUp->claim();
            });
        }
    }
}

// Hides the claim button, flies today's icon away and raises signalOnClaim as it lands. No gift is
// granted here; that is left to whoever listens to the signal.
void DecorDailyBonusPopUp::claim() {
    // The flag is set before the flight and not cleared here, so a second click starts neither
    // another flight nor another claim signal.
    if (isAnimationShown_) return;
    isAnimationShown_ = true;
    BonusPopUpItem* today = highlightedItem.get();
    if (today && today->button) today->button->gameObject().setActive(false);
    ++flightsStarted_;
    const engine::Ref<DecorDailyBonusPopUp> self(this);
    const auto landed = [self] {
        if (DecorDailyBonusPopUp* popUp = self.get()) popUp->signalOnClaim_.invoke();
    };
    UTweenManager* tweens = tween.get();
    ui::Sprite* icon = today ? today->icon.get() : nullptr;
    // With no tween manager or icon there is nothing to animate, but the signal still has to fire,
    // because the route's showPopUp relies on it to hide the calendar.
    if (!tweens || !icon) {
        landed();
        return;
    }
    auto* node = icon->gameObject().addComponent<UTweenable>();
    // Off the calendar towards the town's counters at the top of the screen.
    tweens->runAction(node, UTweenAction::ScaleTo(kFlightSeconds, 0.5f));
    // Scaling and moving run side by side for 0.8 seconds. The callback hangs on the move alone,
    // so the signal fires once per flight.
    tweens->runAction(node, UTweenAction::MoveTo(kFlightSeconds, {0.0f, 900.0f})->then(UTweenAction::CallFunc(landed)));
}

void DecorDailyBonusOfferPopUp::createPopUp(GameScene* parent, Callback<DecorDailyBonusOfferPopUp> callback) {
    openPopUp<DecorDailyBonusOfferPopUp>(parent, kScene,
                                         [callback = std::move(callback)](DecorDailyBonusOfferPopUp* popUp) {
                                             if (popUp) popUp->init();
                                             if (callback) callback(popUp);
                                         });
}

void DecorDailyBonusOfferPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildOffer);
}

void DecorDailyBonusOfferPopUp::init() {
    setTitle(Translation::_("Stone Cat"));
    const engine::Ref<DecorDailyBonusOfferPopUp> self(this);
    if (CandyButton* buy = buyButton.get()) {
        // The click is only passed on as a signal; hiding and buying are left to
        // buyDecorDailyBonusOffer.
        buy->signalOnClick().addListener([self] {
            if (self) self->onBuyClick_.invoke();
        });
    }
}

void DecorDailyBonusInfoPopUp::createPopUp(GameScene* parent, Callback<DecorDailyBonusInfoPopUp> callback) {
    openPopUp<DecorDailyBonusInfoPopUp>(parent, kScene,
                                        [callback = std::move(callback)](DecorDailyBonusInfoPopUp* popUp) {
                                            if (popUp) popUp->init();
                                            if (callback) callback(popUp);
                                        });
}

void DecorDailyBonusInfoPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildInfo);
}

void DecorDailyBonusInfoPopUp::init() {
    setTitle(Translation::_("Stone Cat!"));
    const engine::Ref<DecorDailyBonusInfoPopUp> self(this);
    if (CandyButton* ok = okButton.get()) {
        // Hiding is also what ends the route, whose callback waits for the hide signal.
        ok->signalOnClick().addListener([self] {
            if (self) self->hide();
        });
    }
}

void DecorDailyBonusRoute::miniRoute(GameScene* /*scene*/, MiniRouteParams& /*params*/, CallbackVoid callback) {
    // No gift is ever due in this build (isDecorDailyBonusTime), so the calendar never opens from here.
    if (callback) callback();
}

void DecorDailyBonusRoute::showPopUp(GameScene* scene, const DecorDailyBonusPopUp::Params& params,
                                     CallbackVoid callback) {
    // A claim hides the calendar, and that hide in turn runs the caller's callback.
    DecorDailyBonusPopUp::createPopUp(
        scene, params, callBackOnHide<DecorDailyBonusPopUp>(std::move(callback), [](DecorDailyBonusPopUp& popUp) {
            const engine::Ref<DecorDailyBonusPopUp> held(&popUp);
            popUp.signalOnClaim().addListener([held] {
                if (DecorDailyBonusPopUp* shown = held.get()) shown->hide();
            });
        }));
}

bool DecorDailyBonusOfferRoute::isFeatureActive() {
    return DecorDailyBonusManager::isFeatureEnabled();
}

bool DecorDailyBonusOfferRoute::isTimeToShowPopUp() {
    return false;
}

void DecorDailyBonusOfferRoute::miniRoute(GameScene* /*scene*/, MiniRouteParams& /*params*/, CallbackVoid callback) {
    if (callback) callback();
}

void DecorDailyBonusOfferRoute::showPopUp(GameScene* scene, CallbackVoid callback) {
    const engine::Ref<GameScene> held(scene);
    DecorDailyBonusOfferPopUp::createPopUp(
        scene, callBackOnHide<DecorDailyBonusOfferPopUp>(std::move(callback), [held](DecorDailyBonusOfferPopUp& popUp) {
            const engine::Ref<DecorDailyBonusOfferPopUp> shown(&popUp);
            popUp.onBuyClick().addListener([held, shown] {
                if (DecorDailyBonusOfferPopUp* offer = shown.get()) buyDecorDailyBonusOffer(held.get(), *offer);
            });
        }));
}

void DecorDailyBonusOfferRoute::buyDecorDailyBonusOffer(GameScene* scene, DecorDailyBonusOfferPopUp& popUp) {
    // Hidden before the purchase starts, so the offer is out of the way while it runs; popUp is
    // not used after this.
    popUp.hide();
    const auto& purchase = DecorDailyBonusTown::current().purchaseOffer;
    const engine::Ref<GameScene> held(scene);
    const auto done = [held](bool success) {
        if (success) {
            refreshState(held.get(), StateRestored);
            return;
        }
        // Passes no callback, since the caller's own is tied to the hide of the first pop-up.
        showPopUp(held.get(), nullptr);
    };
    // A missing scene or an unfilled slot counts as a failed purchase, so done gets an answer on
    // this path too.
    if (!scene || !purchase) {
        engine::Log::warning("[DecorDailyBonus] no purchase route for the offer; it is offered again");
        done(false);
        return;
    }
    purchase(*scene, done);
}

void DecorDailyBonusOfferRoute::refreshState(GameScene* scene, std::string_view state) {
    const auto& transit = DecorDailyBonusTown::current().transitToState;
    if (!scene || !transit) {
        engine::Log::warning("[DecorDailyBonus] no town map to show the decoration's state");
        return;
    }
    transit(*scene, DecorDailyBonusGroupname, state);
}

void DecorDailyBonusOfferRoute::onBuildingClick() {
    GameScene* scene = GameScene::activeScene();
    if (isTown(scene)) showPopUp(scene, nullptr);
}

void DecorDailyBonusOfferRoute::connectBuilding(SignalVoid& signalOnClick) {
    // The listener captures nothing and asks for the active scene at the click, so it does not
    // depend on the scene that was open when it was added.
    signalOnClick.addListener([] { onBuildingClick(); });
}

void DecorDailyBonusInfoRoute::miniRoute(GameScene* scene, MiniRouteParams& /*params*/, CallbackVoid callback) {
    // Outside the town the step is passed over and the callback runs at once, so whatever waits
    // for it can go on.
    if (!isTown(scene)) {
        if (callback) callback();
        return;
    }
    showPopUp(scene, std::move(callback));
}

void DecorDailyBonusInfoRoute::showPopUp(GameScene* scene, CallbackVoid callback) {
    DecorDailyBonusInfoPopUp::createPopUp(scene, callBackOnHide<DecorDailyBonusInfoPopUp>(std::move(callback)));
}

void DecorDailyBonusInfoRoute::onBuildingClick() {
    // Goes through miniRoute for its town check; the params are a throwaway, as miniRoute does not
    // read them.
    MiniRouteParams params;
    miniRoute(GameScene::activeScene(), params, nullptr);
}

void DecorDailyBonusInfoRoute::connectBuilding(SignalVoid& signalOnClick) {
    signalOnClick.addListener([] { onBuildingClick(); });
}

}  // namespace bw
