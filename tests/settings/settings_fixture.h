/*
 * Builds a headless town scene for the settings tests and turns the requests that would leave the
 * game into recorded values. The constructor sets preferences and settings first, then the
 * holders, the UI root and the scenes, and steps the engine until the town has loaded; after that
 * it replaces the callbacks of SettingsLinks with recorders that write into `opened`. Tests press
 * buttons, step the engine through the pop-up helpers and read what was recorded. SettingsLinks is
 * reached through a static accessor and outlives the fixture, so the destructor empties it again.
 */
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/key_value.h"
#include "platform/engine/game_object.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "settings/register_settings_screens.h"
#include "settings/settings_links.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/popups/message_pop_up_designs.h"
#include "shell/popups/pop_up.h"
#include "shell/popups/pop_up_background.h"
#include "shell/scenes/game_scene.h"
#include "support/counting_loading_indicator.h"
#include "support/engine_fixture.h"
#include "support/server/game_holders_scope.h"
#include "support/server/server_fixture.h"
#include "support/shown_pop_up.h"

namespace bw::test {

// Adds nothing to GameScene; it gives the loading task a scene type of its own to look for and
// hand to the callback.
class SettingsTownScene : public GameScene {};

// What the settings windows opened outside the game.
struct OpenedLinks {
    std::vector<std::string> urls;
    // Android package names, one per opened listing; nothing else of the package is kept.
    std::vector<std::string> storeListings;
    int rated = 0;
    int gameGroup = 0;
    int editProfile = 0;
};

// A headless engine with a renderer and UI system, in-memory preferences, the settings and message scenes, the
// scene "Town" (with a counting loading indicator) open and active, and the settings links recorded.
class SettingsFixture : public EngineFixture {
protected:
    SettingsFixture()
        : renderer_(std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(540, 960),
                                                       render::RendererOptions{})),
          ui_(std::make_unique<ui::UiSystem>(engine(), *renderer_)) {
        // Comes before the prefix, the settings and the scene load, so that whatever those read or
        // write meets the preferences chosen here.
        engine::Preferences::setCurrent(nullptr);
        KeyValue::setPrefix("bellwick");
        // Tests compare against these three values literally: the address ends the reconsider text
        // of the terms window, and the two links must come back in `opened.urls`.
        engine::Settings::set("support.email", "support@bellwick.example");
        engine::Settings::set("community.redditLink", "https://forum.example/r/bellwick");
        engine::Settings::set("community.discordLink", "https://chat.example/invite/bellwick");
        holders_ = std::make_unique<GameHoldersScope>(queue);
        ui::addUiRoot(*engine::GameObject::create("UI Root"));
        engine().scenes().registerScene("Town", [](engine::GameObject& root) {
            root.addComponent<ui::Panel>();
            auto* scene = root.addComponent<SettingsTownScene>();
            scene->setLoading(root.addComponent<CountingLoadingIndicator>());
        });
        registerMessagePopUpDesigns(engine().scenes());
        registerSettingsScreens(engine().scenes());
        // The runner is a local, so its task is stepped to completion before the constructor
        // leaves; the callback fills `town`, which the lines after the wait dereference.
        LoadingTaskRunner runner("Test.Town",
                                 GameScene::getOpenSceneLoadingTask<SettingsTownScene>(
                                     "Town", [this](SettingsTownScene& scene) { town = &scene; }, nullptr));
        auto opening = runner.execute();
        stepUntil([&] { return opening.isCompleted(); });
        indicator = town->gameObject().getComponent<CountingLoadingIndicator>();
        SettingsLinks& links = SettingsLinks::current();
        links.openUrl = [this](const std::string& url) { opened.urls.push_back(url); };
        links.openStoreListing = [this](const ApplicationPackage& package) {
            opened.storeListings.push_back(package.androidPackage);
        };
        links.markRated = [this] { ++opened.rated; };
        links.openGameGroup = [this] { ++opened.gameGroup; };
        // No profile window opens here. The close callback is kept so that a test can call it in
        // place of the player closing the editor.
        links.openEditProfile = [this](GameScene*, CallbackVoid onClose) {
            ++opened.editProfile;
            editProfileClosed = std::move(onClose);
        };
    }
    // The recorders capture this fixture, so they are dropped before its members are destroyed.
    ~SettingsFixture() override { SettingsLinks::current() = {}; }
    void TearDown() override {
        // The order matters: the UI system was built on the renderer and goes before it, and the
        // renderer outlives the engine's teardown. Left to the member destructors, ui_ would still
        // exist while EngineFixture::TearDown() runs.
        holders_.reset();
        ui_.reset();
        EngineFixture::TearDown();
        renderer_.reset();
    }

    // The open pop-up of class T over the town, if any.
    template <std::derived_from<PopUp> T>
    T* openPopUp() const {
        return shownPopUp<T>(*town);
    }
    // The pop-up once it is open and started (its buttons bound).
    template <std::derived_from<PopUp> T>
    T* waitForPopUp() {
        stepUntil([&] { return openPopUp<T>() != nullptr; });
        step();
        // Looked up again after the extra step, so the result is null when no such window is open
        // by then; callers check it before use.
        return openPopUp<T>();
    }
    // Steps until clicks on the pop-up count, then asks it to close as the player does.
    void closeAsPlayer(PopUp& popUp) {
        // The Ref turns false when the object is destroyed, so the wait does not call into a
        // pop-up that has gone.
        engine::Ref<PopUp> held(&popUp);
        stepUntil([&] { return held && held->canAcceptClicks(); });
        // A request that a window may turn down, as the terms window does; hide() closes even that
        // one.
        held->hideInitiated();
    }
    // Steps until the pop-up's object is gone.
    void waitUntilGone(PopUp& popUp) {
        engine::Ref<PopUp> held(&popUp);
        stepUntil([&] { return !held; });
    }

    // Declared before holders_, which is built on it, so it is constructed first and destroyed
    // later.
    QueueFixture queue;
    SettingsTownScene* town = nullptr;
    CountingLoadingIndicator* indicator = nullptr;
    OpenedLinks opened;
    CallbackVoid editProfileClosed;

private:
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<ui::UiSystem> ui_;
    std::unique_ptr<GameHoldersScope> holders_;
};

}  // namespace bw::test
