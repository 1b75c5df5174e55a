/*
 * Forwards each request to the function installed for it, or logs a warning that names the absent
 * one. The links sit in one shared object handed out by reference and are checked at call time, so
 * a link installed later works from the next call.
 */
#include "settings/settings_links.h"

#include "platform/engine/log.h"

namespace bw {
namespace {

void missing(const char* link) {
    engine::Log::warning(std::string("[SettingsLinks] no ") + link + " is installed");
}

}  // namespace

void SettingsLinks::url(const std::string& address) const {
    if (openUrl) {
        openUrl(address);
    } else {
        missing("URL handler");
    }
}

void SettingsLinks::storeListing(const ApplicationPackage& package) const {
    if (openStoreListing) {
        openStoreListing(package);
    } else {
        missing("store listing");
    }
}

void SettingsLinks::rated() const {
    if (markRated) {
        markRated();
    } else {
        missing("rate record");
    }
}

void SettingsLinks::gameGroup() const {
    if (openGameGroup) {
        openGameGroup();
    } else {
        missing("community page");
    }
}

void SettingsLinks::editProfile(GameScene* scene, CallbackVoid onClose) const {
    if (openEditProfile) {
        openEditProfile(scene, std::move(onClose));
        return;
    }
    missing("edit-profile window");
    // Without a window to close, onClose runs at once, so a caller waiting to bring its own window
    // back is not left hanging.
    if (onClose) onClose();
}

SettingsLinks& SettingsLinks::current() {
    static SettingsLinks links;  // current() slot (core/runtime/current_slot.h).
    return links;
}

}  // namespace bw
