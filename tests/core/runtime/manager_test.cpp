/*
 * Checks that relogin drops a manager's instance and that the next Instance call builds another,
 * while a plain singleton stays the same object. The instances are static and outlive a single
 * test, so SetUp drops those of both managers first. Tests hold a shared pointer to a dropped
 * manager so that its state can still be read.
 */
#include "core/runtime/manager.h"
#include "core/runtime/singleton.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class CountingManager : public Manager<CountingManager> {
public:
    void init() override { ++initCalls; }
    void onRelogin() override { ++reloginHooks; }
    int initCalls = 0;
    // Static because relogin drops the instance whose hook ran; a count kept in the object would
    // go with it.
    static inline int reloginHooks = 0;
};

class PlainAsyncManager : public AsyncManager<PlainAsyncManager> {
public:
    engine::Routine init() override { co_return; }
};

class Catalogue : public Singleton<Catalogue> {
public:
    int reads = 0;
};

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CountingManager::relogin();
        PlainAsyncManager::relogin();
        // Reset comes last, since the relogin above calls the hook when an earlier test left an
        // instance behind.
        CountingManager::reloginHooks = 0;
    }
};

TEST_F(ManagerTest, ReloginDropsTheInstanceSoTheNextReadBuildsAFreshOne) {
    CountingManager& first = CountingManager::Instance();
    EXPECT_EQ(&first, &CountingManager::Instance());
    // Keeps the first object alive across relogin, so reading its active flag afterwards is valid.
    auto kept = first.shared_from_this();
    const crypto::Guid firstId = first.instanceId();
    EXPECT_TRUE(first.isInstanceActive());

    CountingManager::relogin();
    EXPECT_EQ(CountingManager::reloginHooks, 1);
    EXPECT_FALSE(kept->isInstanceActive());

    CountingManager& second = CountingManager::Instance();
    EXPECT_NE(second.instanceId(), firstId);
    EXPECT_TRUE(second.isInstanceActive());
    EXPECT_EQ(second.initCalls, 0) << "Instance never runs init";
}

TEST_F(ManagerTest, ReloginOfAManagerNeverAccessedCallsNoHook) {
    EXPECT_FALSE(CountingManager::hasInstance());
    CountingManager::relogin();
    EXPECT_EQ(CountingManager::reloginHooks, 0);
    EXPECT_FALSE(CountingManager::hasInstance());
}

TEST_F(ManagerTest, AsyncManagerReloginDropsWithoutHook) {
    auto kept = PlainAsyncManager::Instance().shared_from_this();
    PlainAsyncManager::relogin();
    EXPECT_FALSE(PlainAsyncManager::hasInstance());
    EXPECT_FALSE(kept->isInstanceActive());
    EXPECT_NE(PlainAsyncManager::Instance().instanceId(), kept->instanceId());
}

TEST(SingletonTest, InstanceIsCreatedOnceAndKept) {
    Catalogue& first = Catalogue::Instance();
    first.reads = 7;
    EXPECT_EQ(&Catalogue::Instance(), &first);
    EXPECT_EQ(Catalogue::Instance().reads, 7);
}

}  // namespace
}  // namespace bw
