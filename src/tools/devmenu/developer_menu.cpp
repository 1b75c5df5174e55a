/*
 * Attaches the map object counter, then builds the menu's host from callbacks that run its
 * routines on EachSecond and name the active scene, and finally ties the created menu to the
 * application's resume signal.
 */
#include "tools/devmenu/developer_menu.h"

#include <utility>

#include "core/ticker/each_second.h"
#include "platform/debug_gui/developer_menu_panel.h"
#include "platform/engine/engine.h"
#include "shell/scenes/game_scene.h"
#include "tools/editor/world_objects_counter.h"

namespace bw {

void startDeveloperMenu() {
    WorldObjectsCounter::attachToMapViews();
    debug_gui::GameTestMenuHost host;
    host.startRoutine = [](debug_gui::GameTestRoutine routine) { EachSecond::startRoutine(std::move(routine)); };
    host.activeScene = [] {
        GameScene* scene = GameScene::activeScene();
        return scene ? scene->gameObject().name() : std::string();
    };
    debug_gui::GameTestMenu* menu =
        debug_gui::showDeveloperMenu(std::move(host), [] { engine::Engine::current().quit(); });
    if (!menu) return;
    // The listener keeps the raw menu pointer, so the menu has to outlive this subscription.
    EachSecond::Instance().signalOnResume.addListener([menu] { menu->onApplicationFocus(); });
}

}  // namespace bw
