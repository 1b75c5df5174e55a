// Town characters per frame: 20 walkers on a 25 x 20 grid graph (500 vertices) stepping their walks, the same
// walkers as the game's drawn puppets through whole engine frames, and one planning pass for 20 idle characters
// over the same graph.
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "town/characters/cast/character_templates.h"
#include "town/characters/controller/world_heros_controller.h"
#include "town/characters/hero/hero3d.h"
#include "town/characters/map_view/characters_map_view.h"
#include "town/characters/walk/walk_controller.h"
#include "town/map/graph/graph.h"
#include "town/map/graph/graph_accessibility.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr int kCharacters = 20;

// A map reduced to its walking graph: it offers no click objects and no hero spawns, allows every
// hero and ignores camera moves. The template name is a plain field, so that Town can change it
// before the controller asks for heroes.
class GridMapView : public ICharactersMapView {
public:
    GridMapView() {
        root = engine::GameObject::create("Map");
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // The id is set before each creation, so a vertex can be found from its cell: row
                // 2, column 3 is 2 * 25 + 3 + 1 = 54. The connections below and the heroes'
                // starting places rely on this numbering, which runs from 1 to 500.
                graph.nextId = row * kColumns + column + 1;
                graph.createVertex({static_cast<float>(column), 0.0f, static_cast<float>(row)});
            }
        }
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                GraphVertex& v = *graph.getVertex(row * kColumns + column + 1);
                // Joining only the next column and the next row makes each edge once, yet inner
                // vertices still get four neighbours. That is 24 * 20 + 25 * 19 = 955 edges.
                if (column + 1 < kColumns) graph.connectVertex(v, *graph.getVertex(row * kColumns + column + 2));
                if (row + 1 < kRows) graph.connectVertex(v, *graph.getVertex((row + 1) * kColumns + column + 1));
            }
        }
        // The bounds start inverted, so the first vertex replaces all four. The result encloses
        // every projected vertex, and as it serves as both the camera and the drawn rectangle, the
        // whole grid counts as in view.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const GraphVertexPtr& vertex : graph.getAllVertex()) {
            const engine::Vector3 s = Isometric::IsoToScreen(vertex->position);
            minX = std::min(minX, s.x);
            maxX = std::max(maxX, s.x);
            minY = std::min(minY, s.y);
            maxY = std::max(maxY, s.y);
        }
        camera = render::RectF{minX, minY, maxX - minX, maxY - minY};
    }
    engine::GameObject* sceneObject() override { return root; }
    Graph* walkingGraph() override { return &graph; }
    const GraphAccessibility* graphAccessibility() override { return &accessibility; }
    int currentDayId() override { return 1; }
    std::optional<render::RectF> cameraRect() override { return camera; }
    std::optional<render::RectF> drawnRect() override { return camera; }
    std::optional<engine::Vector3> cameraPosition() override { return engine::Vector3{}; }
    void setCameraPosition(engine::Vector3, bool) override {}
    void centerCameraOn(const IsoTransform&, bool) override {}
    SerObjectPtr getDrawnClickActionObject(int) override { return nullptr; }
    std::vector<SerObjectPtr> drawnClickActionObjects() override { return {}; }
    std::vector<std::pair<std::string, std::string>> heroSpawns() override { return {}; }
    bool isHeroAllowed(const std::string&) override { return true; }
    std::optional<std::string> heroTemplate(const std::string&) override { return heroTemplateName; }

    engine::GameObject* root = nullptr;
    Graph graph;
    GraphAccessibility accessibility;
    render::RectF camera;
    std::string heroTemplateName = "BenchHero";
};

// A clock the benchmark moves by hand, so that every planning pass finds its characters due for a walk.
class BenchClock : public engine::DeviceClock {
public:
    // Wall time and steady time read the same field, so one addition to ms moves both together.
    std::int64_t utcNowMs() const override { return ms; }
    std::int64_t steadyMs() const override { return ms; }
    int zoneOffsetMinutes(std::int64_t) const override { return 0; }
    std::int64_t ms = 1'700'000'000'000;
};

// A character that would water flowers, so that every activity looks for objects around it.
class ReactingHero : public Hero3D {
protected:
    void initSupportedActions() override {
        // The action is set up first under the name that the reaction then refers to.
        standardAction("Water", "watering", "", 0.1f, 2.0f);
        reaction(ClickActionCategory::Flowers, "Water");
    }
};

