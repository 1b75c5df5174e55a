/*
 * Checks how the remote configuration manager assigns players to A/B tests, stores the assignments
 * and lays variant values over the base configuration. Small helpers build the JSON package, a
 * scripted random source supplies the draws and a recording runner notes the callbacks. The
 * package is handed over before initAbTests, which takes the tests to start from it. Building a
 * second manager on the same storage stands for the next launch of the game.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/remote/ab_test_storage.h"
#include "config/remote/remote_config_json.h"
#include "config/remote/remote_config_manager.h"
#include "core/json/json_object.h"
#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using test::line;
using test::section;

// These numbers go into the dataType field of the packages and must match what the manager reads
// as integer and string.
constexpr int kInteger = 1;
constexpr int kString = 2;

// Answers the draws it was given, in order; records the ranges asked for.
class ScriptedRandom final : public IRandomSource {
public:
    explicit ScriptedRandom(std::deque<std::int32_t> draws) : draws_(std::move(draws)) {}

    // An unplanned draw throws, so an empty script also proves that no draw was made. The upper
    // bound is excluded: the range 0 to 100 yields 0 to 99.
    std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        if (draws_.empty()) throw std::logic_error("No draw left");
        const std::int32_t draw = draws_.front();
        draws_.pop_front();
        return draw;
    }

    std::vector<std::pair<std::int32_t, std::int32_t>> ranges;

private:
    std::deque<std::int32_t> draws_;
};

// Writes both callbacks into one list as text, so a single comparison checks which were made, for
// which variant and in what order.
class RecordingRunner final : public IRemoteAbTestRunner {
public:
    explicit RecordingRunner(bool newPlayer) : newPlayer_(newPlayer) {}

    bool isNewPlayer() override { return newPlayer_; }
    void onNewTestStart(const RemoteAbTest& test, const std::string& variantId) override {
        events.push_back("start " + test.testId + ":" + variantId);
    }
    void onTestContinue(const RemoteAbTest& test, const std::string& variantId) override {
        events.push_back("continue " + test.testId + ":" + variantId);
    }

    std::vector<std::string> events;

private:
    bool newPlayer_;
};

// The arguments are pasted in without escaping: the id must hold no quotes, and sections must
// already be JSON objects joined by commas. An empty text gives a variant that changes nothing.
std::string variant(const std::string& id, const std::string& sections) {
    return "{\"variantId\":\"" + id + "\",\"entries\":[" + sections + "]}";
}

// maxAudience is the share of players in percent. An audience of 1 limits the test to new players,
// and 0 is a value that must not start a test.
std::string abTest(const std::string& id, int audience, int maxAudience, const std::string& variants) {
    return "{\"testId\":\"" + id + "\",\"audience\":" + std::to_string(audience) +
           ",\"maxAudience\":" + std::to_string(maxAudience) + ",\"variants\":[" + variants + "]}";
}

// A package with the base bubble interval 10 and one running test whose variant "fast" sets it to 5.
std::string packageWith(const std::string& tests, const std::string& finished = "") {
    return "{\"entries\":[" +
           section("bubble", line("interval", kInteger, 10) + "," + line("mode", kString, 0, "calm")) +
           "],\"finishedTests\":[" + finished + "],\"activeTests\":[" + tests + "]}";
}

// Half of the players take part. With two variants, a second draw of 0 picks "fast" with interval
// 5, and 1 picks "slow" with interval 20.
const std::string kBubbleTest = abTest("bubbles", 2, 50,
                                       variant("fast", section("bubble", line("interval", kInteger, 5))) + "," +
                                           variant("slow", section("bubble", line("interval", kInteger, 20))));

class AbTestsTest : public test::EngineFixture {
protected:
    // Destroys the previous manager, so a reference from an earlier call must not be used
    // afterwards. The storage is kept, which is how assignments pass from one simulated launch to
    // the next.
    RemoteConfigManager& managerWith(std::deque<std::int32_t> draws) {
        random = std::make_shared<ScriptedRandom>(std::move(draws));
        manager = std::make_unique<RemoteConfigManager>(storage, random);
        return *manager;
    }

    // The package has to come first, since the running and finished tests are read from it. The
    // runner is new on each call, so its events belong to the latest set-up only.
    void setUp(RemoteConfigManager& target, const std::string& package, bool newPlayer = true) {
        target.setRemoteConfig(JSONObject(std::string_view(package)));
        runner = std::make_shared<RecordingRunner>(newPlayer);
        target.initAbTests(runner).result();
    }

    std::shared_ptr<InMemoryAbTestStorage> storage = std::make_shared<InMemoryAbTestStorage>();
    std::shared_ptr<ScriptedRandom> random;
    std::unique_ptr<RemoteConfigManager> manager;
    std::shared_ptr<RecordingRunner> runner;
};

TEST_F(AbTestsTest, DrawWithinTheAudienceAssignsAVariantThatOverridesTheBase) {
    // The first draw, 50, is the highest that still falls within a share of 50; the second, 0,
    // picks the first variant.
    RemoteConfigManager& config = managerWith({50, 0});
    setUp(config, packageWith(kBubbleTest));

    EXPECT_EQ(config.getTestVariant("bubbles"), "fast");
    EXPECT_EQ(config.getInt("bubble", "interval", 0), 5);
    // The variant has no line for "mode", so the base value shows through.
    EXPECT_EQ(config.getString("bubble", "mode", ""), "calm");
    // A newly assigned test is reported twice in the same launch, first as started and then as
    // continued.
    EXPECT_EQ(runner->events, (std::vector<std::string>{"start bubbles:fast", "continue bubbles:fast"}));
    EXPECT_EQ(random->ranges, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 100}, {0, 2}}));
    EXPECT_EQ(storage->storedText(), "{\"at\":[[\"bubbles\",\"fast\"]]}");
}

TEST_F(AbTestsTest, DrawAboveTheAudienceShareSkipsTheTest) {
    // Only one draw is scripted: a player outside the share must not cause a second draw for a
    // variant, which would throw.
    RemoteConfigManager& config = managerWith({51});
    setUp(config, packageWith(kBubbleTest));

    // Being left out is an assignment too. The test counts as active under the variant id "skip",
    // but there is no variant info and the base interval 10 stays.
    EXPECT_EQ(config.getTestVariant("bubbles"), "skip");
    EXPECT_TRUE(config.isTestActive("bubbles"));
    EXPECT_FALSE(config.getTestVariantInfo("bubbles").has_value());
    EXPECT_EQ(config.getInt("bubble", "interval", 0), 10);
    EXPECT_EQ(runner->events, (std::vector<std::string>{"start bubbles:skip", "continue bubbles:skip"}));
}

TEST_F(AbTestsTest, FullAudienceTakesEveryDraw) {
    // 0 and 99 are the two ends of the draw range, so a share of 100 must accept both.
    for (std::int32_t draw : {0, 99}) {
        // The first round stores an assignment that would be taken up again without a draw, so the
        // second round needs new storage.
        storage = std::make_shared<InMemoryAbTestStorage>();
        RemoteConfigManager& config = managerWith({draw, 1});
        setUp(config, packageWith(abTest("all", 2, 100, variant("a", "") + "," + variant("b", ""))));
        EXPECT_EQ(config.getTestVariant("all"), "b") << draw;
    }
}

TEST_F(AbTestsTest, TestsThatMayNotStartAreNeverStarted) {
    struct Case {
        std::string test;
        bool newPlayer;
    };
    // In turn: a returning player meets a test for new players, there is no variant to choose, the
    // share is zero, and the audience value is not recognised.
    const std::vector<Case> cases = {
        {abTest("newOnly", 1, 100, variant("a", "")), false},
        {abTest("noVariants", 2, 100, ""), true},
        {abTest("noAudience", 2, 0, variant("a", "")), true},
        {abTest("unknownAudience", 0, 100, variant("a", "")), true},
    };
    for (const Case& c : cases) {
        // The script is empty, so these tests must be turned down before any draw.
        RemoteConfigManager& config = managerWith({});
        setUp(config, packageWith(c.test), c.newPlayer);
        EXPECT_TRUE(config.getActiveTests().empty()) << c.test;
        EXPECT_TRUE(runner->events.empty()) << c.test;
    }
    RemoteConfigManager& config = managerWith({0, 0});
    setUp(config, packageWith(abTest("newOnly", 1, 100, variant("a", ""))), true);
    EXPECT_EQ(config.getTestVariant("newOnly"), "a");
}

TEST_F(AbTestsTest, StoredAssignmentIsReappliedAtTheNextLaunchWithoutANewDraw) {
    // Draw 10 is within the share of 50, and draw 1 picks "slow", the second variant.
    setUp(managerWith({10, 1}), packageWith(kBubbleTest));
    ASSERT_EQ(manager->getTestVariant("bubbles"), "slow");

    RemoteConfigManager& nextLaunch = managerWith({});
    setUp(nextLaunch, packageWith(kBubbleTest));
    EXPECT_EQ(nextLaunch.getTestVariant("bubbles"), "slow");
    EXPECT_EQ(nextLaunch.getInt("bubble", "interval", 0), 20);
    // A stored assignment is only continued; a second start event would count the player as new to
    // the test again.
    EXPECT_EQ(runner->events, std::vector<std::string>{"continue bubbles:slow"});
    EXPECT_TRUE(random->ranges.empty());
}

TEST_F(AbTestsTest, FinishedTestIsStoppedAndAnIdBothFinishedAndRunningStartsAfresh) {
    setUp(managerWith({0, 0}), packageWith(kBubbleTest));
    ASSERT_EQ(manager->getTestVariant("bubbles"), "fast");

    RemoteConfigManager& finished = managerWith({});
    // The package lists the test only as finished, so its stored assignment is removed and no new
    // one is made.
    setUp(finished, packageWith("", "\"bubbles\""));
    EXPECT_FALSE(finished.isTestActive("bubbles"));
    EXPECT_EQ(storage->storedText(), "{\"at\":[]}");

    // Storage is empty by now, so this assigns "fast" anew and gives the next launch an old
    // assignment to drop.
    setUp(managerWith({0, 0}), packageWith(kBubbleTest));
    RemoteConfigManager& restarted = managerWith({0, 1});
    // The finished list must take effect before tests are started: the old "fast" goes, then the
    // draws 0 and 1 give "slow". In the other order the new assignment would be removed at once.
    setUp(restarted, packageWith(kBubbleTest, "\"bubbles\""));
    EXPECT_EQ(restarted.getTestVariant("bubbles"), "slow");
    EXPECT_EQ(runner->events, (std::vector<std::string>{"start bubbles:slow", "continue bubbles:slow"}));
}

TEST_F(AbTestsTest, SetUpRunsOncePerProcessAndVariantsStayAppliedAfterARelogin) {
    RemoteConfigManager& config = managerWith({0, 0});
    setUp(config, packageWith(kBubbleTest));
    auto secondRunner = std::make_shared<RecordingRunner>(true);
    // The second call reports nothing, not even a continued test, although the assignment is still
    // there.
    config.initAbTests(secondRunner).result();
    EXPECT_TRUE(secondRunner->events.empty());

    // The new package brings the base interval 10 back, so the variant has to be laid over it
    // again to give 5.
    config.setRemoteConfig(JSONObject(std::string_view(packageWith(kBubbleTest))));
    EXPECT_EQ(config.getInt("bubble", "interval", 0), 5);
}

TEST_F(AbTestsTest, OverrideOfAnotherTypeThanTheBaseLineIsIgnored) {
    // "interval" arrives as a string over an integer base line and is dropped, so 10 stays.
    // "added" has no base line to disagree with, so its value 4 is taken.
    const std::string test = abTest(
        "typed", 2, 100,
        variant("v", section("bubble", line("interval", kString, 0, "fast") + "," + line("added", kInteger, 4))));
    RemoteConfigManager& config = managerWith({0, 0});
    setUp(config, packageWith(test));
    EXPECT_EQ(config.getInt("bubble", "interval", 0), 10);
    EXPECT_EQ(config.getInt("bubble", "added", 0), 4);
}

TEST_F(AbTestsTest, UnreadableStoredAssignmentsStartTheTestsAgain) {
    // Valid JSON, but without the "at" list that holds the assignments; it is treated as if
    // nothing had been stored.
    storage->setStoredText("{\"other\":1}");
    RemoteConfigManager& config = managerWith({0, 0});
    setUp(config, packageWith(kBubbleTest));
    EXPECT_EQ(config.getTestVariant("bubbles"), "fast");
}

TEST_F(AbTestsTest, VariantInfoComesFromTheCurrentPackage) {
    RemoteConfigManager& config = managerWith({0, 1});
    setUp(config, packageWith(kBubbleTest));
    const std::optional<RemoteAbTestVariant> info = config.getTestVariantInfo("bubbles");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->variantId, "slow");
    EXPECT_FALSE(config.getTestVariantInfo("other").has_value());

    // The test is neither running nor finished in this package. Its variant info is gone with the
    // old package, but the assignment stays, since only the finished list ends it.
    config.setRemoteConfig(JSONObject(std::string_view(packageWith(""))));
    EXPECT_FALSE(config.getTestVariantInfo("bubbles").has_value());
    EXPECT_TRUE(config.isTestActive("bubbles"));
}

TEST_F(AbTestsTest, AssignmentSurvivesInTheEncipheredStore) {
    engine::Preferences::setCurrent(nullptr);
    engine::Settings::set("store.nameSuffix", "Abcde");
    engine::Settings::set("store.passSuffix", "Wxyz");
    // The prefix and the device id stay the same for the whole test, because both managers and the
    // direct read below must reach the same entry.
    KeyValue::setPrefix("bellwick");
    SecuredKeyValue::init("device-1");

    // With no storage object given, the manager keeps its assignments in the secured key-value
    // store, under the "remote.ab-tests" key that is read below.
    RemoteConfigManager first(nullptr, std::make_shared<ScriptedRandom>(std::deque<std::int32_t>{0, 1}));
    first.setRemoteConfig(JSONObject(std::string_view(packageWith(kBubbleTest))));
    first.initAbTests(std::make_shared<RecordingRunner>(true)).result();
    // Gives the write time to reach the preferences before they are read directly.
    step(2);

    const std::string entry = engine::Preferences::current().getString(
        KeyValue::storedName(SecuredKeyValue::getStorageKey("remote.ab-tests")));
    // Needed beside the next check, because searching an empty text for the test id would find
    // nothing either.
    EXPECT_FALSE(entry.empty());
    EXPECT_EQ(entry.find("bubbles"), std::string::npos);

    // The empty script means that "slow" can only come from the store, not from a new draw.
    RemoteConfigManager next(nullptr, std::make_shared<ScriptedRandom>(std::deque<std::int32_t>{}));
    next.setRemoteConfig(JSONObject(std::string_view(packageWith(kBubbleTest))));
    async::Task<> setUp = next.initAbTests(std::make_shared<RecordingRunner>(true));
    // Reading the stored assignment back may take some frames, so the engine is stepped until the
    // task has completed.
    stepUntilCompleted(setUp);
    EXPECT_EQ(next.getTestVariant("bubbles"), "slow");
    EXPECT_EQ(next.getInt("bubble", "interval", 0), 20);

    // Settings and preferences belong to the whole process, so what this test put there is dropped
    // for the tests that follow.
    engine::Settings::clear();
    engine::Preferences::setCurrent(nullptr);
}

}  // namespace
}  // namespace bw
