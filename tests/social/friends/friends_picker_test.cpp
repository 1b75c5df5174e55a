/*
 * Exercises the friends picker through its list, search, taps and select-all, without drawing
 * anything. The fixture registers the screens, gives the picker a table for its rows and records
 * each select-all signal. Tests fill the list with initFriends, then compare the selected and
 * visible friends by id. The number of rows shown is separate from the number of friends listed,
 * and a search narrows the list without touching the selection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/table.h"
#include "social/friends/screens/friends_picker.h"
#include "social/friends/screens/register_friends_screens.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

SocialFriendPtr person(const std::string& id, const std::string& name) {
    auto record = std::make_shared<SocialFriend>();
    record->id = id;
    record->name = name;
    // A name without a space makes find return npos, and substr then takes the whole name.
    record->firstName = name.substr(0, name.find(' '));
    return record;
}

std::vector<SocialFriendPtr> people(int count) {
    std::vector<SocialFriendPtr> list;
    for (int i = 0; i < count; ++i) list.push_back(person("id" + std::to_string(i), "Friend " + std::to_string(i)));
    return list;
}

std::vector<std::string> idsOf(const std::vector<SocialFriendPtr>& list) {
    std::vector<std::string> ids;
    for (const SocialFriendPtr& record : list) ids.push_back(record->id);
    return ids;
}

class FriendsPickerTest : public test::EngineFixture {
protected:
    FriendsPickerTest() {
        // Registered first, because the rows are created from a template that is looked up by the
        // name set below.
        registerFriendsScreens(engine().scenes(), engine().templates());
        engine::GameObject& root = *engine::GameObject::create("Picker");
        picker_ = root.addComponent<FriendsPicker>();
        picker_->friendsList = engine::GameObject::create("Rows", &root)->addComponent<ui::Table>();
        picker_->oneItemTemplate = "FriendsPicker.CheckBoxFriend";
        picker_->signalSelectAllChanged.addListener([this](std::int32_t state) { signals_.push_back(state); });
    }
    FriendsPicker* picker_ = nullptr;
    std::vector<std::int32_t> signals_;
};

TEST_F(FriendsPickerTest, ThirtyFriendsShowTwentyFourRowsAndSelectAllTakesAllThirty) {
    EXPECT_TRUE(picker_->selectAllChecked()) << "a new picker reports select-all as on";
    picker_->initFriends(people(30));
    EXPECT_EQ(picker_->shownRows(), 24u);
    // Despite its false argument the call selects here, as nothing is selected yet. When the
    // listed friends are all selected already, the same call clears them.
    picker_->selectAll(false);
    // Six of the thirty have no row, so the selection has to work on the list and not on the rows.
    EXPECT_EQ(picker_->getSelectedFriends().size(), 30u);
    EXPECT_EQ(signals_, std::vector<std::int32_t>{1});
}

TEST_F(FriendsPickerTest, ASecondCallOrARepeatedFriendKeepsOneEntryPerIdSoSelectAllTurnsOn) {
    std::vector<SocialFriendPtr> list = people(3);
    // The same id under another name: the first entry, id1 in second place, is the one kept.
    list.push_back(person("id1", "Friend 1 again"));
    picker_->initFriends(list);
    picker_->initFriends(list);
    EXPECT_EQ(idsOf(picker_->visibleFriends()), (std::vector<std::string>{"id0", "id1", "id2"}));
    // Select-all turns on through single taps once the last listed friend is selected.
    for (const SocialFriendPtr& record : picker_->visibleFriends()) picker_->onItemClick(record);
    EXPECT_TRUE(picker_->selectAllChecked());
}

TEST_F(FriendsPickerTest, TheSearchIsTrimmedCaseFreeAndTransliterated) {
    picker_->initFriends({person("a", "Анна Смирнова"), person("b", "Ben Moreau"), person("c", "Chloé Dubois")});
    // The query loses its spaces and its case, and the Cyrillic name is matched by its Latin
    // spelling. In the same way chloe finds the name with an accent.
    picker_->filterFriends("  ANNA ");
    EXPECT_EQ(idsOf(picker_->visibleFriends()), std::vector<std::string>{"a"});
    picker_->filterFriends("chloe");
    EXPECT_EQ(idsOf(picker_->visibleFriends()), std::vector<std::string>{"c"});
    picker_->filterFriends("nobody");
    EXPECT_TRUE(picker_->visibleFriends().empty());
    EXPECT_EQ(picker_->shownRows(), 0u);
    // An empty result does not count as fully selected, although no listed friend is unselected.
    EXPECT_FALSE(picker_->selectAllChecked());
    picker_->filterFriends("");
    EXPECT_EQ(picker_->visibleFriends().size(), 3u);
}

TEST_F(FriendsPickerTest, SelectAllOfASearchLeavesTheHiddenSelectionAlone) {
    std::vector<SocialFriendPtr> list{person("a1", "Ann One"), person("a2", "Ann Two"), person("a3", "Ann Three"),
                                      person("b1", "Bob One"), person("b2", "Bob Two")};
    picker_->initFriends(list);
    // Selects all five. The search then lists three, and the second call clears those three,
    // leaving b1 and b2 selected out of sight.
    picker_->selectAll(false);
    picker_->filterFriends("ann");
    EXPECT_TRUE(picker_->selectAllChecked()) << "the three listed are selected";
    picker_->selectAll(false);
    EXPECT_EQ(idsOf(picker_->getSelectedFriends()), (std::vector<std::string>{"b1", "b2"}));
    // Select-all is judged on the listed friends, so it is off although two hidden ones remain
    // selected.
    EXPECT_FALSE(picker_->selectAllChecked());
}

TEST_F(FriendsPickerTest, TappingARowTwiceSelectsAndDeselectsItOnce) {
    picker_->initFriends(people(2));
    const SocialFriendPtr first = picker_->visibleFriends()[0];
    picker_->onItemClick(first);
    EXPECT_EQ(idsOf(picker_->getSelectedFriends()), std::vector<std::string>{"id0"});
    // The first tap leaves one of two selected and sends 0 for off. After the second none is
    // selected, but select-all is still off, so no further signal follows.
    picker_->onItemClick(first);
    EXPECT_TRUE(picker_->getSelectedFriends().empty());
    EXPECT_EQ(signals_, std::vector<std::int32_t>{0}) << "select-all turned off at the first update";
}

}  // namespace
}  // namespace bw
