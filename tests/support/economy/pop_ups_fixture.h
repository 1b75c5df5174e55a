#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/prizes/i_scene_prize_destinations.h"
#include "game/economy/energy/energy_route_services.h"
#include "game/economy/energy/player_energy_info.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"
#include "screens/economy/energy/energy_quantity_auto_update.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/popups/pop_up.h"
#include "shell/scenes/game_scene.h"
#include "support/economy/economy_fixture.h"

namespace bw::test {

// The free-energy tutorial's progress in memory, with what the flow did to it.
class FakeFreeEnergyTutorial : public IFreeEnergyTutorial {
public:
    bool canStart() const override { return startable; }
    std::int32_t progressId() const override { return progress; }
    void setProgressId(std::int32_t progressId) override { progress = progressId; }
    void markAsStarted() override { ++started; }
    void markAsFinished() override {
        ++finished;
        startable = false;
    }
    void startTutorial(EnergyPopUp& /*popUp*/, CallbackVoid callback) override {
        ++lessons;
        if (callback) callback();
    }

    bool startable = true;
    std::int32_t progress = 0;
    int started = 0;
    int finished = 0;
    int lessons = 0;
};

// The flow's outside services: videos answer as scripted (or wait to be answered), sales are counted.
class FakeEnergyRouteServices : public IEnergyRouteServices {
public:
    IFreeEnergyTutorial* freeEnergyTutorial() override { return withTutorial ? &tutorial : nullptr; }
    void showRewardedVideo(std::int32_t amount, const std::optional<InGameEventInfo>& /*currentEvent*/,
                           std::function<void(bool)> callback) override {
        videoAmounts.push_back(amount);
        pendingVideo = std::move(callback);
        if (videoAnswer) answerVideo(*videoAnswer);
    }
    void startEnergySale(GameScene* /*scene*/, CallbackVoid ended) override {
        ++sales;
        if (ended) ended();
    }
    void logOpenEnergyPopUp() override { ++opened; }

    void answerVideo(bool watched) {
        if (std::function<void(bool)> callback = std::exchange(pendingVideo, nullptr)) callback(watched);
    }

    bool withTutorial = false;
    FakeFreeEnergyTutorial tutorial;
    std::optional<bool> videoAnswer;
    std::function<void(bool)> pendingVideo;
    std::vector<std::int32_t> videoAmounts;
    int sales = 0;
    int opened = 0;
};

// A board-like top panel with the energy and coins counters as destinations.
class EnergyAndCoinsTopPanel : public ITopPanelPrizeDestinations {
public:
    IConsumablePrizeDestination* coins() override { return &coinsDestination; }
    IConsumablePrizeDestination* energy() override { return &energyDestination; }
    IConsumablePrizeDestination* experience() override { return nullptr; }
    IConsumablePrizeDestination* crystals() override { return crystalsDestination; }
    void blockAutoUpdate() override {
        for (auto* destination : {&coinsDestination, &energyDestination}) {
            if (auto* counter = destination->autoUpdate()) counter->enableAnimationMode();
        }
    }
    void unblockAutoUpdate() override {
        for (auto* destination : {&coinsDestination, &energyDestination}) {
            if (auto* counter = destination->autoUpdate()) counter->disableAnimationMode();
        }
    }

    ConsumablePrizeDestination coinsDestination;
    ConsumablePrizeDestination energyDestination;
    // None unless a test gives the panel a crystals counter.
    IConsumablePrizeDestination* crystalsDestination = nullptr;
};

// A scene with a top panel and flights toward it, as the board scene offers them.
class PanelScene : public GameScene, public IScenePrizeDestinations {
public:
    ITopPanelPrizeDestinations* topPanelPrizeDestinations() override { return &panel; }
    ISceneFlyAnimationViewer* flyAnimationViewer() override { return viewer.get(); }
    engine::Transform* prizePlayLevelDestination() override {
        engine::GameObject* place = playLevel.get();
        return place ? &place->transform() : nullptr;
    }

    EnergyAndCoinsTopPanel panel;
    engine::Ref<SceneFlyAnimationViewer> viewer;
    engine::Ref<EnergyQuantityAutoUpdate> energyCounter;
    // Where item prizes fly; none unless a test places it.
    engine::Ref<engine::GameObject> playLevel;
};

// The economy fixture with a 1080 x 1920 headless screen, the game's ticker, the energy flow's services
// replaced by fakes, the energy and gift pop-up scenes, and the scene "Board" with a top panel opened.
class PopUpsEconomyFixture : public EconomyFixture {
protected:
    PopUpsEconomyFixture();
    ~PopUpsEconomyFixture() override;
    // The board and its pop-ups go while the test's members, which their flows call back, still exist.
    void TearDown() override;

    // The energy state of the record (regenerating from now on when not full), then a fresh EnergyManager over it.
    void startEnergy(const PlayerEnergyInfo& state);
    void startEnergy(std::int32_t energy);
    void giveCrystals(std::int32_t crystals);
    void setLevel(std::int32_t level);

    // The pop-up of class T over the board that has not started hiding, if any.
    template <std::derived_from<PopUp> T>
    T* shown() const {
        for (const auto& child : board->children()) {
            if (engine::GameObject* object = child.get()) {
                if (T* popUp = object->getComponent<T>(); popUp && !popUp->hideStarted()) return popUp;
            }
        }
        return nullptr;
    }
    template <std::derived_from<PopUp> T>
    T* waitShown() {
        loop.stepUntil([&] { return shown<T>() != nullptr; });
        return shown<T>();
    }
    // Steps until the pop-up accepts clicks.
    void waitClickable(const PopUp& popUp);
    void waitFullyVisible(const PopUp& popUp);
    // Steps until nothing of class T is shown.
    template <std::derived_from<PopUp> T>
    void waitGone() {
        loop.stepUntil([&] { return shown<T>() == nullptr; });
    }
    // Writes the screen into $BW_UI_SHOT_DIR (or the temporary folder); false when it cannot.
    bool screenshot(const std::string& name);

    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<ui::UiSystem> uiSystem;
    FakeEnergyRouteServices routeServices;
    PanelScene* board = nullptr;
};

}  // namespace bw::test
