#pragma once

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/render/geometry.h"
#include "town/map/data/map_data_enums.h"
#include "town/map/data/ser_object.h"
#include "town/map/graph/graph_point.h"
#include "town/map/graph/track_hero_type.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bw {

class Graph;
class Hero3D;
class ICharactersMapView;

// The animated characters of one drawn town map: made from their templates by id, placed from the spawning
// table, and, while nothing scripted runs, planned every 0.3 s: an idle walk to a visible place or an
// activity (a reaction to a visible object nearby or an action of their own).
class WorldHerosController {
public:
    struct HeroInfo {
        engine::Ref<Hero3D> hero;
        ClickActionCategory lastAction = ClickActionCategory::None;
        std::int64_t lastActionTime = 1;
        std::int64_t lastWalkTime = 0;
    };
    enum class MapInitMode : int { Async = 0, DebugSync = 1 };

    static constexpr double kPlanningPeriod = 0.3;
    static constexpr std::int64_t kActivityPauseMs = 1500;
    static constexpr std::int64_t kWalkPauseMs = 2000;
    static constexpr float kActionsRectScale = 0.9f;
    static constexpr const char* mainHeroId = "Hero";

    // Set by tutorials while they run: blocks all planning.
    static inline bool isTurnedOff = false;

    explicit WorldHerosController(ICharactersMapView& worldRenderer);
    ~WorldHerosController();
    WorldHerosController(const WorldHerosController&) = delete;
    WorldHerosController& operator=(const WorldHerosController&) = delete;

    void init();
    void stop() { isStopped_ = true; }
    void destroy();

    Hero3D* getHero(const std::string& id);
    Hero3D* createHeroById(const std::string& id);
    Hero3D* getCustomControlledHero(const std::string& id);
    Hero3D* getVisibleHero(const std::string& id) const;
    std::vector<Hero3D*> getVisibleHeroes() const;
    Hero3D* mainHero() const { return mainHero_.get(); }
    void hideHero(const std::string& id);
    void hideAllHeroes();
    void showAllHeroes();
    void pauseHeroesAnimations();
    void resumeHeroesAnimations() { animationsAllowed_ = true; }
    bool animationsAllowed() const { return animationsAllowed_; }
    void onObjectClick(const SerObjectPtr& mapObject, ClickActionCategory category);
    void refreshHeroAction(Hero3D& hero);
    void initMainHero(MapInitMode mode, std::optional<engine::Vector3> overrideCameraPosition);

    // One planning pass (the loop runs it every 0.3 s).
    void manageHeroes();

    std::map<ClickActionCategory, std::vector<SerObjectPtr>> getVisibleActionObjects(Hero3D& hero) const;
    std::vector<GraphVertexPtr> getVisibleGraphVertices(const GraphPoint& start, TrackHeroType heroType) const;
    std::vector<SerObjectPtr> getButterfliesActionObjects() const;
    std::optional<GraphPoint> getNextWalkDestination(const std::vector<GraphVertexPtr>& vertices) const;

    static render::RectF changeRectSize(render::RectF rect, float percents);
    std::optional<render::RectF> getCameraSizeForActions() const;
    Graph* getGraph() const;
    ICharactersMapView& getWorldRenderer() const { return worldRenderer_; }
    const HeroInfo* heroInfo(const std::string& id) const;
    static bool canUseObjectForActions(const SerObject* object);

private:
    // The visible vertices around one character, searched at most once while it is planned (its activity and
    // its walk look at the same area).
    using VisibleArea = std::optional<std::vector<GraphVertexPtr>>;

    void planHeroAction(HeroInfo& info);
    bool planHeroActivity(HeroInfo& info, VisibleArea& area);
    void planHeroWalkIfRequired(HeroInfo& info, VisibleArea& area);
    void planHeroWalk(HeroInfo& info, VisibleArea& area);
    const std::vector<GraphVertexPtr>& visibleVertices(Hero3D& hero, VisibleArea& area) const;
    std::map<ClickActionCategory, std::vector<SerObjectPtr>> actionObjectsAround(
        const std::vector<GraphVertexPtr>& visible) const;
    HeroInfo* findInfo(const std::string& id);
    static void release(Hero3D& hero);
    static std::int64_t now();
    static engine::Routine planningLoop(std::weak_ptr<WorldHerosController*> controller);

    ICharactersMapView& worldRenderer_;
    engine::Ref<Hero3D> mainHero_;
    bool animationsAllowed_ = true;
    bool isStopped_ = false;
    std::vector<std::pair<std::string, HeroInfo>> heroes_;
    std::vector<std::pair<std::string, engine::Ref<Hero3D>>> customHeroes_;
    // Callbacks that outlive the controller find it gone.
    std::shared_ptr<WorldHerosController*> self_;
};

}  // namespace bw
