#include "app/composition/social_install.h"

#include <utility>

#include "shell/widgets/gg_button.h"
#include "social/friends/friends_manager.h"
#include "social/friends/screens/friends_pop_up.h"
#include "town/map/choose_level_scene.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw {

void installSocial() {
    TownSceneComponents& town = TownSceneComponents::current();
    town.friendsPopUp = [](CallbackVoid closed) { FarmFriendsRoute::startRoute(std::nullopt, std::move(closed)); };
    town.buttons.emplace_back([](ChooseLevelScene& scene) {
        GGButton* button = scene.farmFriendsButton.get();
        if (!button || !FriendsManager::isFeatureEnabled()) return;
        button->gameObject().setActive(true);
        button->signalOnClick().addListener([] { FarmFriendsRoute::startRoute(std::nullopt, nullptr); });
    });
}

}  // namespace bw
