#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/device_journal.h"

namespace bw::devices {

// The app store the device's store module reports.
enum class DeviceAppStore { GooglePlay, Amazon };

// What the device holds, as a test or the developer settings script it: nothing installed, Google Play.
struct DeviceScript {
    std::vector<std::string> installedPackages;
    // The package manager fails after handing out this many names.
    std::optional<std::size_t> packageListFailsAfter;
    DeviceAppStore store = DeviceAppStore::GooglePlay;
};

// The phone's own services as far as a desktop has them: the package manager, the store module, the system's URL
// handler, the share sheet and the move of the game's task to the back. Each request is a journal line. A desktop
// window build gives the two that exist here (a browser for https addresses, minimising the window); tests and
// headless runs only journal them. Main thread only.
class DeviceServices {
public:
    // What the window build lends the stand-in.
    struct Desktop {
        std::function<void(const std::string& url)> openInBrowser;
        std::function<void()> minimiseWindow;
    };

    explicit DeviceServices(DeviceJournal& journal) : journal_(journal) {}

    DeviceScript script;
    Desktop desktop;

    DeviceAppStore currentAppStore() const { return script.store; }
    // Every installed package's name in the package manager's order. Throws std::runtime_error where the script
    // makes the package manager fail, after `each` saw the names before.
    void listInstalledPackages(std::int32_t flags, const std::function<void(const std::string&)>& each) const;
    // The launch intent of an installed package (its name); none for a package that is not installed.
    std::optional<std::string> launchIntentFor(std::string_view packageName) const;
    void startActivity(const std::string& launchIntent);
    // Opens the URL with the system's handler when its scheme is one the game uses: "https", "market", "amzn", and
    // "fb" for a page "fb://page/<digits>". Any other URL is refused and logged (by its scheme only); false then.
    bool openUrl(const std::string& url);
    void showShareSheet(const std::string& text);
    void moveTaskToBack();

private:
    void journal(std::string_view request, std::string_view field, std::string_view value);

    DeviceJournal& journal_;
};

}  // namespace bw::devices
