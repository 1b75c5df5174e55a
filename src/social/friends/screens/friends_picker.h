#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/callbacks/engine_event.h"
#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table.h"
#include "platform/ui/toggle.h"
#include "record/player/social_friend.h"
#include "shell/views/web_sprite.h"

namespace bw {

// One social-network friend of the picker: the photo, the first name and the check box.
class CheckBoxFriend : public engine::Component {
public:
    struct Params {
        SocialFriendPtr friendRecord;
        bool is_selected = false;
    };

    // Shows the friend and sets the box without a click; later changes of the box by the player raise
    // signalOnCheckBoxClick.
    void createCheckBoxFriend(Params params);
    bool isSelected() const;
    void select();
    void deselect();

    engine::Ref<ui::Label> playerNameLabel;
    engine::Ref<WebSprite> photo;
    engine::Ref<ui::Toggle> checkBox;
    SocialFriendPtr friendRecord;
    EngineEvent<const SocialFriendPtr&> signalOnCheckBoxClick;
};

// A multi-select list of social-network friends with a search and a select-all: at most 24 rows at a time.
class FriendsPicker : public engine::Component {
public:
    static constexpr std::size_t kMaxRows = 24;

    // The friends the picker offers, one entry per id (the first of repeated ids); a later call replaces them.
    void initFriends(const std::vector<SocialFriendPtr>& friends);
    // Trimmed and empty: every friend; otherwise the friends whose transliterated, lower-case name contains the
    // text transliterated and lowered the same way.
    void filterFriends(std::string_view text);
    // Selects every listed friend, unless all are selected and not forced: then clears them. Friends hidden by
    // the search keep their selection.
    void selectAll(bool force_select);
    void onItemClick(const SocialFriendPtr& friendRecord);
    const std::vector<SocialFriendPtr>& getSelectedFriends() const { return selected_; }
    const std::vector<SocialFriendPtr>& visibleFriends() const { return visible_friends_; }
    bool selectAllChecked() const { return select_all_checked_; }
    std::size_t shownRows() const;

    engine::Ref<ui::Table> friendsList;
    engine::Ref<ui::ScrollView> scrollView;
    std::string oneItemTemplate;
    SignalInt signalSelectAllChanged;

private:
    bool isSelected(const SocialFriendPtr& friendRecord) const;
    void selectItem(const SocialFriendPtr& friendRecord);
    void deselectItem(const SocialFriendPtr& friendRecord);
    void updateSelectAllCheckbox();
    void setSelectAllState(bool checked);
    void updateVisibleFriends();
    CheckBoxFriend* getNode(const SocialFriendPtr& friendRecord, bool create);

    std::map<std::string, engine::Ref<CheckBoxFriend>> checkbox_friends_;
    std::vector<SocialFriendPtr> all_friends_;
    std::vector<SocialFriendPtr> visible_friends_;
    std::vector<SocialFriendPtr> selected_;
    bool select_all_checked_ = true;
};

}  // namespace bw
