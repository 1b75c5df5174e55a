#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/shell_ui_test.h"

namespace bw::test {

// A scene that writes down its hooks as they run.
class RecordingScene : public GameScene {
public:
    std::vector<std::string> hooks;

    void onCreated() override { hooks.push_back("onCreated"); }
    void onStartBeforeVisible() override { hooks.push_back("onStartBeforeVisible"); }
    void onSetSceneDepth(std::int32_t depth) override { hooks.push_back("onSetSceneDepth " + std::to_string(depth)); }
    void onStartFullyVisible() override {
        hooks.push_back("onStartFullyVisible");
        GameScene::onStartFullyVisible();
    }
    void onBeforeDestroy() override { hooks.push_back("onBeforeDestroy"); }
};

class TownScene : public RecordingScene {};
class BoardScene : public RecordingScene {};
// Stays drawn above its successor while it fades out, as the loading scene does.
class CoverScene : public RecordingScene {
public:
    bool stayOnTopWhenDisappear() const override { return true; }
};

// A headless engine, renderer and UI system with the scenes "Town", "Board" and "Cover" registered, each a root
// panel and its scene component, and helpers that open them through their loading tasks.
class ScenesTest : public test::ShellUiTest {
protected:
    ScenesTest();

    // Registers a scene whose root object gets a panel, then the scene component T, then `extra`.
    template <std::derived_from<GameScene> T>
    void registerScene(const std::string& name, std::function<void(engine::GameObject&)> extra = nullptr) {
        engine().scenes().registerScene(name, [extra](engine::GameObject& root) {
            root.addComponent<ui::Panel>();
            root.addComponent<T>();
            if (extra) extra(root);
        });
    }

    // Runs the opening task of scene `name` of class T; `opened` gets the scene from its init callback.
    template <std::derived_from<GameScene> T>
    async::Task<> openScene(const std::string& name, T** opened = nullptr, CallbackVoid finalCallback = nullptr) {
        GameScene::Callback<T> init = [opened](T& scene) {
            if (opened) *opened = &scene;
        };
        LoadingTaskRunner runner(
            "Test." + name, GameScene::getOpenSceneLoadingTask<T>(name, std::move(init), std::move(finalCallback)));
        return runner.execute();
    }

    // Opens the scene and steps until its opening has ended.
    template <std::derived_from<GameScene> T>
    T* openSceneNow(const std::string& name) {
        T* opened = nullptr;
        stepUntilCompleted(openScene<T>(name, &opened));
        return opened;
    }

    bool routesBlocked(GameScene& scene) const { return scene.routeLocker()->isBlocked(); }
};

}  // namespace bw::test
