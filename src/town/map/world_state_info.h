#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/vector3.h"
#include "record/player/player_short.h"
#include "screens/story/tasks/world_task_controller.h"

namespace bw {

class WorldRenderer;

// Rendering parameters of a map view.
struct WorldRenderingParams {
    // From the view's renderer to the iso position at which its camera starts; none starts it as usual.
    using MapInitialPositionGenerator = std::function<std::optional<engine::Vector3>(const WorldRenderer&)>;
    MapInitialPositionGenerator mapInitialPosition;
};

// Whose progress a map view shows and what it allows.
class IWorldStateInfo {
public:
    virtual ~IWorldStateInfo() = default;
    // The world whose completed tasks decide the map state; none before the task manager has started.
    virtual WorldTaskController* getMainTasksController() = 0;
    // Further worlds whose completed tasks override the main world's groups.
    virtual std::vector<WorldTaskController*> getExtraCompletedTasks() = 0;
    virtual const WorldRenderingParams& config() const = 0;
    virtual bool areClicksAllowed() const = 0;
    virtual bool isWorldUIAllowed() const = 0;
    virtual bool isHeroAllowed(const std::string& heroId) const = 0;
    virtual bool isCurrentPlayerMode() const = 0;
};

// The player's own town: the task manager's worlds, everything allowed.
class PlayersWorldStateInfo : public IWorldStateInfo {
public:
    explicit PlayersWorldStateInfo(WorldRenderingParams params) : params_(std::move(params)) {}

    WorldTaskController* getMainTasksController() override;
    // The task manager keeps no extra world so far.
    std::vector<WorldTaskController*> getExtraCompletedTasks() override { return {}; }
    const WorldRenderingParams& config() const override { return params_; }
    bool areClicksAllowed() const override { return true; }
    bool isWorldUIAllowed() const override { return true; }
    bool isHeroAllowed(const std::string& /*heroId*/) const override { return true; }
    bool isCurrentPlayerMode() const override { return true; }

private:
    WorldRenderingParams params_;
};

// A visited friend's town: read only, and without the player's own family on the map.
class FriendWorldStateInfo : public IWorldStateInfo {
public:
    FriendWorldStateInfo(std::shared_ptr<const PlayerShort> player, std::shared_ptr<WorldTaskController> controller);

    WorldTaskController* getMainTasksController() override { return controller_.get(); }
    std::vector<WorldTaskController*> getExtraCompletedTasks() override { return {}; }
    const WorldRenderingParams& config() const override { return params_; }
    void setConfig(WorldRenderingParams params) { params_ = std::move(params); }
    bool areClicksAllowed() const override { return false; }
    bool isWorldUIAllowed() const override { return false; }
    // False for "Hero", "Grandpa" and "Granny".
    bool isHeroAllowed(const std::string& heroId) const override;
    bool isCurrentPlayerMode() const override { return false; }

    const std::shared_ptr<const PlayerShort>& getPlayerInfo() const { return player_; }

private:
    std::shared_ptr<const PlayerShort> player_;
    std::shared_ptr<WorldTaskController> controller_;
    WorldRenderingParams params_;
};

}  // namespace bw
