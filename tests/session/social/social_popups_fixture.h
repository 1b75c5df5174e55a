#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "session/social/social_fixture.h"
#include "session/social/social_pop_up_designs.h"
#include "session/social/social_route_screens.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/popups/message_pop_up_designs.h"
#include "shell/popups/pop_up.h"
#include "shell/scenes/game_scene.h"
#include "support/counting_loading_indicator.h"

#include <memory>
#include <string>

namespace bw::test {

class TownScene : public GameScene {};

// The social fixture with social log-in switched on, a headless renderer and UI system, the social and
// message pop-up scenes, the scene "Town" (with a counting loading indicator) opened and active, and the
// route screens over the active scene, whose reloads are counted.
class SocialPopUpsTest : public SocialOnFixture {
protected:
    SocialPopUpsTest()
        : renderer_(std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(540, 960),
                                                       render::RendererOptions{})),
          ui_(std::make_unique<ui::UiSystem>(engine(), *renderer_)) {
        ui::addUiRoot(*engine::GameObject::create("UI Root"));
        engine().scenes().registerScene("Town", [](engine::GameObject& root) {
            root.addComponent<ui::Panel>();
            auto* scene = root.addComponent<TownScene>();
            scene->setLoading(root.addComponent<CountingLoadingIndicator>());
        });
        registerSocialPopUpDesigns(engine().scenes());
        registerMessagePopUpDesigns(engine().scenes());
        LoadingTaskRunner runner("Test.Town", GameScene::getOpenSceneLoadingTask<TownScene>(
                                                  "Town", [this](TownScene& scene) { town = &scene; }, nullptr));
        run(runner.execute());
        indicator = town->gameObject().getComponent<CountingLoadingIndicator>();
        services.screens = &installSocialRouteScreens([this] { ++reloads; });
    }
    void TearDown() override {
        ui_.reset();
        SocialOnFixture::TearDown();
        renderer_.reset();
    }

    // The open pop-up of class T over the town, if any.
    template <std::derived_from<PopUp> T>
    T* openPopUp() const {
        for (const auto& child : town->children()) {
            if (engine::GameObject* object = child.get()) {
                if (T* popUp = object->getComponent<T>(); popUp && !popUp->hideStarted()) return popUp;
            }
        }
        return nullptr;
    }
    template <std::derived_from<PopUp> T>
    T* waitForPopUp() {
        waitFor([&] { return openPopUp<T>() != nullptr; });
        return openPopUp<T>();
    }
    // Steps until clicks on the pop-up count, then asks it to close as the player does.
    void closeAsPlayer(PopUp& popUp) {
        engine::Ref<PopUp> held(&popUp);
        waitFor([&] { return held && held->canAcceptClicks(); });
        held->hideInitiated();
    }

private:
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<ui::UiSystem> ui_;

protected:
    TownScene* town = nullptr;
    CountingLoadingIndicator* indicator = nullptr;
    int reloads = 0;
};

}  // namespace bw::test
