/*
 * Puts a WorldObjectsCounter on a map object and reads its text, which is the number of objects
 * active in the hierarchy, a slash and the total, both including the map itself. The text is
 * refreshed each second, so the tests step 1.1 seconds to pass one refresh. Without a
 * WorldRenderer on the same object the counter disables itself.
 */
#include "tools/editor/world_objects_counter.h"

#include <gtest/gtest.h>

#include "core/ticker/each_second.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"
#include "town/map/render/world_renderer.h"

namespace bw {
namespace {

class WorldObjectsCounterTest : public test::EngineFixture {
protected:
    engine::GameObject& map = *engine::GameObject::create("Map");
};

TEST_F(WorldObjectsCounterTest, TheRendererOwnObjectCounts) {
    map.addComponent<WorldRenderer>();
    auto* counter = map.addComponent<WorldObjectsCounter>();
    stepSeconds(1.1);
    ASSERT_TRUE(counter->enabled());
    EXPECT_EQ(counter->text(), "1/1");
}

TEST_F(WorldObjectsCounterTest, CountsEachSecondTheTreeAndWhatIsActiveInIt) {
    map.addComponent<WorldRenderer>();
    auto* counter = map.addComponent<WorldObjectsCounter>();
    engine::GameObject* group = engine::GameObject::create("Group", &map);
    engine::GameObject::create("Object", group);
    engine::GameObject::create("Hidden", &map)->setActive(false);
    stepSeconds(1.1);
    // The total of 4 is Map, Group, Object and Hidden; the first three are active.
    EXPECT_EQ(counter->text(), "3/4") << "the hidden object counts in the total only";

    group->setActive(false);  // its child stays active itself but not in the hierarchy
    stepSeconds(1.1);
    // Switching off Group also takes Object out of the count, which leaves only Map.
    EXPECT_EQ(counter->text(), "1/4");

    counter->setEnabled(false);
    engine::GameObject::create("Later", &map);
    stepSeconds(1.1);
    EXPECT_EQ(counter->text(), "1/4") << "switched off, it stops counting";
    counter->setEnabled(true);
    stepSeconds(1.1);
    // Later raises the total to 5 once counting resumes, and Map and Later are the two active
    // objects.
    EXPECT_EQ(counter->text(), "2/5");
}

TEST_F(WorldObjectsCounterTest, WithoutARendererItSwitchesItselfOff) {
    auto* counter = map.addComponent<WorldObjectsCounter>();
    // The missing renderer is noticed once the engine steps, before any count, so the text stays
    // at "0/0".
    step();
    EXPECT_FALSE(counter->enabled());
    stepSeconds(1.1);
    EXPECT_EQ(counter->text(), "0/0");
}

}  // namespace
}  // namespace bw
