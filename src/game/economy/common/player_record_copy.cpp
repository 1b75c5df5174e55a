/*
 * Rebuilds coreData, mergeData and worlds through JSON for private editing, then moves just those
 * three back; other members edited on the copy are not committed.
 */
#include "game/economy/common/player_record_copy.h"

#include "game/economy/common/record_parts.h"

namespace bw {

namespace {

template <class Part>
std::shared_ptr<Part> deepCopyOf(const Part& part) {
    return std::make_shared<Part>(JSONObject::read<Part>(deepCopy(part.toJSON())));
}

}  // namespace

Player workingCopyOf(const Player& player) {
    Player working = player;
    working.coreData = deepCopyOf(*player.coreData);
    working.mergeData = deepCopyOf(*player.mergeData);
    // Reading makes a default offer where the record has none.
    if (!player.mergeData->storeOffer) working.mergeData->storeOffer = nullptr;
    working.worlds = copyOfPart(player.worlds);
    return working;
}

// Assigns into the existing coreData and mergeData objects, so holders of those pointers see the
// result, whereas worlds becomes a new part.
void commitWorkingCopy(Player&& working, Player& player) {
    *player.coreData = std::move(*working.coreData);
    *player.mergeData = std::move(*working.mergeData);
    player.worlds = std::move(working.worlds);
}

}  // namespace bw
