#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/application_package.h"
#include "services/analytics/providers/plugin_message_sender.h"
#include "services/analytics/statistics_provider.h"

namespace bw {

enum class AppsFlyerMessage {
    Init = 0,
    Event = 1,
    RealPayment = 2,
    TutorialCompleted = 3,
    LevelUp = 4,
    InAppPurchase = 5,
    CreateInviteLink = 6,
    OpenCrossPromo = 7,
};

std::string_view messageName(AppsFlyerMessage message);

template <>
struct PluginService<AppsFlyerMessage> {
    static constexpr std::string_view name = "AppsFlyer";
    static constexpr std::string_view javaClass = "com/ploxa/analytics/appsflyer/UAppsFlyer";
    static constexpr bool sendsToPlugin = true;
};

using IAppsFlyerProvider = IPluginMessageProvider<AppsFlyerMessage>;
using AppsFlyerCommon = PluginMessageCommon<AppsFlyerMessage>;
using AppsFlyerAndroidProvider = PluginMessageAndroidProvider<AppsFlyerMessage>;
using AppsFlyerEmptyProvider = PluginMessageEmptyProvider<AppsFlyerMessage>;
using AppsFlyerProvider = PluginMessageHolder<AppsFlyerMessage>;

// The attribution service's provider. No start-up step builds one: a build switches it on by constructing it
// with a configuration and adding it to the facade. Until then the static entries do nothing (the cross-promotion
// answer is false). Main thread.
class Statistics2_AppsFlyer : public EmptyStatisticsProvider {
public:
    static constexpr std::string_view EVENT_ID_REAL_PAYMENT = "Purchase";

    struct Config {
        bool isDebug = false;
        std::string appToken;
        std::string appId;
        std::string inviteTemplate;
        // Level-ups, in-game purchases, tutorial steps and the aha moment are not sent.
        bool disableNonVitalEvents = false;
        std::vector<std::string> events;
        // The game's event name to the name sent; need not be listed in `events`.
        std::map<std::string, std::string> renameEvents;
    };
    using UrlCallback = std::function<void(bool success, const std::optional<std::string>& url)>;

    // Sends "Init" at once and becomes the provider of the static entries.
    explicit Statistics2_AppsFlyer(Config config,
                                   std::shared_ptr<IAppsFlyerProvider> provider = AppsFlyerProvider::Instance());
    ~Statistics2_AppsFlyer() override;
    Statistics2_AppsFlyer(const Statistics2_AppsFlyer&) = delete;
    Statistics2_AppsFlyer& operator=(const Statistics2_AppsFlyer&) = delete;

    // An "Event" of exactly that name, whatever the configured events; nothing without a provider.
    static void logDirectEvent(const std::string& name, const StatisticsParametersPtr& additionalParameters);
    // Without invite support or a provider, failure at once.
    static void getInviteLink(const std::string& channel, const std::string& campaign, UrlCallback callback);
    // True when the plug-in was asked to open the package.
    static bool openCrossPromoPackage(const std::string& campaign, const ApplicationPackage& package);
    static bool isCrossPromoSupported();
    static bool supportsInvites();
    // Back to a process in which no provider was ever built.
    static void resetProcessState();

    void logLevelUp(std::int32_t newLevel) override;
    // Needs a price.
    void logRealMoneyPayment(const RealMoneyPayment& payment) override;
    void logInnerMoneyPayment(const InnerMoneyPayment& payment) override;
    void logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                             std::int64_t stepDurationMiliseconds) override;
    // Only names of the configured events, under their configured names.
    void logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) override;
    void logAhaMoment() override;

private:
    void send(AppsFlyerMessage message, const JSONObject& arguments, const StatisticsParametersPtr& parameters);
    void sendEvent(const std::string& name, const StatisticsParametersPtr& parameters);

    Config config_;
    std::shared_ptr<IAppsFlyerProvider> provider_;
    std::map<std::string, std::string> supportedEvents_;
};

}  // namespace bw
