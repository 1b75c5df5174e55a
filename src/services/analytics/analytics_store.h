#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/json/json_support.h"

namespace bw {

// The framework's per-player whole-number counters: {"data": {key: number, ...}}. A document without "data", or
// a counter that is no number, reads as absent.
class AnalyticsStore : public JSONSupport {
public:
    std::int32_t getIntDataKey(std::string_view key) const;
    void setDataKey(std::string_view key, std::int32_t value) { data_[std::string(key)] = value; }

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;

private:
    std::map<std::string, std::int32_t, std::less<>> data_;
};

}  // namespace bw
