#pragma once

namespace bw {

namespace engine {
class Transform;
}

class IConsumablePrizeDestination;
class ISceneFlyAnimationViewer;

// The board-style top panel of a scene as the destination of prizes; the scene's screens freeze its counters
// while prizes fly.
class ITopPanelPrizeDestinations {
public:
    virtual ~ITopPanelPrizeDestinations() = default;
    virtual IConsumablePrizeDestination* coins() = 0;
    virtual IConsumablePrizeDestination* energy() = 0;
    virtual IConsumablePrizeDestination* experience() = 0;
    virtual IConsumablePrizeDestination* crystals() = 0;
    virtual void blockAutoUpdate() = 0;
    virtual void unblockAutoUpdate() = 0;
};

// A scene that offers prize destinations.
class IScenePrizeDestinations {
public:
    virtual ~IScenePrizeDestinations() = default;
    // None when the scene has no top panel.
    virtual ITopPanelPrizeDestinations* topPanelPrizeDestinations() = 0;
    // The scene's prize flights; none when it has none.
    virtual ISceneFlyAnimationViewer* flyAnimationViewer() { return nullptr; }
    // Where item prizes fly to; none when the scene has no such place.
    virtual engine::Transform* prizePlayLevelDestination() { return nullptr; }
};

}  // namespace bw
