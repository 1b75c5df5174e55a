#include "support/server/server_fixture.h"

#include "platform/engine/log.h"
#include "session/startup/server_managers.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

ApiPlayer readApiPlayer(std::string_view json) {
    return JSONObject::read<ApiPlayer>(JSONObject::createFromString(json));
}

TEST(PlayerRecordTest, MissingProfileKeepsTheDefaultsWhileAProfileWithoutAvatarReadsZero) {
    const auto withoutProfile = readApiPlayer(R"({"id":"p"})");
    EXPECT_EQ(withoutProfile.profile->avatar, 1);
    EXPECT_EQ(withoutProfile.profile->photo, "");
    EXPECT_EQ(withoutProfile.profile->petName, "");
    EXPECT_FALSE(withoutProfile.profile->nickname);

    const auto withProfile = readApiPlayer(R"({"id":"p","profile":{"nickname":"Ann"}})");
    EXPECT_EQ(withProfile.profile->avatar, 0);
    EXPECT_EQ(withProfile.profile->nickname, "Ann");
}

TEST(PlayerRecordTest, MissingMergePartGivesDefaultRecordsAndEmptyLists) {
    const auto player = readApiPlayer(R"({"id":"p","created":123,"launch":4})");
    const MergePlayer& merge = *player.mergeData;
    EXPECT_TRUE(merge.mergeTables.empty());
    EXPECT_TRUE(merge.knownMergeItems.empty());
    EXPECT_TRUE(merge.boardTasks.empty());
    ASSERT_TRUE(merge.storeOffer) << "reading gives a default offer";
    ASSERT_TRUE(merge.energyInfo);
    EXPECT_TRUE(merge.energyInfo->json().Keys().empty());
    EXPECT_EQ(player.created, 123);
    EXPECT_EQ(player.launch, 4);
    EXPECT_FALSE(MergePlayer().storeOffer) << "a constructed merge part has no offer";
}

TEST(PlayerRecordTest, AnalyticsIdPrefersANonEmptyPreviousId) {
    struct Case {
        std::string json;
        std::string expected;
    };
    for (const auto& [json, expected] : std::vector<Case>{{R"({"id":"new","previousId":""})", "new"},
                                                          {R"({"id":"new","previousId":"old"})", "old"},
                                                          {R"({"id":"new"})", "new"}}) {
        const auto player = PlayerReader::readPlayerFromResponse(readApiPlayer(json), 99);
        EXPECT_EQ(player->analyticsId(), expected) << json;
        EXPECT_EQ(player->updated, 99);
        EXPECT_FALSE(player->isMe);
    }
}

TEST(PlayerRecordTest, ServerFormSurvivesARoundTrip) {
    const std::string json =
        R"({"id":"p","displayId":"P","created":5,"profile":{"nickname":"N","photo":"u","avatar":3,"petName":"Rex"},)"
        R"("coreData":{"coins":10,"crystals":2,"balances":{"b":1},"transactions":[],)"
        R"("confirmedTransactions":["00000000-0000-0000-0000-000000000001","junk"],)"
        R"("playerProgressivePrice":{},"userInfo":{}},)"
        R"("mergeData":{"mergeTables":[{"id":"main","revisionId":"3f2504e0-4f89-11d3-9a0c-0305e82c3301",)"
        R"("table":{"width":7}}],"knownMergeItems":["a:1"],"energyInfo":{"energy":3}},"launch":2})";
    const auto player = PlayerReader::readPlayerFromResponse(readApiPlayer(json), 0);
    const std::string written = player->toApiPlayer().toJSON().ToString();
    EXPECT_EQ(readApiPlayer(written).toJSON().ToString(), written);
    EXPECT_EQ(player->coreData->confirmedTransactions.at(1), crypto::Guid())
        << "a text that is not a GUID reads as zero";
    EXPECT_EQ(test::boardMarker(player->mergeData->mergeTables.at(0)), 7);
}

TEST(PlayerHoldersTest, FirstRecordSetsThePlayerIdOfTheCrashReportUntilRelogin) {
    ServerManagers::installInstances();
    Api::relogin();
    engine::Log::clearCrashReport();
    auto first = std::make_shared<Player>();
    first->fullId = "first";
    auto second = std::make_shared<Player>();
    second->fullId = "second";
    int notified = 0;
    ManualSubjectContext context;
    Api& api = Api::Instance();
    api.playerUpdate().subscribe(
        &context, [&](const PlayerPtr&) { ++notified; }, true);

    api.setPlayerFromBackend(first);
    api.setPlayerFromBackend(second);
    EXPECT_EQ(engine::Log::crashMetadata("PlayerId"), "first");
    EXPECT_TRUE(second->isMe);
    EXPECT_EQ(notified, 2);

    Api::relogin();
    Api& fresh = Api::Instance();
    EXPECT_FALSE(fresh.currentPlayer());
    fresh.setPlayerFromBackend(second);
    EXPECT_EQ(engine::Log::crashMetadata("PlayerId"), "second");
    EXPECT_EQ(notified, 2) << "re-login drops the subscribers";
    Api::relogin();
}

TEST(PlayerHoldersTest, LocalChangeRepublishesTheSameRecordToBothHolders) {
    test::QueueFixture queue;
    LocalApi& localApi = queue.localApi;
    Api& api = queue.api;
    api.notifyPlayerUpdated();
    EXPECT_FALSE(localApi.currentPlayer()) << "nothing happens without a record";

    auto record = std::make_shared<Player>();
    api.setPlayerFromBackend(record);
    std::vector<MergePlayerPtr> seen;
    localApi.playerUpdate().subscribe(
        &localApi.ManagersContext(), [&](const MergePlayerPtr& p) { seen.push_back(p); }, true);
    api.notifyPlayerUpdated();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], record->mergeData);
    localApi.ManagersContext().unsubscribeAll();
}

}  // namespace
}  // namespace bw
