#pragma once

#include <memory>
#include <optional>
#include <string>

namespace bw {

class ISubjectContext;

namespace engine {
class Scene;
}

// The game's answers to the in-house application framework.
class ITesselGameApi {
public:
    virtual ~ITesselGameApi() = default;
    // The scene shown now.
    virtual engine::Scene& activeScene() const = 0;
    // The managers' subscription context; none before the game-server layer is there.
    virtual ISubjectContext* context() const = 0;
    // The current player's full id; none before the first log-in.
    virtual std::optional<std::string> playerId() const = 0;
};

// What the framework receives at start-up.
struct TesselFeatures {
    std::shared_ptr<ITesselGameApi> api;
};

// The framework's rewarded-video manager's configuration; the manager adds the game's analytics itself.
struct RewardedVideoConfig {
    enum class PreloadPolicy { AlwaysPreloadAsync, WaitUntilPreloaded };

    PreloadPolicy preloadPolicy = PreloadPolicy::AlwaysPreloadAsync;
    float maxLoadTime = 0.0f;
    bool manualInit = false;
};

}  // namespace bw
