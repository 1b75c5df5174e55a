/*
 * Fills one friend's row from its Params and turns clicks on its buttons into events that carry
 * the row itself. createRow stores the parameters first, then fills in the avatar, name and
 * marker, hooks the buttons and sets both icons through setIconMode, which can also be called
 * later to change one icon.
 */
#include "social/friends/screens/one_farm_friend.h"

#include <utility>

#include "platform/ui/markup.h"
#include "record/player/player_short_extensions.h"

namespace bw {

std::string_view stateName(OneFarmFriend::IconMode mode) {
    return mode == OneFarmFriend::IconMode::Active ? "Active" : "Inactive";
}

namespace {

// The signal comes as a pointer to member, so one helper serves the visit, ask and send buttons.
// The listener checks its Ref at click time and raises nothing if the row is gone.
void raiseOnClick(const engine::Ref<GGButton>& button, OneFarmFriend& row,
                  EngineEvent<OneFarmFriend&> OneFarmFriend::*signal) {
    if (GGButton* clicked = button.get()) {
        clicked->signalOnClick().addListener([self = engine::Ref<OneFarmFriend>(&row), signal] {
            if (OneFarmFriend* alive = self.get()) (alive->*signal).invoke(*alive);
        });
    }
}

}  // namespace

// Meant for one call per row, since each call adds another listener to every button and a second
// would raise each signal twice per click.
void OneFarmFriend::createRow(Params params) {
    myParms_ = std::move(params);
    const PlayerShort* player = myParms_.friendPlayer.get();
    if (player) {
        if (FriendFullAvatar* avatar = avatarViewer.get()) avatar->setPlayer(*player);
        if (ui::Label* name = farmFriendName.get())
            name->setText(ui::escapeMarkup(PlayerShortExtensions::getFriendName(*player)));
        if (engine::GameObject* icon = facebookIcon.get()) icon->setActive(player->socialAccount != nullptr);
    }
    raiseOnClick(buttonVisitFriend, *this, &OneFarmFriend::signalOnVisit);
    raiseOnClick(buttonAskEnergy, *this, &OneFarmFriend::signalOnAskEnergy);
    raiseOnClick(buttonSendEnergy, *this, &OneFarmFriend::signalOnSendEnergy);
    setIconMode(ClickFarmFriendMode::AskLife, myParms_.canAskLife ? IconMode::Active : IconMode::Inactive);
    setIconMode(ClickFarmFriendMode::SendLife, myParms_.canSendLife ? IconMode::Active : IconMode::Inactive);
}

void OneFarmFriend::setIconMode(ClickFarmFriendMode clickMode, IconMode mode) {
    StateLayout* layout = clickMode == ClickFarmFriendMode::AskLife    ? askLifeLayout.get()
                          : clickMode == ClickFarmFriendMode::SendLife ? sendLifeLayout.get()
                                                                       : nullptr;
    if (layout) layout->setState(mode);
}

}  // namespace bw
