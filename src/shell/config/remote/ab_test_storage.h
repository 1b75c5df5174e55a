#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_object.h"
#include "platform/async/task.h"

namespace bw {

// Where the A/B assignments are kept between launches: named JSON records, read awaited, written deferred.
class IAbTestStorage {
public:
    virtual ~IAbTestStorage() = default;

    // The record, or none when there is none or it cannot be read.
    virtual async::Task<std::optional<JSONObject>> read(std::string recordName) = 0;
    virtual void writeDeferred(const std::string& recordName, const JSONObject& record) = 0;
};

// Keeps the records as JSON text in memory, for as long as it lives.
class InMemoryAbTestStorage final : public IAbTestStorage {
public:
    async::Task<std::optional<JSONObject>> read(std::string recordName) override;
    void writeDeferred(const std::string& recordName, const JSONObject& record) override;

    std::optional<std::string> storedText(std::string_view recordName) const;

private:
    std::map<std::string, std::string, std::less<>> records_;
};

}  // namespace bw
