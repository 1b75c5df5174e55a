/*
 * Declares the row component of the leaderboard, whose public references are filled by the
 * template's builder and then used by the setters. A row is made from kTemplate, wired by init and
 * filled by createRow, which can be called again with new data. Call init once per row: it adds
 * listeners, and a second set would make one click on the chest run the toggle twice.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "events/tournament/managers/tournament_player.h"
#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/render/color.h"

namespace bw {

namespace ui {
class ScrollView;
class Sprite;
}  // namespace ui

class BonusGiftInfoWidget;
class CandyLabel;
class FriendFullAvatar;
class GGButton;
class StateLayout;

// One leaderboard row: place, avatar, name, score and the place's prize chest, whose button toggles a bubble
// with the prizes; dragging the list closes the bubble.
class TournamentPlayerRow : public engine::Component {
public:
    static constexpr const char* kTemplate = "TournamentPlayerRow";
    static constexpr const char* kInfoTemplate = "TournamentPrizeInfo";
    static constexpr int kWidth = 900;
    static constexpr int kHeight = 112;

    enum class RowLayout : std::int32_t { Player = 0, Opponent = 1 };

    static void registerTemplates(engine::ObjectTemplates& templates);

    void createRow(const TournamentPlayer& player);
    void setPlayerInfo(const PlayerShort& player);
    void setPlaceInfo(const TournamentPlayer& player);
    void setCompletedTasksInfo(std::int32_t completedTasks);
    void init(engine::Ref<engine::GameObject> infoWidgetPlace, engine::Ref<ui::ScrollView> scroll,
              std::function<void()> onAvatarClick);
    void showChestPrizes();

    bool isInfoShown() const { return isInfoShown_; }
    std::int32_t place() const { return place_; }

    // The setters and init test these references before use, so a row built without one of the
    // parts still works with the rest.
    engine::Ref<StateLayout> layout;
    engine::Ref<FriendFullAvatar> avatar;
    engine::Ref<GGButton> avatarButton;
    engine::Ref<CandyLabel> playerName;
    engine::Ref<CandyLabel> opponentName;
    engine::Ref<ui::Sprite> placeBackground;
    engine::Ref<CandyLabel> placeLabel;
    // The place badges' colours, index 0 for place 1; later places have no badge.
    std::vector<render::Color> placeBackgroundColors;
    engine::Ref<CandyLabel> completedTasksLabel;
    engine::Ref<ui::Sprite> prizeChest;
    engine::Ref<GGButton> prizeChestButton;
    // Added to the row's local position, in the space of the row's parent, to place the prize
    // bubble.
    engine::Vector3 infoWidgetOffset{153.0f, 160.0f, 0.0f};

protected:
    void update() override;

private:
    void closeInfo();

    // Stays 0, a place without a badge, until setPlaceInfo runs; the prize bubble takes its gift
    // from it.
    std::int32_t place_ = 0;
    engine::Ref<engine::GameObject> infoPlace_;
    engine::Ref<ui::ScrollView> scrollView_;
    engine::Ref<BonusGiftInfoWidget> infoWidget_;
    // Can still be true after infoWidget_ is cleared, while a closed bubble is not yet destroyed,
    // so showChestPrizes tests both.
    bool isInfoShown_ = false;
};

std::string_view stateName(TournamentPlayerRow::RowLayout layout);

}  // namespace bw
