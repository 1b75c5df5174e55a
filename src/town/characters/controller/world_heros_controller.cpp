/*
 * Keeps the characters of one map by id, creates them on first request and decides what an idle
 * one does next. The loop started by init calls manageHeroes, which hands the entries to
 * planHeroAction; that tries an activity when one is due and otherwise a walk. Both look at the
 * graph vertices inside a shrunken camera rectangle and write times into HeroInfo, which is how
 * walks and activities come to alternate. Finished walks and activities report back through a weak
 * handle and an id, because the controller or the entry may be gone by then. Custom characters sit
 * in a separate list that planning does not touch.
 */
#include "town/characters/controller/world_heros_controller.h"

#include "core/utils/u_random.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "town/characters/hero/hero3d.h"
#include "town/characters/map_view/character_timers.h"
#include "town/characters/map_view/characters_map_view.h"
#include "town/characters/walk/walk_controller.h"
#include "town/map/graph/graph.h"
#include "town/map/graph/graph_accessibility.h"
#include "town/map/iso/isometric.h"

#include <fmt/format.h>

#include <optional>
#include <unordered_set>

namespace bw {
namespace {

// Compares x and y only; the depth of the projected point plays no part.
bool insideRect(const render::RectF& rect, engine::Vector3 screenPoint) {
    return rect.contains({screenPoint.x, screenPoint.y});
}

}  // namespace

// self_ is a shared cell that holds the raw pointer. Callbacks and the planning routine keep weak
// references to the cell instead of capturing this, so none of them extends the controller's life.
WorldHerosController::WorldHerosController(ICharactersMapView& worldRenderer)
    : worldRenderer_(worldRenderer), self_(std::make_shared<WorldHerosController*>(this)) {}

// Nulls the cell before the members go. A callback that has already locked the cell keeps it alive
// past this point, which is why users check both the lock and the pointer inside.
WorldHerosController::~WorldHerosController() {
    *self_ = nullptr;
}

std::int64_t WorldHerosController::now() {
    return engine::Engine::current().deviceClock().utcNowMs();
}

// Without a scene object no routine starts, and heroes are then planned only through direct calls
// to manageHeroes or refreshHeroAction.
void WorldHerosController::init() {
    isStopped_ = false;
    if (engine::GameObject* host = worldRenderer_.sceneObject()) {
        characterRoutineHost(*host).startRoutine(planningLoop(self_));
    }
}

// Static and given the handle by value, so the suspended routine owns its own copy and never
// reaches through a dead this.
engine::Routine WorldHerosController::planningLoop(std::weak_ptr<WorldHerosController*> controller) {
    while (true) {
        co_await engine::WaitSeconds{kPlanningPeriod};
        // Locked anew after each wait and released at the end of the iteration, so the cell is not
        // held while the routine sleeps. The stop flag is also read here, so a stop takes effect
        // at the next wake-up, at most one period later.
        const auto alive = controller.lock();
        if (!alive || !*alive || (*alive)->isStopped_) co_return;
        (*alive)->manageHeroes();
    }
}

void WorldHerosController::destroy() {
    mainHero_.reset();
    isStopped_ = true;
    for (auto& [id, hero] : customHeroes_) {
        if (hero) release(*hero);
    }
    customHeroes_.clear();
    // The list is moved out and cleared before the objects are released, so a lookup by id made
    // during the release finds no entry.
    std::vector<std::pair<std::string, HeroInfo>> planned = std::move(heroes_);
    heroes_.clear();
    for (auto& entry : planned) {
        if (entry.second.hero) release(*entry.second.hero);
    }
}

void WorldHerosController::release(Hero3D& hero) {
    // The object goes at the end of the frame, the map view and this controller may go sooner: the character
    // stops at once and forgets them.
    hero.parent = nullptr;
    hero.heroesController = nullptr;
    if (hero.walkContorller) {
        hero.walkContorller->setMapView(nullptr);
        hero.walkContorller->setGraph(nullptr);
    }
    hero.gameObject().setActive(false);
    engine::destroy(&hero.gameObject());
}

// The result points into the heroes_ vector: adding or erasing a character can invalidate it.
// Callbacks therefore keep the id and look the entry up again when they run.
WorldHerosController::HeroInfo* WorldHerosController::findInfo(const std::string& id) {
    for (auto& entry : heroes_) {
        if (entry.first == id) return &entry.second;
    }
    return nullptr;
}

const WorldHerosController::HeroInfo* WorldHerosController::heroInfo(const std::string& id) const {
    for (const auto& entry : heroes_) {
        if (entry.first == id) return &entry.second;
    }
    return nullptr;
}

// Returns the known character or creates and registers one. An entry whose character has since
// been destroyed is dropped first, so an id never has two entries here. A failed creation
// registers nothing, and the next call tries again.
Hero3D* WorldHerosController::getHero(const std::string& id) {
    if (HeroInfo* info = findInfo(id)) {
        if (info->hero) return info->hero.get();
        std::erase_if(heroes_, [&](const auto& entry) { return entry.first == id; });
    }
    Hero3D* hero = createHeroById(id);
    if (!hero) return nullptr;
    HeroInfo info;
    info.hero = hero;
    const std::int64_t created = now();
    // The action time is put 1 ms after the walk time so that planning starts with a walk: an
    // activity needs lastActionTime < lastWalkTime. Both lie about a second ahead, so for a hero
    // created at 0 the first ordinary walk comes once now - 1000 > 2000, that is after 3000 ms.
    info.lastActionTime = created + 1001;
    info.lastWalkTime = created + 1000;
    heroes_.emplace_back(id, info);
    return hero;
}

// Makes a new object on each call and does not register it; getHero and getCustomControlledHero do
// that. Null means that the id has no template, the template could not be made, or its root has no
// Hero3D.
Hero3D* WorldHerosController::createHeroById(const std::string& id) {
    const std::optional<std::string> templateName = worldRenderer_.heroTemplate(id);
    if (!templateName) return nullptr;
    const auto made = engine::Engine::current().templates().instantiate(*templateName, worldRenderer_.sceneObject());
    if (!made) {
        engine::Log::warning(fmt::format("No character template {} for hero {}", *templateName, id));
        return nullptr;
    }
    auto* hero = made->root->getComponent<Hero3D>();
    if (!hero) {
        engine::Log::warning(fmt::format("The template {} of hero {} has no character", *templateName, id));
        // The object was already placed in the scene, so it has to be removed before the failure
        // is reported.
        engine::destroy(made->root);
        return nullptr;
    }
    // The links are set before init, because init chooses the host of its timer through parent.
    hero->parent = &worldRenderer_;
    hero->heroesController = this;
    if (hero->walkContorller) {
        hero->walkContorller->setGraph(worldRenderer_.walkingGraph());
        hero->walkContorller->setMapView(&worldRenderer_);
    }
    hero->init(id);
    return hero;
}

// Characters kept here are not in heroes_, so the planner, hideHero, the hide and show calls and
// object clicks pass them by. Their owner drives them; destroy still releases them.
Hero3D* WorldHerosController::getCustomControlledHero(const std::string& id) {
    for (const auto& [known, hero] : customHeroes_) {
        if (known == id) return hero.get();
    }
    Hero3D* hero = createHeroById(id);
    customHeroes_.emplace_back(id, hero);
    return hero;
}

// Visible here means created, not temporarily hidden and having a transform on the map. The camera
// rectangle is not consulted, and a missing character is not created.
Hero3D* WorldHerosController::getVisibleHero(const std::string& id) const {
    const HeroInfo* info = heroInfo(id);
    Hero3D* hero = info ? info->hero.get() : nullptr;
    if (!hero || hero->isTemporaryHiddenNow() || !hero->walkContorller || !hero->walkContorller->isoTr) {
        return nullptr;
    }
    return hero;
}

// Returns every living planned character, including temporarily hidden ones; showAllHeroes depends
// on that to reach them. The result is a separate list, so callers can loop over it while heroes_
// changes.
std::vector<Hero3D*> WorldHerosController::getVisibleHeroes() const {
    std::vector<Hero3D*> result;
    for (const auto& entry : heroes_) {
        if (entry.second.hero) result.push_back(entry.second.hero.get());
    }
    return result;
}

void WorldHerosController::hideHero(const std::string& id) {
    for (auto it = heroes_.begin(); it != heroes_.end(); ++it) {
        if (it->first != id) continue;
        // Copied before the erase, since erasing destroys the entry that the iterator refers to.
        // The copy is then still there for the comparison with mainHero_ and for the destruction.
        engine::Ref<Hero3D> hero = it->second.hero;
        heroes_.erase(it);
        if (hero == mainHero_) mainHero_.reset();
        if (hero) engine::destroy(&hero->gameObject());
        return;
    }
}

void WorldHerosController::hideAllHeroes() {
    for (Hero3D* hero : getVisibleHeroes()) hero->hideTemporary();
}

void WorldHerosController::showAllHeroes() {
    for (Hero3D* hero : getVisibleHeroes()) hero->cancelTemporaryHidden();
}

// The flag stops whole planning passes, but an action already under way would go on, so the main
// character's is cancelled here. Other characters finish theirs.
void WorldHerosController::pauseHeroesAnimations() {
    animationsAllowed_ = false;
    if (mainHero_) mainHero_->cancelActiveAction();
}

// No callback is passed, so a reaction to a player's click leaves the action time used for
// planning unchanged.
void WorldHerosController::onObjectClick(const SerObjectPtr& mapObject, ClickActionCategory category) {
    for (Hero3D* hero : getVisibleHeroes()) hero->onWorldObjectClick(mapObject, category, nullptr);
}

// Plans one character at once instead of at the next pass. It skips the animationsAllowed_ check
// of manageHeroes, while the checks in planHeroAction still apply. Characters without an entry are
// ignored.
void WorldHerosController::refreshHeroAction(Hero3D& hero) {
    if (HeroInfo* info = findInfo(hero.id())) planHeroAction(*info);
}

void WorldHerosController::manageHeroes() {
    if (!animationsAllowed_) return;
    try {
        // Planning may add or remove characters: walk the ids as they were.
        std::vector<std::string> ids;
        ids.reserve(heroes_.size());
        for (const auto& entry : heroes_) ids.push_back(entry.first);
        for (const std::string& id : ids) {
            // Looked up again for each id, because planning an earlier character may have removed
            // this one or moved the entries.
            if (HeroInfo* info = findInfo(id)) planHeroAction(*info);
        }
    } catch (const std::exception& error) {
        engine::Log::exception(fmt::format("Planning the characters failed: {}", error.what()));
    }
}

// A walking, hidden or switched-off character is left alone. A busy one may still be sent walking
// if its mode is WalkAllTheTime, but never gets a new activity.
void WorldHerosController::planHeroAction(HeroInfo& info) {
    Hero3D* hero = info.hero.get();
    if (!hero || hero->isWalking() || isTurnedOff || hero->isTemporaryHiddenNow()) return;
    VisibleArea area;
    if (hero->isBusy()) {
        if (hero->whenToWalk == Hero3D::WalkMode::WalkAllTheTime) planHeroWalkIfRequired(info, area);
        return;
    }
    // An activity is due only if a walk was started or finished after the last activity, and more
    // than 1500 ms have passed since that activity. With the action at 10000 and the walk at
    // 11000, it is due from 11501. If nothing can be performed, a walk is considered instead.
    if (info.lastActionTime < info.lastWalkTime && now() - info.lastActionTime > kActivityPauseMs) {
        if (planHeroActivity(info, area)) return;
    }
    planHeroWalkIfRequired(info, area);
}

// Fills the area on first use and returns the stored list afterwards. An empty list counts as
// filled, so a character with no graph point is not searched for twice in one planning. The
// reference is valid as long as the caller's area.
const std::vector<GraphVertexPtr>& WorldHerosController::visibleVertices(Hero3D& hero, VisibleArea& area) const {
    if (!area) {
        WalkController* walker = hero.walkContorller.get();
        const std::optional<GraphPoint> point = walker ? walker->getMyGraphPoint() : std::nullopt;
        area = point ? getVisibleGraphVertices(*point, walker->heroTrack) : std::vector<GraphVertexPtr>{};
    }
    return *area;
}

void WorldHerosController::planHeroWalkIfRequired(HeroInfo& info, VisibleArea& area) {
    if (info.hero->whenToWalk == Hero3D::WalkMode::WalkAllTheTime || now() - info.lastWalkTime > kWalkPauseMs) {
        planHeroWalk(info, area);
    }
}

void WorldHerosController::planHeroWalk(HeroInfo& info, VisibleArea& area) {
    WalkController* walker = info.hero->walkContorller.get();
    if (!walker) return;
    const std::optional<GraphPoint> destination = getNextWalkDestination(visibleVertices(*info.hero, area));
    if (!destination) return;
    // Written before the walk starts, since the callback may overwrite it with the time of
    // arrival. The pause is thus counted from the end of the walk once it has ended, whatever its
    // outcome.
    info.lastWalkTime = now();
    walker->walkToPoint(*destination, WalkTargetAction::RotateToCamera,
                        [weak = std::weak_ptr<WorldHerosController*>(self_), id = info.hero->id()](bool) {
                            const auto alive = weak.lock();
                            if (!alive || !*alive) return;
                            if (HeroInfo* found = (*alive)->findInfo(id)) found->lastWalkTime = now();
                        });
}

// Returns false without touching the action time when there is nothing to do, which lets the
// caller fall back to a walk. True means an activity was started, not that it succeeded.
bool WorldHerosController::planHeroActivity(HeroInfo& info, VisibleArea& area) {
    Hero3D& hero = *info.hero;
    // The search for objects is skipped for a character that reacts to none.
    const auto objects = hero.canReactToAnything() ? actionObjectsAround(visibleVertices(hero, area))
                                                   : std::map<ClickActionCategory, std::vector<SerObjectPtr>>{};
    std::vector<ClickActionCategory> categories;
    for (const auto& [category, list] : objects) {
        if (!list.empty() && hero.canReactToAction(category)) categories.push_back(category);
    }
    const std::vector<std::string> selfActions = hero.getSelfPerformingActions();
    const std::size_t c = categories.size();
    const std::size_t s = selfActions.size();
    if (c + s == 0) return false;
    info.lastActionTime = now();
    auto done = [weak = std::weak_ptr<WorldHerosController*>(self_), id = hero.id()](bool) {
        const auto alive = weak.lock();
        if (!alive || !*alive) return;
        if (HeroInfo* found = (*alive)->findInfo(id)) found->lastActionTime = now();
    };
    const float r = engine::Engine::current().random().value();
    // Categories and own actions share the chance by their number: with 1 category and 3 own
    // actions the limit is 1 / 4 = 0.25. With no own actions the limit is 1. A category counts
    // once however many objects it holds, and the object is drawn in a second step.
    if (c > 0 && r <= static_cast<float>(c) / static_cast<float>(c + s)) {
        const ClickActionCategory category = URandom::getArrayRandomElement(categories);
        const SerObjectPtr object = URandom::getArrayRandomElement(objects.at(category));
        hero.onWorldObjectClick(object, category, std::move(done));
    } else {
        hero.onSelfAction(URandom::getArrayRandomElement(selfActions), std::move(done));
    }
    return true;
}

// Searches in two passes. The first goes outward from the character's edge and stops at the first
// visible vertices; the second spreads from those through visible vertices only. On a path
// A-B-C-D-E with A and D off screen and the start at A, the first pass gives B and the second B
// and C; E is cut off behind D.
std::vector<GraphVertexPtr> WorldHerosController::getVisibleGraphVertices(const GraphPoint& start,
                                                                          TrackHeroType heroType) const {
    Graph* graph = getGraph();
    const std::optional<render::RectF> rect = getCameraSizeForActions();
    if (!graph || !rect) return {};
    std::vector<GraphVertexPtr> initial{start.a};
    // A point standing on a vertex has both ends equal, as getNextWalkDestination builds it, so
    // the second end is added only when it differs.
    if (start.b && start.b != start.a) initial.push_back(start.b);
    const auto visible = [&](const GraphVertex& vertex) {
        return insideRect(*rect, Isometric::IsoToScreen(vertex.position));
    };
    const std::vector<GraphVertexPtr> nearest = graph->traverseGraph(initial, heroType, [&](const GraphVertex& vertex) {
        return visible(vertex) ? Graph::TraverseMode::PutToResult : Graph::TraverseMode::InvestigateNeighboors;
    });
    if (nearest.empty()) return {};
    return graph->traverseGraph(nearest, heroType, [&](const GraphVertex& vertex) {
        return visible(vertex) ? Graph::TraverseMode::PutToResultAndInvestigateNeighboors : Graph::TraverseMode::None;
    });
}

std::optional<GraphPoint> WorldHerosController::getNextWalkDestination(
    const std::vector<GraphVertexPtr>& vertices) const {
    if (vertices.empty()) return std::nullopt;
    const GraphVertexPtr& vertex = URandom::getArrayRandomElement(vertices);
    // Both ends are the same vertex, which describes a point exactly on it rather than along an
    // edge.
    return GraphPoint(vertex, vertex, vertex->position);
}

bool WorldHerosController::canUseObjectForActions(const SerObject* object) {
    return object && !object->is_black && object->clickAction && object->objectTransform &&
           object->objectTransform->isActiveAndEnabled();
}

std::map<ClickActionCategory, std::vector<SerObjectPtr>> WorldHerosController::getVisibleActionObjects(
    Hero3D& hero) const {
    VisibleArea area;
    return actionObjectsAround(visibleVertices(hero, area));
}

std::map<ClickActionCategory, std::vector<SerObjectPtr>> WorldHerosController::actionObjectsAround(
    const std::vector<GraphVertexPtr>& visible) const {
    std::map<ClickActionCategory, std::vector<SerObjectPtr>> result;
    const GraphAccessibility* accessibility = worldRenderer_.graphAccessibility();
    const Graph* graph = getGraph();
    if (visible.empty() || !accessibility || !graph) return result;
    // Each edge between two visible vertices once, where it is first met in the list's order: the first place
    // in the list of each vertex, by its place in the graph (-1: not visible).
    std::vector<std::ptrdiff_t> order(graph->getAllVertex().size(), -1);
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const std::optional<std::size_t> index = graph->indexOf(visible[i]->ID);
        if (index && order[*index] < 0) order[*index] = static_cast<std::ptrdiff_t>(i);
    }
    std::vector<int> ids;
    std::unordered_set<int> seenIds;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const GraphVertex& vertex = *visible[i];
        for (const GraphVertex::Connection& connection : vertex.connections) {
            const std::optional<std::size_t> other = graph->indexOf(connection.id);
            // Takes an edge from whichever end comes first in the list. If V is at place 0 and W
            // at place 1, the edge is read at i = 0 because 1 >= 0, and skipped at i = 1 because 0
            // < 1. Vertices that are not visible hold -1 and so always fail.
            if (!other || order[*other] < static_cast<std::ptrdiff_t>(i)) continue;
            if (const std::vector<int>* list = accessibility->getPointsBetweenVertecies(vertex.ID, connection.id)) {
                for (const int id : *list) {
                    // One object can lie near several edges; the set keeps it from being listed
                    // twice, while the vector keeps the order in which ids were met.
                    if (seenIds.insert(id).second) ids.push_back(id);
                }
            }
        }
    }
    for (const int id : ids) {
        SerObjectPtr object = worldRenderer_.getDrawnClickActionObject(id);
        if (canUseObjectForActions(object.get())) {
            // The key is read from the object before push_back takes it over: std::move by itself
            // empties nothing.
            result[object->clickAction->customAnimationAction].push_back(std::move(object));
        }
    }
    return result;
}

