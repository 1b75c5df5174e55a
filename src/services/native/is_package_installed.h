#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/application_package.h"
#include "platform/devices/device_services.h"
#include "services/native/game_store.h"

namespace bw {

// Other applications on the device and the ways out of the game: whether a package is installed, opening it, its
// store page, a URL, and the move of the game to the background. The package manager's failures reach the caller
// (but for a launch that fails, which answers false). Main thread only.
//
// Callers: `NativePlugins::current().packages`, e.g. `.openStore(GameConfig::PackageId())` or
// `.openUrl(GameConfig::PrivacyPolicyUrl())`.
class IsPackageInstalled {
public:
    enum class OpenMode { StoreListing = 0, Review = 1 };
    // A cross-promotion open of the analytics provider that supports one; true when it opened the package.
    using CrossPromotionOpen = std::function<bool(const std::string& campaign, const ApplicationPackage& package)>;
    static constexpr std::string_view kDefaultCampaign = "DefaultPromo";

    explicit IsPackageInstalled(devices::DeviceServices& device) : device_(device) {}

    // Asked of the store module on first use.
    GameStore CurrentGameStore();
    // Never on this platform.
    bool canUseUrlSchema(std::string_view url) const;
    bool isPackageInstalled(std::string_view package);
    // False without an Android package name.
    bool isPackageInstalled(const ApplicationPackage& package);
    // Read once for the process; a read that fails part-way keeps nothing, so the next use reads again.
    const std::vector<std::string>& installedPackages();
    bool openPackage(const ApplicationPackage& package);
    bool openPackageOrInstall(const std::string& campaign, const ApplicationPackage& package);
    bool openPackageOrInstall(const ApplicationPackage& package);
    bool openStoreCrossPromo(const std::string& campaign, const ApplicationPackage& package);
    // False, and nothing opened, without an Android package name.
    bool openStore(const ApplicationPackage& package, OpenMode openMode = OpenMode::StoreListing);
    // The store's link of the package name, the name percent-encoded; both modes open the same link.
    void openStoreById(std::string_view storeId, OpenMode openMode = OpenMode::StoreListing);
    bool openAndroidPackage(std::string_view packageName);
    void moveGameToBackground();
    // Through the device's URL handler, which refuses the schemes the game does not use.
    void openUrl(const std::string& url);

    // Filled by the analytics provider that supports cross-promotion; none in this build.
    CrossPromotionOpen crossPromotion;

private:
    devices::DeviceServices& device_;
    std::optional<GameStore> currentGameStore_;
    std::optional<std::vector<std::string>> packages_;
};

}  // namespace bw
