/*
 * Checks the enciphered record store from both sides: through its own reads and writes, and
 * through the raw entries in preferences. Entry names and pass phrases are derived from record
 * name, device key and a suffix, so changing the key makes old records unreachable. Long records
 * are read or written one frame later, and the tests step frames to see when the work lands and
 * which of several writes wins. Absent, deleted and undecipherable records must lead to the
 * caller's default or to no value.
 */
#include "core/secure/secured_key_value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/secure/crypto.h"
#include "secure_store_fixture.h"

namespace bw {
namespace {

using engine::LogLevel;
using test::SaleState;

class SecuredKeyValueTest : public test::SecureStoreFixture {};

TEST_F(SecuredKeyValueTest, EntryNameAndContentRevealNothing) {
    SecuredKeyValue::write("sm.sale_restart_info", SaleState(3, "spring"));
    const std::string name = SecuredKeyValue::getStorageKey("sm.sale_restart_info");
    // The expected name is built by hand from record name, device key and name suffix, in that
    // order; another order would give another hash and lose existing entries.
    EXPECT_EQ(name,
              Crypto::hash64("sm.sale_restart_info" + std::string(test::kDeviceKey) + std::string(test::kNameSuffix)));
    EXPECT_EQ(name.size(), 28u);
    ASSERT_TRUE(engine::Preferences::current().hasKey("bellwick." + name));

    const std::string stored = entry("sm.sale_restart_info");
    EXPECT_EQ(stored.find("spring"), std::string::npos);
    const std::string passPhrase =
        "sm.sale_restart_info" + std::string(test::kDeviceKey) + std::string(test::kPassSuffix);
    // The pass phrase differs from the hashed text in its suffix alone, so the entry name is not a
    // hash of the pass phrase.
    EXPECT_EQ(SecuredKeyValue::getDataKey("sm.sale_restart_info"), passPhrase);
    EXPECT_EQ(Crypto::decode(stored, passPhrase), R"({"level":3,"name":"spring"})");
}

TEST_F(SecuredKeyValueTest, RecordsReadBackAndMissingOnesGiveTheDefault) {
    EXPECT_EQ(SecuredKeyValue::read("taskpopup.state", SaleState(9, "default")), SaleState(9, "default"));
    SecuredKeyValue::write("taskpopup.state", SaleState(2, "Grün ключ"));
    EXPECT_EQ(SecuredKeyValue::read("taskpopup.state", SaleState(9, "default")), SaleState(2, "Grün ключ"));
    EXPECT_EQ(SecuredKeyValue::readSimpleString("never.written", "fallback"), "fallback");
    // A record that was never written is an ordinary case and leaves no log line, unlike one that
    // can't be deciphered.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SecuredKeyValueTest, NullRecordStoresTheEmptyTextUnenciphered) {
    // A real record is written first, so the empty entry below shows that the null write replaced
    // it.
    SecuredKeyValue::write("offline.pushes", SaleState(1, "x"));
    SecuredKeyValue::write("offline.pushes", std::shared_ptr<SaleState>());
    EXPECT_TRUE(hasEntry("offline.pushes"));
    EXPECT_EQ(entry("offline.pushes"), "");
    // Empty text counts as no record, so the default comes back although the entry exists.
    EXPECT_EQ(SecuredKeyValue::read("offline.pushes", SaleState(7, "d")), SaleState(7, "d"));
}

TEST_F(SecuredKeyValueTest, ListsReadBackAndMissingListsAreEmpty) {
    EXPECT_TRUE(SecuredKeyValue::readArray<SaleState>("requests.history").empty());
    const std::vector<SaleState> list = {SaleState(1, "a"), SaleState(2, "b")};
    SecuredKeyValue::writeArray("requests.history", list);
    EXPECT_EQ(SecuredKeyValue::readArray<SaleState>("requests.history"), list);
}

TEST_F(SecuredKeyValueTest, TextThatIsNotAnObjectReadsAsAnEmptyRecord) {
    SecuredKeyValue::writeSimpleString("magicBallsEvent", "[1,2,3]");
    // The array deciphers correctly, so the record counts as present and is filled from an empty
    // object. That gives level 0 and an empty name, not the default's level 5.
    EXPECT_EQ(SecuredKeyValue::read("magicBallsEvent", SaleState(5, "default")), SaleState(0, ""));
}

TEST_F(SecuredKeyValueTest, DeletedRecordKeepsAnEmptyEntry) {
    SecuredKeyValue::write("battlePassButtonState", SaleState(1, "x"));
    SecuredKeyValue::deleteKey("battlePassButtonState");
    // Deleting blanks the entry and leaves its name in preferences, so the presence of an entry
    // doesn't prove there is a record.
    EXPECT_TRUE(hasEntry("battlePassButtonState"));
    EXPECT_EQ(entry("battlePassButtonState"), "");
    const auto task = SecuredKeyValue::readAsync<SaleState>("battlePassButtonState");
    ASSERT_TRUE(task.isCompleted());
    EXPECT_FALSE(task.result());
}

struct DamageCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case table can't capture anything.
    std::string (*damage)(std::string stored);
};

class DamagedRecordTest : public SecuredKeyValueTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRecordTest, ReadsAsAbsentWithALog) {
    // The JSON has 121 characters, which pads to 128 bytes. With the 16-byte header that makes 144
    // bytes, or 192 Base64 characters without padding signs, and the damage cases cut and alter
    // that text.
    SecuredKeyValue::write("local-player", SaleState(4, std::string(100, 'p')));
    setEntry("local-player", GetParam().damage(entry("local-player")));
    // Drops lines from the setup, so the message found below must come from the reads.
    clearLog();