// Members are built in the order they are declared, and that order matters: the clock is handed to
// the engine, the engine exists before the view creates its root object, and the controller takes
// the view. Destruction runs the other way, so the controller goes before the view and the view
// before the engine.
struct Town {
    explicit Town(bool reacting = false, bool puppets = false) : clock(std::make_shared<BenchClock>()), engine(clock) {
        engine::Log::setStderrEnabled(false);
        engine.application().setDataPath(BW_SOURCE_DIR "/data");
        CharacterTemplates::registerTemplates(engine.templates());
        // The game's generic walker, on the benchmark's track.
        if (puppets) view.heroTemplateName = "Character.Hero";
        // The flag is captured by value because the engine keeps this function, while the
        // constructor's parameter ends with the constructor.
        engine.templates().registerTemplate("BenchHero", [reacting](engine::TemplateInstance& instance) {
            instance.root->addComponent<IsoTransform3D>();
            instance.root->addComponent<anim::Animator>()->addState({.name = "locomotion"});
            instance.root->addComponent<WalkController>();
            if (reacting) {
                instance.root->addComponent<ReactingHero>();
            } else {
                instance.root->addComponent<Hero3D>();
            }
        });
        // Made only after the templates are registered and the view's template name is settled,
        // since the getHero calls below depend on both.
        controller = std::make_unique<WorldHerosController>(view);
        for (int i = 0; i < kCharacters; ++i) {
            Hero3D* hero = controller->getHero("hero" + std::to_string(i));
            hero->walkContorller->heroTrack = TrackHeroType::Other;
            // Hero i starts in the first column of row i, half a unit towards the next column:
            // hero 3 takes vertex 76 and stands at (0.5, 0, 3). Twenty heroes fill the twenty rows
            // exactly; a twenty-first would ask for vertex 501, which does not exist.
            hero->walkContorller->setPosition(view.graph.getVertex(i * 25 + 1)->position + engine::Vector3{0.5f, 0, 0});
            heroes.push_back(hero);
        }
    }
    std::shared_ptr<BenchClock> clock;
    engine::Engine engine;
    GridMapView view;
    std::unique_ptr<WorldHerosController> controller;
    std::vector<Hero3D*> heroes;
};

// Steps the walkers directly and runs no engine frame, so the figure holds the walking alone,
// including the start of a new walk whenever one has ended.
void BM_TwentyCharactersWalking(benchmark::State& state) {
    Town town;
    int round = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < town.heroes.size(); ++i) {
            WalkController& walker = *town.heroes[i]->walkContorller;
            if (!walker.isWalking()) {
                // Spreads the targets over ids 1 to 500 without a random generator, so runs repeat
                // the same sequence: hero 2 in round 3 gets (74 + 303) % 500 + 1 = 378.
                const int target = static_cast<int>((i * 37 + static_cast<std::size_t>(round) * 101) % 500) + 1;
                walker.walkToGraphVertex(town.view.graph.getVertex(target), WalkTargetAction::Auto, nullptr);
            }
            walker.step(1.0f / 60.0f);
        }
        ++round;
    }
}
BENCHMARK(BM_TwentyCharactersWalking)->Unit(benchmark::kMicrosecond);

// Whole frames of the engine with 20 of the game's characters walking: walks, animators, puppets and their
// meshes.
void BM_TwentyPuppetsWalkingFrame(benchmark::State& state) {
    Town town(false, true);
    int round = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < town.heroes.size(); ++i) {
            WalkController& walker = *town.heroes[i]->walkContorller;
            if (!walker.isWalking()) {
                const int target = static_cast<int>((i * 37 + static_cast<std::size_t>(round) * 101) % 500) + 1;
                walker.walkToGraphVertex(town.view.graph.getVertex(target), WalkTargetAction::Auto, nullptr);
            }
        }
        // The engine's clock does not move by itself, so it is advanced along with each frame. It
        // counts whole milliseconds, hence 16 beside a frame of about 16.67.
        town.clock->ms += 16;
        town.engine.runFrame(1.0 / 60.0);
        ++round;
    }
}
BENCHMARK(BM_TwentyPuppetsWalkingFrame)->Unit(benchmark::kMicrosecond);

void BM_PlanningPassOfTwentyOn500Vertices(benchmark::State& state) {
    // The argument only chooses between ReactingHero and Hero3D; puppets stay off, so both runs
    // use the BenchHero template.
    Town town(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        // A pass may leave characters walking. Cancelling those walks, outside the timing, lets
        // each pass start with all twenty idle, so the iterations measure the same kind of work.
        for (Hero3D* hero : town.heroes) hero->walkContorller->cancelCurrentWalking();
        town.clock->ms += 3000;
        state.ResumeTiming();
        for (Hero3D* hero : town.heroes) town.controller->refreshHeroAction(*hero);
    }
}
// Argument 1: the characters react to objects, so each activity also searches the objects around them.
BENCHMARK(BM_PlanningPassOfTwentyOn500Vertices)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
