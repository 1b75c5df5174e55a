#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/remote/remote_ab_test.h"
#include "config/remote/remote_config_entry.h"

namespace bw {

// The remote configuration delivered at log-in: sections by id, and the A/B tests that run or have ended.
class RemoteConfigPackage : public JSONSupport {
public:
    std::map<std::string, RemoteConfigEntry, std::less<>> entries;
    std::vector<std::string> finishedTests;
    std::vector<RemoteAbTest> activeTests;

    // The section of that id, added empty when missing.
    RemoteConfigEntry& getOrCreate(std::string_view sectionId);

    // A later section with the same id replaces an earlier one.
    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
