/*
 * Builds the friends pop-up, the rows of its two tabs and the friend picker's row in code, and
 * registers the builders by name. Each builder places objects under a parent, adds the visible
 * blocks and touch parts, then stores references to them in the fields of the component that will
 * drive them. The texts of names and requests stay empty here, because the rows fill them in when
 * they are created for a player or a request. State layouts are built after the objects they
 * switch, since they take references to them.
 */
#include "social/friends/screens/register_friends_screens.h"

#include <string>

#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/font_library.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"
#include "platform/ui/toggle.h"
#include "screens/shared/avatars/friend_full_avatar.h"
#include "screens/shared/avatars/player_avatar_viewer.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"
#include "shell/widgets/vertical_scroll_view.h"
#include "social/friends/screens/friends_picker.h"
#include "social/friends/screens/friends_pop_up.h"
#include "social/social_widgets.h"

namespace bw {
namespace {

// A template is found by its name, so the same constants are used to register the rows and to tell
// each tab which template to instantiate.
constexpr const char* kFriendRow = "FriendsPopUp.OneFarmFriend";
constexpr const char* kMessageRow = "FriendsPopUp.OneFarmMessage";
constexpr const char* kPickerRow = "FriendsPicker.CheckBoxFriend";
constexpr int kDepth = 4;

// A row is 900 wide in a view of 920, which leaves 10 units on either side of a centred row.
constexpr int kRowWidth = 900;
constexpr int kRowHeight = 200;
constexpr int kViewWidth = 920;
constexpr int kViewHeight = 900;
constexpr float kViewY = 10.0f;
// With the view centred on kViewY, its lower edge lies at 10 - 450 = -440, so buttons at -600
// stand clear below the list.
constexpr float kBottomY = -600.0f;
const render::Color kRowPaper = render::Color::fromBytes(250, 240, 220);
const render::Color kViewPaper = render::Color::fromBytes(238, 226, 204);
const render::Color kTabActive = render::Color::fromBytes(255, 246, 226);
const render::Color kTabInactive = render::Color::fromBytes(214, 190, 150);
const render::Color kInactiveFace = render::Color::fromBytes(170, 164, 156);
// Rows lie below the buttons' frames (depth 3) and their own pictures above them.
constexpr int kPaperDepth = 1;

// A button whose face shows one of two looks by its layout's Active and Inactive states.
GGButton& addTwoLookButton(engine::GameObject& row, const char* name, float x, const std::string& title,
                           engine::Ref<StateLayout>& layout) {
    engine::GameObject& object = placeObject(name, row, x, 0.0f);
    engine::GameObject& active = placeObject("Active", object, 0.0f, 0.0f);
    engine::GameObject& inactive = placeObject("Inactive", object, 0.0f, 0.0f);
    // Both looks are built alike at the same spot and differ only in the face colour. The depths
    // rise from face to icon to caption, so the caption is never covered by the icon.
    for (engine::GameObject* look : {&active, &inactive}) {
        addBlock(*look, 120, 150, look == &active ? widget_style::kBlueButton : kInactiveFace, kDepth + 1);
        ui::Label& caption = addLabel(placeObject("Title", *look, 0.0f, -40.0f), Translation::_(title), 30,
                                      render::Color::white(), kDepth + 3);
        caption.setSize(110, 44);
        addBlock(placeObject("Icon", *look, 0.0f, 20.0f), 70, 70, render::Color::white(), kDepth + 2)
            .setSprite(sprite_names::kPanelEnergy);
    }
    // The touch box sits on the button itself and not on either look, so it does not depend on
    // which one is shown. It starts at minus half of 120 by 150, which centres it on the button
    // and matches the size of the faces.
    object.addComponent<ui::BoxCollider>()->setBox({-60.0f, -75.0f, 120.0f, 150.0f});
    object.addComponent<ui::Button>();
    // Lets a drag that starts on the button scroll the list. The scroll view is not known while
    // the template is built, so the tab sets it on each row it instantiates.
    object.addComponent<ui::DragScrollView>();
    // The state names come from the same stateName that belongs to IconMode, so the values passed
    // by OneFarmFriend::setIconMode find their state. The result goes into the caller's field,
    // which is how the row reaches this layout later.
    layout = &addStateLayout(object, {showingState(stateName(OneFarmFriend::IconMode::Active), {&active}),
                                      showingState(stateName(OneFarmFriend::IconMode::Inactive), {&inactive})});
    return *object.addComponent<GGButton>();
}

// Builds the template of a friend's row without any player data. The ask and send buttons are 120
// wide at 255 and 385, so they cover 195 to 315 and 325 to 445, which leaves 10 units between them
// and 5 to the row's edge at 450. Check these sums before moving or widening a button.
void buildFriendRow(engine::TemplateInstance& made) {
    engine::GameObject& row = *made.root;
    addBlock(row, kRowWidth, kRowHeight, kRowPaper, kPaperDepth);
    row.addComponent<ui::BoxCollider>();
    // The row's own collider and drag part let a scroll start on the bare paper between the
    // buttons as well.
    row.addComponent<ui::DragScrollView>();
    auto* friendRow = row.addComponent<OneFarmFriend>();
    friendRow->avatarViewer = &addFriendFullAvatar(placeObject("Avatar", row, -360.0f, 0.0f), 160, kDepth + 1);
    ui::Label& name = addLabel(placeObject("Name", row, -140.0f, 0.0f), "", 44, kPlainInk, kDepth + 1);
    name.setSize(260, 120);
    name.setFont(render::FontFace::Bold);
    friendRow->farmFriendName = &name;
    engine::GameObject& social = placeObject("SocialMarker", row, -260.0f, 60.0f);
    addBlock(social, 44, 44, widget_style::kBlueButton, kDepth + 2);
    // Starts hidden, and createRow shows it only for a player with a social account, so a row
    // without a player never shows the marker.
    social.setActive(false);
    friendRow->facebookIcon = &social;
    CandyButton& visit = addSocialButton(row, "Visit", 95.0f, 0.0f, "Visit", 190);
    visit.gameObject().addComponent<ui::DragScrollView>();
    friendRow->buttonVisitFriend = &visit;
    friendRow->buttonAskEnergy = &addTwoLookButton(row, "Ask", 255.0f, "Ask", friendRow->askLifeLayout);
    friendRow->buttonSendEnergy = &addTwoLookButton(row, "Send", 385.0f, "Send", friendRow->sendLifeLayout);
}

GGButton& addRoundAction(engine::GameObject& row, const char* name, float x, render::Color face,
                         std::string_view sprite) {
    engine::GameObject& object = placeObject(name, row, x, 0.0f);
    addBlock(object, 110, 110, face, kDepth + 1);
    addBlock(placeObject("Icon", object, 0.0f, 0.0f), 70, 70, render::Color::white(), kDepth + 2).setSprite(sprite);
    object.addComponent<ui::Button>();
    object.addComponent<ui::DragScrollView>();
    return *object.addComponent<GGButton>();
}

// Builds the template of a request's row. Both the sender's name and the description start empty
// and are written by OneFarmMessage::createRow, which also picks one of the tinted papers.
void buildMessageRow(engine::TemplateInstance& made) {
    engine::GameObject& row = *made.root;
    addBlock(row, kRowWidth, kRowHeight, kRowPaper, kPaperDepth);
    row.addComponent<ui::BoxCollider>();
    row.addComponent<ui::DragScrollView>();
    auto* message = row.addComponent<OneFarmMessage>();
    std::vector<StateLayoutVariant> designs;
    // One tinted paper is made for each message type, full size and at the same place, and the
    // layout picks the one to show. A new FarmMessageType needs an entry here and a name in
    // stateName, or its rows have no paper to switch to.
    for (const auto& [type, tint] :
         {std::pair{OneFarmMessage::FarmMessageType::NewLife, render::Color::fromBytes(236, 248, 220)},
          std::pair{OneFarmMessage::FarmMessageType::BeFriends, render::Color::fromBytes(250, 240, 220)},
          std::pair{OneFarmMessage::FarmMessageType::SendLife, render::Color::fromBytes(252, 232, 214)}}) {
        engine::GameObject& paper = placeObject(std::string(stateName(type)), row, 0.0f, 0.0f);
        // The papers lie at kDepth, above the row's base paper at kPaperDepth, and the avatar and
        // texts start at kDepth + 1, so they stay visible on whichever tint is shown.
        addBlock(paper, kRowWidth, kRowHeight, tint, kDepth);
        designs.push_back(showingState(stateName(type), {&paper}));
    }
    message->farmMessageTypeLayout = &addStateLayout(row, std::move(designs));
    message->avatarViewer = &addPlayerAvatarViewer(placeObject("Avatar", row, -370.0f, 0.0f), 140, kDepth + 1);
    ui::Label& title = addLabel(placeObject("Title", row, -110.0f, 45.0f), "", 42, kPlainInk, kDepth + 1);
    title.setSize(340, 60);
    title.setFont(render::FontFace::Bold);
    message->titleLabel = &title;
    ui::Label& description = addLabel(placeObject("Description", row, -110.0f, -30.0f), "", 30, kPlainInk, kDepth + 1);
    description.setSize(340, 90);
    message->descriptionLabel = &description;
    MergeItemPrizeViewer& prize = MergeItemPrizeViewer::create(row, 150.0f, 0.0f);
    prize.gameObject().transform().setLocalScale({0.6f, 0.6f, 1.0f});
    message->prizeViewer = &prize;
    // The row component accepts a list of buttons for each answer and hooks them all; this design
    // gives it one of each.
    message->acceptButtons.emplace_back(
        &addRoundAction(row, "Accept", 285.0f, widget_style::kGreenButton, sprite_names::kPurchaseSuccess));
    message->declineButtons.emplace_back(
        &addRoundAction(row, "Decline", 400.0f, kInactiveFace, sprite_names::kPurchaseFailure));
}

// A picker row: the photo over avatar picture 0, the first name, and the check box; its touch box is 132 by
// 173 units, half a unit lower than the row.
void buildPickerRow(engine::TemplateInstance& made) {
    engine::GameObject& row = *made.root;
    addBlock(row, 132, 173, kRowPaper, kDepth);
    row.addComponent<ui::BoxCollider>()->setBox({-66.0f, -87.0f, 132.0f, 173.0f});
    row.addComponent<ui::DragScrollView>();
    auto* item = row.addComponent<CheckBoxFriend>();
    engine::GameObject& photo = placeObject("Photo", row, 0.0f, 20.0f);
    ui::Sprite& picture = addBlock(photo, 110, 110, render::Color::white(), kDepth + 1);
    picture.setSprite(std::string(sprite_names::kAvatars[0]));
    auto* web = photo.addComponent<WebSprite>();
    // The web picture is drawn on the same sprite that was just given the avatar picture, so the
    // two share one place and size and no second sprite has to be hidden.
    web->showSpriteAt = &picture;
    item->photo = web;
    ui::Label& name = addLabel(placeObject("Name", row, 0.0f, -60.0f), "", 26, kPlainInk, kDepth + 1);
    name.setSize(124, 40);
    item->playerNameLabel = &name;
    engine::GameObject& box = placeObject("CheckBox", row, 45.0f, 65.0f);
    addBlock(box, 40, 40, kViewPaper, kDepth + 2);
    ui::Sprite& mark = addBlock(placeObject("Mark", box, 0.0f, 0.0f), 36, 36, render::Color::white(), kDepth + 3);
    mark.setSprite(sprite_names::kPurchaseSuccess);
    auto* toggle = box.addComponent<ui::Toggle>();
    // The mark is handed to the toggle, which ties its look to the checked state. It lies one
    // depth above the box so that the box does not cover it.
    toggle->setCheckmark(&mark);
    item->checkBox = toggle;
}

// The scrolling list of a tab: its backdrop (a drag on it scrolls too), the clipping view and the table.
struct ListView {
    ui::Panel* panel;
    ui::ScrollView* scroll;
    ui::Table* table;
};

// Makes the part that both tabs share. The caller gets plain pointers to objects owned by the
// scene and copies them into its component's fields.
ListView addListView(engine::GameObject& tab) {
    const VerticalScrollView list = addVerticalScrollView(tab, kViewY, kViewWidth, kViewHeight, kViewPaper, 3);
    // The table starts at the left edge of a centred row, -900 / 2 = -450, and 10 units below the
    // view's top edge, 900 / 2 - 10 = 440. Its single column then stacks the rows downwards from
    // there.
    engine::GameObject& rows = placeObject("Rows", *list.view, -kRowWidth / 2.0f, kViewHeight / 2.0f - 10.0f);
    auto* table = rows.addComponent<ui::Table>();
    table->setColumns(1);
    table->setPadding({0.0f, 10.0f});
    return {list.panel, list.scroll, table};
}

// The text is translated here, so callers pass the untranslated sentence, which serves as the
// lookup key; rewording it at the call also changes the key.
ui::Label& addNote(engine::GameObject& parent, const char* name, float y, const std::string& text) {
    ui::Label& note = addPopUpText(parent, name, 0.0f, y, 820, 160);
    note.setText(Translation::_(text));
    return note;
}

void buildFriendsTab(engine::GameObject& content, FriendsPopUp& popUp) {
    engine::GameObject& tab = placeObject("FriendsTab", content, 0.0f, 0.0f);
    auto* list = tab.addComponent<TabFriendsList>();
    const ListView view = addListView(tab);
    list->scrollViewFriendsPanel = view.panel;
    list->scrollViewFriends = view.scroll;
    list->friendsGrid = view.table;
    list->rowTemplateOneFriend = kFriendRow;
    engine::GameObject& notLoaded = placeObject("NotLoaded", tab, 0.0f, kViewY);
    addNote(notLoaded, "Note", 120.0f, "Your friends could not be loaded.");
    list->retryInternetButton = &addSocialButton(notLoaded, "Retry", 0.0f, -80.0f, "Retry", 360);
    // Only a note is placed here. The random town button belongs to the tab itself, because two
    // different layout states need it.
    engine::GameObject& noFriends = placeObject("NoFriends", tab, 0.0f, kViewY);
    addNote(noFriends, "Note", 0.0f, "No friends yet. Invite friends to play together!");
    list->randomFriendButton =
        &addSocialButton(tab, "RandomTown", -230.0f, kBottomY, "Random town", 420, widget_style::kBlueButton);
    list->inviteFriendsButton = &addSocialButton(tab, "Invite", 230.0f, kBottomY, "Invite", 420);
    // Stands 120 units above the random town button at the same x, so it points at that button;
    // move the two together. It is in no layout state, since TabFriendsList::init decides whether
    // it shows.
    engine::GameObject& arrow = placeObject("TutorialArrow", tab, -230.0f, kBottomY + 120.0f);
    addLabel(arrow, "V", 90, widget_style::kGreenButton, kDepth + 4).setFont(render::FontFace::Bold);
    list->tutorialArrow = &arrow;
    engine::GameObject& random = list->randomFriendButton->gameObject();
    engine::GameObject& rows = view.table->gameObject();
    // Each state names the objects it shows. The random town button appears in the two states that
    // have a random friend, while the invite button is in none and so is left alone by every
    // switch.
    list->mainLayout =
        &addStateLayout(tab, {showingState(stateName(TabFriendsList::Layout::FriendsNotLoaded), {&notLoaded}),
                              showingState(stateName(TabFriendsList::Layout::RandomFriendOnly), {&noFriends, &random}),
                              showingState(stateName(TabFriendsList::Layout::FriendsOnly), {&rows}),
                              showingState(stateName(TabFriendsList::Layout::BothRandomAndFriends), {&rows, &random})});
    // Must be set before the builder returns, because buildFriendsPopUp reads it to make the
    // layout that switches between the tabs.
    popUp.tabFriendsList = list;
}

void buildMessagesTab(engine::GameObject& root, engine::GameObject& content, FriendsPopUp& popUp) {
    engine::GameObject& tab = placeObject("MessagesTab", content, 0.0f, 0.0f);
    auto* list = tab.addComponent<TabMessagesList>();
    const ListView view = addListView(tab);
    list->scrollViewMessagesPanel = view.panel;
    list->scrollViewMessages = view.scroll;
    list->messagesGrid = view.table;
    list->rowTemplateOneMessage = kMessageRow;
    engine::GameObject& none = placeObject("NoMessages", tab, 0.0f, kViewY);
    addNote(none, "Note", 0.0f, "No messages yet.");
    list->acceptAllButton = &addSocialButton(tab, "AcceptAll", -230.0f, kBottomY, "Accept all", 420);
    list->inviteFriendsButton = &addSocialButton(tab, "Invite", 230.0f, kBottomY, "Invite", 420);
    engine::GameObject& rows = view.table->gameObject();
    // The accept-all button is listed together with the rows, so it goes away with them when no
    // message is left. The invite button is in neither state and stays.
    list->mainLayout = &addStateLayout(tab, {showingState(stateName(TabMessagesList::Layout::MessageList),
                                                          {&rows, &list->acceptAllButton->gameObject()}),
                                             showingState(stateName(TabMessagesList::Layout::NoMessages), {&none})});
    // The zone for flying prizes hangs under the root and not under the tab, with a panel of its
    // own. TabMessagesList::init sets that panel one depth above the list's panel, so the prizes
    // fly over the rows.
    engine::GameObject& flights = placeObject("AnimationZone", root, 0.0f, 0.0f);
    list->animationZone = flights.addComponent<SceneFlyAnimationViewer>(*flights.addComponent<UTweenManager>(),
                                                                        *flights.addComponent<ui::Panel>());
    popUp.tabMessagesList = list;
}

// A tab's picture and caption under a button.
GGButton& addTab(engine::GameObject& content, const char* name, float x, const std::string& title,
                 engine::Ref<ui::Sprite>& picture, engine::Ref<ui::Label>& caption) {
    engine::GameObject& object = placeObject(name, content, x, 540.0f);
    picture = &addBlock(object, 440, 120, kTabActive, 3);
    ui::Label& label =
        addLabel(placeObject("Caption", object, 0.0f, 0.0f), Translation::_(title), 54, kPlainInk, kDepth);
    label.setSize(400, 90);
    label.setFont(render::FontFace::Bold);
    caption = &label;
    object.addComponent<ui::Button>();
    return *object.addComponent<GGButton>();
}

// The order matters: the frame supplies the content object, both tabs are built inside the body,
// and the layout that switches them comes last because it needs the finished tab objects.
void buildFriendsPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<FriendsPopUp>();
    engine::GameObject& content = *buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big).content;
    popUp->tabFriendsButton =
        &addTab(content, "FriendsTabButton", -230.0f, "Friends", popUp->friendsTabSprite, popUp->friendsLabel);
    popUp->tabMessagesButton =
        &addTab(content, "MessagesTabButton", 230.0f, "Messages", popUp->messagesTabSprite, popUp->messagesLabel);
    popUp->tabsSprites = {kTabActive, kTabInactive};
    engine::GameObject& body = placeObject("Tabs", content, 0.0f, -60.0f);
    buildFriendsTab(body, *popUp);
    buildMessagesTab(root, body, *popUp);
    popUp->activeTabLayout = &addStateLayout(
        body, {showingState(stateName(FriendsPopUp::OpenTab::FriendsTab), {&popUp->tabFriendsList->gameObject()}),
               showingState(stateName(FriendsPopUp::OpenTab::MessagesTab), {&popUp->tabMessagesList->gameObject()})});
}

}  // namespace

// Hands over the builder functions under their names. Rows are not made here but each time a tab
// asks for its template.
void registerFriendsScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    scenes.registerScene(FriendsPopUp::kScene, buildFriendsPopUp);
    templates.registerTemplate(kFriendRow, buildFriendRow);
    templates.registerTemplate(kMessageRow, buildMessageRow);
    templates.registerTemplate(kPickerRow, buildPickerRow);
}

}  // namespace bw
