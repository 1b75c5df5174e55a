/*
 * Builds the small world the character tests run in: a fake map view over a six-vertex line, fake
 * remarks, and templates for test characters and their props. The fixture's constructor creates
 * the map root and registers the templates; makeHero then instantiates one, ties it to the view
 * and graph, and initialises it. Tests steer the fakes through their public fields and read back
 * what was recorded there. The random source has a fixed seed, so runs repeat.
 */
#include "town/characters/cast/town_fixture.h"

#include "core/utils/u_random.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"

#include <algorithm>

namespace bw::test {

// Each test character's animator gets exactly these states, so an action that plays another state
// needs its name added here. Idle comes first.
const std::vector<std::string>& testStates() {
    static const std::vector<std::string> states{
        "locomotion", "wave_two_hands", "sitting",        "sitting_idle", "sitting_reading", "sitting_drinking_tea",
        "watering",   "phone_start",    "phone_progress", "play_chess",   "applause",        "dance",
        "sweeping",   "reading",        "phone"};
    return states;
}

engine::Vector3 screenOf(engine::Vector3 iso) {
    return Isometric::IsoToScreen(iso);
}

FakeMapView::FakeMapView() {
    for (int id = 1; id <= 6; ++id) {
        // Setting the id before each creation fixes the numbering, so vertex id always lies at x =
        // id - 1.
        graph->nextId = id;
        graph->createVertex({static_cast<float>(id - 1), 0.0f, 0.0f});
    }
    for (int id = 1; id < 6; ++id) graph->connectVertex(*graph->getVertex(id), *graph->getVertex(id + 1));
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const GraphVertexPtr& vertex : graph->getAllVertex()) {
        const engine::Vector3 screen = screenOf(vertex->position);
        minX = std::min(minX, screen.x);
        maxX = std::max(maxX, screen.x);
        minY = std::min(minY, screen.y);
        maxY = std::max(maxY, screen.y);
    }
    // Wide enough that the actions rectangle (the camera's × 0.9) still holds every vertex and nearby object.
    const float margin = 0.25f * std::max(maxX - minX, maxY - minY) + 1.0f;
    // With L as the longer side of the vertices' bounds, that side becomes 1.5 L + 2. For L = 4
    // the margin is 2 and the side 8, of which 0.9 is 7.2, still more than 4.
    camera = render::RectF{minX - margin, minY - margin, maxX - minX + 2 * margin, maxY - minY + 2 * margin};
}

// Objects without a click action are skipped, and null is returned when no id matches.
SerObjectPtr FakeMapView::getDrawnClickActionObject(int autoId) {
    for (const SerObjectPtr& object : objects) {
        if (object->clickAction && object->clickAction->autoId == autoId) return object;
    }
    return nullptr;
}

std::optional<std::string> FakeMapView::heroTemplate(const std::string& heroId) {
    const auto found = templates.find(heroId);
    if (found == templates.end()) return std::nullopt;
    return found->second;
}

// The object is entered in three places that must agree: the object list, a drawn game object with
// an IsoTransform, and the edge's accessible ids. The view's root should be set first, as it is
// the drawn object's parent.
SerObjectPtr FakeMapView::addObject(ClickActionCategory category, engine::Vector3 position, int autoId, int edgeA,
                                    int edgeB) {
    auto object = std::make_shared<SerObject>();
    auto click = std::make_shared<SerClickAction>();
    click->customAnimationAction = category;
    click->autoId = autoId;
    object->clickAction = click;
    object->position = position;
    engine::GameObject* drawn = engine::GameObject::create("object" + std::to_string(autoId), root);
    auto* iso = drawn->addComponent<IsoTransform>();
    iso->setPosition(position);
    object->objectTransform = iso;
    objects.push_back(object);
    std::vector<int> ids;
    // The edge's existing ids are kept, so several objects can share it: adding 1, 2 and 3 on one
    // edge stores {1}, {1, 2}, then {1, 2, 3}. The pointer is null for an edge with none.
    if (const std::vector<int>* known = accessibility.getPointsBetweenVertecies(edgeA, edgeB)) ids = *known;
    ids.push_back(autoId);
    accessibility.setPointsBetweenVertecies(edgeA, edgeB, ids);
    return object;
}

