/*
 * Reads map worlds from JSON text, checks the fields they fill and writes them back to see what
 * survives. One text that uses the whole format serves both the write-back comparison and the
 * field checks, while smaller texts built by worldAround isolate single rules. The rejection tests
 * run on the engine fixture because they also inspect the log. They separate two outcomes: a
 * missing key or a value of the wrong form rejects the whole world, while an object with unusable
 * numbers is dropped and the rest is kept.
 */
#include "support/engine_fixture.h"
#include "town/map/data/map_data_fixture.h"
#include "town/map/data/ser_world.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

using test::parsed;
using test::worldAround;

// Every key of the format, in writing order, with values that print back as written (floats with a point).
const std::string kEveryKey =
    R"({"root":{"g":[)"
    R"({"g":[],"o":[{"sa":{"x":0.5,"y":0.0,"z":0.5},"sc":2.5,"ct":2,"b":{"t":9,"id":4},"sn":"house","fx":1,"fy":1,)"
    R"("pos":{"x":1.0,"y":0.5,"z":-2.0},"size":{"x":2.0,"y":1.0,"z":2.0},)"
    R"("_ca":{"daa":true,"caa":9,"cs":"bench_sound","cps":"leaves","i":12},)"
    R"("_ma":[{"at":1,"fn":"house_anim","cn":"appear"}],"i":"house_1",)"
    R"("anim":{"f":8,"sp":["fountain_1","fountain_2"],"st":["default","fixed"]}}],)"
    R"("b":1,"hod":5,"bud":3,"sgi":"garden","si":[["garden_1","icon_1"],["garden_2","icon_2"]],)"
    R"("cl":{"lockId":"map_cloud_1","minLevel":3},"vis":[["default",0],["fixed",0]],)"
    R"("ts":[["$transition-garden_1",2.0],["$transition-garden_2",1.5]]},)"
    R"({"g":[],"o":[{"sa":{"x":0.0,"y":0.0,"z":0.0},"sc":0.0,"pos":{"x":0.0,"y":0.0,"z":0.0},"size":{"x":1.0,"y":1.0,"z":1.0},"_ma":[]}],)"
    R"("si":[]})"
    R"(],"o":[]},)"
    R"("graph":{"a":[{"i":1,"p":{"x":0.0,"y":0.0,"z":0.0},"vsp":true,"md":2,"mxd":4,"h":1,"c":[[2,1.5]]},)"
    R"({"i":2,"p":{"x":1.5,"y":0.0,"z":0.0},"c":[[1,1.5]]}],"ti":[["alice_home",1]]},)"
    R"("graphAccessibility":{"points":[[100002,[12]]]},)"
    R"("camera":[{"t":3,"p":{"x":4.0,"y":0.0,"z":-4.0},"m":1}]})";

// Both sides are printed by the same JSON writer, so spacing in the source text does not matter,
// but key order and number form do. A field that is read and not written, or written in another
// place, shows up here.
TEST(MapDataRoundTripTest, AFileUsingEveryKeyWritesBackAsRead) {
    const std::shared_ptr<SerWorld> world = SerWorld::read(parsed(kEveryKey));
    ASSERT_TRUE(world);
    EXPECT_EQ(world->toJSON().ToString(), parsed(kEveryKey).ToString());
}

