/*
 * Keeps two installable handlers, so the pop-up can start and close its lesson without depending
 * on the tutorial code that supplies them.
 */
#include "board_scene/inventory/inventory_pop_up_lesson.h"

#include "game/board/tables/inventory_tutorial.h"

namespace bw {

namespace {

// A function-local static is built on first use, so installing during start-up does not depend on
// initialization order between source files.
InventoryPopUpLesson::Start& installedStart() {
    // Slot: filled when the game is installed.
    static InventoryPopUpLesson::Start start;
    return start;
}

InventoryPopUpLesson::Closed& installedClosed() {
    // Slot: filled when the game is installed.
    static InventoryPopUpLesson::Closed closed;
    return closed;
}

}  // namespace

void InventoryPopUpLesson::install(Start start, Closed closed) {
    installedStart() = std::move(start);
    installedClosed() = std::move(closed);
}

void InventoryPopUpLesson::popUpClosed() {
    if (const Closed& closed = installedClosed()) closed();
}

bool InventoryPopUpLesson::tryStart(MergeGameRunner& runner, InventoryCell& firstCell, InventoryPopUp& popUp) {
    const IInventoryTutorial* tutorial = InventoryTutorial::current();
    const Start& start = installedStart();
    // No current tutorial, another step or no installed start each leaves the pop-up without a
    // lesson.
    if (tutorial == nullptr || tutorial->progressId() != kPopUpStep || !start) return false;
    start(runner, firstCell, popUp);
    return true;
}

}  // namespace bw
