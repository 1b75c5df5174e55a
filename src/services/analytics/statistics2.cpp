/*
 * Fans each analytics call out to the registered providers. All state sits in one process-wide
 * record: the provider list, the shared user context and two flags. Reports go through `report`,
 * which drops them while `doNotReport` is set; the user context bypasses that switch. Providers
 * should be added before `init`, since that is when the stored context is handed to those already
 * present.
 */
#include "services/analytics/statistics2.h"

namespace bw {

namespace {

struct FacadeState {
    Statistics2_Redirect redirect;
    std::shared_ptr<StatisticsUserData> userData;
    bool initialized = false;
    bool doNotReport = false;
};

// A function-local static is built on first use, so the facade can be called before other static
// objects are ready.
FacadeState& state() {
    static FacadeState facade;
    return facade;
}

}  // namespace

// The template is defined in this source file, so it can be instantiated only by the methods
// below.
template <typename Call>
void Statistics2::report(const Call& call) {
    if (state().doNotReport) return;
    state().redirect.forEach(call);
}

void Statistics2::addProvider(std::shared_ptr<IStatisticsProvider> provider) {
    // Only appends. A provider added after `init` gets no context until the next `setUserData`.
    state().redirect.addProvider(std::move(provider));
}

void Statistics2::setPlayerContext(UserData data) {
    // Each call makes a new shared record; holders of the previous one keep the old data.
    auto shared = std::make_shared<UserData>(std::move(data));
    if (state().initialized) {
        setUserData(std::move(shared));
    } else {
        state().userData = std::move(shared);
    }
}

void Statistics2::init() {
    if (state().initialized) return;
    // Set before the hand-over, so a provider that asks `isInitialized` or calls `init` again from
    // its `setUserData` finds the work already begun.
    state().initialized = true;
    if (state().userData) setUserData(state().userData);
}

bool Statistics2::isInitialized() {
    return state().initialized;
}

std::shared_ptr<Statistics2::UserData> Statistics2::userData() {
    return state().userData;
}

void Statistics2::setUserData(std::shared_ptr<UserData> data) {
    // Stored first, so a provider that reads `userData()` during the hand-over sees the new
    // record.
    state().userData = data;
    state().redirect.forEach([&](IStatisticsProvider& provider) { provider.setUserData(data); });
}

bool Statistics2::doNotReport() {
    return state().doNotReport;
}

void Statistics2::setDoNotReport(bool value) {
    state().doNotReport = value;
}

void Statistics2::logLevelUp(std::int32_t newLevel) {
    // Checked here as well as in `report`, because the stored level must not rise while reports
    // are suppressed. Otherwise the same level-up could not be reported later.
    if (state().doNotReport) return;
    const std::shared_ptr<UserData>& user = state().userData;
    // Drops repeats and lower levels: with a stored level of 5, a call with 5 ends here, while 7
    // stores 7 and is reported once as 7, without a separate report for 6. Without a context
    // nothing is reported.
    if (!user || user->level >= newLevel) return;
    // Raised before the providers run. The record is shared with them, so they see the new level
    // in their context during the call.
    user->level = newLevel;
    report([&](IStatisticsProvider& provider) { provider.logLevelUp(newLevel); });
}

void Statistics2::logRealMoneyPaymentCancel(const RealMoneyPayment& payment) {
    report([&](IStatisticsProvider& provider) { provider.logRealMoneyPaymentCancel(payment); });
}

void Statistics2::logRealMoneyPaymentInitiated(const RealMoneyPayment& payment) {
    report([&](IStatisticsProvider& provider) { provider.logRealMoneyPaymentInitiated(payment); });
}

void Statistics2::logRealMoneyPayment(const RealMoneyPayment& payment) {
    report([&](IStatisticsProvider& provider) { provider.logRealMoneyPayment(payment); });
}

void Statistics2::logInnerMoneyPayment(const InnerMoneyPayment& payment) {
    report([&](IStatisticsProvider& provider) { provider.logInnerMoneyPayment(payment); });
}

void Statistics2::logFlowPoint(const std::string& category, const std::string& name) {
    report([&](IStatisticsProvider& provider) { provider.logFlowPoint(category, name); });
}

void Statistics2::logLevelWin(std::int32_t level, const StatisticsParametersPtr& additionalArguments) {
    report([&](IStatisticsProvider& provider) { provider.logLevelWin(level, additionalArguments); });
}

void Statistics2::logLevelLose(std::int32_t level, const StatisticsParametersPtr& additionalArguments) {
    report([&](IStatisticsProvider& provider) { provider.logLevelLose(level, additionalArguments); });
}

void Statistics2::logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                                      std::int64_t stepDurationMiliseconds) {
    report([&](IStatisticsProvider& provider) {
        provider.logFirstSessionStep(stepId, stepName, stepDurationMiliseconds);
    });
}

void Statistics2::logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) {
    // A missing name is passed on as it is; handling it is left to each provider.
    report([&](IStatisticsProvider& provider) { provider.logEvent(name, parameters); });
}

void Statistics2::logFirstSessionFinish(FirstSessionFinishReason reason, std::int32_t lastEventId,
                                        const std::string& lastEventTitle) {
    report([&](IStatisticsProvider& provider) { provider.logFirstSessionFinish(reason, lastEventId, lastEventTitle); });
}

void Statistics2::logServiceEvent(const std::string& type) {
    report([&](IStatisticsProvider& provider) { provider.logServiceEvent(type); });
}

void Statistics2::logAhaMoment() {
    report([](IStatisticsProvider& provider) { provider.logAhaMoment(); });
}

void Statistics2::setCustomValue(const std::string& key, std::int32_t value) {
    // Wrapped once outside the lambda, so every provider receives the same typed value. The text
    // overload differs only in the wrapper it picks.
    const auto wrapped = StatisticsParameters::Value::createInt(value);
    report([&](IStatisticsProvider& provider) { provider.setCustomValue(key, wrapped); });
}

void Statistics2::setCustomValue(const std::string& key, const std::string& value) {
    const auto wrapped = StatisticsParameters::Value::createString(value);
    report([&](IStatisticsProvider& provider) { provider.setCustomValue(key, wrapped); });
}

void Statistics2::resetForTests() {
    // Assigning a new record drops the facade's references to the providers and the context, and
    // clears both flags.
    state() = FacadeState();
}

}  // namespace bw
