/*
 * Builds the pop-up's scene in code and fills it from the event manager. The builder functions
 * create the objects and store references to them in the bar, the reward and the pop-up; init then
 * reads the due gift, draws the bar and shows the reward. Opening the pop-up with a gift due
 * credits that gift, whether or not the player then presses Play.
 */
#include "events/grow_up/screens/animal_event_pop_up.h"

#include <string>

#include "core/translation/translation.h"
#include "events/grow_up/grow_up_event_manager.h"
#include "events/grow_up/screens/grow_up_event_bar.h"
#include "events/grow_up/screens/grow_up_event_reward.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/widget.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

// One state for each number of levels gained, 0 to 12. The bar clamps to the last gift level, so
// this must stay that level plus one.
constexpr int kPlantStates = 13;
constexpr int kBarWidth = 760;
constexpr int kBarHeight = 44;
constexpr float kBarY = 40.0f;
constexpr int kGiftSize = 110;
// Enough for the largest gift, which has two kinds of booster; the reward view fills no more slots
// than exist here.
constexpr int kBoosterSlots = 2;
const render::Color kBarTrack = render::Color::fromBytes(150, 110, 70);
const render::Color kBarFill = render::Color::fromBytes(130, 200, 90);
const render::Color kRewardPlate = render::Color::fromBytes(255, 244, 220);
const render::Color kReceived = render::Color::fromBytes(200, 200, 200);

std::string plantSprite(int level) {
    return std::string("grow_up/") + "plant_" + std::to_string(level);
}

std::string giftSprite(std::size_t number) {
    return std::string("grow_up/") + "gift_" + std::to_string(number);
}

// Wires the bar's parts by reference. The bar's own timer and buttons stay unset, which its init
// accepts; the pop-up has a timer of its own.
GrowUpEventBar& buildBar(engine::GameObject& content) {
    engine::GameObject& object = placeObject("GrowUpEventBar", content, 0.0f, 0.0f);
    object.addComponent<ui::Widget>();
    auto* bar = object.addComponent<GrowUpEventBar>();
    bar->barNode = object.addComponent<UTweenable>();

    engine::GameObject& plantHolder = placeObject("PlantHolder", object, 0.0f, 330.0f);
    plantHolder.addComponent<ui::Widget>();
    bar->plantHolderNode = plantHolder.addComponent<UTweenable>();
    std::vector<std::pair<std::string, std::vector<engine::GameObject*>>> plantStates;
    // The state names come from plantStateName, which the bar also uses to choose a state, so the
    // two cannot drift apart.
    for (int level = 0; level < kPlantStates; ++level) {
        engine::GameObject& plant = placeObject(plantStateName(level), plantHolder, 0.0f, 0.0f);
        sale_widgets::addPicture(plant, "Plant", 0.0f, 0.0f, 320, plantSprite(level));
        plantStates.push_back({plantStateName(level), {&plant}});
    }
    bar->plantLevelStateLayout = &sale_widgets::addStates(plantHolder, plantStates);

    engine::GameObject& track = placeObject("Progress", object, 0.0f, kBarY);
    addBlock(track, kBarWidth, kBarHeight, kBarTrack, 2);
    ui::Sprite& fill = addBlock(placeObject("Fill", track, 0.0f, 0.0f), kBarWidth, kBarHeight, kBarFill, 3);
    auto* progress = track.addComponent<ui::ProgressBar>();
    // The fill is the part the progress bar drives, while the track behind it keeps its full
    // width.
    progress->setForeground(&fill);
    bar->progressRunner = progress;
    bar->progressRunnerNode = track.addComponent<UTweenable>();

    const GrowUpEventManager& manager = GrowUpEventManager::Instance();
    const std::vector<std::int32_t>& levels = manager.giftsBarLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Places each gift along the bar in proportion to its level. The bar spans -380 to 380, so
        // level 2 of 12 lands at about -253, level 6 at 0 and level 12 at 380. The last one is
        // then moved 40 to the left, to 340.
        const float x =
            -kBarWidth / 2.0f + kBarWidth * static_cast<float>(levels[i]) / static_cast<float>(levels.back());
        engine::GameObject& place =
            placeObject("Gift" + std::to_string(i), object, x - (i + 1 == levels.size() ? 40.0f : 0.0f), kBarY + 80.0f);
        engine::GameObject& toReceive = placeObject("ToReceive", place, 0.0f, 0.0f);
        sale_widgets::addPicture(toReceive, "Icon", 0.0f, 0.0f, kGiftSize, giftSprite(i), 4);
        engine::GameObject& received = placeObject("Received", place, 0.0f, 0.0f);
        // The received look reuses the gift's own picture, in a block made with the grey colour
        // and marked "OK".
        addBlock(received, kGiftSize, kGiftSize, kReceived, 4).setSprite(giftSprite(i));
        sale_widgets::addText(received, "Check", 0.0f, 0.0f, kGiftSize, 60, 40).setText("OK");
        auto* gift = place.addComponent<GrowUpEventGift>();
        gift->node = place.addComponent<UTweenable>();
        gift->eventGiftStateLayout = &sale_widgets::addStates(
            place, {{std::string(stateName(GrowUpEventGift::EventGiftState::ToReceive)), {&toReceive}},
                    {std::string(stateName(GrowUpEventGift::EventGiftState::Received)), {&received}}});
        // The order matters: the bar pairs gifts[i] with the manager's level i when it sets their
        // states.
        bar->gifts.emplace_back(gift);
    }
    return *bar;
}