    EXPECT_EQ(SecuredKeyValue::read("local-player", SaleState(9, "default")), SaleState(9, "default"));
    EXPECT_TRUE(logContains("[SecuredKeyValue] The stored record \"local-player\" does not decipher", LogLevel::Error));
    const auto task = SecuredKeyValue::readAsync<SaleState>("local-player");
    // One frame is allowed so that the check doesn't depend on whether the read finishes at once.
    step();
    ASSERT_TRUE(task.isCompleted());
    EXPECT_FALSE(task.result());
    JsonResource::Result<SaleState> result;
    engine::Routine routine = SecuredKeyValue::readAsync("local-player", result);
    EXPECT_FALSE(result.value);
}

// In the 192-character text, keeping 24 characters leaves 18 bytes, just two after the header.
// Removing 8 leaves 138 bytes, of which 122 follow the header, not a whole number of blocks. The
// case name becomes part of the test name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedRecordTest,
    ::testing::Values(DamageCase{"CutAfterTheSalt", [](std::string s) { return s.substr(0, 24); }},
                      DamageCase{"CutInsideABlock", [](std::string s) { return s.substr(0, s.size() - 8); }},
                      DamageCase{"LastBlockChanged",
                                 [](std::string s) {
                                     // Picks a letter that differs from the present one, so the
                                     // text is sure to change yet stays valid Base64. The sixth
                                     // character from the end falls in the last cipher block.
                                     s[s.size() - 6] = s[s.size() - 6] == 'A' ? 'B' : 'A';
                                     return s;
                                 }},
                      DamageCase{"NotBase64", [](std::string s) { return "*" + s; }},
                      DamageCase{"OtherPassPhrase", [](std::string) { return Crypto::encode("{}", "other"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecuredKeyValueTest, ANewDeviceKeyNoLongerFindsTheOldRecords) {
    SecuredKeyValue::write("tutorial-manager.all-status", SaleState(1, "old"));
    const std::string oldName = SecuredKeyValue::getStorageKey("tutorial-manager.all-status");
    // Setting the same key again must derive the same names, as happens when the program starts
    // anew on one device.
    SecuredKeyValue::init(test::kDeviceKey);
    EXPECT_EQ(SecuredKeyValue::read("tutorial-manager.all-status", SaleState()), SaleState(1, "old"));

    SecuredKeyValue::init("device-2");
    EXPECT_NE(SecuredKeyValue::getStorageKey("tutorial-manager.all-status"), oldName);
    EXPECT_EQ(SecuredKeyValue::read("tutorial-manager.all-status", SaleState(0, "none")), SaleState(0, "none"));
    // The old entry is still stored under its former name; the new key just leads to a different
    // one.
    EXPECT_TRUE(engine::Preferences::current().hasKey(KeyValue::storedName(oldName)));
    SecuredKeyValue::init(test::kDeviceKey);
}

TEST_F(SecuredKeyValueTest, OverrideKeyReplacesTheDeviceKey) {
    const SecuredKeyValue::OverrideKey other = "shared";
    EXPECT_EQ(SecuredKeyValue::getStorageKey("apple-id.credentials", other),
              Crypto::hash64("apple-id.credentials" + *other + std::string(test::kNameSuffix)));
    EXPECT_EQ(SecuredKeyValue::getDataKey("apple-id.credentials", other),
              "apple-id.credentials" + *other + std::string(test::kPassSuffix));
    SecuredKeyValue::write("apple-id.credentials", SaleState(1, "override"), other);
    EXPECT_EQ(SecuredKeyValue::read("apple-id.credentials", SaleState(), other), SaleState(1, "override"));
    // Without the override the same record name leads to another entry, which is empty here, so
    // the default is returned.
    EXPECT_EQ(SecuredKeyValue::read("apple-id.credentials", SaleState(0, "device")), SaleState(0, "device"));
}

TEST_F(SecuredKeyValueTest, AwaitableReadBuildsLongRecordsInTheNextFrame) {
    SecuredKeyValue::write("short", SaleState(1, "s"));
    const auto shortRead = SecuredKeyValue::readAsync<SaleState>("short");
    ASSERT_TRUE(shortRead.isCompleted());
    EXPECT_EQ(shortRead.result(), SaleState(1, "s"));

    SecuredKeyValue::write("long", SaleState(2, std::string(3000, 'l')));
    // The JSON of 3021 characters becomes 4056 characters of stored text. The assertion makes the
    // test fail clearly if the limit is ever raised above that, instead of quietly testing the
    // short path.
    ASSERT_GT(entry("long").size(), SecuredKeyValue::kReadFrameSplit);
    const auto longRead = SecuredKeyValue::readAsync<SaleState>("long");
    EXPECT_FALSE(longRead.isCompleted());
    step();
    ASSERT_TRUE(longRead.isCompleted());
    EXPECT_EQ(longRead.result(), SaleState(2, std::string(3000, 'l')));
}

TEST_F(SecuredKeyValueTest, WriteOfExactlyTheSplitLengthLandsAtOnce) {
    // The limit itself still belongs to the immediate path; the next test uses one character more
    // and has to wait a frame.
    SecuredKeyValue::writeAsyncLater("pending", test::saleWithJsonLength(SecuredKeyValue::kWriteFrameSplit));
    EXPECT_TRUE(hasEntry("pending"));
    EXPECT_EQ(SecuredKeyValue::read("pending", SaleState()),
              test::saleWithJsonLength(SecuredKeyValue::kWriteFrameSplit));
}

TEST_F(SecuredKeyValueTest, LongerWriteLandsOneFrameLater) {
    const SaleState sale = test::saleWithJsonLength(SecuredKeyValue::kWriteFrameSplit + 1);
    const auto task = SecuredKeyValue::writeAsync("pending", sale.toJSON());
    EXPECT_FALSE(task.isCompleted());
    // Until the frame passes, the entry doesn't exist at all, so a reader in between would get its
    // default.
    EXPECT_FALSE(hasEntry("pending"));
    step();
    EXPECT_TRUE(task.isCompleted());
    EXPECT_EQ(SecuredKeyValue::read("pending", SaleState()), sale);
}

TEST_F(SecuredKeyValueTest, WriteTakesTheObjectAsItWasWhenAsked) {
    JSONObject obj = test::saleWithJsonLength(5000).toJSON();
    SecuredKeyValue::writeAsyncJsonLater("pending", obj);
    // Changed between the call and the frame in which the write lands. Reading back level 1 shows
    // that the pending write doesn't see later changes to the caller's object.
    obj.set("level", 99);
    step();
    EXPECT_EQ(SecuredKeyValue::read("pending", SaleState()).level, 1);
}

TEST_F(SecuredKeyValueTest, AnOlderDeferredWriteNeverOverwritesANewerOne) {
    SecuredKeyValue::writeAsyncLater("pending.v2.device-1", test::saleWithJsonLength(6000));
    // The short record lands at once while the long one is still waiting. The two steps give the
    // older write time to land, and it must give way.
    SecuredKeyValue::writeAsyncLater("pending.v2.device-1", SaleState(2, "newer and short"));
    step(2);
    EXPECT_EQ(SecuredKeyValue::read("pending.v2.device-1", SaleState()), SaleState(2, "newer and short"));

    SecuredKeyValue::writeAsyncLater("pending.v2.device-1", test::saleWithJsonLength(6000));
    // A deletion counts as the newer write too, so the pending record must not bring the entry
    // back.
    SecuredKeyValue::deleteKey("pending.v2.device-1");
    step(2);
    EXPECT_EQ(entry("pending.v2.device-1"), "");

    SaleState newest = test::saleWithJsonLength(7000);
    // The level stays one digit, so the JSON keeps its length of 7000 while differing from the
    // older record in level as well.
    newest.level = 3;
    SecuredKeyValue::writeAsyncLater("pending.v2.device-1", test::saleWithJsonLength(6000));
    SecuredKeyValue::writeAsyncLater("pending.v2.device-1", newest);
    step(2);
    EXPECT_EQ(SecuredKeyValue::read("pending.v2.device-1", SaleState()), newest);
}

TEST_F(SecuredKeyValueTest, NullRecordWriteDeletesAtOnce) {
    SecuredKeyValue::write("in_game_friends_ids", SaleState(1, "x"));
    SecuredKeyValue::writeAsyncLater("in_game_friends_ids", std::shared_ptr<SaleState>());
    // No frame is stepped: a null record is not deferred, even through the deferred write.
    EXPECT_EQ(entry("in_game_friends_ids"), "");
    SecuredKeyValue::writeAsyncLater("in_game_friends_ids", std::make_shared<SaleState>(5, "back"));
    EXPECT_EQ(SecuredKeyValue::read("in_game_friends_ids", SaleState()), SaleState(5, "back"));
}

struct BrokenRecord : JSONSupport {
    // Fails while the JSON is being made, before there is any text to encipher or store.
    JSONObject toJSON() const override { throw std::runtime_error("broken record"); }
};

TEST_F(SecuredKeyValueTest, RecordWhoseJsonFailsIsLoggedAndLeavesTheOldEntry) {
    SecuredKeyValue::write("analytics.stats.user", SaleState(1, "kept"));
    // Both the deferred and the direct write must keep the exception from the caller and leave the
    // earlier entry as it was.
    SecuredKeyValue::writeAsyncLater("analytics.stats.user", BrokenRecord());
    SecuredKeyValue::write("analytics.stats.user", BrokenRecord());
    step();
    EXPECT_TRUE(logContains("\"analytics.stats.user\" is not written", LogLevel::Error));
    EXPECT_EQ(SecuredKeyValue::read("analytics.stats.user", SaleState()), SaleState(1, "kept"));
}

TEST_F(SecuredKeyValueTest, RoutineReadFillsTheHolderAtOnceAndWaitsOneFrame) {
    SecuredKeyValue::write("monetization.segmentation", SaleState(6, "segment"));
    JsonResource::Result<SaleState> result;
    result.value = SaleState(1, "kept");
    bool ended = false;
    auto* host = engine::GameObject::create("host")->addComponent<test::RoutineHost>();
    // The holder and flag are passed as parameters, not captured: the closure is a temporary and
    // is gone when the coroutine resumes in the next frame, while the reference parameters still
    // point to the test's locals.
    host->startRoutine([](JsonResource::Result<SaleState>& holder, bool& done) -> engine::Routine {
        co_await SecuredKeyValue::readAsync("monetization.segmentation", holder);
        done = true;
    }(result, ended));
    EXPECT_EQ(result.value, SaleState(6, "segment"));
    // The value is already there, but the awaiting routine goes on one frame later, so code after
    // the await must not be expected to run in the same frame.
    EXPECT_FALSE(ended);
    step();
    EXPECT_TRUE(ended);

    JsonResource::Result<SaleState> untouched{SaleState(1, "kept")};
    engine::Routine routine = SecuredKeyValue::readAsync("nothing.here", untouched);
    // An absent record leaves the holder alone, so a value placed there beforehand acts as the
    // default.
    EXPECT_EQ(untouched.value, SaleState(1, "kept"));
}

TEST_F(SecuredKeyValueTest, MainThreadReadHandsTheResultToTheCallback) {
    // The missing callback is refused by the call itself, with no frame stepped.
    EXPECT_THROW(SecuredKeyValue::readAsyncUiThread<SaleState>("x", std::nullopt, std::nullopt, nullptr),
                 std::invalid_argument);
    SecuredKeyValue::write("sm.sale_restart_info", SaleState(8, "eight"));
    std::vector<std::optional<SaleState>> heard;
    const auto callback = [&heard](const std::optional<SaleState>& value) { heard.push_back(value); };
    SecuredKeyValue::readAsyncUiThread<SaleState>("sm.sale_restart_info", std::nullopt, std::nullopt, callback);
    SecuredKeyValue::readAsyncUiThread<SaleState>("absent", SaleState(0, "default"), std::nullopt, callback);
    // The callback must not run inside the call, so callers can finish their own work first.
    EXPECT_TRUE(heard.empty());
    stepUntil([&heard] { return heard.size() == 2; });
    // Results arrive in the order of the requests, and the absent record brings the default passed
    // with its request.
    EXPECT_EQ(heard, (std::vector<std::optional<SaleState>>{SaleState(8, "eight"), SaleState(0, "default")}));
}

}  // namespace
}  // namespace bw
