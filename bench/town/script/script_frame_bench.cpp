// One frame in the middle of a task script: a character walking along a 100-vertex path while the big dialogue
// types a long phrase over the map, drawn to a 1 x 1 headless target.
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "screens/story/dialogues/main_dialog_viewer.h"
#include "screens/story/dialogues/main_dialog_viewer_layout.h"
#include "town/characters/controller/world_heros_controller.h"
#include "town/characters/hero/hero3d.h"
#include "town/characters/map_view/characters_map_view.h"
#include "town/characters/walk/walk_controller.h"
#include "town/map/graph/graph.h"
#include "town/map/graph/graph_accessibility.h"
#include "town/map/iso/iso_transform.h"
#include "town/script/tasks_action_viewer.h"
#include "town/script/town_script_hero.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace bw {
namespace {

// Number of vertices on the line. It is also the id of the last one, because ids start at 1, so
// the same constant names the far end of the walk.
constexpr int kVertices = 100;

// A map made of one straight path: vertices 1 to 100 one unit apart along x, each joined to the
// one before, which makes 99 edges. Spawns and click objects are empty, and camera calls change
// nothing.
class LineMapView : public ICharactersMapView {
public:
    LineMapView() {
        root = engine::GameObject::create("Map");
        for (int i = 1; i <= kVertices; ++i) {
            // Setting the id before the creation makes vertex i carry the id i, on which the
            // getVertex calls here and in the bench rely.
            graph.nextId = i;
            graph.createVertex({static_cast<float>(i), 0.0f, 0.0f});
            // The first vertex has no predecessor, so connecting starts with 2 to 1 and ends with
            // 100 to 99.
            if (i > 1) graph.connectVertex(*graph.getVertex(i - 1), *graph.getVertex(i));
        }
    }
    engine::GameObject* sceneObject() override { return root; }
    Graph* walkingGraph() override { return &graph; }
    const GraphAccessibility* graphAccessibility() override { return &accessibility; }
    int currentDayId() override { return 1; }
    // Far larger than the line, which stays within x 1 to 100 at y 0, so the walker is inside the
    // rectangle wherever it stands on the path.
    std::optional<render::RectF> cameraRect() override { return render::RectF{-1.0e4f, -1.0e4f, 2.0e4f, 2.0e4f}; }
    std::optional<render::RectF> drawnRect() override { return cameraRect(); }
    std::optional<engine::Vector3> cameraPosition() override { return engine::Vector3{}; }
    void setCameraPosition(engine::Vector3, bool) override {}
    void centerCameraOn(const IsoTransform&, bool) override {}
    SerObjectPtr getDrawnClickActionObject(int) override { return nullptr; }
    std::vector<SerObjectPtr> drawnClickActionObjects() override { return {}; }
    std::vector<std::pair<std::string, std::string>> heroSpawns() override { return {}; }
    bool isHeroAllowed(const std::string&) override { return true; }
    // Must be the name ScriptFrame registers its template under; every hero id maps to this one
    // template.
    std::optional<std::string> heroTemplate(const std::string&) override { return "BenchHero"; }

    engine::GameObject* root = nullptr;
    Graph graph;
    GraphAccessibility accessibility;
};

// The town of the bench: its one character and the big dialogue; the rest of the town does nothing.
class BenchStage : public ITaskScriptStage {
public:
    // Keeps references to the controller and the viewer, so both must outlive any use of the
    // stage; the dialogue is owned here.
    BenchStage(WorldHerosController& heroes, MainDialogViewer& viewer, SerDialog dialog)
        : heroes_(heroes), viewer_(viewer), dialog_(std::move(dialog)) {}

