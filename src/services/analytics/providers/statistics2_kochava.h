/*
 * Binds the generic plug-in message templates to one service and declares the statistics provider
 * built on them. The message enum selects the PluginService specialisation, which supplies the
 * service's name and Java class, and the aliases name the resulting templates. The provider keeps
 * a shared message provider and a set of permitted event names, both fixed at construction.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/providers/plugin_message_sender.h"
#include "services/analytics/statistics_provider.h"

namespace bw {

// A new enumerator also needs a case in messageName.
enum class KochavaMessage { Init = 0, Event = 1, RealPayment = 2 };

std::string_view messageName(KochavaMessage message);

// Has to be visible before anything instantiates the templates below for this enum.
template <>
struct PluginService<KochavaMessage> {
    static constexpr std::string_view name = "Kochava";
    static constexpr std::string_view javaClass = "com/ploxa/analytics/kochava/UKochava";
    static constexpr bool sendsToPlugin = true;
};

using IKochavaProvider = IPluginMessageProvider<KochavaMessage>;
using KochavaCommon = PluginMessageCommon<KochavaMessage>;
using KochavaAndroidProvider = PluginMessageAndroidProvider<KochavaMessage>;
using KochavaEmptyProvider = PluginMessageEmptyProvider<KochavaMessage>;
using KochavaProvider = PluginMessageHolder<KochavaMessage>;

// The attribution service's provider; no start-up step builds one (a build constructs it and adds it to the
// facade). Main thread.
class Statistics2_Kochava : public EmptyStatisticsProvider {
public:
    static constexpr std::string_view EVENT_ID_REAL_PAYMENT = "Purchase";

    // Read only during construction, so later changes to a Config have no effect on the provider.
    // Duplicate names in events collapse in the set.
    struct Config {
        bool isDebug = false;
        std::string appToken;
        std::vector<std::string> events;
    };

    // Sends "Init" at once.
    explicit Statistics2_Kochava(const Config& config,
                                 std::shared_ptr<IKochavaProvider> provider = KochavaProvider::Instance());

    // Needs a price.
    void logRealMoneyPayment(const RealMoneyPayment& payment) override;
    void logInnerMoneyPayment(const InnerMoneyPayment& payment) override;
    // Ignores additionalArguments.
    void logLevelWin(std::int32_t level, const StatisticsParametersPtr& additionalArguments) override;
    // Only the configured event names.
    void logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) override;
    void logAhaMoment() override;

private:
    // Logs the message first when isDebug_ is set, then passes it on.
    void send(KochavaMessage message, const JSONObject& arguments, const StatisticsParametersPtr& parameters);
    void sendEvent(std::string_view name, const StatisticsParametersPtr& parameters);

    // std::less<> also allows a lookup by string_view without building a std::string.
    std::set<std::string, std::less<>> supportedEvents_;
    std::shared_ptr<IKochavaProvider> provider_;
    bool isDebug_ = false;
};

}  // namespace bw