// Looks at the objects drawn on the map directly, without the graph or any character, and keeps
// bushes and flowers whose own position is inside the rectangle.
std::vector<SerObjectPtr> WorldHerosController::getButterfliesActionObjects() const {
    std::vector<SerObjectPtr> result;
    const std::optional<render::RectF> rect = getCameraSizeForActions();
    if (!rect) return result;
    for (const SerObjectPtr& object : worldRenderer_.drawnClickActionObjects()) {
        if (!canUseObjectForActions(object.get())) continue;
        const ClickActionCategory category = object->clickAction->customAnimationAction;
        if (category != ClickActionCategory::Bush && category != ClickActionCategory::Flowers) continue;
        if (insideRect(*rect, object->screenPosition())) result.push_back(object);
    }
    return result;
}

// Scales around the centre; percents is a fraction, not a number out of 100. With 0.9, a rectangle
// at (0, 0) of 1000 by 600 becomes one at (50, 30) of 900 by 540.
render::RectF WorldHerosController::changeRectSize(render::RectF rect, float percents) {
    const float width = rect.width * percents;
    const float height = rect.height * percents;
    return {rect.x + (rect.width - width) / 2.0f, rect.y + (rect.height - height) / 2.0f, width, height};
}

std::optional<render::RectF> WorldHerosController::getCameraSizeForActions() const {
    const std::optional<render::RectF> camera = worldRenderer_.cameraRect();
    if (!camera) return std::nullopt;
    return changeRectSize(*camera, kActionsRectScale);
}

