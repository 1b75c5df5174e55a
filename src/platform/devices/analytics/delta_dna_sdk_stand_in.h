#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/analytics/analytics_recorder.h"
#include "platform/json/node.h"

namespace bw::devices {

// A product record of a transaction: real money in the currency's minor units and virtual currencies.
class DeltaDnaProduct {
public:
    // The amount in minor units of the currency (two decimals, none for JPY and KRW).
    void setRealCurrency(std::string_view currencyCode, double amount);
    void addVirtualCurrency(std::string_view name, std::string_view type, std::int64_t amount);
    json::NodePtr toJson() const;

private:
    json::NodePtr realCurrency_;
    std::vector<json::NodePtr> virtualCurrencies_;
};

// One named SDK event: values in the order they were added.
class DeltaDnaEvent {
public:
    explicit DeltaDnaEvent(std::string name);

    void addInt(std::string_view key, std::int64_t value);
    void addBool(std::string_view key, bool value);
    void addString(std::string_view key, std::string_view value);
    void addProduct(std::string_view key, const DeltaDnaProduct& product);

    const std::string& name() const { return name_; }
    const json::NodePtr& values() const { return values_; }

private:
    std::string name_;
    json::NodePtr values_;
};

struct DeltaDnaSdkConfig {
    std::string developmentKey;
    std::string liveKey;
    // 0 development, 1 live.
    std::int32_t environment = 0;
    std::string collectUrl;
    std::string engageUrl;
};

// The DeltaDNA SDK as the game sees it: started for a user, then records events. Keys are masked in the journal.
class DeltaDnaSdkStandIn {
public:
    explicit DeltaDnaSdkStandIn(AnalyticsRecorder& recorder) : recorder_(recorder) {}

    // Throws std::runtime_error while a failing start is scripted.
    void start(const DeltaDnaSdkConfig& config, std::string_view userId);
    void recordEvent(const DeltaDnaEvent& event);
    // Tests: the next starts fail.
    void setStartFails(bool fails) { startFails_ = fails; }

private:
    AnalyticsRecorder& recorder_;
    bool startFails_ = false;
};

}  // namespace bw::devices
