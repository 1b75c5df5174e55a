/*
 * Builds the leaderboard row and fills it with a ranked player. registerTemplates describes the
 * objects of a row and stores references to them in the component; init then connects the list's
 * scroll view and the clicks, and createRow passes the player's data to the setters. Both layouts
 * exist in the row at once, and a state layout chooses which background and name label are shown.
 * A click on the chest opens a prize bubble in a place handed in from outside, and a second click
 * or a drag of the list closes it, with infoWidget_ and isInfoShown_ tracking it in between.
 */
#include "events/tournament/screens/tournament_player_row.h"

#include <string>

#include "core/resources/sprite_names.h"
#include "events/tournament/screens/tournament_prize_cells.h"
#include "events/tournament/weekend_tournament_rewards.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "screens/shared/avatars/friend_full_avatar.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/prizes/bonus_gift_info_widget.h"
#include "shell/resources/global_icon_storage.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"
#include "town/map/town_scene/friend_visit_scene.h"

namespace bw {

namespace {

// Column positions in the row's own space, where the 900 wide background is placed at 0; negative
// values lie to the left of it.
constexpr float kPlaceX = -390.0f;
constexpr float kAvatarX = -280.0f;
constexpr float kNameX = -40.0f;
constexpr float kScoreX = 215.0f;
constexpr float kChestX = 375.0f;
constexpr int kBadgeSize = 84;
constexpr int kAvatarSize = 92;
constexpr int kChestSize = 92;
const render::Color kOwnRow = render::Color::fromBytes(255, 232, 160);
const render::Color kOpponentRow = render::Color::fromBytes(250, 242, 226);
const render::Color kShadow = render::Color::fromBytes(90, 50, 20);

// The text starts empty and is filled by the row's setters. The CandyLabel sits on the same object
// and is linked to the text, so the caller can still reach the plain label through uilabel, as
// registerTemplates does for effects and alignment.
CandyLabel& addCandyLabel(engine::GameObject& parent, const char* name, float x, int width, int fontSize,
                          render::Color ink) {
    ui::Label& label = addLabel(placeObject(name, parent, x, 0.0f), "", fontSize, ink, 6);
    label.setSize(width, 70);
    label.setFont(render::FontFace::Bold);
    auto* candy = label.gameObject().addComponent<CandyLabel>();
    candy->setLabel(&label);
    candy->labelColor = CandyLabel::LabelColor::CustomColor;
    return *candy;
}

GGButton& addButton(engine::GameObject& object) {
    object.addComponent<ui::Button>();
    return *object.addComponent<GGButton>();
}

// Empty when the place has no chest or the icon storage does not exist; setPlaceInfo then hides
// the picture.
std::optional<std::string> chestPicture(std::int32_t place) {
    const std::optional<std::string_view> icon = WeekendTournamentRewards::getChestIconByPlace(place);
    GlobalIconStorage* icons = GlobalIconStorage::Instance();
    if (!icon || !icons) return std::nullopt;
    return icons->weekendTournamentIcons.getIcon(std::string(*icon));
}

}  // namespace

// The states in registerTemplates take their names from here, so the names are kept in one spot; a
// value other than Player reads as Opponent.
std::string_view stateName(TournamentPlayerRow::RowLayout layout) {
    return layout == TournamentPlayerRow::RowLayout::Player ? "Player" : "Opponent";
}

void TournamentPlayerRow::createRow(const TournamentPlayer& player) {
    if (StateLayout* states = layout.get())
        states->setState(player.isMainPlayer() ? RowLayout::Player : RowLayout::Opponent);
    // Without player data the avatar and name stay as they were, while score and place are still
    // set.
    if (player.player) setPlayerInfo(*player.player);
    setCompletedTasksInfo(player.completedTasks);
    setPlaceInfo(player);
}

void TournamentPlayerRow::setPlayerInfo(const PlayerShort& player) {
    if (FriendFullAvatar* face = avatar.get()) face->setPlayer(player);
    // Each layout shows its own name label, so the name must go to the one that matches the layout
    // createRow selected; text in the other stays hidden.
    CandyLabel* name = player.isMe ? playerName.get() : opponentName.get();
    if (name) name->setText(FriendVisitScene::friendName(player));
}

void TournamentPlayerRow::setPlaceInfo(const TournamentPlayer& player) {
    place_ = player.place;
    // With three colours, places 1 to 3 have a badge and place 4 has none. The lower bound also
    // keeps place 0 from giving the index -1 below.
    const bool hasBadge = place_ >= 1 && static_cast<std::size_t>(place_) <= placeBackgroundColors.size();
    if (ui::Sprite* badge = placeBackground.get()) {
        badge->gameObject().setActive(hasBadge);
        if (hasBadge) badge->setColor(placeBackgroundColors[static_cast<std::size_t>(place_ - 1)]);
    }
    if (CandyLabel* label = placeLabel.get()) {
        label->setText(std::to_string(place_));
        // Off the badge an opponent's number sits on the plain row, so it drops the outline and
        // takes the pop-up's text colour; the player's own row keeps the badge style at any place.
        if (!hasBadge && !player.isMainPlayer()) {
            if (ui::Label* text = label->uilabel()) text->setEffect(ui::LabelEffect::None);
            label->setColor(CandyLabel::getColorNotNull(CandyLabel::LabelColor::PopUpLabelColor));
        }
    }
    const std::optional<std::string> chest = chestPicture(place_);
    if (ui::Sprite* picture = prizeChest.get()) {
        if (chest) picture->setSprite(*chest);
        // A row with no finished tasks shows neither the chest nor its button, even at a place
        // that has a prize.
        picture->gameObject().setActive(chest.has_value() && player.completedTasks != 0);
    }
    if (GGButton* button = prizeChestButton.get()) button->gameObject().setActive(player.completedTasks != 0);
}

void TournamentPlayerRow::setCompletedTasksInfo(std::int32_t completedTasks) {
    if (CandyLabel* label = completedTasksLabel.get()) label->setText(std::to_string(completedTasks));
}

void TournamentPlayerRow::init(engine::Ref<engine::GameObject> infoWidgetPlace, engine::Ref<ui::ScrollView> scroll,
                               std::function<void()> onAvatarClick) {
    infoPlace_ = std::move(infoWidgetPlace);
    scrollView_ = std::move(scroll);
    // The template is built without knowing its list, so the drag areas on the row, its
    // backgrounds and its avatar get the scroll view here; otherwise a drag begun on them would
    // have no list to move.
    if (ui::ScrollView* view = scrollView_.get())
        for (ui::DragScrollView* drag : gameObject().getComponentsInChildren<ui::DragScrollView>(true))
            drag->setScrollView(view);
    // The click listener keeps a reference it can test instead of a bare pointer, for the case
    // that the row is gone when it runs.
    const engine::Ref<TournamentPlayerRow> self(this);
    if (GGButton* button = avatarButton.get())
        button->signalOnClick().addListener([onAvatarClick = std::move(onAvatarClick)] {
            if (onAvatarClick) onAvatarClick();
        });
    if (GGButton* button = prizeChestButton.get())
        button->signalOnClick().addListener([self] {
            if (self) self->showChestPrizes();
        });
}

void TournamentPlayerRow::showChestPrizes() {
    if (isInfoShown_ && infoWidget_) return closeInfo();
    engine::GameObject* place = infoPlace_.get();
    if (!place) return;
    // Bubbles still in the place are destroyed before a new one is made, including one opened by
    // another row that was given the same place.
    for (std::size_t i = 0; i < place->childCount(); ++i) engine::destroy(place->child(i));
    engine::GameObject* rowParent = gameObject().parent();
    engine::GameObject* placeParent = place->parent();
    // The place can hang under a different parent than the row, so the point goes from the row's
    // parent to world space and from there into the place's parent. A row at (0, -224, 0) with the
    // default offset starts from (153, -64, 0).
    if (rowParent && placeParent) {
        const engine::Vector3 world =
            rowParent->transform().transformPoint(transform().localPosition() + infoWidgetOffset);
        place->transform().setLocalPosition(placeParent->transform().inverseTransformPoint(world));
    }
    const auto made = engine::Engine::current().templates().instantiate(kInfoTemplate, place);
    BonusGiftInfoWidget* info = made ? made->root->getComponent<BonusGiftInfoWidget>() : nullptr;
    if (!info) return;
    // A place without a gift opens the bubble with the amounts of an empty gift.
    info->init(tournamentPrizeAmounts(WeekendTournamentRewards::getGiftByPlace(place_).value_or(BonusGift())));
    // The flag falls when the bubble reports its end, so it is also right when something other
    // than this row removes it.
    info->signalOnDestroy().addListener([self = engine::Ref<TournamentPlayerRow>(this)] {
        if (self) self->isInfoShown_ = false;
    });
    infoWidget_ = info;
    isInfoShown_ = true;
}

// Asks the bubble to hide and lets go of it at once; isInfoShown_ stays up until the bubble is
// destroyed.
void TournamentPlayerRow::closeInfo() {
    if (BonusGiftInfoWidget* info = infoWidget_.get()) info->hide();
    infoWidget_ = nullptr;
}

void TournamentPlayerRow::update() {
    const ui::ScrollView* view = scrollView_.get();
    // The bubble's position is computed once, on opening, so it is closed as soon as the list is
    // dragged rather than left beside a row that has moved.
    if (view && view->isDragging() && infoWidget_) closeInfo();
}

void TournamentPlayerRow::registerTemplates(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kTemplate, [](engine::TemplateInstance& made) {
        engine::GameObject& root = *made.root;
        auto* row = root.addComponent<TournamentPlayerRow>();
        root.addComponent<ui::DragScrollView>();
        engine::GameObject& own = placeObject("OwnBackground", root, 0.0f, 0.0f);
        // The block is 112 - 8 = 104 high, which leaves a gap of 8 between rows stacked at
        // kHeight.
        addBlock(own, kWidth, kHeight - 8, kOwnRow, 4);
        own.addComponent<ui::DragScrollView>();
        engine::GameObject& other = placeObject("OpponentBackground", root, 0.0f, 0.0f);
        addBlock(other, kWidth, kHeight - 8, kOpponentRow, 4);
        other.addComponent<ui::DragScrollView>();

        engine::GameObject& badge = placeObject("PlaceBackground", root, kPlaceX, 0.0f);
        row->placeBackground = &addBlock(badge, kBadgeSize, kBadgeSize, render::Color::white(), 5);
        // The length of this list decides how many places have a badge: a fourth colour would give
        // place 4 one with no change to setPlaceInfo.
        row->placeBackgroundColors = {render::Color::fromBytes(255, 200, 40), render::Color::fromBytes(200, 208, 220),
                                      render::Color::fromBytes(214, 140, 80)};
        row->placeLabel = &addCandyLabel(root, "Place", kPlaceX, 100, 46, render::Color::white());
        if (ui::Label* text = row->placeLabel->uilabel()) {
            text->setEffect(ui::LabelEffect::Outline);
            text->setEffectColor(kShadow);
        }

        engine::GameObject& face = placeObject("Avatar", root, kAvatarX, 0.0f);
        face.addComponent<ui::Widget>()->setSize(kAvatarSize, kAvatarSize);
        row->avatar = &addFriendFullAvatar(face, kAvatarSize, 5);
        row->avatarButton = &addButton(face);
        face.addComponent<ui::DragScrollView>();

        row->playerName = &addCandyLabel(root, "PlayerName", kNameX, 360, 42, kPlainInk);
        row->opponentName = &addCandyLabel(root, "OpponentName", kNameX, 360, 40, kPlainInk);
        for (CandyLabel* name : {row->playerName.get(), row->opponentName.get()})
            if (ui::Label* text = name->uilabel()) text->setAlignment(ui::LabelAlignment::Left);

        // Icon and number share the score column: the icon is at 215 - 50 = 165, the number at 215
        // + 30 = 245.
        addBlock(placeObject("TaskIcon", root, kScoreX - 50.0f, 0.0f), 56, 56, render::Color::white(), 5)
            .setSprite(std::string(sprite_names::kTaskMark));
        row->completedTasksLabel = &addCandyLabel(root, "CompletedTasks", kScoreX + 30.0f, 110, 44, kPlainInk);

        engine::GameObject& chest = placeObject("PrizeChest", root, kChestX, 0.0f);
        row->prizeChest = &addBlock(chest, kChestSize, kChestSize, render::Color::white(), 5);
        // The button is an object of its own beside the picture, so setPlaceInfo can switch the
        // two separately.
        engine::GameObject& chestButton = placeObject("PrizeChestButton", root, kChestX, 0.0f);
        chestButton.addComponent<ui::Widget>()->setSize(kChestSize, kChestSize);
        row->prizeChestButton = &addButton(chestButton);

        // A state lists the objects that belong to it; what both layouts share, such as avatar,
        // score and chest, is in neither list.
        row->layout = &addStateLayout(
            root, {showingState(stateName(RowLayout::Player), {&own, &row->playerName->gameObject()}),
                   showingState(stateName(RowLayout::Opponent), {&other, &row->opponentName->gameObject()})});
    });
    registerTournamentPrizeCells(templates);
}

}  // namespace bw
