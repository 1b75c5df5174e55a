/*
 * Plays the ad overlay through its buttons and collects the events it reports. A screen makes an
 * overlay on show and drops it when the ad ends or is hidden; time passes only through the
 * fixture's steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/device_ui/ad_overlay_screen.h"
#include "support/engine_fixture.h"

namespace bw::devices {
namespace {

using Event = IAdScreen::Event;

class AdOverlayScreenTest : public test::EngineFixture {
protected:
    void TearDown() override {
        // Hides an ad that a failed check may have left open, while the engine is still there.
        screen.hide();
        EngineFixture::TearDown();
    }
    void show() {
        screen.show(true, [this](Event event) { events.push_back(event); });
    }
    AdOverlayScreen screen;
    std::vector<Event> events;
};

TEST_F(AdOverlayScreenTest, FinishCountsOnlyOnceTheAdHasPlayedAndCloseEndsItAtAnyTime) {
    show();
    step();
    AdOverlay* shown = screen.overlay();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->finishButton->isEnabled());
    stepSeconds(AdOverlay::kVideoSeconds - 0.1);
    // Called directly, past the disabled button, to show that finish itself checks the time. The
    // steps go from 0.1 s before the end to 0.1 s after it.
    shown->finish();
    EXPECT_TRUE(events.empty()) << "still playing";
    stepSeconds(0.2);
    EXPECT_TRUE(shown->finishButton->isEnabled());
    shown->finishButton->onClick().notify();
    EXPECT_EQ(events, std::vector<Event>{Event::Finish});
    // The overlay is gone once it has reported its end, so shown must not be used from here on.
    EXPECT_EQ(screen.overlay(), nullptr);

    show();
    step();
    screen.overlay()->closeButton->onClick().notify();
    EXPECT_EQ(events, (std::vector<Event>{Event::Finish, Event::Close}));
}

TEST_F(AdOverlayScreenTest, TapsOnTheAdAreToldAndHidingEndsItWithoutAnEvent) {
    show();
    step();
    screen.overlay()->adButton->onClick().notify();
    screen.overlay()->adButton->onClick().notify();
    EXPECT_EQ(events, (std::vector<Event>{Event::Tap, Event::Tap}));
    screen.hide();
    step();
    EXPECT_EQ(screen.overlay(), nullptr);
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
}  // namespace bw::devices