    bool isMapDestroyed() const override { return false; }
    void handMapToDialogs() override {}
    void blockRoutes() override {}
    void unblockRoutes() override {}
    void pauseHeroes() override { heroes_.pauseHeroesAnimations(); }
    void resumeHeroes() override { heroes_.resumeHeroesAnimations(); }
    void hideAllHeroes() override { heroes_.hideAllHeroes(); }
    void showAllHeroes() override { heroes_.showAllHeroes(); }
    void stopFloatingDialogs(float) override {}
    void setTemporaryZoom(float) override {}
    void removeTemporaryZoom() override {}
    void setInputIgnored(bool) override {}
    void setTaskPinsVisible(bool) override {}
    void setPanelVisible(bool) override {}
    void setPanelDepth(int) override {}
    void forceSavePendingActions() override {}
    // Wraps the hero in a new object at each call, with empty references for the input and the
    // floating dialogues. An id the controller does not know gives null.
    std::shared_ptr<IScriptHero> hero(const std::string& id) override {
        Hero3D* hero = heroes_.getHero(id);
        return hero ? std::make_shared<TownScriptHero>(*hero, heroes_.getGraph(), engine::Ref<IsoInput>{},
                                                       engine::Ref<FloatingDialogViewer>{})
                    : nullptr;
    }
    void hideHero(const std::string& id) override { heroes_.hideHero(id); }
    // The script names places by track id; here only "start" and "end" are set, and an id without
    // a vertex gives no position.
    std::optional<engine::Vector3> vertexIsoPosition(const std::string& trackId) override {
        const GraphVertexPtr vertex = heroes_.getGraph()->getVertexByTrackId(trackId);
        return vertex ? std::optional(vertex->position) : std::nullopt;
    }
    SerObjectPtr mapObject(const std::string&) override { return nullptr; }
    SerTaskPtr storyTask(std::int32_t) override { return nullptr; }
    // The pointer leads into the stage's own member, so it is valid only while the stage lives.
    // Any id but the dialogue's own gives null.
    const SerDialog* dialog(const std::string& id) override { return id == dialog_.id ? &dialog_ : nullptr; }
    void stopFollowing() override {}
    void catchUpFollow() override {}
    // Reports arrival before returning, so a step that moves the camera goes on without spending a
    // frame on it.
    void moveCamera(engine::Vector3, CallbackVoid arrived) override { arrived(); }
    bool hasStateGroup(const std::string&) override { return false; }
    std::optional<engine::Vector3> groupScreenCenter(const std::string&) override { return std::nullopt; }
    std::optional<std::string> groupState(const std::string&) override { return std::nullopt; }
    void transitGroup(const std::string&, const std::string&, const TransitionConfig&) override {}
    void playChangeStateSound() override {}
    // Unlike moveCamera, wait and chooseDecor, this does not call back itself: the viewer receives
    // the callback, so the end of the dialogue is in its hands.
    void startBigDialog(const SerDialog& dialog, CallbackSuccess done) override {
        viewer_.startDialog(dialog, std::move(done));
    }
    // Ignores the duration and finishes inside the call, so pauses of a script add no frames.
    void wait(float, CallbackVoid done) override { done(); }
    ISomeTimeLaterOverlay* someTimeLater() override { return nullptr; }
    void chooseDecor(const SerTaskPtr&, const SerTaskAction&, TaskPricingMode, SaveState, CallbackVoid done) override {
        done();
    }
    bool approveTask(const SerTask&, std::int32_t) override { return true; }
    bool editDecor(const SerTask&, std::int32_t) override { return true; }

private:
    WorldHerosController& heroes_;
    MainDialogViewer& viewer_;
    SerDialog dialog_;
};

// Builds two equal phrases of 12 sentences. A sentence with its trailing space has 46 characters,
// so a phrase has 552, enough text to be typed over many frames.
SerDialog longDialog() {
    SerDialog dialog;
    // The BigDialog step of the script asks for this id; a different one would make
    // BenchStage::dialog return null.
    dialog.id = "d_bench";
    SerDialogPhrase phrase;
    phrase.isTranslated = true;
    phrase.hero = "Granny";
    for (int i = 0; i < 12; ++i) phrase.text += "The garden needs new flowers before the fair. ";
    dialog.phrases = {phrase, phrase};
    return dialog;
}

// Fills the untyped value fields of a step; what the strings mean depends on the type: a MoveTo
// takes a track id and a hero, a BigDialog a dialogue id.
SerTaskAction scriptStep(TaskActionType type, const std::string& s1, const std::string& s2, bool b1, bool b2) {
    SerTaskAction step;
    step.type = type;
    step.valString1 = s1;
    step.valString2 = s2;
    step.valBool1 = b1;
    step.valBool2 = b2;
    return step;
}

// Sets up the engine, map, hero and dialogue, starts the script and runs it up to the state to be
// measured. All of this happens in the constructor, so a benchmark that builds it before its loop
// does not time it.
struct ScriptFrame {
    ScriptFrame()
        : renderer(std::make_unique<render::HeadlessBackend>(1, 1), render::RendererOptions{}), ui(engine, renderer) {
        engine::Log::setStderrEnabled(false);
        // Registered before the script starts, as the hero is made from this template. It carries
        // the components the walk needs, with one animator state that has no clip set here.
        engine.templates().registerTemplate("BenchHero", [](engine::TemplateInstance& instance) {
            instance.root->addComponent<IsoTransform3D>();
            instance.root->addComponent<anim::Animator>()->addState({.name = "locomotion"});
            instance.root->addComponent<WalkController>();
            instance.root->addComponent<Hero3D>();
        });
        // Both track ids have to be on the graph before showTaskActions, whose MoveTo steps look
        // them up through the stage.
        view.graph.setTrackId("start", view.graph.getVertex(1));
        view.graph.setTrackId("end", view.graph.getVertex(kVertices));
        heroes = std::make_unique<WorldHerosController>(view);
        engine::GameObject* uiRoot = engine::GameObject::create("UI Root");
        ui::addUiRoot(*uiRoot);
        MainDialogViewer& viewer = buildMainDialogViewer(*uiRoot);
        player = engine::GameObject::create("TasksActionViewer")->addComponent<TasksActionViewer>();
        player->stage = std::make_unique<BenchStage>(*heroes, viewer, longDialog());
        auto task = std::make_shared<SerTask>();
        // The hero is put into play at vertex 1, then sent to vertex 100, then the dialogue opens.
        // The second MoveTo differs from the first in both flags as well as in its target.
        task->actions = {scriptStep(TaskActionType::MoveTo, "start", "Hero", false, false),
                         scriptStep(TaskActionType::MoveTo, "end", "Hero", true, true),
                         scriptStep(TaskActionType::BigDialog, "d_bench", "", false, false)};
        player->showTaskActions(task, [](ScriptOutcome) {});
        // The hero is dereferenced without a check, so the script must have created it by the time
        // showTaskActions returns; a change to the first steps or to the hero's id has to keep
        // that true.
        walker = heroes->getHero("Hero")->walkContorller.get();
        // Past the dialogue's opening, into the typing of its first phrase.
        for (int i = 0; i < 150; ++i) engine.runFrame(1.0 / 60.0);
    }

