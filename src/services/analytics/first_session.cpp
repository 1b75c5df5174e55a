/*
 * Tracks the first-session funnel in a stored mask of finished steps and an in-memory table of
 * times. init() has to load the mask first; until then logFirstSessionStep() ignores its calls. A
 * new step first reports earlier gaps as skipped, then marks and stores itself, works out its
 * duration and goes through logStep() to Statistics2 and DeltaDnaAnalytics. Once step 20 is
 * marked, logFirstSessionStep() reports nothing more.
 */
#include "services/analytics/first_session.h"

#include <optional>

#include "core/json/json_array.h"
#include "core/storage/key_value.h"
#include "core/time/backend_time.h"
#include "core/utils/saturating.h"
#include "platform/engine/log.h"
#include "services/analytics/delta_dna/delta_dna_analytics.h"
#include "services/analytics/statistics2.h"

namespace bw {

namespace {

// Both tables are indexed directly by step id, 1 to 20, with slot 0 unused; hence 21 entries.
struct FunnelState {
    std::optional<std::vector<std::int32_t>> doneMask;
    // Times last for this process only; 0 means the step was not logged in it.
    std::array<std::int64_t, FirstSession::MAX_EVENT_ID> eventTime{};
    bool isInitDone = false;
};

FunnelState& state() {
    // Instance storage: the funnel of this process.
    static FunnelState funnel;
    return funnel;
}

constexpr std::int32_t kLastStep = 20;

std::vector<std::int32_t> readMask() {
    std::vector<std::int32_t> mask;
    const std::string stored = KeyValue::readString(FirstSession::STORAGE_ID, "");
    if (!stored.empty()) mask = JSONArray::readInt(JSONArray(std::optional<std::string_view>(stored)));
    // Padding keeps indexes up to 20 valid for an empty or short stored mask; a longer one keeps
    // its size.
    if (mask.size() < static_cast<std::size_t>(FirstSession::MAX_EVENT_ID)) mask.resize(FirstSession::MAX_EVENT_ID, 0);
    return mask;
}

void storeMask(const std::vector<std::int32_t>& mask) {
    KeyValue::writeString(FirstSession::STORAGE_ID, JSONArray::toArray(mask).ToString());
}

}  // namespace

const std::array<FirstSessionEvent::Info, 20>& FirstSessionEvent::all() {
    static const std::array<Info, 20> steps = {
        OpenGame,
        InitialDialog_DialogStart,
        InitialDialog_DialogFinished,
        MergeScene_StartLoading,
        HowToPlay_TutorialStarted,
        HowToPlay_TutorialFinished,
        FirstTask_TutorialStarted,
        FirstTask_TutorialFinished,
        SecondTask_TutorialStarted,
        SecondTask_TutorialFinished,
        MapTask_TutorialStarted,
        Info{12, "MapTask1_Start"},
        Info{13, "MapTask2_Start"},
        Info{14, "MapTask3_Start"},
        Info{15, "MapTask4_Start"},
        Info{16, "MapTask5_Start"},
        Info{17, "MapTask6_Start"},
        Info{18, "MapTask7_Start"},
        Info{19, "MapTask8_Start"},
        Info{20, "MapTask9_Start"},
    };
    return steps;
}

FirstSessionEvent::Info FirstSessionEvent::byId(std::int32_t id) {
    if (id < 1 || id > kLastStep) return {};
    return all()[static_cast<std::size_t>(id - 1)];
}

void FirstSession::init() {
    FunnelState& funnel = state();
    if (funnel.isInitDone) return;
    funnel.doneMask = readMask();
    funnel.isInitDone = true;
}

bool FirstSession::isFirstSessionFinished() {
    const FunnelState& funnel = state();
    return funnel.doneMask && (*funnel.doneMask)[kLastStep] != 0;
}

std::int64_t FirstSession::roundMiliseconds(std::int64_t ms) {
    // Negative values pass unchanged, since -1 stands for an unknown duration and the division
    // would turn it into 0. 2660 gives 2600.
    return ms <= 0 ? ms : ms / 100 * 100;
}

void FirstSession::logFirstSessionStep(const FirstSessionEvent::Info& sessionEvent) {
    FunnelState& funnel = state();
    const std::int32_t id = sessionEvent.id;
    if (isFirstSessionFinished() || !funnel.doneMask || id < 1 || id > kLastStep) return;
    std::vector<std::int32_t>& mask = *funnel.doneMask;
    if (mask[id] != 0) return;
    const std::string skippedName = "SkippedTo_" + std::to_string(id);
    // With steps 1 and 2 done, step 5 reports 3 and 4 as "SkippedTo_5" with duration -1, then
    // itself. Marking them here keeps them from being reported later under their own names.
    for (std::int32_t earlier = 1; earlier < id; ++earlier) {
        if (mask[earlier] != 0) continue;
        mask[earlier] = 1;
        logStep(earlier, skippedName, -1, false);
    }
    mask[id] = 1;
    // One write covers the skipped steps and this one.
    storeMask(mask);
    const std::int64_t now = BackendTime::BackendNow().asBackendTime();
    funnel.eventTime[id] = now;
    std::int64_t duration = -1;
    // Needs the directly preceding step from this process: after a restart or a skip its time is 0
    // and the duration stays -1.
    if (id >= 2 && funnel.eventTime[id - 1] > 0) duration = now - funnel.eventTime[id - 1];
    const std::string title(sessionEvent.title);
    logStep(id, title, roundMiliseconds(duration), id == kLastStep);
    if (id == kLastStep) Statistics2::logFirstSessionFinish(FirstSessionFinishReason::Completed, id, title);
}

void FirstSession::logStep(std::int32_t stepId, const std::string& stepName, std::int64_t stepDurationMs,
                           bool isLastStep) {
    // Statistics2 gets this call and, through logEvent() below, a copy of "ftue_flow" as well.
    Statistics2::logFirstSessionStep(stepId, stepName, stepDurationMs);
    auto list = std::make_shared<StatisticsParameters>();
    list->setString("ftue_name", "main");
    list->setInt("ftue_version", VERSION);
    list->setInt("ftue_step", stepId);
    list->setString("ftue_step_name", stepName);
    list->setBool("ftue_complete_flag", isLastStep);
    // Whole seconds: 2600 ms gives 2, and the unknown -1 gives 0.
    list->setInt("ftue_duration", saturatingAdd(0, std::max<std::int64_t>(stepDurationMs, 0) / 1000));
    DeltaDnaAnalytics::logEvent("ftue_flow", list, std::nullopt);
}

void FirstSession::resetForTests() {
    state() = FunnelState();
}

}  // namespace bw
