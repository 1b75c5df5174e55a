/*
 * Tests the widget that shows and changes the local player's energy, experience, tutorials and
 * deals. The fixture starts the board managers and a fresh energy manager, since the widget reads
 * and changes the live singletons. Tests compare the drawn lines with those managers, press a
 * button and read the managers again.
 */
#include "tools/devmenu/local_player_game_test.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/time/backend_time_manager.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/content/board_tasks/board_tasks_fixture.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/levels/experience_manager.h"
#include "support/debug_gui/recording_gui.h"

namespace bw {
namespace {

class LocalPlayerGameTestTest : public test::BoardTasksFixture {
protected:
    LocalPlayerGameTestTest() {
        // The old energy manager is dropped first, and the new one is initialised after the board
        // managers have started.
        EnergyManager::relogin();
        boards.startManagers();
        EnergyManager::Instance().init();
    }
    // Drops the energy manager again, so that its changed amount does not reach the next test.
    ~LocalPlayerGameTestTest() override { EnergyManager::relogin(); }

    // Draws once and keeps the section titles in drawing order; the space after "header" is part
    // of the prefix.
    std::vector<std::string> headers() {
        std::vector<std::string> found;
        for (const std::string& line : host.draw()) {
            if (line.rfind("header ", 0) == 0) found.push_back(line);
        }
        return found;
    }

    LocalPlayerGameTest widget;
    test::RecordingParent host{widget};
};

TEST_F(LocalPlayerGameTestTest, EverySectionIsDrawnInOrder) {
    EXPECT_EQ(headers(), (std::vector<std::string>{"header Energy", "header Table", "header Experience",
                                                   "header Finished Tutorials", "header Daily deals"}));
    EXPECT_TRUE(widget.isActive());
}

TEST_F(LocalPlayerGameTestTest, WhileTimeIsNotValidOnlyTheWarningShows) {
    BackendTimeManager::dropInstance();
    EXPECT_EQ(host.draw(), std::vector<std::string>{"warning Game is paused and time is not valid"});
    // Starts the time manager again for the teardown. EXPECT does not end the test on failure, so
    // this line runs either way.
    BackendTimeManager::start();
}

TEST_F(LocalPlayerGameTestTest, EnergyAndExperienceButtonsChangeTheRecord) {
    EnergyManager& energy = EnergyManager::Instance();
    // Taking the starting amount from the manager keeps the test free of the configured value. An
    // amount of 20 with a maximum of 50 must read "label Energy: 20/50", and 25 must be left after
    // the button.
    const std::int32_t before = energy.energyAmount().value();
    const std::vector<std::string> drawn = host.draw();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(),
                        "label Energy: " + std::to_string(before) + "/" + std::to_string(energy.maxEnergy())),
              drawn.end());
    host.recording.press = {"Add energy (5)"};
    host.draw();
    EXPECT_EQ(energy.energyAmount().value(), before + 5);

    ExperienceManager& experience = ExperienceManager::Instance();
    const std::int32_t level = experience.currentLevel().value();
    host.recording.press = {"Level Up"};
    host.draw();
    EXPECT_EQ(experience.currentLevel().value(), level + 1);
}

TEST_F(LocalPlayerGameTestTest, TheTutorialPickerShowsOnlyWhenAskedFor) {
    const std::vector<std::string> hidden = host.draw();
    // Matches by prefix, because the rest of the line lists options and a selected index that do
    // not matter here.
    EXPECT_EQ(std::count_if(hidden.begin(), hidden.end(),
                            [](const std::string& l) { return l.rfind("dropdown Reset tutorial", 0) == 0; }),
              0);
    // The flip is played in one draw and the picker is looked for in the next.
    host.recording.flip = {"Show finished tutorials"};
    host.draw();
    const std::vector<std::string> shown = host.draw();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const std::string& l) { return l.rfind("dropdown Reset tutorial", 0) == 0; }),
              1);
}

}  // namespace
}  // namespace bw
