/*
 * Answers the game's device requests from the script, journals them and passes two of them on to
 * the desktop hooks when those are set. Asking for the store or for a launch intent leaves no
 * journal line, and neither does a refused URL.
 */
#include "platform/devices/device_services.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/engine/log.h"

namespace bw::devices {

namespace {

std::string schemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    // Without a colon the scheme is empty, which openUrl refuses. "HTTPS:x" gives "https", "page"
    // gives "".
    std::string scheme(url.substr(0, colon == std::string_view::npos ? 0 : colon));
    // The letters go through unsigned char because std::tolower is undefined for negative values.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return scheme;
}

bool isFacebookPage(std::string_view url) {
    constexpr std::string_view kPage = "fb://page/";
    if (!url.starts_with(kPage) || url.size() == kPage.size()) return false;
    return std::all_of(url.begin() + kPage.size(), url.end(),
                       [](unsigned char letter) { return std::isdigit(letter) != 0; });
}

}  // namespace

void DeviceServices::journal(std::string_view request, std::string_view field, std::string_view value) {
    json::NodePtr line = json::Node::makeObject();
    line->asObject()->set("device", json::Node::makeString(request));
    // An empty field name marks a request without an argument; the value is then ignored.
    if (!field.empty()) line->asObject()->set(field, json::Node::makeString(value));
    journal_.write(line);
}

void DeviceServices::listInstalledPackages(std::int32_t flags,
                                           const std::function<void(const std::string&)>& each) const {
    json::NodePtr line = json::Node::makeObject();
    line->asObject()->set("device", json::Node::makeString("getInstalledPackages"));
    line->asObject()->set("flags", json::Node::makeNumber(json::Number::fromInt(flags)));
    // Written before the walk, so a listing that fails halfway is in the journal too.
    journal_.write(line);
    for (std::size_t index = 0; index < script.installedPackages.size(); ++index) {
        // With a limit of 2 and three packages, the callback sees indexes 0 and 1 and the throw
        // comes at index 2. The check sits inside the loop, so a limit of 3 would let all three
        // through without a throw.
        if (script.packageListFailsAfter && index >= *script.packageListFailsAfter)
            throw std::runtime_error("android.os.DeadObjectException: the package manager died");
        each(script.installedPackages[index]);
    }
}

std::optional<std::string> DeviceServices::launchIntentFor(std::string_view packageName) const {
    const auto& installed = script.installedPackages;
    if (std::find(installed.begin(), installed.end(), packageName) == installed.end()) return std::nullopt;
    // The intent is just the package name, which startActivity takes back as it is.
    return std::string(packageName);
}

void DeviceServices::startActivity(const std::string& launchIntent) {
    journal("startActivity", "package", launchIntent);
}

bool DeviceServices::openUrl(const std::string& url) {
    const std::string scheme = schemeOf(url);
    const bool allowed =
        scheme == "https" || scheme == "market" || scheme == "amzn" || (scheme == "fb" && isFacebookPage(url));
    if (!allowed) {
        engine::Log::warning("[Device] Refused to open a URL of the scheme \"" +
                             engine::escapeControlCharacters(scheme) + "\"");
        return false;
    }
    journal("openUrl", "url", url);
    // Only https goes on to the browser hook. The other accepted schemes end at the journal and
    // still return true, so true means accepted, not that something opened.
    if (scheme == "https" && desktop.openInBrowser) desktop.openInBrowser(url);
    return true;
}

void DeviceServices::showShareSheet(const std::string& text) {
    journal("showShareSheet", "text", text);
}

void DeviceServices::moveTaskToBack() {
    // Journaled first, so the request is on record even when no window hook is set.
    journal("moveTaskToBack", "", "");
    if (desktop.minimiseWindow) desktop.minimiseWindow();
}

}  // namespace bw::devices
