#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/key_value_reader.h"
#include "services/analytics/providers/plugin_message_sender.h"
#include "services/analytics/statistics_provider.h"

namespace bw {

enum class AppMetricaMessage { Init = 0, Event = 1, RealPayment = 2 };

std::string_view messageName(AppMetricaMessage message);

template <>
struct PluginService<AppMetricaMessage> {
    static constexpr std::string_view name = "AppMetrica";
    static constexpr std::string_view javaClass = "com/ploxa/analytics/appmetrica/UAppMetrica";
    static constexpr bool sendsToPlugin = true;
};

using IAppMetricaProvider = IPluginMessageProvider<AppMetricaMessage>;
using AppMetricaCommon = PluginMessageCommon<AppMetricaMessage>;
using AppMetricaAndroidProvider = PluginMessageAndroidProvider<AppMetricaMessage>;
using AppMetricaEmptyProvider = PluginMessageEmptyProvider<AppMetricaMessage>;
using AppMetricaProvider = PluginMessageHolder<AppMetricaMessage>;

// The app-metrics service's provider; no start-up step builds one (a build constructs it and adds it to the
// facade). A store transaction is reported once for the device: the reported ids are kept in the preferences.
// Main thread.
class Statistics2_AppMetrica : public EmptyStatisticsProvider {
public:
    static constexpr std::string_view KEY_REPORTED_TRANSACTIONS = "plinth.appmetrica.transactions";

    // Adds keys to an event's parameters before it is sent.
    using ExtraDataWriter = std::function<void(StatisticsParameters& parameters)>;
    struct Config {
        std::string apiKey;
        bool isDebug = false;
        ExtraDataWriter extraDataWriter;
    };

    // Sends "Init" at once and becomes the provider of logDirectEvent.
    explicit Statistics2_AppMetrica(Config config,
                                    std::shared_ptr<IAppMetricaProvider> provider = AppMetricaProvider::Instance());
    ~Statistics2_AppMetrica() override;
    Statistics2_AppMetrica(const Statistics2_AppMetrica&) = delete;
    Statistics2_AppMetrica& operator=(const Statistics2_AppMetrica&) = delete;

    // An event through the newest provider; nothing without one.
    static void logDirectEvent(const std::string& eventId, const StatisticsParametersPtr& args);

    void logRealMoneyPaymentCancel(const RealMoneyPayment& payment) override;
    void logRealMoneyPaymentInitiated(const RealMoneyPayment& payment) override;
    // Needs a price; a store transaction already reported sends nothing.
    void logRealMoneyPayment(const RealMoneyPayment& payment) override;
    void logInnerMoneyPayment(const InnerMoneyPayment& payment) override;
    void logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                             std::int64_t stepDurationMiliseconds) override;
    void logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) override;
    void logAhaMoment() override;

private:
    void send(AppMetricaMessage message, const JSONObject& arguments, const StatisticsParametersPtr& parameters);
    void sendAppMetricaEvent(std::string_view name, StatisticsParametersPtr parameters);
    void logPaymentState(std::string_view event, const RealMoneyPayment& payment);
    std::vector<std::string>& reportedTransactions();
    void addReportedTransaction(const std::string& transactionId);

    Config config_;
    std::shared_ptr<IAppMetricaProvider> provider_;
    KeyValueReaderString storageReportedTransactions_{std::string(KEY_REPORTED_TRANSACTIONS)};
    std::optional<std::vector<std::string>> reportedTransactions_;
};

}  // namespace bw
