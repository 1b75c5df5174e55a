#pragma once

#include "platform/anim/animator.h"
#include "support/engine_fixture.h"
#include "town/characters/controller/world_heros_controller.h"
#include "town/characters/hero/hero3d.h"
#include "town/characters/map_view/character_remarks.h"
#include "town/characters/map_view/characters_map_view.h"
#include "town/characters/walk/walk_controller.h"
#include "town/map/graph/graph.h"
#include "town/map/graph/graph_accessibility.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bw::test {

// A map view over a hand-made graph: vertices 1..6 on a line along x (z = 0), 1 unit apart, serving `Other`
// walkers, and a camera that sees all of them unless moved away.
class FakeMapView : public ICharactersMapView {
public:
    FakeMapView();

    engine::GameObject* sceneObject() override { return root; }
    Graph* walkingGraph() override { return graph.get(); }
    const GraphAccessibility* graphAccessibility() override { return &accessibility; }
    int currentDayId() override { return day; }
    std::optional<render::RectF> cameraRect() override { return camera; }
    std::optional<render::RectF> drawnRect() override { return camera; }
    std::optional<engine::Vector3> cameraPosition() override { return cameraAt; }
    void setCameraPosition(engine::Vector3 screenPosition, bool animate) override {
        cameraMoves.push_back({screenPosition, animate});
    }
    void centerCameraOn(const IsoTransform&, bool) override {}
    SerObjectPtr getDrawnClickActionObject(int autoId) override;
    std::vector<SerObjectPtr> drawnClickActionObjects() override { return objects; }
    std::vector<std::pair<std::string, std::string>> heroSpawns() override { return spawns; }
    bool isHeroAllowed(const std::string& heroId) override { return !forbidden.contains(heroId); }
    std::optional<std::string> heroTemplate(const std::string& heroId) override;

    // A clickable object of the category at the iso position, usable on the edge (a, b).
    SerObjectPtr addObject(ClickActionCategory category, engine::Vector3 position, int autoId, int edgeA, int edgeB);
    // Moves the camera so that no vertex is seen.
    void lookAway() { camera = render::RectF{1.0e6f, 1.0e6f, 10.0f, 10.0f}; }
    GraphVertexPtr vertex(int id) const { return graph->getVertex(id); }

    engine::GameObject* root = nullptr;
    std::unique_ptr<Graph> graph = std::make_unique<Graph>();
    GraphAccessibility accessibility;
    int day = 1;
    std::optional<render::RectF> camera;
    std::optional<engine::Vector3> cameraAt;
    struct CameraMove {
        engine::Vector3 position;
        bool animate;
    };
    std::vector<CameraMove> cameraMoves;
    std::vector<SerObjectPtr> objects;
    std::vector<std::pair<std::string, std::string>> spawns;
    std::set<std::string> forbidden;
    std::map<std::string, std::string> templates;
};

// Remarks that know the batches given to them and answer each shown remark at once (or hold it).
class FakeRemarks : public ICharacterRemarks {
public:
    std::optional<CharacterRemark> findRemark(const std::string& batchId) override;
    void showRemark(const CharacterRemark& remark, IsoTransform& follow, std::function<void(bool)> callback) override;
    void stopRemarks(float seconds) override { stopped.push_back(seconds); }
    bool hasDialogViewer() override { return viewer; }
    ListenerId onDialogStarted(Listener listener) override;
    ListenerId onDialogFinished(Listener listener) override;
    void removeDialogListener(ListenerId id) override;
    void startDialog();
    void finishDialog();
    std::size_t listenerCount() const { return started.size() + finished.size(); }

    std::set<std::string> batches;
    bool answer = true;
    bool hold = false;
    bool viewer = true;
    std::vector<std::string> shown;
    std::vector<float> stopped;
    std::vector<std::function<void(bool)>> held;

private:
    ListenerId nextId = 1;
    std::map<ListenerId, Listener> started;
    std::map<ListenerId, Listener> finished;
};

// The engine, a fake map view and a test character template "TestHero" (a Hero3D with the given class).
// The character's animator has the idle "locomotion" state (entry) and every state the tests play.
class TownCharactersFixture : public test::EngineFixture {
protected:
    TownCharactersFixture();
    void TearDown() override;

    // Registers the character template `name` whose character is made by `addHero` (a plain Hero3D by default).
    void registerHeroTemplate(const std::string& name, std::function<Hero3D*(engine::GameObject&)> addHero = {});
    // A character made directly (not through a controller) on vertex `vertexId`.
    Hero3D* makeHero(const std::string& templateName = "TestHero", int vertexId = 1);
    // Steps until the callback slot is filled or `seconds` pass.
    void stepFor(double seconds) { stepSeconds(seconds); }

    FakeMapView view;
    std::shared_ptr<FakeRemarks> remarks = std::make_shared<FakeRemarks>();
};

// The names of the animator states of the test characters.
const std::vector<std::string>& testStates();
// The screen position of an iso point on the ground.
engine::Vector3 screenOf(engine::Vector3 iso);

}  // namespace bw::test
