#pragma once

#include "game/content/board_tasks/board_tasks_fixture.h"
#include "platform/render/image.h"
#include "screens/story/tasks/world_task_controller.h"
#include "town/map/render/world_renderer.h"
#include "town/map/seams/world_heroes.h"
#include "town/map/world_state_info.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bw {

namespace render {
class Renderer;
class WorldRenderSystem;
}  // namespace render
namespace ui {
class UiSystem;
}
class ChooseLevelScene;
class IsoBacking;
class IsoInput;
class UTweenManager;

namespace test {

// The main world over the packaged story that finishes the tasks it is told to.
class TownTasks : public WorldTaskController {
public:
    TownTasks() : WorldTaskController("main", "main") {}
    bool canFinishTask(const ITask& task) const override;
    std::vector<std::int32_t> finishable;
};

// A map view's state info with its own world controller.
class TownStateInfo : public IWorldStateInfo {
public:
    TownStateInfo(WorldTaskController* controller, bool ownTown) : controller_(controller), ownTown_(ownTown) {}
    WorldTaskController* getMainTasksController() override { return controller_; }
    std::vector<WorldTaskController*> getExtraCompletedTasks() override { return {}; }
    const WorldRenderingParams& config() const override { return params_; }
    bool areClicksAllowed() const override { return ownTown_; }
    bool isWorldUIAllowed() const override { return ownTown_; }
    bool isHeroAllowed(const std::string&) const override { return ownTown_; }
    bool isCurrentPlayerMode() const override { return ownTown_; }

private:
    WorldTaskController* controller_;
    bool ownTown_;
    WorldRenderingParams params_;
};

// What the map view asks of its characters.
class RecordingHeroes : public IWorldHeroes {
public:
    struct Click {
        SerObject* object;
        ClickActionCategory category;
    };
    void init() override { calls.push_back("init"); }
    void initMainHero(MapInitMode, std::optional<engine::Vector3>) override { calls.push_back("initMainHero"); }
    void onObjectClick(SerObject& object, ClickActionCategory category) override {
        clicks.push_back({&object, category});
    }
    void destroy() override { calls.push_back("destroy"); }
    void pauseHeroesAnimations() override { calls.push_back("pause"); }
    void resumeHeroesAnimations() override { calls.push_back("resume"); }
    void hideAllHeroes() override { calls.push_back("hide"); }
    void showAllHeroes() override { calls.push_back("show"); }

    std::vector<std::string> calls;
    std::vector<Click> clicks;
};

// The packaged town over the game's holders at a chosen level, drawn headless (540 x 960 unless given) by a map
// view with its camera, baker, tween manager and world UI.
class TownFixture : public BoardTasksFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    explicit TownFixture(int width = kWidth, int height = kHeight);
    ~TownFixture() override;

    // The level, the main world and the map view; the town is not drawn yet.
    void openTown(std::int32_t level, bool ownTown = true);
    // The town scene's layout at `level`, its map view the fixture's and its root the UI root; not drawn yet.
    ChooseLevelScene& buildTownScene(std::int32_t level);
    // Runs the draw-all task to its end and answers the reported progress.
    std::vector<std::int32_t> drawTown();
    void step(int frames = 1) { loop.step(frames); }
    void stepSeconds(double seconds) { loop.step(static_cast<int>(seconds * 60.0 + 0.5)); }
    render::Image drawnFrame();
    std::filesystem::path shotPath(const std::string& name) const;

    SerGroup& stateGroup(const std::string& id);
    SerObject& objectById(const std::string& id);

    std::unique_ptr<render::Renderer> pictures;
    std::unique_ptr<render::WorldRenderSystem> worldDrawing;
    std::unique_ptr<ui::UiSystem> uiSystem;
    std::unique_ptr<TownTasks> tasks;
    std::shared_ptr<TownStateInfo> info;
    RecordingHeroes* heroes = nullptr;
    WorldRenderer* renderer = nullptr;
    IsoInput* input = nullptr;
    IsoBacking* baker = nullptr;
    engine::GameObject* uiRoot = nullptr;
};

}  // namespace test
}  // namespace bw
