#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The twenty steps of the first-session funnel, from opening the game to starting the ninth map task.
class FirstSessionEvent {
public:
    struct Info {
        std::int32_t id = 0;
        std::string_view title;
    };
    static constexpr std::int32_t LastId = 21;

    static constexpr Info OpenGame{1, "OpenGame"};
    static constexpr Info InitialDialog_DialogStart{2, "InitialDialog_DialogStart"};
    static constexpr Info InitialDialog_DialogFinished{3, "InitialDialog_DialogFinished"};
    static constexpr Info MergeScene_StartLoading{4, "MergeScene_StartLoading"};
    static constexpr Info HowToPlay_TutorialStarted{5, "HowToPlay_TutorialStarted"};
    static constexpr Info HowToPlay_TutorialFinished{6, "HowToPlay_TutorialFinished"};
    static constexpr Info FirstTask_TutorialStarted{7, "FirstTask_TutorialStarted"};
    static constexpr Info FirstTask_TutorialFinished{8, "FirstTask_TutorialFinished"};
    static constexpr Info SecondTask_TutorialStarted{9, "SecondTask_TutorialStarted"};
    static constexpr Info SecondTask_TutorialFinished{10, "SecondTask_TutorialFinished"};
    static constexpr Info MapTask_TutorialStarted{11, "MapTask_TutorialStarted"};

    // Steps 1 to 20 in id order.
    static const std::array<Info, 20>& all();
    // The step of the id; id 0 and an empty title outside 1 to 20.
    static Info byId(std::int32_t id);
};

// The first-session funnel: each step reported once per device, in order, with the time since the previous
// step of this process; earlier steps not seen yet go out as skipped. The mask lives in the key-value store
// under "firstSession". Static state for the process; main thread.
class FirstSession {
public:
    static constexpr std::int32_t MAX_EVENT_ID = 21;
    static constexpr std::string_view STORAGE_ID = "firstSession";
    static constexpr std::int32_t VERSION = 1;

    // Once per process: reads the mask (padded to 21 entries; unreadable reads as all zeros).
    static void init();
    static void logFirstSessionStep(const FirstSessionEvent::Info& sessionEvent);
    static bool isFirstSessionFinished();
    static void logStep(std::int32_t stepId, const std::string& stepName, std::int64_t stepDurationMs, bool isLastStep);
    // ms when ms <= 0, else ms rounded down to a multiple of 100.
    static std::int64_t roundMiliseconds(std::int64_t ms);

    // Tests: a fresh process.
    static void resetForTests();
};

}  // namespace bw
