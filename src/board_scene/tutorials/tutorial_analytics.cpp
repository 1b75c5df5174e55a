/*
 * Keeps the one installed analytics object in a function-local slot and hands out a silent
 * substitute while the slot is empty, so callers of current() need no null check.
 */
#include "board_scene/tutorials/tutorial_analytics.h"

namespace bw {

namespace {

// Drops reports. Its merge count is nullopt and not zero, so a reader can tell an unknown count
// from no merges.
class SilentAnalytics : public ITutorialAnalytics {
public:
    void reportEvent(const std::string&, const JSONObject&) override {}
    void reportFirstSessionStep(FirstSessionStep) override {}
    std::optional<std::int32_t> mergedItems() const override { return std::nullopt; }
    std::int32_t launchesOnTheDevice() const override { return 0; }
};

ITutorialAnalytics*& installed() {
    // Slot: filled when the game is installed.
    static ITutorialAnalytics* analytics = nullptr;
    return analytics;
}

}  // namespace

ITutorialAnalytics& TutorialAnalytics::current() {
    // Stateless: serves while nothing is installed.
    static SilentAnalytics silent;
    return installed() ? *installed() : silent;
}

// Stores the bare pointer, so the object must outlive its installation.
void TutorialAnalytics::install(ITutorialAnalytics* analytics) {
    installed() = analytics;
}

bool TutorialAnalytics::isInstalled() {
    return installed() != nullptr;
}

}  // namespace bw
