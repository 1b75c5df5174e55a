#pragma once

#include <cstdint>
#include <string>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"

namespace bw {

namespace engine {
class GameObject;
}

// The town scene as its tutorials use it; the town scene implements it.
class ITownTutorialScene {
public:
    virtual ~ITownTutorialScene() = default;
    // The scene object that hosts overlays, and its depth.
    virtual engine::GameObject& sceneObject() = 0;
    virtual std::int32_t sceneDepth() const = 0;
    // None when the scene has no friends button.
    virtual engine::GameObject* friendsButton() = 0;
    virtual SignalVoid* friendsButtonClick() = 0;
    // None when the scene has no such button.
    virtual engine::GameObject* wheelButton() { return nullptr; }
    virtual SignalVoid* wheelButtonClick() { return nullptr; }
    virtual engine::GameObject* playButton() { return nullptr; }
};

// What the town tutorials read outside the town scene; the start-up installs the game's.
class ITownTutorialServices {
public:
    virtual ~ITownTutorialServices() = default;
    // None while the town scene is not the active scene.
    virtual ITownTutorialScene* activeTownScene() = 0;
    virtual std::int32_t playerLevel() const = 0;
    virtual std::int32_t doneMapTasks() const = 0;
    virtual bool isFriendsFeatureEnabled() const = 0;
    virtual bool isOnline() const = 0;
    // Advances the friends' rotation; false without friends.
    virtual bool takeRandomFriend() = 0;
    virtual bool areFriendsLoaded() const = 0;
    // Plays a custom task script and calls back when it ended, also when there is none.
    virtual void startCustomTaskAnimation(const std::string& taskId, CallbackVoid callback) = 0;
    virtual bool hasCustomTask(const std::string& taskId) const = 0;
    // The main character's welcome on its first appearance is left out: a script greets instead.
    virtual void markWelcomeMade() = 0;
    // Calls back on the next frame.
    virtual void nextFrame(CallbackVoid callback) = 0;
};

class TownTutorialServices {
public:
    // None while nothing is installed: no town tutorial is due.
    static ITownTutorialServices* current();
    // Not owned; nullptr uninstalls.
    static void install(ITownTutorialServices* services);
};

}  // namespace bw
