#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/statistics_provider.h"

namespace bw {

// The providers in the order they were added; each call reaches them one after another. Providers are never
// removed.
class Statistics2_Redirect {
public:
    void addProvider(std::shared_ptr<IStatisticsProvider> provider) { providers_.push_back(std::move(provider)); }

    // Calls the operation on every provider in order; a provider that throws stops the call there.
    template <typename Call>
    void forEach(const Call& call) const {
        for (const std::shared_ptr<IStatisticsProvider>& provider : providers_) call(*provider);
    }

private:
    std::vector<std::shared_ptr<IStatisticsProvider>> providers_;
};

// The one entry point of the game's analytics reports: the user context, the providers and the switch that
// suppresses every report. Main thread; static state for the process.
class Statistics2 {
public:
    using UserData = StatisticsUserData;
    static constexpr std::string_view SUB_ACTION_KEY = "action";

    static void addProvider(std::shared_ptr<IStatisticsProvider> provider);
    // Before init only stores the context; after init every provider receives it.
    static void setPlayerContext(UserData data);
    // Once per process: every provider then receives the stored context, if any.
    static void init();
    static bool isInitialized();

    // None until the start-up sets it.
    static std::shared_ptr<UserData> userData();
    // Stores the context and hands it to every provider, whatever doNotReport says.
    static void setUserData(std::shared_ptr<UserData> data);
    static bool doNotReport();
    static void setDoNotReport(bool value);

    // Reaches the providers only when the stored level is below the new one, which it then becomes.
    static void logLevelUp(std::int32_t newLevel);
    static void logRealMoneyPaymentCancel(const RealMoneyPayment& payment);
    static void logRealMoneyPaymentInitiated(const RealMoneyPayment& payment);
    static void logRealMoneyPayment(const RealMoneyPayment& payment);
    static void logInnerMoneyPayment(const InnerMoneyPayment& payment);
    static void logFlowPoint(const std::string& category, const std::string& name);
    static void logLevelWin(std::int32_t level, const StatisticsParametersPtr& additionalArguments);
    static void logLevelLose(std::int32_t level, const StatisticsParametersPtr& additionalArguments);
    static void logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                                    std::int64_t stepDurationMiliseconds);
    // The same list reaches every provider, so it keeps the keys they add.
    static void logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters);
    static void logFirstSessionFinish(FirstSessionFinishReason reason, std::int32_t lastEventId,
                                      const std::string& lastEventTitle);
    static void logServiceEvent(const std::string& type);
    static void logAhaMoment();
    static void setCustomValue(const std::string& key, std::int32_t value);
    static void setCustomValue(const std::string& key, const std::string& value);

    // Back to a fresh process: no providers, no context, not initialised, reporting.
    static void resetForTests();

private:
    template <typename Call>
    static void report(const Call& call);
};

}  // namespace bw
