/*
 * Lets the tutorials work with the town through two interfaces, one for the scene and one for game
 * state, so they need not know the concrete scene class. The services object lives for the whole
 * process and rebuilds its view of the scene each time the active town is requested. Installing
 * also registers the tutorials' launch step and the factory for the welcome flow's loading task.
 */
#include "app/composition/town_tutorials_install.h"

#include <optional>
#include <string>

#include "board_scene/tutorials/choose_level_tutorials.h"
#include "board_scene/tutorials/town_tutorial_scene.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "core/ticker/each_second.h"
#include "game/content/tasks/world_story_data.h"
#include "game/economy/levels/level_manager.h"
#include "record/holders/api.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/widgets/gg_button.h"
#include "social/friends/friends_manager.h"
#include "town/characters/cast/alice_hero3d.h"
#include "town/map/choose_level_scene.h"
#include "town/map/town_scene/play_button.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw {

namespace {

// The active town scene as its tutorials see it.
class TownSceneView : public ITownTutorialScene {
public:
    // Keeps a plain pointer and does not prolong the scene's life, so a view may be used only
    // while its scene exists.
    explicit TownSceneView(ChooseLevelScene& scene) : scene_(&scene) {}

    engine::GameObject& sceneObject() override { return scene_->gameObject(); }
    std::int32_t sceneDepth() const override { return scene_->myDepth(); }
    // This getter and the other button getters return null when the scene has no such button, so
    // callers must check before they point at it or listen to it.
    engine::GameObject* friendsButton() override {
        return scene_->farmFriendsButton ? &scene_->farmFriendsButton->gameObject() : nullptr;
    }
    SignalVoid* friendsButtonClick() override {
        return scene_->farmFriendsButton ? &scene_->farmFriendsButton->signalOnClick() : nullptr;
    }
    engine::GameObject* wheelButton() override {
        return scene_->wheelButton ? &scene_->wheelButton->gameObject() : nullptr;
    }
    SignalVoid* wheelButtonClick() override {
        return scene_->wheelButton ? &scene_->wheelButton->signalOnClick() : nullptr;
    }
    engine::GameObject* playButton() override {
        return scene_->playButton ? &scene_->playButton->gameObject() : nullptr;
    }

private:
    ChooseLevelScene* scene_;
};

class GameTownTutorialServices : public ITownTutorialServices {
public:
    ITownTutorialScene* activeTownScene() override {
        // The cast of a null pointer is null, so "no active scene" and "a scene that is not the
        // town" both end in nullptr.
        auto* town = dynamic_cast<ChooseLevelScene*>(GameScene::activeScene());
        if (!town) return nullptr;
        // Each call destroys the previous view and builds a new one in the same storage. Callers
        // should ask again and not keep the pointer across calls, since it would then show
        // whichever scene was requested last.
        view_.emplace(*town);
        return &*view_;
    }
    std::int32_t playerLevel() const override { return LevelManager::Instance().currentLevel(); }
    std::int32_t doneMapTasks() const override {
        const WorldTaskController* main = TaskManager::hasInstance() ? TaskManager::Instance().mainTasks() : nullptr;
        // Zero covers both "no task done" and "world not made yet"; a caller of this method cannot
        // tell them apart.
        return main ? main->getDoneTasks() : 0;
    }
    bool isFriendsFeatureEnabled() const override { return FriendsManager::isFeatureEnabled(); }
    bool isOnline() const override { return Api::isOnline(); }
    // Reports only whether a friend could be picked; the friend itself is not handed to the
    // tutorial.
    bool takeRandomFriend() override { return FriendsManager::Instance().getRandomFriend() != nullptr; }
    bool areFriendsLoaded() const override { return FriendsManager::Instance().areFriendsLoaded(); }
    void startCustomTaskAnimation(const std::string& taskId, CallbackVoid callback) override {
        // The animation's bool result is dropped, so the tutorial continues whichever value it
        // reports. The inner check allows an empty callback.
        TaskManager::Instance().startCustomTaskAnimation(taskId, [callback = std::move(callback)](bool) {
            if (callback) callback();
        });
    }
    bool hasCustomTask(const std::string& taskId) const override {
        const SerAllTasksPtr story = WorldStoryData::mainTasks();
        // Without story data the answer is false, and the task lookup is never reached.
        return story && story->getCustomTaskById(taskId) != nullptr;
    }
    void markWelcomeMade() override { AliceHero3D::markWelcomeMade(); }
    void nextFrame(CallbackVoid callback) override { EachSecond::onNextFrame(std::move(callback)); }

private:
    std::optional<TownSceneView> view_;
};

}  // namespace

void installTownTutorials() {
    // Owned by the composition root for the process.
    static GameTownTutorialServices services;
    TownTutorialServices::install(&services);
    // A launch step receives the scene and the route parameters, but the tutorials need only the
    // continuation. Passing next on is essential, as it is their means of letting the launch go
    // further.
    TownSceneComponents::current().setLaunchStep(
        TownLaunchStep::ChooseLevelTutorials,
        [](GameScene*, MiniRouteParams&, CallbackVoid next) { ChooseLevelTutorials::miniRoute(std::move(next)); });
    // Stores a factory: the town's loading task is created when the welcome flow asks for it. The
    // end callback travels through the scene's customRoute into the welcome dialogue.
    TutorialManager::setWelcomeTownTask([](CallbackVoid onWelcomeEnded) {
        ChooseLevelScene::Params params;
        params.startWithHiddenUI = true;
        // The lambda is not mutable, so its captured callback is copied into the dialogue and not
        // moved; the route still holds it afterwards.
        params.customRoute = [onWelcomeEnded = std::move(onWelcomeEnded)](ChooseLevelScene&) {
            TutorialManager::showWelcomeDialog(onWelcomeEnded);
        };
        return ChooseLevelScene::getLoadingTask(std::move(params));
    });
}

}  // namespace bw
