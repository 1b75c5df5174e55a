#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_object.h"
#include "platform/engine/log.h"
#include "services/analytics/analytics_utilities.h"
#include "services/analytics/statistics_parameters.h"
#include "services/analytics/statistics_provider.h"

namespace bw {

// What a service's message layer needs to know of it; specialised next to each message enumeration:
// `name` (the log tag), `javaClass` (the plug-in class, empty: none) and `sendsToPlugin` (whether the holder's
// instance is the plug-in sender or the empty one).
template <typename Message>
struct PluginService;

// The message layer of one service's native analytics plug-in.
template <typename Message>
class IPluginMessageProvider {
public:
    virtual ~IPluginMessageProvider() = default;
    virtual void sendMessage(Message message, std::optional<JSONObject> parameters,
                             const StatisticsParametersPtr& eventArguments) = 0;
};

// Each message is a parcel whose "method" is the message's name (messageName, found next to the enumeration); a
// failure of building or sending it is logged as an exception and swallowed.
template <typename Message>
class PluginMessageCommon : public IPluginMessageProvider<Message> {
public:
    void sendMessage(Message message, std::optional<JSONObject> parameters,
                     const StatisticsParametersPtr& eventArguments) override {
        try {
            sendParcel(AnalyticsUtilities::createParcel(messageName(message), std::move(parameters), eventArguments));
        } catch (const std::exception& e) {
            engine::Log::exception("[" + std::string(PluginService<Message>::name) + "] " + e.what());
        }
    }

protected:
    virtual void sendParcel(const SdkParcel& parcel) = 0;
};

// Sends to the service's plug-in class ("processParcel"), or to the given sender.
template <typename Message>
class PluginMessageAndroidProvider final : public PluginMessageCommon<Message> {
public:
    explicit PluginMessageAndroidProvider(AnalyticsParcelSender sender = AnalyticsUtilities::androidSender(
                                              std::string(PluginService<Message>::javaClass)))
        : sender_(std::move(sender)) {}

protected:
    void sendParcel(const SdkParcel& parcel) override { sender_(parcel); }

private:
    AnalyticsParcelSender sender_;
};

template <typename Message>
class PluginMessageEmptyProvider final : public PluginMessageCommon<Message> {
protected:
    void sendParcel(const SdkParcel&) override {}
};

// The sender a provider uses unless it is given one, chosen when first asked for.
template <typename Message>
class PluginMessageHolder {
public:
    static std::shared_ptr<IPluginMessageProvider<Message>> Instance() {
        static const std::shared_ptr<IPluginMessageProvider<Message>> instance = make();
        return instance;
    }

private:
    static std::shared_ptr<IPluginMessageProvider<Message>> make() {
        if constexpr (PluginService<Message>::sendsToPlugin)
            return std::make_shared<PluginMessageAndroidProvider<Message>>();
        else
            return std::make_shared<PluginMessageEmptyProvider<Message>>();
    }
};

// {"event": name}: the arguments of an event message.
JSONObject pluginEventArguments(std::string_view name);
// {"event", "transaction" (the store's id, empty without a store record), "category" (when asked for),
// "price" (the amount as a float), "productId", "currency"}; the payment has a price.
JSONObject pluginPurchaseArguments(std::string_view event, const RealMoneyPayment& payment, bool withCategory);
// "productId", "category", "price", "quantity", then the currency id under `currencyKey`.
StatisticsParametersPtr pluginInnerPurchaseParameters(const InnerMoneyPayment& payment, std::string_view currencyKey);
// The store's transaction id, empty without a store record.
std::string storeTransactionId(const RealMoneyPayment& payment);

}  // namespace bw
