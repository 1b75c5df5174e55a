/*
 * Forwards the scene manager to the store pop-up's own scene registration.
 */
#include "screens/store/register_store_screens.h"

#include "screens/store/game_store_pop_up.h"

namespace bw {

void registerStoreScreens(engine::SceneManager& scenes) {
    GameStorePopUp::registerScene(scenes);
}

}  // namespace bw
