/*
 * Keeps a small group of decorative butterflies on the map, makes them from a character template
 * and hands out spots to fly to. Construction finds the template, draws the wanted number and runs
 * giveDirections() once; each later call tops the group up and redirects it. A spot counts as
 * taken through the butterfly's own _occupied_spot, so there is no separate table to keep in step.
 * The loops over the group test each reference before using it.
 */
#include "town/characters/butterflies/world_butterflies.h"

#include "core/utils/u_random.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "town/characters/butterflies/butterfly_controller.h"
#include "town/characters/controller/world_heros_controller.h"
#include "town/characters/map_view/characters_map_view.h"

namespace bw {

WorldButterflies::WorldButterflies(WorldHerosController& controller) : worldHeroesController_(controller) {
    template_ = controller.getWorldRenderer().heroTemplate(BUTTERFLY_ID);
    if (!template_) {
        engine::Log::error("Butterfly id is wrong");
        // template_ stays empty and the wanted number stays 0, so a later giveDirections() returns
        // at once.
        return;
    }
    mustBeButterflies_ = randomButterfliesNumber();
    giveDirections();
}

int WorldButterflies::randomButterfliesNumber() {
    // The end of the range is exclusive, hence the + 1: range(1, 4) gives 1, 2 or 3.
    return engine::Engine::current().random().range(1, MAX_NUMBER_OF_BUTTERFLIES + 1);
}

bool WorldButterflies::isEnoughButterflies(int wanted, int existing, int freeSpots) {
    // With 3 wanted, none existing and 10 free spots, 3 >= 5 fails and one more is spawned; with 6
    // free spots 3 >= 3 holds and none is.
    return wanted - existing >= freeSpots / 2 || wanted == existing;
}

std::vector<SerObjectPtr> WorldButterflies::allSpotsForButterflies() const {
    return worldHeroesController_.getButterfliesActionObjects();
}

bool WorldButterflies::isFreeSpot(const SerObjectPtr& spot) const {
    for (const auto& butterfly : butterflies_) {
        if (butterfly && butterfly->_occupied_spot == spot) return false;
    }
    return true;
}

std::vector<SerObjectPtr> WorldButterflies::getFreeSpots() const {
    std::vector<SerObjectPtr> free;
    for (const SerObjectPtr& spot : allSpotsForButterflies()) {
        if (isFreeSpot(spot)) free.push_back(spot);
    }
    URandom::shuffleArray(free);
    return free;
}

std::vector<ButterflyController*> WorldButterflies::butterflies() const {
    std::vector<ButterflyController*> alive;
    for (const auto& butterfly : butterflies_) {
        if (butterfly) alive.push_back(butterfly.get());
    }
    return alive;
}

void WorldButterflies::giveDirections() {
    if (!template_) return;
    std::vector<SerObjectPtr> free = getFreeSpots();
    bool spawned = false;
    for (const SerObjectPtr& spot : free) {
        if (isEnoughButterflies(mustBeButterflies_, static_cast<int>(butterflies_.size()),
                                static_cast<int>(free.size()))) {
            break;
        }
        spawnOn(spot);
        spawned = true;
    }
    // A butterfly made above now occupies its spot, so the list is taken again; the old one would
    // still offer that spot.
    if (spawned) free = getFreeSpots();
    std::size_t next = 0;
    for (const auto& butterfly : butterflies_) {
        if (next >= free.size()) break;
        if (butterfly) butterfly->takeDirection(free[next]);
        // Moves on even when the butterfly is gone or refuses the spot, which then stays free for
        // a later call.
        ++next;
    }
}

void WorldButterflies::spawnOn(const SerObjectPtr& spot) {
    const auto made = engine::Engine::current().templates().instantiate(
        *template_, worldHeroesController_.getWorldRenderer().sceneObject());
    auto* butterfly = made ? made->root->getComponent<ButterflyController>() : nullptr;
    if (!butterfly) {
        if (made) engine::destroy(made->root);
        engine::Log::error("Butterfly id is wrong");
        return;
    }
    butterflies_.emplace_back(butterfly);
    if (butterfly->_iso_transform) butterfly->_iso_transform->setPosition(spot->position);
    butterfly->_occupied_spot = spot;
    if (butterfly->_animator) butterfly->_animator->restartAt(engine::Engine::current().random().value());
}

void WorldButterflies::destroyButterflies() {
    for (const auto& butterfly : butterflies_) {
        if (butterfly) engine::destroy(&butterfly->gameObject());
    }
    butterflies_.clear();
}

}  // namespace bw