TEST(MapDataRoundTripTest, EveryKeyLandsInItsField) {
    const std::shared_ptr<SerWorld> world = SerWorld::read(parsed(kEveryKey));
    ASSERT_TRUE(world);
    const SerGroup& garden = *world->root->childGroups.at(0);
    EXPECT_TRUE(garden.bakeGroup);
    EXPECT_EQ(garden.hideOnDay, 5);
    EXPECT_EQ(garden.blackUntilDay, 3);
    EXPECT_EQ(garden.statesGroupId, "garden");
    EXPECT_EQ(garden.getStateIconSprite("garden_2"), "icon_2");
    // A state without an entry in "si" gives no icon at all, which callers can tell apart from an
    // empty name.
    EXPECT_EQ(garden.getStateIconSprite("garden_3"), std::nullopt);
    ASSERT_TRUE(garden.cloudLock);
    EXPECT_EQ(garden.cloudLock->lockId, "map_cloud_1");
    EXPECT_EQ(garden.cloudLock->minLevel, 3);
    EXPECT_TRUE(garden.isConditionalGroup);
    // Only the state names of the "vis" pairs are held in this list; the 0 beside each name is
    // still present in the written text, as the write-back test requires.
    EXPECT_EQ(*garden.visibleInStates, (std::vector<std::string>{"default", "fixed"}));
    ASSERT_TRUE(garden.transitionStates);
    EXPECT_EQ(*garden.transitionStates->find("$transition-garden_2"), 1.5f);

    const SerObject& house = *garden.childObjects.at(0);
    EXPECT_EQ(house.sortingAnchor, (engine::Vector3{0.5f, 0.0f, 0.5f}));
    EXPECT_EQ(house.sortingConstant, 2.5f);
    // The file stores enumerations as plain numbers, so renumbering one breaks existing maps. The
    // same number can also differ by key: 9 is EntranceGate under "b" and Bench_Left under "caa".
    EXPECT_EQ(house.colliderType, IsoTransform::ColliderType::BottomOfCube);
    EXPECT_EQ(house.building->type, MapBuildingType::EntranceGate);
    EXPECT_EQ(house.building->id, 4);
    EXPECT_EQ(house.spriteName, "house");
    EXPECT_TRUE(house.flipX);
    EXPECT_TRUE(house.flipY);
    EXPECT_EQ(house.position, (engine::Vector3{1.0f, 0.5f, -2.0f}));
    EXPECT_EQ(house.size, (engine::Vector3{2.0f, 1.0f, 2.0f}));
    EXPECT_TRUE(house.clickAction->defaultAnimationAction);
    EXPECT_EQ(house.clickAction->customAnimationAction, ClickActionCategory::Bench_Left);
    EXPECT_EQ(house.clickAction->clickSound, "bench_sound");
    EXPECT_EQ(house.clickAction->clickParticleSystem, "leaves");
    EXPECT_EQ(house.clickAction->autoId, 12);
    ASSERT_NE(house.getAnimationForType(MapAnimationType::AppearAnimation), nullptr);
    EXPECT_EQ(house.getAnimationForType(MapAnimationType::AppearAnimation)->clipName, "appear");
    // Looking up a type that has no entry gives null, so callers must check before using the
    // result.
    EXPECT_EQ(house.getAnimationForType(MapAnimationType::None), nullptr);
    EXPECT_EQ(house.id, "house_1");
    EXPECT_EQ(house.spriteAnimation->FPS, 8);
    EXPECT_EQ(house.spriteAnimation->sprites, (std::vector<std::string>{"fountain_1", "fountain_2"}));

    const GraphVertexPtr first = world->graph->getVertex(1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->visitorStopPoint);
    EXPECT_EQ(first->minDay, 2);
    EXPECT_EQ(first->maxDay, 4);
    EXPECT_EQ(first->heroId, 1);
    // The track id leads to the very same vertex object as the lookup by number, since the two
    // pointers are compared.
    EXPECT_EQ(world->graph->getVertexByTrackId("alice_home"), first);
    // Asked with the vertices in the order 2, 1, the table still finds its only entry, keyed
    // 100002. The result is a pointer to the list of points.
    EXPECT_EQ(*world->graphAccessibility->getPointsBetweenVertecies(2, 1), std::vector<int>{12});
    ASSERT_EQ(world->cameraBorder->size(), 1u);
    EXPECT_EQ(world->cameraBorder->at(0).type, CameraBorder::Right);
    EXPECT_EQ(world->cameraBorder->at(0).minDay, 1);
}

TEST(MapDataRoundTripTest, EmptyTablesFollowTheirOwnRules) {
    // An empty "vis" makes a conditional group written without "vis"; an empty "ts" is no table once written;
    // an empty "si" stays an empty table.
    const std::string text = worldAround(R"({"g":[{"g":[],"o":[],"si":[],"vis":[],"ts":[]}],"o":[]})");
    const std::shared_ptr<SerWorld> world = SerWorld::read(parsed(text));
    ASSERT_TRUE(world);
    const SerGroup& group = *world->root->childGroups.at(0);
    EXPECT_TRUE(group.isConditionalGroup);
    EXPECT_TRUE(group.visibleInStates->empty());
    ASSERT_TRUE(group.transitionStates);
    EXPECT_TRUE(group.transitionStates->empty());

    const JSONObject written = world->toJSON();
    EXPECT_EQ(written.ToString(), parsed(worldAround(R"({"g":[{"g":[],"o":[],"si":[]}],"o":[]})")).ToString());
    // Writing is not lossless here: the group that was conditional with no states comes back as an
    // unconditional one, because its "vis" key was not written.
    const std::shared_ptr<SerWorld> again = SerWorld::read(written);
    ASSERT_TRUE(again);
    const SerGroup& reread = *again->root->childGroups.at(0);
    EXPECT_FALSE(reread.isConditionalGroup);
    EXPECT_FALSE(reread.transitionStates);
    // An empty icon table is still a table after the second reading, unlike the transition table,
    // which is now null.
    ASSERT_TRUE(reread.stateIcons);
    EXPECT_TRUE(reread.stateIcons->empty());
}

