/*
 * Gives tests of the social screens a running headless game with an open scene to show pop-ups in.
 * The constructor sets up the static services first, then registers the scenes and steps the
 * engine until "Town" is open, which fills `town`. The pop-up helpers search that scene and step
 * frames until a pop-up appears, takes clicks or is destroyed, while the journal and queue helpers
 * read what the screens left behind. TearDown removes the services again, because they are static
 * and would reach into the next test.
 */
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/key_value.h"
#include "platform/engine/game_object.h"
#include "platform/engine/preferences.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "record/pending/pending_actions_player_holder.h"
#include "services/analytics/providers/statistics2_log.h"
#include "services/analytics/statistics2.h"
#include "services/native/native_plugins.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/popups/message_pop_up_designs.h"
#include "shell/popups/pop_up.h"
#include "shell/resources/global_icon_storage.h"
#include "shell/scenes/game_scene.h"
#include "social/profile/register_profile_screens.h"
#include "support/counting_loading_indicator.h"
#include "support/engine_fixture.h"
#include "support/server/game_holders_scope.h"
#include "support/server/server_fixture.h"
#include "support/shown_pop_up.h"

namespace bw::test {

// Adds no behaviour to GameScene; it is a concrete type to attach to the scene's root and to name
// in the loading task.
class SocialTownScene : public GameScene {};

// A headless engine with a renderer and UI system, in-memory preferences, the game's holders over a fresh
// record, the device stand-ins, the avatar pictures, the message and profile scenes, and the scene "Town" open.
class SocialScreensFixture : public EngineFixture {
protected:
    SocialScreensFixture()
        : renderer_(std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(540, 960),
                                                       render::RendererOptions{})),
          ui_(std::make_unique<ui::UiSystem>(engine(), *renderer_)) {
        engine::Preferences::setCurrent(nullptr);
        KeyValue::setPrefix("bellwick");
        holders_ = std::make_unique<GameHoldersScope>(queue);
        queue.publishFreshRecord();
        stepUntilCompleted(queue.pending.prepareForUse());
        NativePlugins::install(std::make_unique<NativePlugins>());
        // The screens' analytics events reach the log.
        Statistics2::resetForTests();
        Statistics2::addProvider(std::make_shared<Statistics2_Log>());
        Statistics2::init();
        GlobalIconStorage::registerTemplates(engine().templates());
        engine().templates().instantiate(GlobalIconStorage::kTemplate, nullptr);
        ui::addUiRoot(*engine::GameObject::create("UI Root"));
        // The callback builds the scene's content when "Town" is opened, so registering it creates
        // no objects yet.
        engine().scenes().registerScene("Town", [](engine::GameObject& root) {
            root.addComponent<ui::Panel>();
            auto* scene = root.addComponent<SocialTownScene>();
            scene->setLoading(root.addComponent<CountingLoadingIndicator>());
        });
        registerMessagePopUpDesigns(engine().scenes());
        registerProfileScreens(engine().scenes());
        LoadingTaskRunner runner("Test.Town", GameScene::getOpenSceneLoadingTask<SocialTownScene>(
                                                  "Town", [this](SocialTownScene& scene) { town = &scene; }, nullptr));
        auto opening = runner.execute();
        // Opening takes several frames. The runner and its task are locals, so the wait has to
        // finish here, and the pop-up helpers dereference `town`, which stays null until the scene
        // is handed over.
        stepUntil([&] { return opening.isCompleted(); });
    }
    // The order matters: the UI system was built over the engine and the renderer, so it goes
    // first, and the renderer goes last, so that it still exists while the base class tears the
    // engine down. A derived fixture with its own TearDown must call this one.
    void TearDown() override {
        Statistics2::resetForTests();
        NativePlugins::install(nullptr);
        holders_.reset();
        ui_.reset();
        EngineFixture::TearDown();
        renderer_.reset();
    }

    template <std::derived_from<PopUp> T>
    T* openPopUp() const {
        return shownPopUp<T>(*town);
    }
    // The pop-up once it is open and started (its buttons bound); none when it does not open.
    template <std::derived_from<PopUp> T>
    T* waitForPopUp(int maxFrames = 120) {
        stepUntil([&] { return openPopUp<T>() != nullptr; }, maxFrames);
        step();
        // Looks the pop-up up again instead of keeping the earlier pointer, since the extra frame
        // may have closed it.
        return openPopUp<T>();
    }
    // Only starts the closing, once the pop-up takes clicks. It may still exist on return, so
    // follow with waitUntilGone where the test needs it destroyed.
    void closeAsPlayer(PopUp& popUp) {
        engine::Ref<PopUp> held(&popUp);
        stepUntil([&] { return held && held->canAcceptClicks(); });
        held->hideInitiated();
    }
    void waitUntilGone(PopUp& popUp) {
        // The Ref turns false when the object is destroyed, whereas the plain reference would
        // dangle during the wait.
        engine::Ref<PopUp> held(&popUp);
        stepUntil([&] { return !held; });
    }
    // The device journal's lines that hold `text`.
    static std::vector<std::string> journalLinesWith(const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& line : NativePlugins::current().journal.lines())
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }
    // The queued parcels' data of the action type, in order.
    std::vector<JSONObject> queued(const std::string& actionType) const {
        // Parcels of the type that carry no data are left out, so the size can be below the number
        // queued. The result is a snapshot; call again after further actions.
        std::vector<JSONObject> found;
        for (const auto& parcel : queue.pending.holder()->pending_actions)
            if (parcel.actionType == actionType && parcel.data) found.push_back(*parcel.data);
        return found;
    }

    QueueFixture queue;
    SocialTownScene* town = nullptr;

private:
    // Must stay declared before ui_: members are initialised in declaration order, and ui_'s
    // initialiser dereferences this one.
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<ui::UiSystem> ui_;
    std::unique_ptr<GameHoldersScope> holders_;
};

}  // namespace bw::test
