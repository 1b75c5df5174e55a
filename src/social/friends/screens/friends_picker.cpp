/*
 * Keeps a searchable multi-select list of friends, building a row only when its friend first has
 * to be shown. Its state is three lists: the friends offered, those the search leaves, and the
 * selected ones, which a search does not change. initFriends and filterFriends choose the visible
 * friends, and updateVisibleFriends puts the first of them on screen through getNode. A player's
 * tick travels from the toggle through the row's event to onItemClick, which changes the selection
 * and then re-evaluates the select-all state.
 */
#include "social/friends/screens/friends_picker.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/ui/drag_scroll_view.h"
#include "platform/ui/markup.h"

namespace bw {

namespace {

// Returns a view into the caller's text, so the result is good only while that text lives; "  Ann
// " gives "Ann".
std::string_view trimmed(std::string_view text) {
    // std::isspace is undefined for negative values other than EOF, which a signed char can hold
    // for non-ASCII bytes, hence the cast.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void CheckBoxFriend::createCheckBoxFriend(Params params) {
    friendRecord = std::move(params.friendRecord);
    if (!friendRecord) return;
    if (WebSprite* picture = photo.get()) picture->setSpriteUrl(friendRecord->photo);
    if (ui::Label* name = playerNameLabel.get()) name->setText(ui::escapeMarkup(friendRecord->firstName));
    if (ui::Toggle* box = checkBox.get()) {
        box->setValue(params.is_selected, false);
        // getNode calls this once per new row. A second call would add a second listener, and one
        // tick would then flip the selection twice.
        box->onChange().add([self = engine::Ref<CheckBoxFriend>(this)](bool) {
            if (CheckBoxFriend* row = self.get(); row && row->friendRecord)
                row->signalOnCheckBoxClick.invoke(row->friendRecord);
        });
    }
}

bool CheckBoxFriend::isSelected() const {
    return checkBox && checkBox->value();
}

void CheckBoxFriend::select() {
    if (ui::Toggle* box = checkBox.get()) box->setValue(true, false);
}

void CheckBoxFriend::deselect() {
    if (ui::Toggle* box = checkBox.get()) box->setValue(false, false);
}

void FriendsPicker::initFriends(const std::vector<SocialFriendPtr>& friends) {
    all_friends_.clear();
    std::set<std::string> ids;
    // Null records are dropped here, which is why the filter and the row code dereference entries
    // unchecked.
    for (const SocialFriendPtr& record : friends)
        if (record && ids.insert(record->id).second) all_friends_.push_back(record);
    visible_friends_ = all_friends_;
    updateVisibleFriends();
}

void FriendsPicker::filterFriends(std::string_view text) {
    const std::string_view search = trimmed(text);
    if (search.empty()) {
        visible_friends_ = all_friends_;
    } else {
        const std::string key = SocialFriend::transliterate(search);
        visible_friends_.clear();
        for (const SocialFriendPtr& record : all_friends_) {
            if (record->transliterateName().find(key) != std::string::npos) visible_friends_.push_back(record);
        }
    }
    updateSelectAllCheckbox();
    updateVisibleFriends();
}

bool FriendsPicker::isSelected(const SocialFriendPtr& friendRecord) const {
    // Compares ids rather than pointers, so another record object of the same friend still counts
    // as selected.
    return std::any_of(selected_.begin(), selected_.end(),
                       [&](const SocialFriendPtr& chosen) { return chosen->id == friendRecord->id; });
}

// The box is set without raising a click, otherwise the change would come back through
// onItemClick. A friend without a row is recorded all the same, and getNode ticks the box if a row
// is made later.
void FriendsPicker::selectItem(const SocialFriendPtr& friendRecord) {
    if (CheckBoxFriend* row = getNode(friendRecord, false)) row->select();
    if (!isSelected(friendRecord)) selected_.push_back(friendRecord);
}

void FriendsPicker::deselectItem(const SocialFriendPtr& friendRecord) {
    if (CheckBoxFriend* row = getNode(friendRecord, false)) row->deselect();
    auto found = std::find_if(selected_.begin(), selected_.end(),
                              [&](const SocialFriendPtr& chosen) { return chosen->id == friendRecord->id; });
    // Erasing one entry is enough, since selectItem adds an id only when it is absent.
    if (found != selected_.end()) selected_.erase(found);
}

void FriendsPicker::onItemClick(const SocialFriendPtr& friendRecord) {
    if (!friendRecord) return;
    if (isSelected(friendRecord)) {
        deselectItem(friendRecord);
    } else {
        selectItem(friendRecord);
    }
    updateSelectAllCheckbox();
}

void FriendsPicker::setSelectAllState(bool checked) {
    if (checked == select_all_checked_) return;
    select_all_checked_ = checked;
    signalSelectAllChanged.invoke(checked ? 1 : 0);
}

void FriendsPicker::updateSelectAllCheckbox() {
    const std::size_t selectedCount = selected_.size();
    // Ids are unique in both lists, so 5 selected can't cover 8 visible and no scan is needed.
    // With 5 selected and 3 visible the scan below decides, as the 5 may be hidden by the search.
    if (selectedCount == 0 || selectedCount < visible_friends_.size()) {
        setSelectAllState(false);
        return;
    }
    setSelectAllState(std::all_of(visible_friends_.begin(), visible_friends_.end(),
                                  [this](const SocialFriendPtr& record) { return isSelected(record); }));
}

void FriendsPicker::selectAll(bool force_select) {
    const auto visibleSelected =
        static_cast<std::size_t>(std::count_if(visible_friends_.begin(), visible_friends_.end(),
                                               [this](const SocialFriendPtr& record) { return isSelected(record); }));
    // With 10 of 30 visible friends selected, the other 20 are added; with 30 of 30 the visible
    // ones are cleared, unless forced.
    const bool selectEvery = visibleSelected != visible_friends_.size() || force_select;
    for (const SocialFriendPtr& record : visible_friends_) {
        if (selectEvery) {
            if (!isSelected(record)) selectItem(record);
        } else {
            deselectItem(record);
        }
    }
    select_all_checked_ = selectEvery;
    // Raised even when the state is unchanged, unlike in setSelectAllState.
    signalSelectAllChanged.invoke(selectEvery ? 1 : 0);
}

std::size_t FriendsPicker::shownRows() const {
    std::size_t shown = 0;
    for (const auto& [id, row] : checkbox_friends_)
        if (row && row->gameObject().activeSelf()) ++shown;
    return shown;
}

void FriendsPicker::updateVisibleFriends() {
    // Rows outlive the search that made them, so hide them all before showing the current result.
    // With 40 matches the first 24 get rows.
    for (const auto& [id, row] : checkbox_friends_)
        if (row) row->gameObject().setActive(false);
    const std::size_t count = std::min(visible_friends_.size(), kMaxRows);
    for (std::size_t i = 0; i < count; ++i)
        if (CheckBoxFriend* row = getNode(visible_friends_[i], true)) row->gameObject().setActive(true);
    if (ui::Table* table = friendsList.get()) table->reposition();
    if (ui::ScrollView* scroll = scrollView.get()) scroll->resetPosition();
}

CheckBoxFriend* FriendsPicker::getNode(const SocialFriendPtr& friendRecord, bool create) {
    // An entry whose row is gone counts as missing, and a new row then replaces it in the map.
    if (auto found = checkbox_friends_.find(friendRecord->id); found != checkbox_friends_.end() && found->second)
        return found->second.get();
    if (!create || !friendsList) return nullptr;
    auto made = engine::Engine::current().templates().instantiate(oneItemTemplate, &friendsList->gameObject());
    CheckBoxFriend* row = made && made->root ? made->root->getComponent<CheckBoxFriend>() : nullptr;
    if (!row) return nullptr;
    row->createCheckBoxFriend({friendRecord, isSelected(friendRecord)});
    row->signalOnCheckBoxClick.addListener([self = engine::Ref<FriendsPicker>(this)](const SocialFriendPtr& clicked) {
        if (self) self->onItemClick(clicked);
    });
    for (ui::DragScrollView* drag : made->root->getComponentsInChildren<ui::DragScrollView>())
        drag->setScrollView(scrollView.get());
    checkbox_friends_[friendRecord->id] = row;
    return row;
}

}  // namespace bw
