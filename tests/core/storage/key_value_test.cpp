/*
 * Checks how KeyValue maps named settings onto the engine preferences: the prefix put before each
 * key, the stored form of each type, the defaults, and when data reaches the disk. The tests work
 * from both ends, writing through KeyValue and inspecting the raw entry, or planting a raw entry
 * and reading it through KeyValue. The prefix and the current preferences are shared static state,
 * so the fixtures set them before a test body runs. The disk tests swap in a store backed by a
 * file and open that file a second time to see what was really saved.
 */
#include "core/storage/key_value.h"
#include "core/ticker/each_second.h"
#include "core/ticker/storage_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace bw {
namespace {

class KeyValueTest : public test::StorageFixture {
protected:
    KeyValueTest() { KeyValue::setPrefix("bellwick"); }
};

TEST_F(KeyValueTest, EveryKeyIsStoredUnderTheProductPrefix) {
    // The separating dot is added by setPrefix: "bellwick" becomes "bellwick.", so the key "UID5"
    // ends up as "bellwick.UID5".
    EXPECT_EQ(KeyValue::prefix(), "bellwick.");
    KeyValue::writeInt("debug.timeAdjustment", 5);
    KeyValue::writeString("UID5", "device");
    EXPECT_EQ(preferences().getInt("bellwick.debug.timeAdjustment"), 5);
    EXPECT_EQ(preferences().getString("bellwick.UID5"), "device");
    EXPECT_FALSE(preferences().hasKey("UID5"));
}

TEST_F(KeyValueTest, BooleansAreStoredAsOneAndZero) {
    KeyValue::writeBool("x", true);
    // The default -1 matches neither stored form of a boolean, so a missing entry cannot pass for
    // 1 here or for 0 below.
    EXPECT_EQ(preferences().getInt("bellwick.x", -1), 1);
    EXPECT_EQ(KeyValue::readInt("x", 0), 1);
    EXPECT_TRUE(KeyValue::readBool("x"));

    KeyValue::writeBool("x", false);
    EXPECT_EQ(preferences().getInt("bellwick.x", -1), 0);
    EXPECT_FALSE(KeyValue::readBool("x"));
}

TEST_F(KeyValueTest, AnyNonZeroIntegerReadsAsTrue) {
    // The value is planted directly because writeBool stores just 1 or 0. Reading -3 as true shows
    // that the test is "not zero", not "above zero".
    preferences().setInt("bellwick.flag", -3);
    EXPECT_TRUE(KeyValue::readBool("flag"));
    EXPECT_FALSE(KeyValue::readBool("absent"));
}

TEST_F(KeyValueTest, LongNumbersAreStoredAsDecimalText) {
    KeyValue::writeLong("t", -42);
    EXPECT_EQ(preferences().getString("bellwick.t"), "-42");
    EXPECT_EQ(KeyValue::readLong("t", 5), -42);

    KeyValue::writeLong("max", INT64_MAX);
    EXPECT_EQ(preferences().getString("bellwick.max"), "9223372036854775807");
    EXPECT_EQ(KeyValue::readLong("max", 0), INT64_MAX);
}

struct StoredLongCase {
    const char* stored;
    std::int64_t expected;
};

class StoredLongTexts : public KeyValueTest, public ::testing::WithParamInterface<StoredLongCase> {};

TEST_P(StoredLongTexts, ReadAsTheirNumberOrTheDefault) {
    preferences().setString("bellwick.t", GetParam().stored);
    EXPECT_EQ(KeyValue::readLong("t", 5), GetParam().expected);
}

// The whole text must be a decimal number that fits in 64 bits, otherwise the caller's default of
// 5 comes back. So "12abc" gives 5 and not 12, and "9223372036854775808", one above INT64_MAX,
// gives 5 and is not clamped. The smallest value, INT64_MIN, still reads exactly.
INSTANTIATE_TEST_SUITE_P(KeyValue, StoredLongTexts,
                         ::testing::Values(StoredLongCase{"1700000000000", 1700000000000},
                                           StoredLongCase{"-9223372036854775808", INT64_MIN}, StoredLongCase{"0", 0},
                                           StoredLongCase{"abc", 5}, StoredLongCase{"", 5}, StoredLongCase{"12abc", 5},
                                           StoredLongCase{"1.5", 5}, StoredLongCase{"9223372036854775808", 5},
                                           StoredLongCase{"1 000", 5}));

TEST_F(KeyValueTest, AbsentKeysGiveTheCallersDefault) {
    EXPECT_EQ(KeyValue::readInt("none", 7), 7);
    EXPECT_EQ(KeyValue::readLong("none", 8), 8);
    EXPECT_EQ(KeyValue::readString("none", "[]"), "[]");
}

TEST_F(KeyValueTest, ALongNumberStoredAsAnIntegerReadsAsTheDefault) {
    // writeInt stores an integer entry while readLong expects text, so the 12 is not converted and
    // the default 5 is returned. Changing a setting from int to long therefore loses its old
    // value.
    KeyValue::writeInt("t", 12);
    EXPECT_EQ(KeyValue::readLong("t", 5), 5);
}

TEST_F(KeyValueTest, DeleteKeyRemovesThePrefixedEntry) {
    KeyValue::writeString("rate.shown", "1");
    // An entry with the same name but no prefix shows that deleteKey removes the prefixed one
    // alone.
    preferences().setString("rate.shown", "raw");
    KeyValue::deleteKey("rate.shown");
    EXPECT_FALSE(preferences().hasKey("bellwick.rate.shown"));
    EXPECT_EQ(preferences().getString("rate.shown"), "raw");
}

class KeyValueOnDisk : public KeyValueTest {
protected:
    // The base constructors have already run, so this replaces the store they left current. The
    // prefix belongs to KeyValue and still applies to the new store.
    KeyValueOnDisk() { engine::Preferences::setCurrent(engine::Preferences::openFile(file())); }
    std::filesystem::path file() const { return data / "preferences.db"; }
    // What a second program would read from the file now.
    std::unique_ptr<engine::Preferences> onDisk() const { return engine::Preferences::openFile(file()); }
};

TEST_F(KeyValueOnDisk, ThePausedApplicationWritesThePreferencesToDisk) {
    step(2);
    KeyValue::writeInt("st_music", 0);
    // The write is still held in memory at this point, which makes the pause below the step that
    // saves it.
    EXPECT_FALSE(onDisk()->hasKey("bellwick.st_music"));

    engine().setApplicationPaused(true);
    // With -1 as the default, a saved 0 can be told from an entry that never reached the file.
    EXPECT_EQ(onDisk()->getInt("bellwick.st_music", -1), 0);
}

TEST_F(KeyValueOnDisk, QuittingWritesThePreferencesToDisk) {
    step(2);
    KeyValue::writeString("launch_id", "7");
    engine().quit();
    EXPECT_EQ(onDisk()->getString("bellwick.launch_id"), "7");
}

TEST_F(KeyValueOnDisk, ALaterPrefixChangeKeepsTheSaveOnPause) {
    // This is the second setPrefix call, after the one in the fixture's constructor. Keys move to
    // "other." and saving on pause must still work.
    KeyValue::setPrefix("other");
    step(2);
    KeyValue::writeInt("x", 3);
    engine().setApplicationPaused(true);
    EXPECT_EQ(onDisk()->getInt("other.x"), 3);
}

TEST_F(KeyValueOnDisk, PreferencesSurviveARestartAfterFlush) {
    KeyValue::writeLong("dailyBonusOpenTime", 1700000000123);
    KeyValue::writeBool("invite.shown", true);
    KeyValue::flush();

    // Reopening the file stands in for a restart: the new store knows nothing but what the flush
    // above put on disk.
    engine::Preferences::setCurrent(engine::Preferences::openFile(file()));
    EXPECT_EQ(KeyValue::readLong("dailyBonusOpenTime", 0), 1700000000123);
    EXPECT_TRUE(KeyValue::readBool("invite.shown"));
}

}  // namespace
}  // namespace bw
