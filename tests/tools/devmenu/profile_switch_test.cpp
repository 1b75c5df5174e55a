/*
 * Drives switchToProfile over an in-memory preferences store and checks what becomes of the save
 * queue when the device id changes. A test queues an energy save under profile A, runs the switch
 * to its end on the frame loop, then reads the device id, the enciphered store's key and the queue
 * again. The updater plays the backend: it empties the same queue the test fills, so its succeed
 * flag decides whether a save is delivered before the switch or stays behind under its own
 * profile.
 */
#include "tools/devmenu/profile_switch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/secure/secured_key_value.h"
#include "platform/engine/preferences.h"
#include "record/auth/api_user_id.h"
#include "support/frame_loop.h"
#include "support/server/server_fixture.h"

namespace bw {
namespace {

constexpr const char* kProfileA = "mb-11111111-1700000000000";
constexpr const char* kProfileB = "mb-22222222-1700000000000";

// Delivers each batch (or refuses it) and notes under which device id it went out.
class RecordingUpdater : public IPlayerUpdater {
public:
    explicit RecordingUpdater(ApiPendingActions& pending) : pending_(pending) { pending.setPlayerUpdater(this); }
    async::Task<bool> updatePlayerFromBackend(int) override {
        auto batch = pending_.takePendingActions();
        if (!succeed) {
            // The batch has already been taken out of the queue, so a refused one is handed back;
            // otherwise the undelivered save would be gone when its profile is switched to again.
            pending_.returnPendingActions(batch, "/api/update-me/");
            co_return false;
        }
        // Counted under the id that is current while sending, so a delivery made after the id
        // changed would show up under the wrong key. A take that yields no batch adds no entry.
        if (batch) sentBy[ApiUserId::getUserDeviceId()] += static_cast<int>(batch->size());
        pending_.confirmDelivery();
        co_return true;
    }
    bool succeed = true;
    std::map<std::string, int> sentBy;

private:
    ApiPendingActions& pending_;
};

class ProfileSwitchTest : public ::testing::Test {
protected:
    ProfileSwitchTest() {
        // The members, the queue among them, are built before this body runs. The preferences are
        // replaced and profile A is set first, and only then does prepareForUse run, so that it
        // works on A's data in the fresh store.
        engine::Preferences::setCurrent(engine::Preferences::openInMemory());
        ApiUserId::setUserDeviceId(kProfileA);
        SecuredKeyValue::init(kProfileA);
        loop.run(pending.prepareForUse());
        queue.publishFreshRecord();
    }
    // The device id is held behind static calls, not by the fixture, so it is removed to keep one
    // test's profile out of the next.
    ~ProfileSwitchTest() override { ApiUserId::removeUserDeviceId(); }

    int queued() const { return pending.holder()->getPendingCount(); }
    // The energy marker of the only queued save.
    std::string onlyQueued() const {
        // Any other count comes back as text such as "queued 2", which holds no energy marker: the
        // caller's search fails, and front() is not called on an empty queue.
        if (queued() != 1) return "queued " + std::to_string(queued());
        return pending.holder()->pending_actions.front().toJSON().ToString();
    }
    void switchTo(std::optional<std::string> deviceId) { loop.run(switchToProfile(pending, std::move(deviceId))); }

    test::FrameLoop loop;
    test::QueueFixture queue;
    // The game's queue follows the device id.
    ApiPendingActions pending{queue.api, queue.storage, queue.serverTime};
    // Must be declared after pending, because its constructor registers it there.
    RecordingUpdater updater{pending};
};

TEST_F(ProfileSwitchTest, TheCurrentQueueGoesOutWithItsOwnCredentialsBeforeTheSwitch) {
    ASSERT_TRUE(pending.addAction(test::energySave(3), PendingActionMode::SaveLater));
    switchTo(kProfileB);
    // Comparing the whole map also shows that nothing went out under B's id.
    EXPECT_EQ(updater.sentBy, (std::map<std::string, int>{{kProfileA, 1}}));
    EXPECT_EQ(ApiUserId::getUserDeviceId(), kProfileB);
    EXPECT_EQ(SecuredKeyValue::storageKey(), kProfileB) << "the enciphered store follows the device";
    EXPECT_NE(pending.storageKey().find(kProfileB), std::string::npos);
    EXPECT_EQ(queued(), 0) << "B's own queue is loaded";
}

TEST_F(ProfileSwitchTest, TwoProfilesSwitchedToAndFroKeepTheirQueues) {
    updater.succeed = false;
    ASSERT_TRUE(pending.addAction(test::energySave(1), PendingActionMode::SaveLater));
    switchTo(kProfileB);
    EXPECT_EQ(queued(), 0);
    ASSERT_TRUE(pending.addAction(test::energySave(2), PendingActionMode::SaveLater));
    switchTo(kProfileA);
    EXPECT_NE(onlyQueued().find("\"energy\":1"), std::string::npos) << "A's undelivered save waited under A's key";
    switchTo(kProfileB);
    EXPECT_NE(onlyQueued().find("\"energy\":2"), std::string::npos) << onlyQueued();
    EXPECT_TRUE(updater.sentBy.empty());
}

TEST_F(ProfileSwitchTest, LoggingOutDeliversAndMovesToANewDevice) {
    ASSERT_TRUE(pending.addAction(test::energySave(4), PendingActionMode::SaveLater));
    switchTo(std::nullopt);
    EXPECT_EQ(updater.sentBy, (std::map<std::string, int>{{kProfileA, 1}}));
    // Without a target id the new one cannot be known in advance, so it is read back and the
    // store's key is compared with it.
    const std::string fresh = ApiUserId::getUserDeviceId();
    EXPECT_NE(fresh, kProfileA);
    EXPECT_EQ(SecuredKeyValue::storageKey(), fresh);
    EXPECT_EQ(queued(), 0);
}

}  // namespace
}  // namespace bw
