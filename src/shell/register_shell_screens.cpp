/*
 * Gathers the shell's registrations in one call: loading scenes and message pop-ups go to the
 * scene manager, icon storage to the object templates.
 */
#include "shell/register_shell_screens.h"

#include "shell/loading_scene/loading_scene.h"
#include "shell/popups/message_pop_up_designs.h"
#include "shell/resources/global_icon_storage.h"

namespace bw {

void registerShellScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    LoadingScene::registerScenes(scenes);
    registerMessagePopUpDesigns(scenes);
    GlobalIconStorage::registerTemplates(templates);
}

}  // namespace bw
