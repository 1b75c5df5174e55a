#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/service_settings.h"
#include "core/callbacks/callback_types.h"

namespace bw {

namespace engine {
class GameObject;
}

// The help-desk SDK as the host uses it. Its start answers the account's settings or an error text.
class IHelpDeskSdk {
public:
    struct SettingsAnswer {
        std::optional<std::string> error;
        std::string settings;
    };

    virtual ~IHelpDeskSdk() = default;

    // Starts the core with the account's address and ids and the language; `answered` runs once.
    virtual void start(const ZendeskSettings& config, const std::string& language,
                       std::function<void(SettingsAnswer)> answered) = 0;
    virtual void loadStoredData() = 0;
    virtual void startAuthentication(const std::string& language) = 0;
    virtual void loadTexts(const std::string& language) = 0;
    virtual void startProviders(const std::string& settings) = 0;
    // Draws the support screen over `host`; its return control calls `backToTheGame`.
    virtual void showSupportScreen(engine::GameObject& host, CallbackVoid backToTheGame) = 0;
};

// The SDK of this platform: a stand-in that answers settings at once and draws a plain support screen.
std::unique_ptr<IHelpDeskSdk> makeHelpDeskStandIn();

}  // namespace bw
