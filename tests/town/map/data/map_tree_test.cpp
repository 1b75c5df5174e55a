/*
 * Builds a small world from JSON text and checks the tree of groups and objects that
 * SerWorld::read makes of it. sampleWorld composes the text from the leaves up, and the tests
 * reach groups by their place in childGroups, so the order in that text matters: town is 0, the
 * cloud 1, the lone cloud 2 and the second town 3. Two tests need engine objects and run on a
 * fixture for them. The last test clones the tree and checks what the copies share with it. Many
 * checks compare pointers, since an index must name the very nodes of its own tree.
 */
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"
#include "town/map/data/map_data_fixture.h"
#include "town/map/data/ser_world.h"
#include "town/map/iso/iso_transform.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

using test::parsed;
using test::worldAround;

// The id goes into the text unescaped, so it must hold no quotes or backslashes. std::to_string
// writes six decimals: an x of 9.0f becomes 9.000000.
std::string objectAt(const std::string& id, float x, float z = 0.0f) {
    return R"({"i":")" + id + R"(","sa":{},"pos":{"x":)" + std::to_string(x) + R"(,"z":)" + std::to_string(z) +
           R"(},"size":{"x":1,"y":1,"z":1}})";
}

// root
//   town (sgi "town")
//     garden (sgi "garden"): flower_a, flower_b (click action)
//     extra (vis, no sgi): lamp
//   cloud (sgi "cloud_1", cloud lock)
//   lone cloud (cloud lock, no sgi)
//   town again (sgi "town"): "lamp" again
std::shared_ptr<SerWorld> sampleWorld() {
    // flower_b is written out by hand because it needs a click action under "_ca", which objectAt
    // does not write.
    const std::string garden = R"({"sgi":"garden","o":[)" + objectAt("flower_a", 2.0f) + "," +
                               R"({"i":"flower_b","sa":{},"pos":{"x":4},"size":{},"_ca":{"daa":true}}]})";
    // Without "sgi" this group has no state of its own; its "vis" entry alone brings it into the
    // state group lists.
    const std::string extra = R"({"vis":[["fixed",0]],"o":[)" + objectAt("lamp", 9.0f) + "]}";
    const std::string town = R"({"sgi":"town","g":[)" + garden + "," + extra + "]}";
    const std::string cloud =
        R"({"sgi":"cloud_1","cl":{"lockId":"map_cloud_1","minLevel":3},"o":[)" + objectAt("cloud_sprite", 20.0f) + "]}";
    const std::string loneCloud = R"({"cl":{"lockId":"map_cloud_2"},"o":[]})";
    // A second town with a second lamp, later in reading order, so that the world's indexes meet
    // both a duplicate group id and a duplicate object id.
    const std::string townAgain = R"({"sgi":"town","o":[)" + objectAt("lamp", -1.0f) + "]}";
    const std::string root = R"({"g":[)" + town + "," + cloud + "," + loneCloud + "," + townAgain + "]}";
    std::shared_ptr<SerWorld> world = SerWorld::read(parsed(worldAround(root)));
    // ASSERT_TRUE needs a function returning void, so a failed read is reported here with the
    // check that carries on.
    EXPECT_TRUE(world);
    return world;
}

// Names the listed groups in order. One without a state group id shows as "(vis)", since in the
// sample world it got in by its visibility entry.
std::vector<std::string> stateGroupNames(const SerGroup& group) {
    std::vector<std::string> names;
    for (const SerGroupPtr& listed : group.stateGroups) names.push_back(listed->statesGroupId.value_or("(vis)"));
    return names;
}

