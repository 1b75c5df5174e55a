/*
 * Tells which store and packages the device has, and leads the player to another application or
 * its store page. The store and the package list are cached after the first successful read, so a
 * package installed later is not seen by this object. Opening falls through in steps: launch the
 * installed package, else ask the cross-promotion hook, else open the store link.
 */
#include "services/native/is_package_installed.h"

#include <algorithm>
#include <exception>

#include "platform/engine/log.h"
#include "services/native/percent_encoding.h"

namespace bw {

GameStore IsPackageInstalled::CurrentGameStore() {
    // An answer other than Amazon counts as Google Play, so Unknown and AppStore are not produced
    // here.
    if (!currentGameStore_)
        currentGameStore_ =
            device_.currentAppStore() == devices::DeviceAppStore::Amazon ? GameStore::Amazon : GameStore::GooglePlay;
    return *currentGameStore_;
}

bool IsPackageInstalled::canUseUrlSchema(std::string_view) const {
    return false;
}

const std::vector<std::string>& IsPackageInstalled::installedPackages() {
    if (!packages_) {
        std::vector<std::string> names;
        device_.listInstalledPackages(0, [&names](const std::string& name) { names.push_back(name); });
        packages_ = std::move(names);
    }
    return *packages_;
}

bool IsPackageInstalled::isPackageInstalled(std::string_view package) {
    const std::vector<std::string>& packages = installedPackages();
    return std::find(packages.begin(), packages.end(), package) != packages.end();
}

bool IsPackageInstalled::isPackageInstalled(const ApplicationPackage& package) {
    // The explicit string_view selects the overload that searches the list.
    return !package.androidPackage.empty() && isPackageInstalled(std::string_view(package.androidPackage));
}

bool IsPackageInstalled::openPackage(const ApplicationPackage& package) {
    return isPackageInstalled(package) && openAndroidPackage(package.androidPackage);
}

bool IsPackageInstalled::openAndroidPackage(std::string_view packageName) {
    std::optional<std::string> intent;
    // A failed lookup is logged and ends like a missing intent; startActivity stays outside the
    // try, so its exceptions go on to the caller.
    try {
        intent = device_.launchIntentFor(packageName);
    } catch (const std::exception& error) {
        engine::Log::exception(std::string("[IsPackageInstalled] ") + error.what());
        return false;
    }
    if (!intent) return false;
    device_.startActivity(*intent);
    return true;
}

bool IsPackageInstalled::openPackageOrInstall(const std::string& campaign, const ApplicationPackage& package) {
    // An installed package without a launch intent gives false here and goes on to the store path.
    if (isPackageInstalled(package) && openPackage(package)) return true;
    return openStoreCrossPromo(campaign, package);
}

bool IsPackageInstalled::openPackageOrInstall(const ApplicationPackage& package) {
    return openPackageOrInstall(std::string(kDefaultCampaign), package);
}

bool IsPackageInstalled::openStoreCrossPromo(const std::string& campaign, const ApplicationPackage& package) {
    // Calling an empty std::function would throw std::bad_function_call, so the hook is tested
    // first; a hook that answers false also leads to the store page.
    if (crossPromotion && crossPromotion(campaign, package)) return true;
    return openStore(package);
}

bool IsPackageInstalled::openStore(const ApplicationPackage& package, OpenMode openMode) {
    if (package.androidPackage.empty()) return false;
    openStoreById(package.androidPackage, openMode);
    // True says that the link was handed to the device; openUrl reports nothing back.
    return true;
}

void IsPackageInstalled::openStoreById(std::string_view storeId, OpenMode) {
    const std::string encoded = percentEncoded(storeId);
    openUrl(CurrentGameStore() == GameStore::Amazon ? "amzn://apps/android?p=" + encoded
                                                    : "market://details?id=" + encoded);
}

void IsPackageInstalled::moveGameToBackground() {
    device_.moveTaskToBack();
}

void IsPackageInstalled::openUrl(const std::string& url) {
    device_.openUrl(url);
}

}  // namespace bw
