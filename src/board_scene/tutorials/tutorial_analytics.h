#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/json_object.h"

namespace bw {

// The first-session steps the welcome flow and the board lessons report, each once per process.
enum class FirstSessionStep {
    InitialDialog_DialogStart,
    InitialDialog_DialogFinished,
    MergeScene_StartLoading,
    HowToPlay_TutorialStarted,
    HowToPlay_TutorialFinished,
    FirstTask_TutorialStarted,
    FirstTask_TutorialFinished,
    SecondTask_TutorialStarted,
    SecondTask_TutorialFinished,
    MapTask_TutorialStarted,
};

// What the tutorials report to and read from the analytics; the start-up installs the game's.
class ITutorialAnalytics {
public:
    virtual ~ITutorialAnalytics() = default;
    virtual void reportEvent(const std::string& name, const JSONObject& params) = 0;
    virtual void reportFirstSessionStep(FirstSessionStep step) = 0;
    // The player's merges counted so far; none while the accumulated record is missing.
    virtual std::optional<std::int32_t> mergedItems() const = 0;
    // The launches of the game on this device.
    virtual std::int32_t launchesOnTheDevice() const = 0;
};

class TutorialAnalytics {
public:
    // A silent one while none is installed.
    static ITutorialAnalytics& current();
    // Not owned; nullptr uninstalls.
    static void install(ITutorialAnalytics* analytics);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