TEST(MapTreeTest, GroupsListWhatLiesBelowThemInPostOrder) {
    const std::shared_ptr<SerWorld> world = sampleWorld();
    // Children come before their group: garden and extra, then town. The root is not in its own
    // list, nor is the lone cloud, which has neither "sgi" nor "vis". Both towns appear, as the
    // list, unlike the world's index, keeps duplicates.
    EXPECT_EQ(stateGroupNames(*world->root), (std::vector<std::string>{"garden", "(vis)", "town", "cloud_1", "town"}));
    const SerGroup& town = *world->root->childGroups[0];
    EXPECT_EQ(stateGroupNames(town), (std::vector<std::string>{"garden", "(vis)"}));
    ASSERT_EQ(town.clickActionObjects.size(), 1u);
    EXPECT_EQ(town.clickActionObjects[0]->id, "flower_b");
    // flower_a, flower_b and lamp come from garden and extra; town has no objects of its own, so
    // the list reaches below the direct children.
    EXPECT_EQ(town.idObjects.size(), 3u);
    EXPECT_EQ(town.childGroups[0]->parent, &town);
    EXPECT_EQ(town.childGroups[0]->childObjects[0]->parent, town.childGroups[0].get());
}

TEST(MapTreeTest, TheWorldIndexesKeepTheLaterDuplicate) {
    const std::shared_ptr<SerWorld> world = sampleWorld();
    // Four groups carry an id, but the two towns share one entry, which leaves garden, town and
    // cloud_1.
    EXPECT_EQ(world->stateGroups.size(), 3u);
    EXPECT_EQ(world->stateGroups.at("town"), world->root->childGroups[3]);
    EXPECT_EQ(world->stateGroups.at("garden"), world->root->childGroups[0]->childGroups[0]);
    // The first lamp lies at x 9 and the second at x -1, so the position tells which of them the
    // index kept.
    EXPECT_EQ(world->idObjects.at("lamp")->position.x, -1.0f);
    EXPECT_EQ(world->idObjects.size(), 4u);
}

TEST(MapTreeTest, OnlyCloudGroupsWithAStateGroupIdAreListed) {
    const std::shared_ptr<SerWorld> world = sampleWorld();
    ASSERT_EQ(world->cloudGroups.size(), 1u);
    EXPECT_EQ(world->cloudGroups[0]->statesGroupId, "cloud_1");
    EXPECT_TRUE(world->root->childGroups[2]->cloudLock);  // the lone cloud keeps its lock all the same
}

TEST(MapTreeTest, TheCurrentStateIsTheNearestStateGroupsState) {
    const std::shared_ptr<SerWorld> world = sampleWorld();
    SerGroup& town = *world->root->childGroups[0];
    SerGroup& garden = *town.childGroups[0];
    SerGroup& extra = *town.childGroups[1];
    town.currentState = "fixed";
    garden.currentState = "garden_2";
    EXPECT_EQ(garden.getCurrentState(), "garden_2");
    EXPECT_EQ(garden.childObjects[0]->parent->getCurrentState(), "garden_2");
    // extra has no state group id, so the lookup goes on to its parent town and takes the state
    // from there.
    EXPECT_EQ(extra.getCurrentState(), "fixed");
    // The root is no state group and has no group above it, so the search ends without a state.
    EXPECT_EQ(world->root->getCurrentState(), std::nullopt);

    EXPECT_EQ(garden.getCurrentTransitionStateOrCurrentState(), "garden_2");
    // A transition state takes precedence over the current state, so the same call now gives
    // another answer.
    garden.currentTransitionState = SerGroup::createTransitionState("garden_3");
    EXPECT_EQ(garden.getCurrentTransitionStateOrCurrentState(), "$transition-garden_3");
    EXPECT_TRUE(SerGroup::isTechnicalState("$transition-garden_3"));
    EXPECT_FALSE(SerGroup::isTechnicalState("garden_3"));
    EXPECT_FALSE(SerGroup::isTechnicalState(""));
}

