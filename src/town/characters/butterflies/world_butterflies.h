#pragma once

#include "platform/engine/ref.h"
#include "town/map/data/ser_object.h"

#include <optional>
#include <string>
#include <vector>

namespace bw {

class ButterflyController;
class WorldHerosController;

// Up to three decorative butterflies that fly to the bushes and flower beds on screen and rest there.
class WorldButterflies {
public:
    static constexpr const char* BUTTERFLY_ID = "Butterfly";
    static constexpr int MAX_NUMBER_OF_BUTTERFLIES = 3;

    // Looks the butterfly template up among the map's character templates, picks the wanted number and gives
    // directions once.
    explicit WorldButterflies(WorldHerosController& controller);

    void destroyButterflies();
    std::vector<SerObjectPtr> allSpotsForButterflies() const;
    // The spots no butterfly occupies, in random order.
    std::vector<SerObjectPtr> getFreeSpots() const;
    bool isFreeSpot(const SerObjectPtr& spot) const;
    static int randomButterfliesNumber();
    // Whether (wanted - existing) >= freeSpots / 2 or no butterfly is missing.
    static bool isEnoughButterflies(int wanted, int existing, int freeSpots);

    int wanted() const { return mustBeButterflies_; }
    std::vector<ButterflyController*> butterflies() const;
    void giveDirections();

private:
    void spawnOn(const SerObjectPtr& spot);

    WorldHerosController& worldHeroesController_;
    std::optional<std::string> template_;
    int mustBeButterflies_ = 0;
    std::vector<engine::Ref<ButterflyController>> butterflies_;
};

}  // namespace bw
