#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "town/map/graph/track_hero_type.h"

namespace bw {

// A vertex of the walking graph in a map tree, linked to its neighbours; a link counts when both sides list it.
// Hides its own sprite when the scene plays.
class TrackPoint : public engine::Component {
public:
    TrackHeroType trackHero = TrackHeroType::MainHero;
    std::vector<engine::Ref<TrackPoint>> neighboors;
    std::int32_t minDay = 0;
    std::int32_t maxDay = 0;
    std::string trackId;

    // Both exist and are different points.
    static bool isValid(const TrackPoint* a, const TrackPoint* b);
    // Valid, and each lists the other.
    static bool isConnected(const TrackPoint* a, const TrackPoint* b);
    // When valid and not connected, each adds the other (a one-sided link gets a second entry on that side).
    static void connect(TrackPoint* a, TrackPoint* b);
    // When valid, each removes one entry of the other.
    static void disconnect(TrackPoint* a, TrackPoint* b);

    // Some neighbour is connected both ways.
    bool hasNeighboorsConnect() const;
    // The iso position of the point's IsoTransform; zero without one.
    engine::Vector3 getIsoPosition() const;

protected:
    void start() override;
};

}  // namespace bw
