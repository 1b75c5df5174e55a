#pragma once

#include <string>
#include <vector>

#include "shell/loading/i_loading_task_v2.h"
#include "support/engine_fixture.h"

namespace bw::test {

// A headless engine with the loading scenes and a plain scene "Town" registered, and the start-up's and the
// reload's slots emptied before and after each test.
class EntryFixture : public EngineFixture {
protected:
    static constexpr const char* kTownScene = "Town";

    EntryFixture();
    ~EntryFixture() override;

    // The names of the loaded scenes that have objects, in load order, without the surviving scene.
    std::vector<std::string> loadedSceneNames();
    bool isLoaded(const std::string& sceneName);
    // Steps until no interactive load is active.
    bool stepUntilLoadsEnd(int maxFrames = 600);
    // A log-in list that marks "BackendLoading", waits for the heavy tasks, then runs the final task and the
    // callback; `ran` records its "authenticate" step.
    void provideLogIn();
    // Opens "Town" through the every-scene steps.
    static ILoadingTaskV2Ptr openTownTask();
    bool ranStep(const std::string& stepId) const;

    std::vector<std::string> ran;
};

}  // namespace bw::test