TEST(MapTreeTest, TheGroupCentreAveragesTheStateGroupsElseTheOwnObjects) {
    const std::shared_ptr<SerWorld> world = sampleWorld();
    const SerGroup& town = *world->root->childGroups[0];
    // garden: mean of x 2 and 4; extra: the lamp at 9.
    EXPECT_EQ(town.childGroups[0]->getGroupCenter(), (engine::Vector3{3.0f, 0.0f, 0.0f}));
    // The two group centres 3 and 9 give 6. Averaging the three objects directly would give (2 + 4
    // + 9) / 3 = 5, so a state group weighs the same however many objects it holds.
    EXPECT_EQ(town.getGroupCenter(), (engine::Vector3{6.0f, 0.0f, 0.0f}));
    EXPECT_EQ(world->root->childGroups[2]->getGroupCenter(), engine::Vector3::zero());  // nothing inside

    // A state group whose centre is the zero vector does not count.
    const std::string text = worldAround(
        R"({"g":[{"sgi":"zero","o":[{"sa":{},"pos":{},"size":{}}]},{"sgi":"one","o":[{"sa":{},"pos":{"z":2},"size":{}}]}]})");
    const std::shared_ptr<SerWorld> zeroes = SerWorld::read(parsed(text));
    ASSERT_TRUE(zeroes);
    // Counting the zero centre as well would give z 1, the mean of 0 and 2.
    EXPECT_EQ(zeroes->root->getGroupCenter(), (engine::Vector3{0.0f, 0.0f, 2.0f}));
}

// These tests create game objects and components, which the plain data tests above do without.
class MapTreeSceneTest : public test::EngineFixture {};

TEST_F(MapTreeSceneTest, TheFirstObjectIsFoundDepthFirstAndVisibleMeansDrawn) {
    const std::shared_ptr<SerWorld> world = sampleWorld();
    SerGroup& root = *world->root;
    EXPECT_EQ(root.getFirstObject(false)->id, "flower_a");
    // No object has a transform yet, so none counts as drawn.
    EXPECT_EQ(root.getFirstObject(true), nullptr);

    // The cloud sprite comes after the lamp in the tree but gets its transform first. It is the
    // answer only until an earlier object is drawn too.
    SerObject& cloudSprite = *root.childGroups[1]->childObjects[0];
    cloudSprite.objectTransform = engine::GameObject::create("cloud")->addComponent<IsoTransform>();
    EXPECT_EQ(root.getFirstObject(true), &cloudSprite);
    SerObject& lamp = *root.childGroups[0]->childGroups[1]->childObjects[0];
    lamp.objectTransform = engine::GameObject::create("lamp")->addComponent<IsoTransform>();
    EXPECT_EQ(root.getFirstObject(true), &lamp);
}

TEST_F(MapTreeSceneTest, GroupsFindTheirWorldAndTheirParentsNode) {
    const std::shared_ptr<SerWorld> world = sampleWorld();
    SerGroup& town = *world->root->childGroups[0];
    SerGroup& garden = *town.childGroups[0];
    // This call has to come before the check of parentWorld, which the lookup fills in.
    EXPECT_EQ(garden.world(), world.get());
    EXPECT_EQ(garden.parentWorld, world.get());  // kept once found

    engine::GameObject* worldNode = engine::GameObject::create("world");
    engine::GameObject* townNode = engine::GameObject::create("town", worldNode);
    world->worldTransform = worldNode;
    town.groupTransform = townNode;
    // The root has no parent group, so it takes the world's node, while garden takes the node of
    // town.
    EXPECT_EQ(world->root->parentTransform().get(), worldNode);
    EXPECT_EQ(garden.parentTransform().get(), townNode);
}

TEST(MapTreeTest, ObjectsShowTheirSpriteWhateverTheState) {
    const std::shared_ptr<SerWorld> world =
        SerWorld::read(parsed(worldAround(R"({"sgi":"g","o":[{"sn":"bench","sa":{},"pos":{},"size":{}}]})")));
    ASSERT_TRUE(world);
    SerObject& bench = *world->root->childObjects[0];
    EXPECT_FALSE(bench.statesDictionary);
    EXPECT_EQ(bench.getState("fixed"), nullptr);
    EXPECT_EQ(bench.getCurrentSpriteName("fixed"), "bench");

    SerSpriteState fixed;
    fixed.stateId = "fixed";
    fixed.stateTexture = "bench_fixed";
    // The entry "plain" is found but names no texture, so the fallback to the sprite name must
    // depend on the texture and not just on the entry.
    bench.statesDictionary = std::make_shared<std::map<std::string, SerSpriteState>>(
        std::map<std::string, SerSpriteState>{{"fixed", fixed}, {"plain", SerSpriteState{}}});
    EXPECT_EQ(bench.getCurrentSpriteName("fixed"), "bench_fixed");
    EXPECT_EQ(bench.getCurrentSpriteName("plain"), "bench");  // a state without a texture
    EXPECT_EQ(bench.getCurrentSpriteName(std::nullopt), "bench");
}

