/*
 * Holds the push catalogue to its expected contents: which categories exist and in what order, how
 * many texts they carry, when they are due and how the texts are spelled. The tests read the
 * shared catalogue in place through one list that joins the single day0 entry with the groups. The
 * rest covers the records built from such contents, mostly by turning them into JSON text and
 * reading them back.
 */
#include "services/notifications/notifications_info_holder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "services/notifications/offline_push_storage.h"
#include "services/notifications/push_notification.h"

namespace bw {
namespace {

using H = NotificationsInfoHolder;

// Every category of the catalogue with its group, in the catalogue's order.
std::vector<std::pair<std::string, const PushInfo*>> everyCategory() {
    // The list points into the shared holder and copies none of the entries, so it is usable only
    // as long as the holder keeps them in place.
    H& holder = H::Instance();
    std::vector<std::pair<std::string, const PushInfo*>> all{{"day0", &holder.day0Pushes}};
    for (PushInfoList* group :
         {&holder.OnAppLaunchInfo, &holder.DailyBonusInfo, &holder.CoinsPopUpRewardedInfo, &holder.EnergyInfo,
          &holder.ChestInfo, &holder.UncompletedTaskInfo, &holder.GeneratorInfo}) {
        for (const auto& [id, info] : *group) all.emplace_back(id, &info);
    }
    return all;
}

TEST(NotificationsCatalogueTest, TwelveCategoriesHoldFortyTwoVariants) {
    const auto all = everyCategory();
    std::vector<std::string> ids;
    std::size_t variants = 0;
    for (const auto& [id, info] : all) {
        ids.push_back(id);
        variants += info->unnamedVariants.size() + info->namedVariants.size();
        // The mark -per in an id must agree with the list that holds the variant: absent from
        // unnamed ones, present in named ones.
        for (const VariantInfo& variant : info->unnamedVariants)
            EXPECT_EQ(variant.variantId.find("-per"), std::string::npos);
        for (const VariantInfo& variant : info->namedVariants)
            EXPECT_NE(variant.variantId.find("-per"), std::string::npos);
    }
    EXPECT_EQ(ids,
              (std::vector<std::string>{"day0", "day1", "day4", "day10", "day30", "dailyBonus", "coinsPopUpRewarded",
                                        "fullEnergy", "halfEnergy", "chest", "uncompletedTask", "generator"}));
    EXPECT_EQ(variants, 42u);
    // These two categories have unnamed texts only, so code that picks a variant cannot count on a
    // named one.
    EXPECT_TRUE(H::entry(H::Instance().OnAppLaunchInfo, "day10").namedVariants.empty());
    EXPECT_TRUE(H::entry(H::Instance().CoinsPopUpRewardedInfo, "coinsPopUpRewarded").namedVariants.empty());
}

TEST(NotificationsCatalogueTest, TheTimingOfEachFixedCategory) {
    struct Case {
        const char* id;
        std::int64_t first;
        std::int32_t count;
        std::int64_t every;
    };
    // Times are in milliseconds: day1 starts after 24 * 60 * 60 * 1000 = 86'400'000, and
    // dailyBonus after 25 hours. A count of 1 goes with a repeat interval of 0. fullEnergy,
    // halfEnergy, chest and generator are not in this table.
    const Case cases[] = {{"day0", 28'800'000, 1, 0},
                          {"day1", 86'400'000, 2, 86'400'000},
                          {"day4", 345'600'000, 2, 172'800'000},
                          {"day10", 864'000'000, 4, 345'600'000},
                          {"day30", 2'592'000'000, 16, 345'600'000},
                          {"dailyBonus", 90'000'000, 1, 0},
                          {"coinsPopUpRewarded", 18'000'000, 1, 0},
                          {"uncompletedTask", 3'600'000, 1, 0}};
    const auto all = everyCategory();
    for (const Case& c : cases) {
        const auto found = std::find_if(all.begin(), all.end(), [&c](const auto& item) { return item.first == c.id; });
        // Has to stop the test on a missing id, because the next line dereferences the result.
        ASSERT_NE(found, all.end()) << c.id;
        const PushInfoParams& timing = found->second->pushInfoParams;
        EXPECT_EQ(timing.firstPushInterval, c.first) << c.id;
        EXPECT_EQ(timing.repeatTimes, c.count) << c.id;
        EXPECT_EQ(timing.repeatInterval, c.every) << c.id;
    }
}

TEST(NotificationsCatalogueTest, TextsAreKeptByteForByte) {
    H& holder = H::Instance();
    const VariantInfo& halfEnergy = H::entry(holder.EnergyInfo, "halfEnergy").unnamedVariants[0];
    // The apostrophe is the typographic U+2019; a plain ASCII one would fail the comparison.
    EXPECT_EQ(halfEnergy.text, "You\u2019ve got some energy! Come and merge!");
    const VariantInfo& generator = H::entry(holder.GeneratorInfo, "generator").namedVariants[0];
    // The braces are kept as they stand in the catalogue; no name has been filled in at this
    // point.
    EXPECT_EQ(generator.title, "{name}!");
    EXPECT_EQ(generator.text, "All your supplies are ready! Let\u2019s make more items!");
    EXPECT_EQ(holder.day0Pushes.unnamedVariants[0].text, "Come back, Alice\U0001F3E1");
    EXPECT_EQ(holder.day0Pushes.unnamedVariants[3].text,
              "Your beautiful Mansion needs its owner.\U0001F3E0\U0001F5DD Come back!");
    // This variant has no title at all, which is different from an empty one.
    EXPECT_FALSE(holder.day0Pushes.unnamedVariants[2].title);
    EXPECT_EQ(H::entry(holder.OnAppLaunchInfo, "day1").namedVariants[0].title, "{name}, have you seen {dog}?");
    // Every emoji is one code point: no variation selector, no joiner.
    for (const auto& [id, info] : everyCategory()) {
        for (const auto* variants : {&info->unnamedVariants, &info->namedVariants}) {
            for (const VariantInfo& variant : *variants) {
                // A missing title is searched as an empty string, which passes both checks.
                for (const std::string& text : {variant.text, variant.title.value_or("")}) {
                    EXPECT_EQ(text.find("\uFE0F"), std::string::npos) << id << " " << variant.variantId;
                    EXPECT_EQ(text.find("\u200D"), std::string::npos) << id << " " << variant.variantId;
                }
            }
        }
    }
}

TEST(NotificationsCatalogueTest, AContentWithoutAVariantIdHasNoTexts) {
    // Without an id the given title and text are discarded, and both become empty strings. With an
    // id, as in the next case, a missing title stays unset and is written as null.
    const NotificationContent content(std::nullopt, "Title", "Text", std::nullopt);
    EXPECT_EQ(content.variantId, "");
    EXPECT_EQ(content.title, "");
    EXPECT_EQ(content.text, "");
    const NotificationContent missingTitle(std::string("v3"), std::nullopt, "Text", std::string("v3"));
    EXPECT_FALSE(missingTitle.title);
    EXPECT_EQ(missingTitle.toJSON().ToString(), R"({"variantId":"v3","title":null,"text":"Text","data":"v3"})");
}

TEST(PushNotificationRecordTest, ADay30PlanReadsBackItsSixtyFourBitInterval) {
    PushNotification plan("day30", {NotificationContent(std::string("v1"), std::nullopt, "Come back!", "v1")});
    // The interval of 2'592'000'000 is above 2'147'483'647, the largest signed 32-bit value, so a
    // narrower type anywhere on the way would change it.
    plan.setSchedule(BackendTime::createFromBackendTime(1'700'000'000'000), 16, 2'592'000'000);
    // The plan goes through actual text and not just a JSON object, so the printing and parsing of
    // the large numbers are tested too.
    const PushNotification read =
        JSONObject::read<PushNotification>(JSONObject(std::string_view(plan.toJSON().ToString())));
    EXPECT_EQ(read.pushTypeId, "day30");
    EXPECT_EQ(read.repeat, 16);
    EXPECT_EQ(read.repeatInterval, 2'592'000'000);
    EXPECT_EQ(read.nextPushUTC.asBackendTime(), 1'700'000'000'000);
    ASSERT_EQ(read.contents.size(), 1u);
    EXPECT_EQ(read.contents[0].text, "Come back!");
}

TEST(OfflinePushStorageTest, EntriesKeepTheOrderOfFirstUseAndReadBack) {
    OfflinePushStorage storage;
    // The result refers to the stored entry, so adding an id through it changes the storage
    // itself.
    storage.getOrCreate(PushId{"day1"}).pushIds.push_back("7");
    // Merely asking for chest creates its entry, which is then saved with an empty list.
    storage.getOrCreate(PushId{"chest"});
    // The second request for day1 finds the first entry, so 8 joins 7 there and day1 stays ahead
    // of chest.
    storage.getOrCreate(PushId{"day1"}).pushIds.push_back("8");
    EXPECT_EQ(storage.toJSON().ToString(),
              R"({"pushes":[{"pushCategory":"day1","pushIds":["7","8"]},{"pushCategory":"chest","pushIds":[]}]})");
    const auto read = JSONObject::read<OfflinePushStorage>(JSONObject(std::string_view(storage.toJSON().ToString())));
    ASSERT_EQ(read.pushes.size(), 2u);
    EXPECT_EQ(read.pushes[0].pushIds, (std::vector<std::string>{"7", "8"}));
}

}  // namespace
}  // namespace bw
