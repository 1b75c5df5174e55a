#pragma once

#include "support/map/town_fixture.h"
#include "town/characters/hero/hero3d.h"
#include "town/map/graph/graph.h"

#include <functional>
#include <string>

namespace bw::test {

// The packaged town drawn with the game's characters: their templates, the map configuration's character
// dictionary and the puppets' pictures.
class TownCastFixture : public TownFixture {
protected:
    TownCastFixture();
    ~TownCastFixture() override;

    GraphVertexPtr trackVertex(const std::string& trackId) const;
    // Steps at most `maxFrames` frames until `done` holds: game time, whatever the machine's load.
    bool stepFramesUntil(const std::function<bool()>& done, int maxFrames);
    // The camera at zoom level 1, centred on the character.
    void lookAt(Hero3D& hero);

    engine::GameObject* config = nullptr;
};

}  // namespace bw::test