std::optional<CharacterRemark> FakeRemarks::findRemark(const std::string& batchId) {
    if (!batches.contains(batchId)) return std::nullopt;
    return CharacterRemark{batchId};
}

void FakeRemarks::showRemark(const CharacterRemark& remark, IsoTransform&, std::function<void(bool)> callback) {
    shown.push_back(remark.batchId);
    // A held callback waits in the list for the test to call it. Otherwise the answer comes before
    // showRemark returns, so the caller must be ready for that.
    if (hold) {
        held.push_back(std::move(callback));
    } else {
        callback(answer);
    }
}

ICharacterRemarks::ListenerId FakeRemarks::onDialogStarted(Listener listener) {
    // Both kinds of listener draw ids from one counter, so an id is in at most one map and removal
    // can simply erase it from both.
    started[nextId] = std::move(listener);
    return nextId++;
}

ICharacterRemarks::ListenerId FakeRemarks::onDialogFinished(Listener listener) {
    finished[nextId] = std::move(listener);
    return nextId++;
}

void FakeRemarks::removeDialogListener(ListenerId id) {
    started.erase(id);
    finished.erase(id);
}

void FakeRemarks::startDialog() {
    // Goes through a copy, so a listener may add or remove listeners while being called. One
    // removed during the round is still called in that round.
    for (auto& [id, listener] : std::map<ListenerId, Listener>(started)) listener();
}

void FakeRemarks::finishDialog() {
    for (auto& [id, listener] : std::map<ListenerId, Listener>(finished)) listener();
}

TownCharactersFixture::TownCharactersFixture() {
    view.root = engine::GameObject::create("Map");
    URandom::setSharedSource(std::make_shared<MersenneRandomSource>(7u));
    ICharacterRemarks::install(remarks);
    registerHeroTemplate("TestHero");
    view.templates["Hero"] = "TestHero";
    // These templates add nothing to the instance; they exist so that actions can put a prop in
    // the hand by name.
    for (const char* prop : {"book", "phone", "wateringCan", "teaCup", "cards"}) {
        engine().templates().registerTemplate(std::string("CharacterProp.") + prop, [](engine::TemplateInstance&) {});
    }
}

void TownCharactersFixture::TearDown() {
    // The remarks stay installed while the engine is torn down, so characters ending then can
    // still reach them.
    EngineFixture::TearDown();
    ICharacterRemarks::install(nullptr);
}

void TownCharactersFixture::registerHeroTemplate(const std::string& name,
                                                 std::function<Hero3D*(engine::GameObject&)> addHero) {
    // The maker is captured by value because the template outlives this call.
    engine().templates().registerTemplate(name, [addHero](engine::TemplateInstance& instance) {
        engine::GameObject& root = *instance.root;
        root.addComponent<IsoTransform3D>();
        auto* states = root.addComponent<anim::Animator>();
        for (const std::string& state : testStates()) states->addState(anim::AnimatorState{.name = state});
        root.addComponent<WalkController>();
        // Added after the transform, animator and walk controller, so the character finds them
        // already on its object.
        Hero3D* hero = addHero ? addHero(root) : root.addComponent<Hero3D>();
        engine::GameObject* hand = engine::GameObject::create("hook", &root);
        hero->hookPoint = hand;
    });
}

// The template must be registered and the vertex id between 1 and 6, as neither lookup is checked.
// The view, graph and position are set before init, so the character starts up already standing on
// its map.
Hero3D* TownCharactersFixture::makeHero(const std::string& templateName, int vertexId) {
    const auto made = engine().templates().instantiate(templateName, view.root);
    auto* hero = made->root->getComponent<Hero3D>();
    hero->parent = &view;
    hero->walkContorller->setGraph(view.graph.get());
    hero->walkContorller->setMapView(&view);
    hero->walkContorller->setPosition(view.vertex(vertexId)->position);
    hero->init("Test");
    return hero;
}

}  // namespace bw::test