    // Declared first, so it is built before the renderer, the UI and the view, whose constructor
    // already creates a game object, and is destroyed after them.
    engine::Engine engine;
    render::Renderer renderer;
    ui::UiSystem ui;
    LineMapView view;
    std::unique_ptr<WorldHerosController> heroes;
    TasksActionViewer* player = nullptr;
    WalkController* walker = nullptr;
};

void BM_FrameMidScript(benchmark::State& state) {
    ScriptFrame frame;
    bool forth = false;
    for (auto _ : state) {
        // Keeps the character moving however many iterations run: when it stops, it is sent to the
        // other end. With forth false the first such walk leads back to vertex 1, the next to
        // vertex 100. Starting a walk falls inside the timed loop.
        if (!frame.walker->isWalking()) {
            frame.walker->walkToGraphVertex(frame.view.graph.getVertex(forth ? kVertices : 1), WalkTargetAction::Auto,
                                            nullptr);
            forth = !forth;
        }
        frame.engine.runFrame(1.0 / 60.0);
    }
    // Read after the last frame: 1 means the script was still running then, 0 that it ended and
    // some of the frames may have been measured without it.
    state.counters["script"] = frame.player->isTaskRunning() ? 1 : 0;
}
BENCHMARK(BM_FrameMidScript)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