Graph* WorldHerosController::getGraph() const {
    return worldRenderer_.walkingGraph();
}

void WorldHerosController::initMainHero(MapInitMode mode, std::optional<engine::Vector3> overrideCameraPosition) {
    Graph* graph = getGraph();
    GraphVertexPtr mainVertex;
    bool cameraPut = false;
    for (const auto& [heroId, trackId] : worldRenderer_.heroSpawns()) {
        const bool allowed = worldRenderer_.isHeroAllowed(heroId);
        const GraphVertexPtr vertex = graph ? graph->getVertexByTrackId(trackId) : nullptr;
        // Remembered before the permission check, so the camera can still go to the main
        // character's place when that character is not allowed on the map.
        if (heroId == mainHeroId) mainVertex = vertex;
        if (!allowed) continue;
        if (!vertex) {
            engine::Log::warning("GraphId is missing can't create hero=" + trackId);
            continue;
        }
        Hero3D* hero = getHero(heroId);
        if (!hero || !hero->walkContorller) continue;
        const engine::Vector3 screen =
            hero->walkContorller->appearAtThePosition(vertex, WalkTargetAction::RotateToCamera);
        const engine::Vector3 cameraTarget = overrideCameraPosition.value_or(screen);
        if (heroId == mainHeroId) {
            mainHero_ = hero;
            if (mode == MapInitMode::Async) {
                worldRenderer_.setCameraPosition(cameraTarget, false);
                cameraPut = true;
            }
        }
    }
    // Reached when the main character was not placed or the mode is not Async. The camera then
    // goes to the spawn vertex itself; if that vertex is unknown too, the camera stays where it
    // is.
    if (!cameraPut && mainVertex) worldRenderer_.setCameraPosition(mainVertex->screenPosition(), false);
}

}  // namespace bw
