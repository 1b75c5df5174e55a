#pragma once

#include <optional>
#include <string>

#include "core/json/json_support.h"

namespace bw {

// The packaged resource "LocalServer": the host of a game server on the developer's network.
class LocalServer : public JSONSupport {
public:
    static constexpr const char* kResourceName = "LocalServer";

    std::string serverUrl;

    void fromJSON(const JSONObject& obj) override;

    // The resource's host in development builds; none in release builds, without the resource or without a host.
    static std::optional<std::string> getServerUrl();
};

}  // namespace bw
