/*
 * Drives a running board game the way a scene and a finger would. start() creates and binds the
 * runner, tap() and drag() feed touch positions into the input, and a test then reads either the
 * runner's table or the journal that the view and the services share. start() has to come first,
 * since itemAt() uses the runner without checking for one.
 */
#include "support/board/board_game_harness.h"

#include <algorithm>

namespace bw::test {

bool RecordingGameServices::useEnergy(std::int32_t amount, const std::optional<InGameEventInfo>&) {
    journal_.push_back("services.useEnergy");
    // An amount equal to what is left is still granted: 100 out of 100 leaves 0. A refusal leaves
    // the energy unchanged.
    if (energy < amount) return false;
    energy -= amount;
    return true;
}

BoardGameHarness::BoardGameHarness() {
    MergeGameServices::install(&services);
}

BoardGameHarness::~BoardGameHarness() {
    // The runner goes while the services are still installed; only then is the slot cleared, so it
    // doesn't point at a dead member.
    if (runner) runner->destroy();
    MergeGameServices::install(nullptr);
}

void BoardGameHarness::start(MergeTableControllerPtr controller) {
    runner = MergeGameRunner::create(std::move(controller));
    runner->setAnimation(&view);
    runner->setUserInput(&input);
    runner->startGame();
    input.startTrackingTouch();
    runner->performInitialActions();
    runner->startTutorials();
}

void BoardGameHarness::tap(Point cell) {
    input.onTouchStart(centre(cell));
    input.onTouchEnd(centre(cell), SpecialDropPoint::None);
}

void BoardGameHarness::drag(Point from, Point to, SpecialDropPoint drop) {
    const Vector2 start = centre(from);
    input.onTouchStart(start);
    // The first move stays inside the starting cell: from x 2 it goes from 2.5 to 2.9, short of
    // the border at 3.
    input.onTouchMove({start.x + 0.4f, start.y}, SpecialDropPoint::None);
    input.onTouchMove(centre(to), drop);
    input.onTouchEnd(centre(to), drop);
}

std::string BoardGameHarness::itemAt(Point cell) const {
    const MergeCell* found = runner->currentTable().getCell(cell);
    return found && found->content ? found->content->item->serializeId() : "";
}

std::vector<std::string> BoardGameHarness::linesWith(const std::string& text) const {
    std::vector<std::string> lines;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(lines),
                 [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return lines;
}

bool BoardGameHarness::journalHas(const std::string& line) const {
    return std::find(journal.begin(), journal.end(), line) != journal.end();
}

}  // namespace bw::test
