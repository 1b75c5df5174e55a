#include "map/choose_level_scene.h"

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/ui/ui_root.h"
#include "shell/entry/every_scene_loading.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/loading_scene/scene_opening.h"

namespace bw {

namespace {

void buildTown(engine::GameObject& root) {
    ui::addUiRoot(root);
    const render::Color ink = render::Color::fromBytes(40, 64, 44);
    addBlock(placeObject("Ground", root, 0, 0), 1080, 2400, render::Color::fromBytes(168, 214, 140), 0);
    addLabel(placeObject("Title", root, 0, 600), "Town", 110, ink, 1).setFont(render::FontFace::Bold);
    const char* const houses[] = {"map/house_bakery", "map/house_mill", "map/house_inn"};
    for (int i = 0; i < 3; ++i) {
        auto& house = addBlock(placeObject(houses[i], root, static_cast<float>(i - 1) * 300.0f, 100), 240, 240,
                               render::Color::white(), 1);
        house.setSprite(houses[i]);
    }
    root.addComponent<ChooseLevelScene>();
}

}  // namespace

ILoadingTaskV2Ptr ChooseLevelScene::getLoadingTask(Params /*args*/) {
    auto list = std::make_shared<LoadingTaskListV2>("ChooseLevelScene.Loading");
    list->addTask(SceneOpening::getOpenSceneLoadingTask(kSceneName, nullptr), 1);
    list->addTask(EverySceneLoading::getOnFirstLoadingFinishedTask(), 1);
    return list;
}

void ChooseLevelScene::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, buildTown);
}

}  // namespace bw
