#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/prizes/i_scene_prize_destinations.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"
#include "screens/economy/currency_views/currency_counters.h"
#include "screens/economy/level_screens/experience_auto_update.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/popups/pop_up.h"
#include "shell/scenes/game_scene.h"
#include "support/economy/economy_fixture.h"

namespace bw::test {

// An energy counter over a number the test sets.
class PlainCounter : public TopPanelConsumableAutoUpdate {
public:
    std::int32_t value = 0;
    std::optional<std::string> flyingPrizeTemplate() const override { return "Test.Piece"; }
    std::int32_t getCurrentCount() const override { return value; }
    void updateDisplay(std::int32_t) override {}
};

// The four counters of a scene's top panel; it counts the requests to stay raised.
class TestTopPanel : public engine::Component, public ITopPanelPrizeDestinations, public ITopPanelRaising {
public:
    ConsumablePrizeDestination coinsTarget;
    ConsumablePrizeDestination energyTarget;
    ConsumablePrizeDestination experienceTarget;
    ConsumablePrizeDestination crystalsTarget;
    std::int32_t raiseRequests = 0;

    IConsumablePrizeDestination* coins() override { return &coinsTarget; }
    IConsumablePrizeDestination* energy() override { return &energyTarget; }
    IConsumablePrizeDestination* experience() override { return &experienceTarget; }
    IConsumablePrizeDestination* crystals() override { return &crystalsTarget; }
    void blockAutoUpdate() override;
    void unblockAutoUpdate() override;
    void addRaiseRequest() override { ++raiseRequests; }
    void removeRaiseRequest() override {
        if (raiseRequests > 0) --raiseRequests;
    }

    CoinsQuantityAutoupdate& coinsCounter() {
        return *static_cast<CoinsQuantityAutoupdate*>(coinsTarget._autoUpdate.get());
    }
    CrystalsQuantityAutoUpdate& crystalsCounter() {
        return *static_cast<CrystalsQuantityAutoUpdate*>(crystalsTarget._autoUpdate.get());
    }
    PlainCounter& energyCounter() { return *static_cast<PlainCounter*>(energyTarget._autoUpdate.get()); }
    ExperienceAutoUpdate& experienceCounter() {
        return *static_cast<ExperienceAutoUpdate*>(experienceTarget._autoUpdate.get());
    }
};

// A game scene with a top panel of the economy's counters and a fly viewer, as the board and town offer.
class PrizesScene : public GameScene, public IScenePrizeDestinations {
public:
    engine::Ref<TestTopPanel> topPanel;
    engine::Ref<SceneFlyAnimationViewer> flyViewer;
    engine::Ref<engine::GameObject> itemTarget;

    ITopPanelPrizeDestinations* topPanelPrizeDestinations() override { return topPanel.get(); }
    ISceneFlyAnimationViewer* flyAnimationViewer() override { return flyViewer.get(); }
    engine::Transform* prizePlayLevelDestination() override { return itemTarget ? &itemTarget->transform() : nullptr; }
};

// A scene without prize destinations.
class PlainScene : public GameScene {};

// The economy over a fresh record, drawn on a headless 1080 x 1920 screen with the game's pictures, with the
// economy's pop-ups and the scenes "Prizes" and "Plain" registered.
class ScreensFixture : public EconomyFixture {
protected:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    ScreensFixture();
    ~ScreensFixture() override;

    template <std::derived_from<GameScene> T>
    T* openScene(const std::string& name) {
        T* opened = nullptr;
        GameScene::Callback<T> init = [&opened](T& scene) { opened = &scene; };
        LoadingTaskRunner runner("Test." + name, GameScene::getOpenSceneLoadingTask<T>(name, std::move(init), nullptr));
        async::Task<> task = runner.execute();
        loop.stepUntil([&] { return task.isCompleted(); });
        return opened;
    }
    PrizesScene& openPrizesScene();

    // Steps until `popUp` is set by its opener, then until it is fully visible and takes clicks.
    template <typename T>
    T* waitOpened(T*& popUp) {
        loop.stepUntil([&] { return popUp != nullptr; });
        if (popUp != nullptr) loop.stepUntil([&] { return popUp->canAcceptClicks(); });
        return popUp;
    }
    // Every pop-up opened over `scene` from now on.
    void followPopUps(GameScene& scene) {
        scene.signalOnPopUpOpened().addListener([this](PopUp& popUp) {
            openedPopUps.emplace_back(&popUp);
            openedTypes.emplace_back(typeid(popUp));
        });
    }
    template <typename T>
    T* lastOpened() const {
        for (auto it = openedPopUps.rbegin(); it != openedPopUps.rend(); ++it) {
            if (auto* popUp = dynamic_cast<T*>(it->get())) return popUp;
        }
        return nullptr;
    }
    void stepSeconds(double seconds) { loop.step(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Draws a frame and writes it as `name`: into $BW_UI_SHOT_DIR when set, else a temporary folder.
    std::filesystem::path screenshot(const std::string& name);

    void setBalances(std::int32_t coins, std::int32_t crystals);
    void setExperience(std::int32_t level, std::int32_t experience);

    // How many pop-ups of class T opened, also those that have gone since.
    template <typename T>
    std::size_t openedCount() const {
        return static_cast<std::size_t>(std::count(openedTypes.begin(), openedTypes.end(), std::type_index(typeid(T))));
    }

    std::vector<engine::Ref<PopUp>> openedPopUps;
    std::vector<std::type_index> openedTypes;
    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<ui::UiSystem> ui;
};

}  // namespace bw::test
