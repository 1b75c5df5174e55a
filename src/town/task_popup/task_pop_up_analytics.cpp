/*
 * Keeps one process-wide pointer to the analytics sink and answers with a do-nothing sink while
 * that pointer is null, so callers can log without a null check.
 */
#include "town/task_popup/task_pop_up_analytics.h"

namespace bw {

namespace {

class QuietTaskPopUpAnalytics final : public ITaskPopUpAnalytics {
public:
    void logOpen(std::size_t, bool) override {}
    void logClose(std::size_t, bool) override {}
    void logTaskUnlock(const ITask&, const std::optional<InGameEventInfo>&) override {}
};

ITaskPopUpAnalytics*& installedAnalytics() {
    // The slot the composition root fills.
    static ITaskPopUpAnalytics* installed = nullptr;
    return installed;
}

}  // namespace

ITaskPopUpAnalytics& TaskPopUpAnalytics::current() {
    // Stateless: what runs without installed analytics.
    static QuietTaskPopUpAnalytics quiet;
    // Read on each call, so an install or uninstall shows at the next current(); a reference kept
    // from before still means the earlier sink.
    ITaskPopUpAnalytics* installed = installedAnalytics();
    return installed ? *installed : quiet;
}

void TaskPopUpAnalytics::install(ITaskPopUpAnalytics* analytics) {
    installedAnalytics() = analytics;
}

bool TaskPopUpAnalytics::isInstalled() {
    return installedAnalytics() != nullptr;
}

}  // namespace bw
