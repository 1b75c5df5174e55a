/*
 * Checks the rule that holds back a second request of the same type to the same friend for twelve
 * hours, and how that history is stored. Each entry maps a token, made of type and recipient, to
 * its sending time, and canSendRequest() compares that time with the current one. Memory keeps old
 * entries, while toJSON() writes only those that still hold a request back. RequestsManager reads
 * the stored history in init() and writes it again when it changes.
 */
#include "social/friends/requests_history.h"
#include "core/secure/secured_key_value.h"
#include "social/friends/requests_manager.h"
#include "support/frame_loop.h"
#include "support/server/game_holders_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

// The history under the device clock of a frame loop, with valid game time.
class RequestsHistoryTest : public ::testing::Test {
protected:
    std::int64_t now() const { return BackendTime::Now().asBackendTime(); }

    test::FrameLoop loop;
    test::QueueFixture queue;
    test::GameHoldersScope holders{queue};
    const RequestData ask{"ask-energy", "friend-1"};
};

TEST_F(RequestsHistoryTest, TwelveHoursAfterTheLastRequestOfItsTokenAllowTheNext) {
    struct Case {
        const char* what;
        std::int64_t sentAgoMs;
        bool allowed;
    };
    // The limit is 43,200,000 ms and counts as passed: exactly twelve hours is allowed, one
    // millisecond less is not. A negative age is a sending time in the future, which allows the
    // request, so a clock set back can't block a player for longer than the usual hold.
    const std::vector<Case> cases = {
        {"just sent", 0, false},
        {"a moment under twelve hours", 43'199'999, false},
        {"twelve hours", 43'200'000, true},
        {"a day", 86'400'000, true},
        {"in the future (the clock went back)", -1, true},
        {"an hour in the future", -3'600'000, true},
    };
    for (const Case& c : cases) {
        RequestsHistory history;
        // The edge cases hold only while the clock stands still between this line and the check;
        // one more millisecond would turn 43,199,999 into an allowed age.
        history.recordRequest(ask, BackendTime::createFromBackendTime(now() - c.sentAgoMs));
        EXPECT_EQ(history.canSendRequest(ask), c.allowed) << c.what;
        EXPECT_TRUE(history.canSendRequest(RequestData("send-energy", "friend-1"))) << "another kind: " << c.what;
        EXPECT_TRUE(history.canSendRequest(RequestData("ask-energy", "friend-2"))) << "another friend: " << c.what;
    }
    EXPECT_TRUE(RequestsHistory().canSendRequest(ask)) << "nothing recorded";
}

TEST_F(RequestsHistoryTest, TheStoredPairsKeepOnlyEntriesThatStillHoldBack) {
    RequestsHistory history;
    history.recordRequest(RequestData("ask-energy", "recent"), BackendTime::createFromBackendTime(now() - 1000));
    history.recordRequest(RequestData("ask-energy", "old"), BackendTime::createFromBackendTime(now() - 43'200'000));
    history.recordRequest(RequestData("ask-energy", "future"), BackendTime::createFromBackendTime(now() + 1000));
    const JSONObject stored = history.toJSON();
    // Only the entry 1,000 ms old is written. The one exactly twelve hours old and the one in the
    // future hold nothing back.
    EXPECT_EQ(stored.ToString(), R"({"pairs":[["ask-energy::recent",)" + std::to_string(now() - 1000) + "]]}");
    EXPECT_EQ(history.lastRequests.size(), 3u) << "memory keeps them";

    RequestsHistory read;
    read.fromJSON(stored);
    EXPECT_FALSE(read.canSendRequest(RequestData("ask-energy", "recent")));
    EXPECT_TRUE(read.canSendRequest(RequestData("ask-energy", "future")));
}

TEST_F(RequestsHistoryTest, ReadingSkipsPairsWithoutATokenAndTime) {
    RequestsHistory history;
    // This entry must be gone after the read: fromJSON() replaces the history and does not add to
    // it.
    history.recordRequest(RequestData("x", "y"), BackendTime::createFromBackendTime(5));
    // Two of the six entries survive. A third element is ignored, while a missing time, a null
    // token, a plain text and a time that is not a number each cost only their own entry.
    history.fromJSON(JSONObject::createFromString(
        R"({"pairs":[["send-energy::a",1700000000000],["single"],[null,5],"text",["ask-energy::b",7,"extra"],)"
        R"(["friend-request::c","not a number"]]})"));
    std::vector<std::string> tokens;
    for (const auto& [token, sent] : history.lastRequests) tokens.push_back(token);
    EXPECT_EQ(tokens, (std::vector<std::string>{"ask-energy::b", "send-energy::a"}));
    EXPECT_EQ(history.lastRequests["send-energy::a"].asBackendTime(), 1'700'000'000'000);

    history.fromJSON(JSONObject());
    EXPECT_TRUE(history.lastRequests.empty()) << "no pairs: an empty history";
}

TEST_F(RequestsHistoryTest, TheManagerReadsTheStoredHistoryAndSavesWhatItSends) {
    RequestsHistory stored;
    stored.recordRequest(ask, BackendTime::createFromBackendTime(now() - 1000));
    SecuredKeyValue::write(std::string(RequestsManager::STORAGE_HISTORY_KEY), stored);
    RequestsManager manager;
    // Building the manager reads nothing, so the stored hold takes effect only after init().
    EXPECT_TRUE(manager.canSendRequest(ask)) << "before init";
    loop.run(manager.init());
    EXPECT_FALSE(manager.canSendRequest(ask));
    manager.clearHistory();
    // The cleared history is saved in the background, so frames must pass before it is read back.
    loop.step(2);
    EXPECT_TRUE(manager.canSendRequest(ask));
    const auto reread = SecuredKeyValue::read(std::string(RequestsManager::STORAGE_HISTORY_KEY), RequestsHistory());
    EXPECT_TRUE(reread.lastRequests.empty());
}

}  // namespace
}  // namespace bw
