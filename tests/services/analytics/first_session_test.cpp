/*
 * Drives the first-session funnel, and the launch counter beside it, against a fake clock, then
 * reads back what the facade sent and what was stored. A reported step goes out twice, as a
 * Tutorial message and as an ftue_flow event, and is marked in a mask under the firstSession key.
 * That mask decides which earlier steps still have to be sent as skipped, so init must load it
 * before any step is reported.
 */
#include "services/analytics/session_manager.h"
#include "vocabulary_fixture.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

class FirstSessionTest : public VocabularyFixture {
protected:
    // The fixture runs init up front, so a test that needs another stored mask has to call
    // resetForTests and init again.
    FirstSessionTest() { FirstSession::init(); }

    // Each step the facade received as "id name duration".
    std::vector<std::string> steps() const {
        std::vector<std::string> found;
        // The data check leaves out Tutorial messages that only mark the funnel's state, such as
        // the finish with step -2, so the sizes below count real steps.
        for (const JSONObject& object : devToDevParcels())
            if (object.getString("method") == "Tutorial" && object.getObject("data"))
                found.push_back(pairsText(object));
        return found;
    }
    // The "ftue_flow" layer events' step, name, complete flag and duration.
    std::vector<std::string> ftue() const {
        std::vector<std::string> found;
        for (const std::string& event : facadeEvents("ftue_flow")) found.push_back(event);
        return found;
    }
    void advanceMs(std::int64_t ms) { clock().advanceSeconds(static_cast<double>(ms) / 1000.0); }
};