TEST(MapTreeTest, TheScreenPositionIsTheProjectionOfThePosition) {
    SerObject object;
    object.position = {1.0f, 0.0f, 0.0f};
    const engine::Vector3 first = object.screenPosition();
    EXPECT_NEAR(first.x, 0.7071068f, 1e-7f);
    // Moving the object does not drop the stored projection: after the first call, a change of
    // position no longer shows here.
    object.position = {5.0f, 5.0f, 5.0f};
    EXPECT_EQ(object.screenPosition(), first);  // cached
}

TEST(MapCloneTest, TwoClonesAreIndependentTreesSharingTheGraphAndTables) {
    const std::shared_ptr<SerWorld> loaded = sampleWorld();
    // Two marks set before cloning: a reserved vertex in the graph and a state in the loaded tree.
    // Cloning clears the first and does not carry over the second.
    loaded->graph->createVertex({0.0f, 0.0f, 0.0f})->isOnActiveWalkingPath = true;
    loaded->root->childGroups[0]->currentState = "fixed";

    const std::shared_ptr<SerWorld> first = loaded->clone();
    const std::shared_ptr<SerWorld> second = loaded->clone();
    // The graph is shared, so the reservation is gone for the loaded world as well as for the
    // copies.
    EXPECT_FALSE(loaded->graph->getVertex(1)->isOnActiveWalkingPath);
    EXPECT_EQ(first->graph, loaded->graph);
    EXPECT_EQ(second->graph, loaded->graph);
    EXPECT_EQ(first->graphAccessibility, loaded->graphAccessibility);
    EXPECT_EQ(first->cameraBorder, loaded->cameraBorder);

    // The index names the later town, childGroups[3], in either copy, so the state set below is on
    // another group than the one checked through childGroups[0].
    SerGroup& firstTown = *first->stateGroups.at("town");
    SerGroup& secondTown = *second->stateGroups.at("town");
    EXPECT_NE(&firstTown, &secondTown);
    EXPECT_EQ(first->root->childGroups[0]->currentState, "default");  // fresh run-time state
    firstTown.currentState = "fixed";
    EXPECT_EQ(secondTown.currentState, "default");

    // The copies' indexes name their own trees, and their groups their own world.
    EXPECT_EQ(first->stateGroups.at("town"), first->root->childGroups[3]);
    EXPECT_EQ(first->idObjects.at("lamp"), first->root->childGroups[3]->childObjects[0]);
    EXPECT_NE(first->idObjects.at("lamp"), loaded->idObjects.at("lamp"));
    EXPECT_EQ(first->root->childGroups[0]->childGroups[0]->world(), first.get());
    ASSERT_EQ(first->cloudGroups.size(), 1u);
    EXPECT_EQ(first->cloudGroups[0], first->root->childGroups[1]);

    // Small records and tables are shared, plain fields copied.
    const SerGroup& loadedCloud = *loaded->root->childGroups[1];
    EXPECT_EQ(first->root->childGroups[1]->cloudLock, loadedCloud.cloudLock);
    const SerObject& loadedFlower = *loaded->root->childGroups[0]->childGroups[0]->childObjects[1];
    const SerObject& copiedFlower = *first->root->childGroups[0]->childGroups[0]->childObjects[1];
    EXPECT_EQ(copiedFlower.clickAction, loadedFlower.clickAction);
    EXPECT_EQ(copiedFlower.position, loadedFlower.position);
    EXPECT_EQ(copiedFlower.id, loadedFlower.id);
    EXPECT_EQ(first->root->childGroups[0]->childGroups[1]->visibleInStates,
              loaded->root->childGroups[0]->childGroups[1]->visibleInStates);
    // The first towns of the two trees now differ in currentState ("default" and "fixed"), so
    // equal text also shows that this state is not written out.
    EXPECT_EQ(first->toJSON().ToString(), loaded->toJSON().ToString());
}

}  // namespace
}  // namespace bw
