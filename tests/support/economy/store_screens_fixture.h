#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/prizes/i_scene_prize_destinations.h"
#include "game/economy/rewards/rewarded_video_services.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"
#include "shell/popups/pop_up.h"
#include "shell/scenes/game_scene.h"
#include "support/economy/sales_fixture.h"
#include "support/shown_pop_up.h"

namespace bw::test {

// Videos that end when the test says so.
class ScriptedVideos : public IRewardedVideoServices {
public:
    bool isReadyToShow() const override { return ready; }
    void showVideoRoute(VideoAdReferrer referrer, std::function<void(bool)> callback) override {
        referrers.push_back(referrer);
        playing.push_back(std::move(callback));
    }
    void showVideoAndLoadNextRoute(VideoAdReferrer referrer, std::function<void(bool)> callback) override {
        showVideoRoute(referrer, std::move(callback));
    }
    void logFlowPoint(std::string_view category, std::string_view name) override {
        flowPoints.push_back(std::string(category) + "/" + std::string(name));
    }
    // Ends the oldest video that plays.
    void end(bool watched) {
        auto callback = std::move(playing.front());
        playing.pop_front();
        callback(watched);
    }

    bool ready = true;
    std::deque<std::function<void(bool)>> playing;
    std::vector<VideoAdReferrer> referrers;
    std::vector<std::string> flowPoints;
};

// A game scene without a top panel.
class StoreTestScene : public GameScene, public IScenePrizeDestinations {
public:
    ITopPanelPrizeDestinations* topPanelPrizeDestinations() override { return nullptr; }
    ISceneFlyAnimationViewer* flyAnimationViewer() override { return flights; }
    engine::Transform* prizePlayLevelDestination() override { return itemTarget; }

    // None unless a test sets them.
    ISceneFlyAnimationViewer* flights = nullptr;
    engine::Transform* itemTarget = nullptr;
};

// The sales fixture with a headless 1080 x 1920 screen, the store and result pop-up scenes, an open scene
// "Town", the packaged store products with a price list of the six crystal packs, scripted videos, and the
// economy managers the store shows.
class StoreScreensFixture : public SalesFixture {
protected:
    StoreScreensFixture();
    ~StoreScreensFixture() override;

    template <std::derived_from<PopUp> T>
    T* openPopUp() const {
        return shownPopUp<T>(*town);
    }
    template <std::derived_from<PopUp> T>
    T* waitForPopUp() {
        loop.stepUntil([&] { return openPopUp<T>() != nullptr; });
        return openPopUp<T>();
    }
    // Steps until clicks count, then closes as the player does.
    void closeAsPlayer(PopUp& popUp);
    void setLevel(std::int32_t level);
    std::int32_t coins() const;
    std::int32_t crystals() const;
    // Writes the screen to "<name>.png" in BW_UI_SHOT_DIR (or the temporary folder); false when it fails.
    bool screenshot(const std::string& name);
    // The same once every open pop-up has finished appearing.
    bool screenshotWhenShown(const std::string& name);

    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<ui::UiSystem> ui;
    StoreTestScene* town = nullptr;
    ScriptedVideos videos;
};

}  // namespace bw::test
