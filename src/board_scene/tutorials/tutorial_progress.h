#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/crypto/guid.h"

namespace bw {

class TutorialManager;

// One tutorial's progress as its manager keeps it: the finished mark lives in the player record, the step
// counter only in memory.
class TutorialProgress {
public:
    TutorialProgress(TutorialManager& manager, std::string tutorialId, bool isBlockingTutorial)
        : manager_(manager), tutorialId_(std::move(tutorialId)), isBlockingTutorial_(isBlockingTutorial) {}
    TutorialProgress(const TutorialProgress&) = delete;
    TutorialProgress& operator=(const TutorialProgress&) = delete;

    const std::string& tutorialId() const { return tutorialId_; }
    bool isBlockingTutorial() const { return isBlockingTutorial_; }

    // Only true answers are cached, until the manager's revision changes.
    bool isFinished();
    // False when finished; a blocking one also while another blocking tutorial is active.
    bool canStart();
    bool isActive() const;
    void markAsStarted();
    // Reports the finish every time, also for an id already finished.
    void markAsFinished();
    void cancelStart();

    // Each tutorial's own step counter: 0 until it starts after the manager was made.
    std::int32_t progressId = 0;

private:
    TutorialManager& manager_;
    const std::string tutorialId_;
    const bool isBlockingTutorial_;
    bool isFinishedCache_ = false;
    crypto::Guid lastRead_;
    // Server milliseconds of the start; none before it.
    std::optional<std::int64_t> startTime_;
};

}  // namespace bw
