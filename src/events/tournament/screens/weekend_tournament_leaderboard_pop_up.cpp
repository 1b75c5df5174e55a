/*
 * Builds the leaderboard's scene and runs it from the countdown to the claimed prizes. init copies
 * the players and the gift from the manager, and startLeaderboard then picks the running or the
 * finished state and fills the list. After the end, the claim button or a close request leads to
 * displayRewards, and from there to onGetRewardClick. The pop-up grants nothing itself: it raises
 * signalOnGetRewardsClick, and the listener does the granting. Scene objects are reached through
 * Refs that are tested before use, so a missing one skips its step.
 */
#include "events/tournament/screens/weekend_tournament_leaderboard_pop_up.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/translation/translation.h"
#include "events/tournament/managers/weekend_tournament_manager.h"
#include "events/tournament/screens/tournament_player_row.h"
#include "events/tournament/screens/tournament_prize_cells.h"
#include "events/tournament/weekend_tournament_rewards.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/prizes/bonus_gift_prize_holder.h"
#include "shell/resources/global_icon_storage.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"
#include "town/map/town_scene/friend_visit_scene.h"

namespace bw {

namespace {

using State = WeekendTournamentLeaderboardPopUp::LeaderboardState;

constexpr float kHeaderY = 600.0f;
constexpr float kHintY = 515.0f;
// The row width plus a margin of 10 on either side.
constexpr int kListWidth = TournamentPlayerRow::kWidth + 20;
// Centred on kListY = 5, the list reaches from 445 down to -435. The chest, 150 high around
// kFooterY = -515, starts at -440, just below it; keep these values in step when changing one.
constexpr int kListHeight = 880;
constexpr float kListY = 5.0f;
constexpr float kFooterY = -515.0f;
constexpr float kFooterButtonY = -665.0f;
const render::Color kListBackdrop = render::Color::fromBytes(236, 222, 196);

CandyLabel& addHeaderLabel(engine::GameObject& parent, const char* name, float x, float y, int width, int fontSize) {
    ui::Label& label = addLabel(placeObject(name, parent, x, y), "", fontSize, kPlainInk, 6);
    label.setSize(width, fontSize + 24);
    label.setFont(render::FontFace::Bold);
    auto* candy = label.gameObject().addComponent<CandyLabel>();
    candy->setLabel(&label);
    candy->labelColor = CandyLabel::LabelColor::CustomColor;
    return *candy;
}

}  // namespace

// These names also label the variants in registerScene, so both sides must agree. The empty result
// is reached just for a value outside the enumerators.
std::string_view stateName(State state) {
    switch (state) {
        case State::InProgress:
            return "InProgress";
        case State::Finished:
            return "Finished";
        case State::RewardsClaim:
            return "RewardsClaim";
    }
    return "";
}

void WeekendTournamentLeaderboardPopUp::createPopUp(GameScene* parentScene,
                                                    Callback<WeekendTournamentLeaderboardPopUp> callback) {
    PopUp::openPopUp<WeekendTournamentLeaderboardPopUp>(
        parentScene, kScene, [callback = std::move(callback)](WeekendTournamentLeaderboardPopUp* popUp) {
            // init comes first, so the callback receives a pop-up that is already filled. The
            // callback is also called with null when the pop-up did not open, which lets the
            // caller finish its own flow.
            if (popUp) popUp->init();
            if (callback) callback(popUp);
        });
}

void WeekendTournamentLeaderboardPopUp::init() {
    WeekendTournamentManager& manager = WeekendTournamentManager::Instance();
    tournamentPlayers_ = manager.getTournamentPlayers();
    const TournamentPlayer* own = TournamentPlayerExtensions::getMainPlayer(tournamentPlayers_);
    // getMainPlayer returns a pointer, so the entry is copied and mainPlayer_ does not depend on
    // the vector staying unchanged. It stays empty when the player is not in the list.
    mainPlayer_ = own ? std::optional<TournamentPlayer>(*own) : std::nullopt;
    playerGift_ = manager.getCurrentPlayerGift();
    startLeaderboard();
}

void WeekendTournamentLeaderboardPopUp::startLeaderboard() {
    setTitle(Translation::_("Weekend Tournament"));
    // The overlay panel goes one depth above the list's panel. It holds the place for the info
    // bubbles, which therefore draw over the rows and outside the list's clipping.
    if (ui::Panel* panel = scrollView.get()) panel->setDepth(myDepth() + 1);
    if (ui::Panel* panel = overScroll.get()) panel->setDepth(myDepth() + 2);
    if (ui::Table* list = itemList.get())
        for (std::size_t i = 0; i < list->gameObject().childCount(); ++i) engine::destroy(list->gameObject().child(i));
    if (WeekendTournamentManager::isTournamentExpired()) {
        setPopupState(State::Finished);
        if (CandyLabel* label = timerLabel.get()) label->setText(Translation::_("Finished"));
        // With no own entry there is no rank or prize to show, so the pop-up closes before any row
        // is made.
        if (!mainPlayer_) return hide();
        if (CandyLabel* rank = rankLabel.get()) rank->setText(fmt::format("#{}", mainPlayer_->place));
        const std::optional<std::string_view> chest = WeekendTournamentRewards::getChestIconByPlace(mainPlayer_->place);
        GlobalIconStorage* icons = GlobalIconStorage::Instance();
        // The chest needs all three: a gift, a chest for this place and the icon storage. If one
        // is missing, or the storage has no such icon, the sprite is hidden below.
        const std::optional<std::string> picture =
            playerGift_ && chest && icons ? icons->weekendTournamentIcons.getIcon(std::string(*chest)) : std::nullopt;
        if (ui::Sprite* sprite = chestSprite.get()) {
            sprite->gameObject().setActive(picture.has_value());
            if (picture) sprite->setSprite(*picture);
        }
        // Without a gift the same button simply ends the tournament, since displayRewards then
        // skips the claim state.
        if (!playerGift_)
            if (CandyButton* claim = claimButton.get()) claim->setButtonText(Translation::_("Finish"));
    } else {
        setPopupState(State::InProgress);
        if (BackwardTimer* countdown = timer.get()) {
            countdown->startTimer(WeekendTournamentManager::tournamentEndTime());
            // The end of the countdown closes the pop-up; it does not switch an open leaderboard
            // to the finished state.
            countdown->signalOnTimeUp.addListener([self = engine::Ref<WeekendTournamentLeaderboardPopUp>(this)] {
                if (self) self->hideInitiated();
            });
        }
    }
    showPlayerRows();
    updatePlayersList();
}

void WeekendTournamentLeaderboardPopUp::setPopupState(LeaderboardState state) {
    currentState_ = state;
    if (StateLayout* states = layout.get()) states->setState(state);
}

void WeekendTournamentLeaderboardPopUp::showPlayerRows() {
    for (const TournamentPlayer& player : tournamentPlayers_) {
        // Catching per row means that one player who cannot be shown costs a logged line and not
        // the rest of the list.
        try {
            showOnePlayer(player);
        } catch (const std::exception& failure) {
            engine::Log::exception(failure.what());
        }
    }
}

// Makes one row in the table and fills it before connecting it. It throws when the table, the
// template or the row component is unavailable; showPlayerRows catches that, and another caller
// would have to do the same.
void WeekendTournamentLeaderboardPopUp::showOnePlayer(const TournamentPlayer& player) {
    ui::Table* list = itemList.get();
    const auto made =
        list ? engine::Engine::current().templates().instantiate(TournamentPlayerRow::kTemplate, &list->gameObject())
             : std::nullopt;
    if (!made) throw std::runtime_error("a leaderboard row could not be made");
    auto* row = made->root->getComponent<TournamentPlayerRow>();
    if (!row) throw std::runtime_error("TournamentPlayerRow is missing");
    row->createRow(player);
    // The click handler holds its own copy of the player, so it does not refer back to the loop's
    // element.
    row->init(infoWidgetPLace, scroll, [player] { visitPlayer(player); });
}

void WeekendTournamentLeaderboardPopUp::updatePlayersList() {
    if (ui::Table* list = itemList.get()) list->reposition();
    // The rows' bounds are known once they have been laid out, two frames on.
    startRoutine([](engine::Ref<ui::Table> table, engine::Ref<ui::ScrollView> view) -> engine::Routine {
        co_await engine::WaitFrame{};
        co_await engine::WaitFrame{};
        if (ui::Table* list = table.get()) list->reposition();
        if (ui::ScrollView* shown = view.get()) shown->resetPosition();
    }(itemList, scroll));
}

void WeekendTournamentLeaderboardPopUp::visitPlayer(const TournamentPlayer& player) {
    FriendVisitScene::openVisitFriend({player.player, false});
}

// Moves a finished tournament on to its prizes. With no gift there is nothing to claim, so the
// signal goes out at once and the listener can still close the tournament.
void WeekendTournamentLeaderboardPopUp::displayRewards() {
    if (!playerGift_) {
        signalOnGetRewardsClick_.invoke();
        return hide();
    }
    setPopupState(State::RewardsClaim);
    if (BonusGiftPrizeHolder* holder = prizeHolder.get()) {
        holder->init(tournamentPrizeAmounts(*playerGift_));
        // Must follow init, which gives the cells their kinds; otherwise the flights would start
        // from the wrong picture.
        pointCellsAtTheirPictures(*holder);
    }
}

void WeekendTournamentLeaderboardPopUp::onGetRewardClick() {
    // The claim button and tryToClose both lead here, and a close request can come again while the
    // prizes are flying. The flag keeps the reward signal to one per pop-up.
    if (isRewardClaimed_) return;
    isRewardClaimed_ = true;
    // Raised before the animation, so granting the reward does not depend on the flight reaching
    // its end.
    signalOnGetRewardsClick_.invoke();
    if (CandyButton* button = getRewardsButton.get()) button->gameObject().setActive(false);
    BonusGiftPrizeHolder* holder = prizeHolder.get();
    const engine::Ref<WeekendTournamentLeaderboardPopUp> self(this);
    if (holder)
        holder->launchFlyAnimations([self] {
            if (self) self->hide();
        });
    // Without a flight (an empty gift, or a scene with no prize destinations) nothing would close it.
    if (!holder || holder->countOfActiveAnimations() == 0) hide();
}

void WeekendTournamentLeaderboardPopUp::onHowToPlayClick() {
    signalOnHowToPlayClick_.invoke();
    hide();
}

// Returning false holds back the close after the tournament's end. From Finished, a first request
// shows the prizes and a second one claims them; the pop-up then hides itself when the flight is
// over. A running tournament closes straight away.
bool WeekendTournamentLeaderboardPopUp::tryToClose() {
    switch (currentState_) {
        case State::RewardsClaim:
            onGetRewardClick();
            return false;
        case State::Finished:
            displayRewards();
            return false;
        case State::InProgress:
            break;
    }
    return true;
}

// Registers the builder that creates the scene's objects and fills the pop-up's Refs. The prize
// holder is made inside it, so the cell template must be registered before the scene is built.
void WeekendTournamentLeaderboardPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, [](engine::GameObject& root) {
        auto* popUp = root.addComponent<WeekendTournamentLeaderboardPopUp>();
        const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
        engine::GameObject& content = *frame.content;
        // The button listeners capture this Ref and test it, so a late click on a destroyed pop-up
        // does nothing.
        const engine::Ref<WeekendTournamentLeaderboardPopUp> self(popUp);

        engine::GameObject& timerObject = placeObject("Timer", content, 0.0f, kHeaderY);
        CandyLabel& timerText = addHeaderLabel(timerObject, "Label", 0.0f, 0.0f, 600, 52);
        popUp->timerLabel = &timerText;
        popUp->timer = timerObject.addComponent<BackwardTimer>();
        // The timer and the pop-up share one label: the timer writes the countdown to it, and
        // startLeaderboard replaces that with the finished text.
        popUp->timer->timerLabel = &timerText;
        CandyLabel& hint = addHeaderLabel(content, "Hint", 0.0f, kHintY, 860, 34);
        hint.setText(Translation::_("Finish tasks on the board and in the town to climb the leaderboard!"));

        GGButton& help = addTextButton(content, "HowToPlay", -420.0f, kHeaderY,
                                       {96, 96, render::Color::fromBytes(120, 190, 240), 60, kPlainInk, 6, true}, "?");
        help.signalOnClick().addListener([self] {
            if (self) self->onHowToPlayClick();
        });
        popUp->howToPlayButton = &help;

        addBlock(placeObject("ListBackdrop", content, 0.0f, kListY), kListWidth, kListHeight, kListBackdrop, 3);
        engine::GameObject& view = placeObject("ScrollView", content, 0.0f, 0.0f);
        auto* panel = view.addComponent<ui::Panel>();
        panel->setClipping(ui::Clipping::Rect);
        // The region matches the backdrop exactly. The view itself stands at 0, so the vertical
        // offset has to be given here.
        panel->setClipRegion({0.0f, kListY}, {static_cast<float>(kListWidth), static_cast<float>(kListHeight)});
        auto* scroller = view.addComponent<ui::ScrollView>();
        scroller->setMovement(ui::ScrollMovement::Vertical);
        popUp->scrollView = panel;
        popUp->scroll = scroller;
        // The table lays its rows out from its top left corner.
        engine::GameObject& rows =
            placeObject("ItemList", view, -TournamentPlayerRow::kWidth / 2.0f, kListY + kListHeight / 2.0f - 4.0f);
        auto* table = rows.addComponent<ui::Table>();
        table->setColumns(1);
        table->setPadding({0.0f, 2.0f});
        popUp->itemList = table;
        engine::GameObject& over = placeObject("OverScroll", content, 0.0f, 0.0f);
        popUp->overScroll = over.addComponent<ui::Panel>();
        popUp->infoWidgetPLace = &placeObject("InfoWidgetPlace", over, 0.0f, 0.0f);

        engine::GameObject& finished = placeObject("FinishedFooter", content, 0.0f, kFooterY);
        popUp->rankLabel = &addHeaderLabel(finished, "Rank", -160.0f, 0.0f, 260, 80);
        popUp->chestSprite =
            &addBlock(placeObject("Chest", finished, 140.0f, 0.0f), 150, 150, render::Color::white(), 6);
        popUp->claimButton = &addPopUpButton(content, "Claim", 0.0f, kFooterButtonY, Translation::_("Claim"));
        popUp->claimButton->signalOnClick().addListener([self] {
            if (self) self->displayRewards();
        });

        popUp->prizeHolder = &addTournamentPrizeHolder(content, 0.0f, kFooterY);
        // Shares its position with the claim button, which works because no state shows both.
        popUp->getRewardsButton = &addPopUpButton(content, "GetRewards", 0.0f, kFooterButtonY, Translation::_("Get"));
        popUp->getRewardsButton->signalOnClick().addListener([self] {
            if (self) self->onGetRewardClick();
        });

        engine::GameObject* timerShown = &timerObject;
        engine::GameObject* hintShown = &hint.gameObject();
        engine::GameObject* footer = &finished;
        engine::GameObject* claim = &popUp->claimButton->gameObject();
        engine::GameObject* prizes = &popUp->prizeHolder->gameObject();
        engine::GameObject* getRewards = &popUp->getRewardsButton->gameObject();
        // Objects named in a variant appear just in those states. The help button, the backdrop
        // and the list are in none, so this layout leaves them alone in every state.
        popUp->layout = &addStateLayout(root, {showingState(stateName(State::InProgress), {timerShown, hintShown}),
                                               showingState(stateName(State::Finished), {timerShown, footer, claim}),
                                               showingState(stateName(State::RewardsClaim), {prizes, getRewards})});
    });
}

}  // namespace bw