// Builds the gift panel with its lives label and booster slots. The texts and pictures that depend
// on the gift are filled in by the reward's init.
GrowUpEventReward& buildReward(engine::GameObject& content) {
    engine::GameObject& object = placeObject("GrowUpEventReward", content, 0.0f, -250.0f);
    addBlock(object, 760, 300, kRewardPlate, 2);
    auto* reward = object.addComponent<GrowUpEventReward>();
    sale_widgets::addText(object, "Title", 0.0f, 105.0f, 700, 60, 40).setText(Translation::_("Your gift"));
    engine::GameObject& lives = placeObject("UnlimitedLives", object, -140.0f, 0.0f);
    sale_widgets::addPicture(lives, "Icon", -60.0f, 0.0f, 110, "sale/unlimited_energy", 3);
    ui::Label& livesLabel = sale_widgets::addText(lives, "Time", 60.0f, 0.0f, 160, 70, 44);
    reward->unlimitedLivesLabel = &livesLabel;
    engine::GameObject& withBoosters = placeObject("WithBoosters", object, 0.0f, 0.0f);
    for (int i = 0; i < kBoosterSlots; ++i) {
        // The slots sit at x 90 and 260, to the right of the lives at -140.
        engine::GameObject& slot =
            placeObject("Booster" + std::to_string(i), withBoosters, 90.0f + 170.0f * static_cast<float>(i), 0.0f);
        GrowUpRewardBooster booster;
        booster.node = slot.addComponent<UTweenable>();
        booster.icon = &sale_widgets::addPicture(slot, "Icon", 0.0f, 10.0f, 100, "", 3);
        booster.quantity = &sale_widgets::addText(slot, "Quantity", 0.0f, -60.0f, 120, 50, 36);
        reward->boosters.push_back(booster);
    }
    // The lives belong to no state, being part of both modes; the booster group is listed only for
    // the mode that has boosters.
    reward->eventRewardModeStateLayout = &sale_widgets::addStates(
        object,
        {{std::string(stateName(GrowUpEventReward::EventRewardModeState::UnlimLives)), {}},
         {std::string(stateName(GrowUpEventReward::EventRewardModeState::UnlimLivesAndBoosters)), {&withBoosters}}});
    // Stays hidden unless the pop-up's init finds a gift due.
    object.setActive(false);
    return *reward;
}

void buildAnimalEventPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<AnimalEventPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    popUp->backwardTimer = &sale_widgets::addTimer(content, 0.0f, 570.0f, 340);
    popUp->bar = &buildBar(content);
    popUp->reward = &buildReward(content);
    popUp->playButton = &addPopUpButton(content, "Play", 0.0f, -560.0f, Translation::_("Play"));
}

}  // namespace

void AnimalEventPopUp::createPopUp(GameScene* parent, Callback<AnimalEventPopUp> callback) {
    openPopUp<AnimalEventPopUp>(parent, kScene, [callback = std::move(callback)](AnimalEventPopUp* popUp) {
        // Runs before the caller's callback, so the caller receives a filled pop-up. When opening
        // yields null, init is skipped but the callback still runs, so it must check its argument.
        if (popUp) popUp->init();
        if (callback) callback(popUp);
    });
}

void AnimalEventPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildAnimalEventPopUp);
}

void AnimalEventPopUp::init() {
    GrowUpEventManager& manager = GrowUpEventManager::Instance();
    setTitle(Translation::_("Granny's Cake"));
    if (BackwardTimer* timer = backwardTimer.get()) timer->startTimer(manager.growUpEventEnd());
    // Both values are read before the reward is initialised, because crediting the gift moves the
    // manager on to the next one.
    const std::int32_t giftNumber = manager.getGiftNumber();
    // getGiftLevel throws when no gift is due, hence the check; the 0 is not used, as the reward
    // is skipped in that case.
    const std::int32_t giftLevel = giftNumber >= 0 ? manager.getGiftLevel() : 0;
    // The bar must be drawn before the reward credits the gift. The due gift then still appears as
    // one to receive; in the other order it would already show as received.
    if (GrowUpEventBar* progress = bar.get()) progress->init(manager.levels.currentLevel(), giftNumber);
    if (GrowUpEventReward* due = reward.get(); due && giftNumber >= 0) {
        due->gameObject().setActive(true);
        due->init(giftNumber, giftLevel);
    }
    if (CandyButton* play = playButton.get()) {
        // The listener holds a checked reference, so a click after the pop-up is gone does
        // nothing.
        play->signalOnClick().addListener([self = engine::Ref<AnimalEventPopUp>(this)] {
            if (self) self->onPlayClick();
        });
    }
}

void AnimalEventPopUp::onPlayClick() {
    // A second tap during the hide would otherwise raise the play signal again.
    if (hideStarted()) return;
    signalOnPlayClick.invoke();
    hide();
}

}  // namespace bw
