/*
 * Replays saved partial changes onto merge records and checks what each one overwrites and what it
 * leaves alone. A save is built from one part of a player, optionally sent through a parcel and
 * its JSON form, and then applied to another record by replay().
 */
#include "support/server/server_fixture.h"

#include "record/actions/pending_action_registry.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// The cast is unchecked, so callers must pass an action that really is a MergePendingAction.
void replay(const PendingActionPtr& action, MergePlayer& record) {
    static_cast<MergePendingAction&>(*action).updatePlayer(record);
}

// The save carries energy 9 and no bought energy. Replaying takes the 9 and keeps the record's own
// 40 and its time.
TEST(MergeRecordSavesTest, EnergySaveKeepsTheRecordsBoughtEnergy) {
    MergePlayer record;
    record.energyInfo->json().set("energy", 1);
    record.energyInfo->json().set("boughtEnergy", std::int64_t{40});
    record.energyInfo->json().set("boughtEnergyTime", std::int64_t{1234});
    const auto save = test::energySave(9);
    replay(save, record);
    EXPECT_EQ(record.energyInfo->json().getInt("energy"), 9);
    EXPECT_EQ(record.energyInfo->json().getLong("boughtEnergy"), 40);
    EXPECT_EQ(record.energyInfo->json().getLong("boughtEnergyTime"), 1234);
    EXPECT_FALSE(save->getActionParams().getObject("energyInfo")->hasKey("boughtEnergy"))
        << "replaying never changes what is sent";
}

// Boards are matched by id: "main" goes from 1 to 3 while "event" stays 2. An id the record lacks
// is appended, giving three boards.
TEST(MergeRecordSavesTest, BoardSaveReplacesTheBoardOfItsIdOnly) {
    MergePlayer record;
    record.mergeTables = {test::storedBoard("main", 1), test::storedBoard("event", 2)};
    replay(test::boardSave("main", 3), record);
    ASSERT_EQ(record.mergeTables.size(), 2u);
    EXPECT_EQ(test::boardMarker(record.mergeTables[0]), 3);
    EXPECT_EQ(test::boardMarker(record.mergeTables[1]), 2);
    replay(test::boardSave("new", 4), record);
    EXPECT_EQ(record.mergeTables.size(), 3u);
}

// A missing key means there is no offer, not that the offer is unchanged, so replaying clears the
// one the record had.
TEST(MergeRecordSavesTest, StoreOfferSaveWithoutOfferLeavesTheKeyOut) {
    MergePlayer withoutOffer;
    const auto save = MergeRecordSaveAction::ofPart(MergeRecordSave::StoreOffer, withoutOffer);
    EXPECT_FALSE(save->getActionParams().hasKey("storeOffer"));
    MergePlayer record;
    record.storeOffer = newRawPart();
    replay(save, record);
    EXPECT_FALSE(record.storeOffer);
}

TEST(MergeRecordSavesTest, RegistryRebuildsEveryKindFromItsParcel) {
    const auto registry = PendingActionRegistry::withMergePartSaves();
    MergePlayer source;
    source.knownMergeItems = {"a:1"};
    source.experienceInfo->json().set("level", 4);
    for (const auto kind : {MergeRecordSave::KnownItems, MergeRecordSave::ExperienceInfo}) {
        const auto parcel = PendingActionParcel::create(MergeRecordSaveAction::ofPart(kind, source));
        PendingActionParcel stored;
        // Going through JSON leaves the registry only what a stored parcel would hold.
        stored.fromJSON(parcel.toJSON());
        const auto rebuilt = registry.create(stored);
        ASSERT_TRUE(rebuilt) << parcel.actionType;
        EXPECT_EQ(rebuilt->id, parcel.id);
        MergePlayer target;
        replay(rebuilt, target);
        // The source has both parts filled, but each save carries just its own. The known items
        // therefore arrive for one kind, and the other leaves an empty array.
        EXPECT_EQ(target.toJSON().getArray("knownMergeItems")->Count(), kind == MergeRecordSave::KnownItems ? 1 : 0);
    }
    PendingActionParcel unknown;
    unknown.actionType = "social.change-avatar";
    unknown.apiVersion = "1.0";
    // An action type that is not registered yields null.
    EXPECT_FALSE(registry.create(unknown));
}

}  // namespace
}  // namespace bw
