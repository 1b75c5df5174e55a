/*
 * Checks the typed readers that cache one stored setting each, together with the switch reader
 * that bypasses the product prefix. A typical test builds a reader on a key, reads or sets its
 * value, then looks at the raw preferences to see what was stored and under which key. The
 * fixture's preferences are the shared state: KeyValue, the readers and the direct checks all meet
 * there. Several tests depend on flushing first, because they count pending changes to prove that
 * a write did or did not happen.
 */
#include "core/storage/key_value_reader.h"
#include "core/storage/key_value.h"
#include "core/ticker/storage_fixture.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class KeyValueReaderTest : public test::StorageFixture {
protected:
    // The flush leaves no pending changes from the setup, so a later count reflects what the test
    // itself wrote.
    KeyValueReaderTest() {
        KeyValue::setPrefix("bellwick");
        preferences().flush();
    }
};

TEST_F(KeyValueReaderTest, AbsentKeysReadAsFalseZeroAndEmptyText) {
    KeyValueReaderBool flag("f");
    KeyValueReaderInt count("c");
    KeyValueReaderLong time("t");
    KeyValueReaderString text("s");
    EXPECT_FALSE(flag.value());
    EXPECT_EQ(count.value(), 0);
    EXPECT_EQ(time.value(), 0);
    EXPECT_EQ(text.value(), "");
}

TEST_F(KeyValueReaderTest, EachKindWritesThroughKeyValue) {
    KeyValueReaderBool flag("rate.liked");
    KeyValueReaderInt count("achievementPopUpLevel");
    KeyValueReaderLong time("multiple_rewarded.last_shown");
    KeyValueReaderString text("plinth.appmetrica.transactions");
    flag.setValue(true);
    count.setValue(4);
    time.setValue(-9);
    text.setValue("[1]");
    // The stored form differs by kind: true becomes the integer 1, while the long -9 becomes the
    // text "-9" and so is read back with getString.
    EXPECT_EQ(preferences().getInt("bellwick.rate.liked"), 1);
    EXPECT_EQ(preferences().getInt("bellwick.achievementPopUpLevel"), 4);
    EXPECT_EQ(preferences().getString("bellwick.multiple_rewarded.last_shown"), "-9");
    EXPECT_EQ(preferences().getString("bellwick.plinth.appmetrica.transactions"), "[1]");
}

TEST_F(KeyValueReaderTest, SettingTheValueItAlreadyHoldsDoesNotWrite) {
    KeyValue::writeInt("level", 3);
    // Without this flush the write of 3 would still be pending, and the count of 0 below could not
    // show that setValue(3) was skipped.
    preferences().flush();
    KeyValueReaderInt level("level");
    level.setValue(3);
    EXPECT_EQ(preferences().pendingChangeCount(), 0u);

    level.setValue(4);
    EXPECT_EQ(preferences().pendingChangeCount(), 1u);
    EXPECT_EQ(KeyValue::readInt("level", 0), 4);
}

TEST_F(KeyValueReaderTest, SettingAValueReadsStorageFirst) {
    KeyValue::writeString("name", "stored");
    preferences().flush();
    KeyValueReaderString name("name");
    // The value is set without being read first, so the reader has to load "stored" itself to
    // notice that nothing changes. Comparing against an unloaded empty text would cause a write.
    name.setValue("stored");
    EXPECT_EQ(preferences().pendingChangeCount(), 0u);
}

TEST_F(KeyValueReaderTest, TheCachedValueHidesOtherWritersUntilRefresh) {
    KeyValue::writeBool("shown", true);
    KeyValueReaderBool shown("shown");
    EXPECT_TRUE(shown.value());

    // Booleans are stored as integers, so writing 0 to the same key changes the flag in storage
    // without going through this reader.
    KeyValue::writeInt("shown", 0);
    EXPECT_TRUE(shown.value());
    shown.refresh();
    EXPECT_FALSE(shown.value());
}

// A kind that never rewrites, as a kind with its own change test may.
class NeverRewritten : public KeyValueReaderInt {
public:
    using KeyValueReaderInt::KeyValueReaderInt;

protected:
    // Refusing the rewrite blocks the cached value as well as the stored one: after setValue(5),
    // value() is still 0 and no key exists.
    bool shouldRewrite(const std::int32_t&, const std::int32_t&) override { return false; }
};

TEST_F(KeyValueReaderTest, AKindsChangeTestDecidesWhetherToWrite) {
    NeverRewritten reader("n");
    reader.setValue(5);
    EXPECT_EQ(reader.value(), 0);
    EXPECT_FALSE(preferences().hasKey("bellwick.n"));
}

struct SwitchCase {
    std::optional<std::int32_t> stored;
    bool expected;
};

class DeveloperSwitches : public KeyValueReaderTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(DeveloperSwitches, ReadTrueOnlyAboveZero) {
    if (GetParam().stored) preferences().setInt("translationsDebug", *GetParam().stored);
    // The prefixed key holds 1 in every case. A reader that looked there would answer true for the
    // stored values 0 and -1 and for the absent key, and those cases would fail.
    preferences().setInt("bellwick.translationsDebug", 1);
    GameTestReaderBool developerSwitch("translationsDebug");
    EXPECT_EQ(developerSwitch.value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(GameTestReaderBool, DeveloperSwitches,
                         ::testing::Values(SwitchCase{2, true}, SwitchCase{1, true}, SwitchCase{0, false},
                                           SwitchCase{-1, false}, SwitchCase{std::nullopt, false}));

TEST_F(KeyValueReaderTest, DeveloperSwitchesAreStoredUnderTheBareKey) {
    GameTestReaderBool developerSwitch("GameConfig.useLocalBackend");
    developerSwitch.setValue(true);
    EXPECT_EQ(preferences().getInt("GameConfig.useLocalBackend"), 1);
    EXPECT_FALSE(preferences().hasKey("bellwick.GameConfig.useLocalBackend"));
    developerSwitch.setValue(false);
    // The default of -1 tells a stored 0 from a missing key: setting false writes 0 and does not
    // delete the entry.
    EXPECT_EQ(preferences().getInt("GameConfig.useLocalBackend", -1), 0);
}

}  // namespace
}  // namespace bw
