#include "game/board/game/merge_table_events_logic.h"

#include "game/board/game/i_table_event.h"
#include "game/board/game/merge_game_runner.h"

namespace bw {

void MergeTableEventsLogic::initTableEvents() {
    for (const auto& event : gameRunner_.mergeTableController().tableEvents()) event->setGameRunner(&gameRunner_);
}

bool MergeTableEventsLogic::tryToRemoveTableEventsElements() {
    bool removed = false;
    for (const auto& event : gameRunner_.mergeTableController().tableEvents()) {
        removed = event->tryToRemoveElements() || removed;
    }
    return removed;
}

void MergeTableEventsLogic::tryToAddTableEventsGenerators() {
    for (const auto& event : gameRunner_.mergeTableController().tableEvents()) event->tryToAddGenerators();
}

}  // namespace bw
