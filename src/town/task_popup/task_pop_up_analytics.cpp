#include "town/task_popup/task_pop_up_analytics.h"

namespace bw {

namespace {

class QuietTaskPopUpAnalytics final : public ITaskPopUpAnalytics {
public:
    void logOpen(std::size_t, bool) override {}
    void logClose(std::size_t, bool) override {}
    void logTaskUnlock(const ITask&, const std::optional<InGameEventInfo>&) override {}
};

QuietTaskPopUpAnalytics quiet;
ITaskPopUpAnalytics* installed = nullptr;

}  // namespace

ITaskPopUpAnalytics& TaskPopUpAnalytics::current() {
    return installed ? *installed : quiet;
}

void TaskPopUpAnalytics::install(ITaskPopUpAnalytics* analytics) {
    installed = analytics;
}

bool TaskPopUpAnalytics::isInstalled() {
    return installed != nullptr;
}

}  // namespace bw
