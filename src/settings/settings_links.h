#pragma once

#include <functional>
#include <string>

#include "config/application_package.h"
#include "core/callbacks/callback_types.h"

namespace bw {

class GameScene;

// What the settings windows reach outside the game: web pages, the store listing and the social prompts'
// records. The composition root fills it; a link left empty is logged and does nothing.
struct SettingsLinks {
    // The system URL handler.
    std::function<void(const std::string& url)> openUrl;
    // The game's store listing.
    std::function<void(const ApplicationPackage& package)> openStoreListing;
    // Records the game as rated, so the rate prompt is not shown again.
    std::function<void()> markRated;
    // The game's community page on the social network.
    std::function<void()> openGameGroup;
    // The edit-profile window over `scene`; `onClose` runs once it has closed.
    std::function<void(GameScene* scene, CallbackVoid onClose)> openEditProfile;

    void url(const std::string& address) const;
    void storeListing(const ApplicationPackage& package) const;
    void rated() const;
    void gameGroup() const;
    void editProfile(GameScene* scene, CallbackVoid onClose) const;

    static SettingsLinks& current();
};

}  // namespace bw
