#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/manager.h"
#include "platform/async/task.h"
#include "services/analytics/analytics_store.h"
#include "shell/managers/tessel_features.h"

namespace bw {

// The framework's per-player counter store, one enciphered document per player.
class TesselAnalytics : public Manager<TesselAnalytics> {
public:
    static constexpr std::string_view kKeyPrefix = "tessel.analytics.store.";

    void init() override {}
    // Loads the document of the game api's player; a log-in as the player already loaded keeps the document in
    // memory. A document that cannot be read gives an empty store (logged).
    async::Task<> init(std::shared_ptr<ITesselGameApi> gameApi);

    std::int32_t getIntDataKey(std::string_view key) const { return store_.getIntDataKey(key); }
    // Sets the counter and writes the whole document (deferred).
    void setDataKey(std::string_view key, std::int32_t value);
    // The key of the loaded player's document; none before the first load.
    const std::optional<std::string>& fullKey() const { return fullKey_; }

private:
    AnalyticsStore store_;
    std::optional<std::string> fullKey_;
};

}  // namespace bw