TEST_F(FirstSessionTest, AStepReachedFirstSendsTheEarlierOnesAsSkipped) {
    FirstSession::logFirstSessionStep(FirstSessionEvent::MergeScene_StartLoading);
    // Step 4 on an empty mask first sends 1, 2 and 3 under the name SkippedTo_4. With no step
    // before them there is no time to measure, so the duration is -1, which the ftue event shows
    // as 0.
    EXPECT_EQ(steps(), (std::vector<std::string>{" stepId=1 stepName=SkippedTo_4 stepDuration=-1",
                                                 " stepId=2 stepName=SkippedTo_4 stepDuration=-1",
                                                 " stepId=3 stepName=SkippedTo_4 stepDuration=-1",
                                                 " stepId=4 stepName=MergeScene_StartLoading stepDuration=-1"}));
    EXPECT_EQ(ftue()[0],
              "ftue_flow ftue_name=main ftue_version=1 ftue_step=1 ftue_step_name=SkippedTo_4 "
              "ftue_complete_flag=0 ftue_duration=0 live_op= live_op_detail=");
    // The mask has 21 entries indexed by step id. Entry 0 stays 0 because ids start at 1, and the
    // skipped steps are marked just like the reached one.
    EXPECT_EQ(KeyValue::readString("firstSession", ""), "[0,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
}

TEST_F(FirstSessionTest, TheDurationIsTheTimeSinceThePreviousStepRoundedDownToATenthOfASecond) {
    FirstSession::logFirstSessionStep(FirstSessionEvent::MergeScene_StartLoading);
    advanceMs(2345);
    FirstSession::logFirstSessionStep(FirstSessionEvent::HowToPlay_TutorialStarted);
    // 2345 ms is cut to 2300 here, and the ftue event gives the same span in whole seconds, 2.
    EXPECT_EQ(steps().back(), " stepId=5 stepName=HowToPlay_TutorialStarted stepDuration=2300");
    EXPECT_EQ(ftue().back(),
              "ftue_flow ftue_name=main ftue_version=1 ftue_step=5 ftue_step_name=HowToPlay_TutorialStarted "
              "ftue_complete_flag=0 ftue_duration=2 live_op= live_op_detail=");
    const struct {
        std::int64_t ms;
        std::int64_t rounded;
    } cases[] = {{-1, -1}, {0, 0}, {99, 0}, {100, 100}, {2399, 2300}, {5'000'000'000'001, 5'000'000'000'000}};
    for (const auto& [ms, rounded] : cases) EXPECT_EQ(FirstSession::roundMiliseconds(ms), rounded) << ms;
}

TEST_F(FirstSessionTest, EachStepGoesOutOnceAndNothingAfterTheLast) {
    FirstSession::logFirstSessionStep(FirstSessionEvent::OpenGame);
    FirstSession::logFirstSessionStep(FirstSessionEvent::OpenGame);
    EXPECT_EQ(steps().size(), 1u);
    // Step 1 has gone out already, so this sends 2 to 19 as skipped and then 20 itself, which
    // makes the 20 counted at the end.
    FirstSession::logFirstSessionStep(FirstSessionEvent::byId(20));
    EXPECT_TRUE(FirstSession::isFirstSessionFinished());
    EXPECT_EQ(ftue().back(),
              "ftue_flow ftue_name=main ftue_version=1 ftue_step=20 ftue_step_name=MapTask9_Start "
              "ftue_complete_flag=1 ftue_duration=0 live_op= live_op_detail=");
    EXPECT_EQ(devToDevParcels().back().ToString(), R"({"method":"Tutorial","arguments":{"step":-2}})")
        << "the funnel's finish, Completed";
    const std::size_t sent = steps().size();
    // Step 12 was marked when it was skipped and 21 lies past the end, so neither adds a message.
    FirstSession::logFirstSessionStep(FirstSessionEvent::byId(12));
    FirstSession::logFirstSessionStep(FirstSessionEvent::byId(21));
    EXPECT_EQ(steps().size(), sent);
    EXPECT_EQ(sent, 20u);
}

TEST_F(FirstSessionTest, AShortStoredMaskIsPaddedAndAnUnreadableOneReadsAsNew) {
    const struct {
        const char* stored;
        std::size_t sentForStep3;
    } cases[] = {{"[1,1,1,0,0,0,0,0,0,0]", 1}, {"not json", 3}, {"[1,1]", 2}};
    // Step 3 sends each unmarked step up to itself: with 1 and 2 marked only step 3, with an
    // unreadable mask all three, with only 1 marked steps 2 and 3.
    for (const auto& [stored, sentForStep3] : cases) {
        FirstSession::resetForTests();
        // The mask has to be written between the reset and init, because init is what reads it.
        KeyValue::writeString("firstSession", stored);
        FirstSession::init();
        const std::size_t before = steps().size();
        FirstSession::logFirstSessionStep(FirstSessionEvent::InitialDialog_DialogFinished);
        EXPECT_EQ(steps().size() - before, sentForStep3) << stored;
        EXPECT_EQ(JSONArray::readInt(JSONArray(KeyValue::readString("firstSession", ""))).size(), 21u);
    }
}

TEST_F(FirstSessionTest, NothingIsReportedBeforeInitOrForAnIdOutsideTheFunnel) {
    // Undoes the init of the fixture, so that the first call really meets an uninitialised funnel.
    FirstSession::resetForTests();
    FirstSession::logFirstSessionStep(FirstSessionEvent::OpenGame);
    FirstSession::init();
    FirstSession::logFirstSessionStep(FirstSessionEvent::byId(0));
    FirstSession::logFirstSessionStep(FirstSessionEvent::Info{21, "x"});
    EXPECT_TRUE(steps().empty());
}

TEST_F(FirstSessionTest, TheLaunchCounterStartsAtOneAndCountsEachStart) {
    engine::Preferences& preferences = engine::Preferences::current();
    // The call returns the new count and also stores it, so the third call gives 3.
    EXPECT_EQ(SessionManager::countLaunch(preferences), 1);
    EXPECT_EQ(preferences.getInt(SessionManager::kLaunchKey, 0), 1);
    SessionManager::countLaunch(preferences);
    EXPECT_EQ(SessionManager::countLaunch(preferences), 3);
}

}  // namespace
}  // namespace bw::test
