/*
 * Ties one tutorial's start and finish to its manager and to the analytics. The manager holds the
 * finished set and the active id; what stays here is a cached finished answer and the start time,
 * which markAsStarted sets and markAsFinished turns into a duration.
 */
#include "board_scene/tutorials/tutorial_progress.h"

#include "board_scene/tutorials/tutorial_analytics.h"
#include "board_scene/tutorials/tutorial_manager.h"

namespace bw {

namespace {

void reportFtueStep(const std::string& tutorialId, bool finished, std::int64_t durationSeconds) {
    JSONObject params;
    params.set("ftue_name", tutorialId);
    params.set("ftue_version", std::int32_t{1});
    params.set("ftue_step", std::int32_t{finished ? 2 : 1});
    params.set("ftue_step_name", finished ? "Finish" : "Start");
    params.set("ftue_complete_flag", finished);
    params.set("ftue_duration", durationSeconds);
    TutorialAnalytics::current().reportEvent("ftue_flow", params);
}

}  // namespace

bool TutorialProgress::isFinished() {
    // A false answer is asked again each time; a cached true one holds only while the manager's
    // revision stays the same.
    if (isFinishedCache_ && lastRead_ == manager_.revision()) return true;
    lastRead_ = manager_.revision();
    isFinishedCache_ = manager_.isFinishedTutorial(tutorialId_);
    return isFinishedCache_;
}

bool TutorialProgress::canStart() {
    if (isFinished()) return false;
    return !isBlockingTutorial_ || !manager_.isAnotherTutorialActive(tutorialId_);
}

bool TutorialProgress::isActive() const {
    // With no active tutorial the empty optional equals no id, so the answer is false.
    return manager_.activeTutorial() == tutorialId_;
}

void TutorialProgress::markAsStarted() {
    if (isBlockingTutorial_) manager_.setActiveTutorial(tutorialId_);
    startTime_ = manager_.now ? std::optional<std::int64_t>(manager_.now()) : std::nullopt;
    reportFtueStep(tutorialId_, false, 0);
}

void TutorialProgress::markAsFinished() {
    manager_.markAsFinished(tutorialId_);
    std::int64_t seconds = 0;
    // Milliseconds become whole seconds, so 4900 ms counts as 4; without a recorded start or a
    // clock it stays 0.
    if (startTime_ && manager_.now) seconds = (manager_.now() - *startTime_) / 1000;
    reportFtueStep(tutorialId_, true, seconds);
}

void TutorialProgress::cancelStart() {
    manager_.cancelTutorial(tutorialId_);
}

}  // namespace bw
