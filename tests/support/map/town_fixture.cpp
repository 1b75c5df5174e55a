/*
 * Builds a headless town for tests: the constructor resets the game's shared managers and loads
 * the world holder, and openTown or buildTownScene then makes a map view and fills the fixture's
 * pointers. drawTown needs one of those two to have run, because it draws with the renderer and
 * state info they set. The map view's characters come from a factory that points back at the
 * fixture. The destructor takes the view down before the objects it uses, and resets the shared
 * state for the next test.
 */
#include "support/map/town_fixture.h"

#include "core/time/backend_time_manager.h"
#include "events/grow_up/buildings/grow_up_event_building.h"
#include "game/economy/levels/experience_lock_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/render/world_camera.h"
#include "platform/render/world_render_system.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "screens/story/tasks/task_manager.h"
#include "shell/tween/u_tween_manager.h"
#include "town/map/baking/iso_backing.h"
#include "town/map/camera/iso_input.h"
#include "town/map/choose_level_scene.h"
#include "town/map/render/world_ui_templates.h"
#include "town/map/world_holder.h"

#include <algorithm>

namespace bw::test {

// A task that is not a map task has no editor id to look up, so the cast gives null and the answer
// is false.
bool TownTasks::canFinishTask(const ITask& task) const {
    const auto* mapTask = dynamic_cast<const IMapTask*>(&task);
    return mapTask && std::ranges::find(finishable, mapTask->tasksEditorId()) != finishable.end();
}

TownFixture::TownFixture(int width, int height) {
    TaskManager::relogin();
    ExperienceLockManager::relogin();
    BackendTimeManager::start();
    // Server time is set from the queue's fake device clock, so both start at the same moment.
    BackendTimeManager::Instance()->setBackendTime(queue.deviceClock.utcNowMs());
    render::RendererOptions options;
    options.spriteRoot = "data/art";
    options.clearColor = render::Color::fromBytes(30, 40, 50);
    pictures = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(width, height),
                                                  std::move(options));
    // The world drawing and the UI system are both built on the renderer, so it has to exist
    // first.
    worldDrawing = std::make_unique<render::WorldRenderSystem>(loop.engine, *pictures);
    uiSystem = std::make_unique<ui::UiSystem>(loop.engine, *pictures);
    registerWorldUITemplates(loop.engine.templates());
    GrowUpEventBuilding::install();
    loop.engine.application().setDataPath("data");
    WorldHolder& holder = WorldHolder::Instance();
    holder.reset();
    holder.readWorldFromFile();
    holder.readOrdinaryTasksFromFile();
    holder.readHolidayTasksFromFile();
    // The map view that asks for heroes owns them; the fixture keeps a plain pointer for reading
    // the recorded calls. It stays null until a view asks, and a later request replaces it.
    WorldHeroesFactory::install([this](WorldRenderer&) {
        auto made = std::make_unique<RecordingHeroes>();
        heroes = made.get();
        return made;
    });
}

TownFixture::~TownFixture() {
    // The installed factory captures this fixture, so it is removed before the fixture goes away.
    WorldHeroesFactory::install(nullptr);
    // A test that never opened a town has no renderer. Otherwise the view goes first and one frame
    // runs, while the task controller that the state info points to without owning is still alive.
    if (renderer) renderer->destroyCompletely();
    loop.step();
    tasks.reset();
    WorldHolder::Instance().reset();
    TaskManager::relogin();
    ExperienceLockManager::relogin();
    BackendTimeManager::dropInstance();
}

void TownFixture::openTown(std::int32_t level, bool ownTown) {
    atLevel(level);
    boards.startManagers();
    tasks = std::make_unique<TownTasks>();
    // The state info holds a plain pointer to the tasks, so the two are replaced together.
    info = std::make_shared<TownStateInfo>(tasks.get(), ownTown);

    engine::GameObject* cameraObject = engine::GameObject::create("MapCamera");
    auto* camera = cameraObject->addComponent<render::WorldCamera>();
    camera->backgroundColor = render::Color::fromBytes(96, 150, 90);
    input = cameraObject->addComponent<IsoInput>();

    uiRoot = engine::GameObject::create("UI Root");
    ui::addUiRoot(*uiRoot);
    engine::GameObject* worldUI = engine::GameObject::create("World UI", uiRoot);

    engine::GameObject* map = engine::GameObject::create("Map");
    baker = map->addComponent<IsoBacking>();
    renderer = map->addComponent<WorldRenderer>();
    // The view's camera input, baker, tweens and UI root are all set before the first frame runs.
    renderer->input = input;
    renderer->baker = baker;
    renderer->tweenManager = map->addComponent<UTweenManager>();
    renderer->worldUIRoot = worldUI;
    loop.step();
}

ChooseLevelScene& TownFixture::buildTownScene(std::int32_t level) {
    atLevel(level);
    boards.startManagers();
    tasks = std::make_unique<TownTasks>();
    info = std::make_shared<TownStateInfo>(tasks.get(), true);
    uiRoot = engine::GameObject::create("Town");
    ChooseLevelScene& scene = ChooseLevelScene::buildLayout(*uiRoot);
    // The layout has already made the view with its input and baker, so the fixture only borrows
    // them, where openTown makes each one itself.
    renderer = scene.worldRenderer.get();
    input = renderer->input.get();
    baker = renderer->baker.get();
    step();
    return scene;
}

std::vector<std::int32_t> TownFixture::drawTown() {
    std::vector<std::int32_t> progress;
    bool done = false;
    LoadingTaskPtr task = renderer->getDrawAllWorldLoadingTask(info);
    // Both callbacks write to locals of this function, so the loop is stepped until the task
    // reports its end before the progress is returned.
    task->start([&progress](std::int32_t percents) { progress.push_back(percents); }, [&done] { done = true; });
    EXPECT_TRUE(loop.stepUntil([&done] { return done; }));
    loop.step();
    return progress;
}

render::Image TownFixture::drawnFrame() {
    // One more frame is run so that the pixels show changes made since the last step.
    loop.step();
    return pictures->readPixels();
}

std::filesystem::path TownFixture::shotPath(const std::string& name) const {
    // The environment variable picks the folder for pictures; without it they go to the temporary
    // folder. Only the path is made here, not the folder.
    if (const char* dir = std::getenv("BW_MAP_SHOT_DIR")) return std::filesystem::path(dir) / name;
    return std::filesystem::temp_directory_path() / name;
}

SerGroup& TownFixture::stateGroup(const std::string& id) {
    // A view that has no world yet ends in the same exception as an empty group entry, so callers
    // get a reference and need no null check.
    SerGroup* group = renderer->world ? renderer->world->stateGroups.at(id).get() : nullptr;
    if (!group) throw std::runtime_error("no state group " + id);
    return *group;
}

SerObject& TownFixture::objectById(const std::string& id) {
    SerObject* object = renderer->getIsoById(id);
    if (!object) throw std::runtime_error("no object " + id);
    return *object;
}

}  // namespace bw::test
