/*
 * Checks the wheel in two layers: the free angle functions, called directly with worked numbers,
 * and the Wheel component, run on a headless engine. The fixture wires a Wheel to a tween manager,
 * a disc, a pointer and icons, and its listeners turn the wheel's signals into counters. Tests
 * then start a spin or feed press and drag events, step the frame loop so that time passes, and
 * compare the disc's rotation, the spin target and the counters. A spin moves on with the loop's
 * steps, so results that depend on its end are read after stepping.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/recording_output.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/sprite.h"
#include "screens/economy/daily_bonus/screens/wheel.h"
#include "screens/economy/daily_bonus/wheel_math.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "support/frame_loop.h"

namespace bw {
namespace {

using namespace wheel_math;

TEST(WheelMathTest, SectorCentresAndCategories) {
    // Neighbouring centres lie 45 degrees apart, and 22.5 is the same angle as -337.5, so category
    // 0 continues the series below rather than breaking it.
    EXPECT_FLOAT_EQ(getSectorCenter(sectorByCategory(0)), 22.5f);
    const float centres[] = {-292.5f, -247.5f, -202.5f, -157.5f, -112.5f, -67.5f, -22.5f};
    for (int category = 1; category <= 7; ++category)
        EXPECT_FLOAT_EQ(getSectorCenter(sectorByCategory(category)), centres[category - 1]) << category;
    // Categories outside the wheel, on either side, fall back to sector 0.
    EXPECT_EQ(sectorByCategory(8), 0);
    EXPECT_EQ(sectorByCategory(-1), 0);
    // The disc turned to within 14 degrees of a category's centre shows that category under the pointer.
    for (int category = 0; category < WHEEL_SECTIONS; ++category) {
        // Half a sector is 22.5 degrees, so the largest offset still stops 8.5 degrees short of
        // the border with the next category.
        for (const float offset : {-kMaxLandingOffset, 0.0f, kMaxLandingOffset}) {
            const float landing = getSectorCenter(sectorByCategory(category)) + offset;
            EXPECT_EQ(getSector(landing), category) << category << " " << offset;
        }
    }
}

TEST(WheelMathTest, AnglesTurnsAndDurations) {
    struct Case {
        float a, b, delta;
    };
    // The result is the shorter signed way round: 350 to 10 is 20, not -340. At exactly half a
    // turn both ways are equally long and the positive one is expected, from 0 to 180 as well as
    // to -180.
    for (const Case row : {Case{0, 90, 90}, Case{0, 270, -90}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180},
                           Case{0, -180, 180}}) {
        EXPECT_FLOAT_EQ(deltaAngle(row.a, row.b), row.delta) << row.a << " -> " << row.b;
    }
    // The range is 0 up to but not including 360: -22.5 + 360 = 337.5, and two full turns become
    // 0.
    EXPECT_FLOAT_EQ(normalize(-22.5f), 337.5f);
    EXPECT_FLOAT_EQ(normalize(720.0f), 0.0f);
    // Both directions stop at the same angle, 22.5. Forwards that is 5 x 360 + 22.5. Backwards,
    // five turns would leave a travel of just 1777.5 degrees, so a sixth is needed to pass 1800.
    EXPECT_FLOAT_EQ(spinTurn(0.0f, 22.5f, 1), 1822.5f) << "five turns forward";
    EXPECT_FLOAT_EQ(spinTurn(0.0f, 22.5f, -1), 22.5f - 2160.0f) << "six turns back";
    // The duration grows linearly with the travel: 2000 x 5 / 1200 = 8.333 seconds.
    EXPECT_NEAR(spinDuration(2000.0f), 8.333f, 0.001f);
    EXPECT_FLOAT_EQ(signedAngle({1, 0}, {0, 1}), 90.0f) << "a counter-clockwise move";
    EXPECT_FLOAT_EQ(signedAngle({0, 1}, {1, 0}), -90.0f);
    // A zero vector has no direction, so the angle is defined as 0 instead of being left to a
    // division by zero.
    EXPECT_FLOAT_EQ(signedAngle({0, 0}, {1, 0}), 0.0f) << "a degenerate vector";
    EXPECT_FLOAT_EQ(signedAngle({1, 0}, {2, 0}), 0.0f);
}

// A wheel on a disc, a pointer and a tween manager, on a headless engine.
class WheelTest : public ::testing::Test {
protected:
    // Wires the wheel completely before the first step, so that no frame runs with a missing tween
    // manager, disc or pointer.
    WheelTest() {
        engine::GameObject& root = *engine::GameObject::create("WheelRoot");
        tweens = root.addComponent<UTweenManager>();
        wheel = root.addComponent<Wheel>();
        wheel->tween = tweens;
        engine::GameObject& disc = *engine::GameObject::create("Disc", &root);
        wheel->wheelBackground = disc.addComponent<UTweenable>();
        engine::GameObject& pointer = *engine::GameObject::create("Pointer", &root);
        wheel->spinner = pointer.addComponent<UTweenable>();
        for (int i = 0; i < WHEEL_SECTIONS; ++i)
            wheel->categoryIcons.emplace_back(engine::GameObject::create("Icon", &root)->addComponent<UTweenable>());
        wheel->signalOnWheelEnd().addListener([this] { ++ends; });
        wheel->signalOnAnimationStarted().addListener([this] { ++starts; });
        wheel->signalOnSkipFirstClick().addListener([this] { ++skips; });
        wheel->signalOnWheelClick().addListener([this] { ++clicks; });
        loop.step();
    }
    float discRotation() { return wheel->wheelBackground->getRotation(); }
    // Positions are measured around the origin, where the tests treat the disc's centre as lying:
    // (0, 100) is straight above it.
    static ui::PointerEvent at(float x, float y) {
        ui::PointerEvent event;
        event.worldPosition = {x, y};
        return event;
    }

    // The loop holds the engine, and as a member it is built before the constructor's body starts
    // creating objects.
    test::FrameLoop loop;
    UTweenManager* tweens = nullptr;
    Wheel* wheel = nullptr;
    int ends = 0;
    int starts = 0;
    int skips = 0;
    int clicks = 0;
};

TEST_F(WheelTest, EverySpinLandsWithinFourteenDegreesOfItsCategorysCentre) {
    for (std::uint32_t seed : {1u, 7u, 42u}) {
        // The landing offset is random within its limit; a fixed seed makes a failing combination
        // repeatable, and the trace names it.
        loop.engine.random().setSeed(seed);
        for (int category = 0; category < WHEEL_SECTIONS; ++category) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " category " << category);
            engine::GameObject& object = *engine::GameObject::create("Fresh");
            // A wheel spins once, so every combination needs a new one; the fixture's wheel would
            // refuse the second start.
            auto* fresh = object.addComponent<Wheel>();
            fresh->tween = tweens;
            fresh->wheelBackground = engine::GameObject::create("Disc", &object)->addComponent<UTweenable>();
            fresh->spinner = engine::GameObject::create("Pointer", &object)->addComponent<UTweenable>();
            int ended = 0;
            fresh->signalOnWheelEnd().addListener([&ended] { ++ended; });
            fresh->category = category;
            fresh->startWheelAnimation();
            // Without a drag beforehand the direction is backwards, hence a negative target.
            EXPECT_LT(fresh->spinTarget(), -1800.0f) << "a fresh wheel turns backwards, five turns and more";
            ASSERT_TRUE(loop.stepUntil([&] { return ended == 1; }));
            const float centre = getSectorCenter(sectorByCategory(category));
            // deltaAngle compares the angles modulo full turns, since the rotation may be given on
            // another turn than the centre. The extra 0.01 absorbs rounding from the tween.
            EXPECT_LE(std::abs(deltaAngle(centre, fresh->wheelBackground->getRotation())), kMaxLandingOffset + 0.01f);
            EXPECT_EQ(getSector(fresh->wheelBackground->getRotation()), category) << "the sector under the pointer";
            // The wheel's listener refers to the loop's local counter, so the wheel is destroyed
            // before that counter goes out of scope.
            engine::destroy(&object);
        }
    }
}

TEST_F(WheelTest, ASkippedStartSignalsOnceAndNeverTurns) {
    wheel->skipClick = true;
    // Repeated starts while skipping must still give a single skip signal.
    for (int i = 0; i < 3; ++i) wheel->startWheelAnimation();
    loop.step(10);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(discRotation(), 0.0f);
    EXPECT_FALSE(wheel->wheelStarted());

    // The skipped starts have not used up the wheel's one spin: the next start works, and the one
    // after it is ignored.
    wheel->skipClick = false;
    wheel->startWheelAnimation();
    wheel->startWheelAnimation();
    EXPECT_EQ(starts, 1) << "a wheel spins once";
    // The disc still stands at 0, so the travel equals the target; a travel of 1822.5 degrees, for
    // example, takes about 7.59 seconds.
    EXPECT_NEAR(wheel->spinSeconds(), std::abs(wheel->spinTarget() - 0.0f) * 5.0f / 1200.0f, 0.001f);
}

TEST_F(WheelTest, OnlyAFlickFasterThanTwoHundredDegreesASecondAsksForASpin) {
    // A drag of d degrees in one frame turns the disc at d x 60 degrees a second.
    struct Case {
        float degreesPerSecond;
        int clicks;
    };
    // The two speeds lie just below and just above the threshold of 200.
    for (const Case row : {Case{199.0f, 0}, Case{201.0f, 1}}) {
        SCOPED_TRACE(row.degreesPerSecond);
        clicks = 0;
        wheel->onPress(true, at(0.0f, 100.0f));
        // Converts the speed into one frame's angle in radians: 201 / 60 = 3.35 degrees. Sine for
        // x and cosine for y then move the point clockwise from the top.
        const float step = row.degreesPerSecond / 60.0f * 3.14159265f / 180.0f;
        wheel->onDrag(at(100.0f * std::sin(step), 100.0f * std::cos(step)));
        // The speed is taken from a frame's movement, so a frame has to pass between the drag and
        // the release.
        loop.step();
        EXPECT_NEAR(wheel->wheelSpeed(), row.degreesPerSecond, 1.0f);
        EXPECT_EQ(wheel->wheelDirection(), -1) << "a clockwise drag turns the disc backwards";
        wheel->onPress(false, at(0.0f, 0.0f));
        EXPECT_EQ(clicks, row.clicks);
        EXPECT_FALSE(wheel->animationRunning());
    }
    EXPECT_EQ(starts, 0) << "a flick only asks; the owner starts the spin";
}

TEST_F(WheelTest, AHandTurnedWheelKeepsItsDirectionForTheSpin) {
    wheel->onPress(true, at(0.0f, 100.0f));
    // From the top to (-30, 95) is about 17.5 degrees counter-clockwise, or some 1050 degrees a
    // second in one frame, which sets the direction to 1.
    wheel->onDrag(at(-30.0f, 95.0f));
    loop.step();
    wheel->onPress(false, at(0.0f, 0.0f));
    EXPECT_EQ(wheel->wheelDirection(), 1);
    wheel->startWheelAnimation();
    EXPECT_GT(wheel->spinTarget(), 1800.0f) << "forwards, five turns and up to one more";
}

TEST(WheelMathTest, TheTickGrowsLouderWithSpeedUpToFull) {
    struct Case {
        float speed;
        float volume;
    };
    // The volume is the speed divided by 250, held between 0 and 1: 50 / 250 = 0.2, while 500
    // stays at 1 and a negative speed is silent.
    for (const Case row : {Case{0.0f, 0.0f}, Case{-30.0f, 0.0f}, Case{50.0f, 0.2f}, Case{125.0f, 0.5f},
                           Case{250.0f, 1.0f}, Case{500.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(tickVolume(row.speed), row.volume) << row.speed;
    }
}

TEST_F(WheelTest, TicksPlayOnTheWheelsOwnVoiceAtTheLoudnessOfTheSpin) {
    auto owned = std::make_unique<audio::RecordingOutput>();
    // Ownership moves to the audio layer on the next line; this plain pointer is kept to read the
    // recordings.
    audio::RecordingOutput* output = owned.get();
    audio::AudioOutput::setCurrent(std::move(owned));
    wheel->spinnerSound = audio::clipNamed("ui/wheel_tick");
    wheel->tickSource = wheel->gameObject().addComponent<audio::AudioSource>();
    loop.step();
    wheel->startWheelAnimation();
    std::vector<float> volumes;
    // A spin covers roughly 1800 to 2174 degrees and so lasts about 7.5 to 9 seconds; 600 frames
    // at 60 a second leave room for it and still bound the loop.
    for (int frame = 0; frame < 600 && ends == 0; ++frame) {
        // Counting both kinds of record notices a tick whichever way it was played; the voice's
        // volume is read in the same frame, before the slowing disc changes it.
        const std::size_t before = output->oneShots().size() + output->events().size();
        loop.step();
        if (output->oneShots().size() + output->events().size() != before)
            volumes.push_back(output->volumeOf(wheel->tickSource->voice()));
    }
    ASSERT_FALSE(volumes.empty()) << "the pointer ticks as sectors pass";
    EXPECT_TRUE(output->oneShots().empty()) << "not through the shared effects player";
    for (const float volume : volumes) {
        EXPECT_GT(volume, 0.0f);
        EXPECT_LE(volume, 1.0f);
    }
    EXPECT_FLOAT_EQ(volumes.front(), 1.0f) << "a fast disc ticks at full loudness";
    EXPECT_LT(volumes.back(), 1.0f) << "a slowing disc ticks softer";
    // The current output is shared beyond this test, so it is reset once the recordings have been
    // checked.
    audio::AudioOutput::setCurrent(nullptr);
}

}  // namespace
}  // namespace bw
