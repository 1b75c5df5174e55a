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
    enum class PreloadPolicy { AlwaysPreloadAsync = 0, OnlyPreloadIfCanShow = 1, WaitUntilPreloaded = 2 };

    PreloadPolicy preloadPolicy = PreloadPolicy::OnlyPreloadIfCanShow;
    // Seconds the viewer waits for the next video after a show.
    float maxLoadTime = 6.5f;
    // Seconds the set-up waits for the first video when the policy waits until one is preloaded.
    float maxLoadTimeInitial = 12.0f;
    // The start-up initialises the ad network; otherwise each preload list does.
    bool manualInit = false;
};

}  // namespace bw