TEST(MapDataRoundTripTest, FlagsCountByPresenceAndMissingNumbersReadZero) {
    const std::string text =
        worldAround(R"({"g":[{"b":0,"hod":0,"o":[{"sa":{},"pos":{"x":1},"size":{},"fx":0,"anim":{"sp":["a"]}}]}]})");
    const std::shared_ptr<SerWorld> world = SerWorld::read(parsed(text));
    ASSERT_TRUE(world);
    const SerGroup& group = *world->root->childGroups.at(0);
    // The key's presence sets the flag, so "b":0 and "fx":0 both read as true. "hod" is a real
    // number and keeps its 0. To clear a flag the key must be left out.
    EXPECT_TRUE(group.bakeGroup);
    EXPECT_EQ(group.hideOnDay, 0);
    EXPECT_FALSE(group.isConditionalGroup);
    EXPECT_FALSE(group.stateIcons);
    const SerObject& object = *group.childObjects.at(0);
    EXPECT_TRUE(object.flipX);
    EXPECT_FALSE(object.flipY);
    // Components that are not given read as zero, so {"x":1} becomes (1, 0, 0).
    EXPECT_EQ(object.position, (engine::Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(object.sortingConstant, 0.0f);
    EXPECT_FALSE(object.mapAnimations);
    // The record has frames but no "f", and reading puts 0 over the default of 1 that a newly made
    // animation has. Such an animation therefore has no frame rate, unlike one built in code.
    EXPECT_EQ(object.spriteAnimation->FPS, 0);
    EXPECT_EQ(SerSpriteAnimation{}.FPS, 1);
    EXPECT_TRUE(world->cameraBorder->empty());
}

TEST(MapDataRoundTripTest, NumbersOutsideTheEnumerationsAreKept) {
    const std::string text = worldAround(
        R"({"g":[],"o":[{"sa":{},"ct":7,"b":{"t":40,"id":1},"pos":{},"size":{},"_ca":{"daa":false,"caa":77}}]})");
    const std::shared_ptr<SerWorld> world = SerWorld::read(parsed(text));
    ASSERT_TRUE(world);
    const SerObject& object = *world->root->childObjects.at(0);
    // Unknown numbers are neither clamped nor replaced on reading, so code that switches on these
    // enumerations must cope with values that have no name. Writing gives 7 and 77 back unchanged,
    // which keeps the data of such a map intact.
    EXPECT_EQ(static_cast<int>(object.colliderType), 7);
    EXPECT_EQ(static_cast<int>(object.building->type), 40);
    EXPECT_EQ(static_cast<int>(object.clickAction->customAnimationAction), 77);
    const JSONObject written = object.toJSON();
    EXPECT_EQ(written.getInt("ct"), 7);
    EXPECT_EQ(written.getObject("_ca")->getInt("caa"), 77);
}

TEST(MapDataRoundTripTest, SpriteStatesWriteTheirTextureWithItsAnimationFlag) {
    SerSpriteState state;
    state.stateId = "fixed";
    // Without a texture only the state id is written. Once a texture is set, its name and the flag
    // follow, the flag as the number 1.
    EXPECT_EQ(state.toJSON().ToString(), R"({"si":"fixed"})");
    state.stateTexture = "bench_fixed";
    state.animateTextureChange = true;
    EXPECT_EQ(state.toJSON().ToString(), R"({"si":"fixed","st":"bench_fixed","atc":1})");

    // The flag belongs to the texture: "atc" on its own is ignored on reading, just as it is not
    // written without "st".
    const SerSpriteState flagWithoutTexture = JSONObject::read<SerSpriteState>(parsed(R"({"si":"a","atc":1})"));
    EXPECT_FALSE(flagWithoutTexture.animateTextureChange);
    const SerSpriteState read = JSONObject::read<SerSpriteState>(state.toJSON());
    EXPECT_EQ(read.stateTexture, "bench_fixed");
    EXPECT_TRUE(read.animateTextureChange);
}

class MapDataRejectionTest : public test::EngineFixture {};

TEST_F(MapDataRejectionTest, AFileMissingARequiredKeyIsRejectedWholeNamingTheKey) {
    struct Case {
        const char* key;
        std::string text;
    };
    const std::string object = R"({"sa":{},"pos":{},"size":{}})";
    const auto withObject = [](const std::string& record) { return worldAround(R"({"o":[)" + record + "]}"); };
    // The named key is absent at the level where it belongs: the world itself, an object in the
    // root group, or a camera entry for "p". A gap deep inside must reject the file just as one at
    // the top does.
    const std::vector<Case> cases{
        {"root", R"({"graph":{},"graphAccessibility":{}})"},
        {"graph", R"({"root":{},"graphAccessibility":{}})"},
        {"graphAccessibility", R"({"root":{},"graph":{}})"},
        {"sa", withObject(R"({"pos":{},"size":{}})")},
        {"pos", withObject(R"({"sa":{},"size":{}})")},
        {"size", withObject(R"({"sa":{},"pos":{}})")},
        {"p", R"({"root":{},"graph":{},"graphAccessibility":{},"camera":[{"t":1}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The log is emptied for each case, so a message from an earlier case cannot satisfy this
        // one.
        clearLog();
        EXPECT_EQ(SerWorld::read(parsed(c.text)), nullptr);
        // The key is searched for with its quotes, so a message about "pos" cannot pass for one
        // about "p".
        EXPECT_TRUE(logContains(std::string("\"") + c.key + "\"", engine::LogLevel::Error));
    }
    // The counterpart to the cases: the same wrapper with all three keys is accepted, even though
    // their values are empty objects. The rejections of the object cases thus come from the
    // missing key alone.
    EXPECT_TRUE(SerWorld::read(parsed(withObject(object))));
}

TEST_F(MapDataRejectionTest, AValueOfTheWrongFormRejectsTheFile) {
    // Text stands where a number belongs, and in the next world a number stands where a group
    // belongs. Both must give null instead of a partly filled world.
    EXPECT_EQ(SerWorld::read(parsed(worldAround(R"({"o":[{"sa":{},"pos":{"x":"far"},"size":{}}]})"))), nullptr);
    EXPECT_EQ(SerWorld::read(parsed(worldAround(R"({"g":[7]})"))), nullptr);
    EXPECT_TRUE(logContains("[SerWorld]", engine::LogLevel::Error));
}

TEST_F(MapDataRejectionTest, AnObjectWithoutAFiniteBoxIsLeftOutAndLogged) {
    // The largest float is about 3.4e38, so 1e39 and -1e40 do not fit and leave no finite value.
    // The three bad records put such a number in the position, the size and the sorting anchor in
    // turn; the first record has ordinary numbers and must survive.
    const std::string text = worldAround(R"({"o":[)"
                                         R"({"i":"kept","sa":{},"pos":{"x":1},"size":{"x":1,"y":1,"z":1}},)"
                                         R"({"i":"huge","sa":{},"pos":{"x":1e39},"size":{}},)"
                                         R"({"i":"flat","sa":{},"pos":{},"size":{"y":-1e40}},)"
                                         R"({"i":"anchor","sa":{"z":1e39},"pos":{},"size":{}}]})");
    const std::shared_ptr<SerWorld> world = SerWorld::read(parsed(text));
    ASSERT_TRUE(world);
    ASSERT_EQ(world->root->childObjects.size(), 1u);
    EXPECT_EQ(world->root->childObjects[0]->id, "kept");
    // A dropped object must be missing from the id table as well, or a lookup by id would find
    // something that is not in any group.
    EXPECT_EQ(world->idObjects.size(), 1u);
    for (const char* id : {"huge", "flat", "anchor"}) {
        // Each dropped object is named in a warning, not an error, since the world itself is still
        // accepted.
        EXPECT_TRUE(logContains(std::string("\"") + id + "\"", engine::LogLevel::Warning)) << id;
    }
}

}  // namespace
}  // namespace bw
