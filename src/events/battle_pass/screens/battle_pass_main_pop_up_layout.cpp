/*
 * Builds the window's object tree in code and stores its parts in the BattlePassMainPopUp
 * component, which init fills with values later. registerScene hands over buildMainPopUp, which
 * lays out the frame, the top row and the headers, and then the scroll with one buildRow per stage
 * and two buildCell calls per row. The scroll component has to exist before the rows, because each
 * cell is wired to it for dragging.
 */
#include "core/resources/battle_pass_sprite_names.h"
#include "events/battle_pass/battle_pass_rewards_manager.h"
#include "events/battle_pass/screens/battle_pass_main_pop_up.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/drag_scroll_view.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"

// The main window: the countdown, the ticket, the bar of the current stage and the info button on top; the free
// and royale headers; then a vertical scroll of one row per stage, the stage number between its two rewards.
namespace bw {

namespace {

constexpr float kTimerY = 575.0f;
constexpr float kBarRowY = 455.0f;
constexpr float kTicketX = -400.0f;
constexpr float kBarX = 40.0f;
constexpr int kBarWidth = 560;
constexpr int kBarHeight = 64;
constexpr float kInfoX = 410.0f;
constexpr float kHeadersY = 340.0f;
// Distance of each column's centre from the middle. With 400 wide cells the columns start 50 away
// from the centre, leaving a gap of 100 for the 86 wide stage plate.
constexpr float kCellX = 250.0f;
constexpr int kCellWidth = 400;
constexpr int kCellHeight = 150;
// 20 more than the cell height, which is the gap between neighbouring rows.
constexpr int kRowHeight = 170;
constexpr int kViewWidth = 980;
constexpr int kViewHeight = 1000;
// Puts the view's top edge at -235 + 500 = 265, 30 below the headers, whose lower edge is at 340 -
// 45 = 295.
constexpr float kViewY = -235.0f;
// Above the frame's background.
constexpr int kTopDepth = 3;

constexpr render::Color kTrack = render::Color::fromBytes(120, 84, 56);
constexpr render::Color kFill = render::Color::fromBytes(250, 196, 70);
constexpr render::Color kStagePlate = render::Color::fromBytes(222, 70, 60);
constexpr render::Color kFreeCell = render::Color::fromBytes(214, 236, 200);
constexpr render::Color kRoyaleCell = render::Color::fromBytes(250, 226, 150);
constexpr render::Color kGetColor = render::Color::fromBytes(120, 196, 90);
constexpr render::Color kSeparator = render::Color::fromBytes(222, 70, 60);
constexpr render::Color kShade = render::Color::fromBytes(90, 80, 70, 110);
constexpr render::Color kBackdrop = render::Color::fromBytes(246, 234, 210);

// Lets a drag that begins on this object move the rows. Cells, their Get buttons and the backdrop
// each need it, since a finger may land on any of them.
void dragScrolls(engine::GameObject& object, ui::ScrollView& scroll) {
    object.addComponent<ui::DragScrollView>()->setScrollView(&scroll);
}

// Builds one reward cell and returns its item with the references set. Depths rise from the cell
// at 2, through picture and Get button at 4 and shade at 5, to the lock at 6, so the lock stays
// clear above a shaded cell.
BattlePassMainPopUpOneRowItem& buildCell(engine::GameObject& row, const char* name, float x, render::Color color,
                                         ui::ScrollView& scroll) {
    GGButton& cell = addTextButton(row, name, x, 0.0f, {kCellWidth, kCellHeight, color, 30, kPlainInk, 2}, "");
    engine::GameObject& object = cell.gameObject();
    dragScrolls(object, scroll);
    auto* item = object.addComponent<BattlePassMainPopUpOneRowItem>();
    item->rowItemButton = &cell;
    item->rewardImage = &sale_widgets::addPicture(object, "RewardImage", -125.0f, 0.0f, 120, "", 4);
    ui::Label& quantity = sale_widgets::addText(object, "Quantity", -10.0f, 0.0f, 140, 70, 44);
    quantity.setFont(render::FontFace::Bold);
    item->quantity = &quantity;
    GGButton& get =
        addTextButton(object, "RewardButton", 120.0f, 0.0f, {130, 90, kGetColor, 36, kPlainInk, 4, true}, "Get");
    dragScrolls(get.gameObject(), scroll);
    item->rewardButton = &get;
    // The check, the lock and the Get button share one spot at x = 120; the state layout below
    // decides which of them shows.
    engine::GameObject& taken = placeObject("Taken", object, 120.0f, 0.0f);
    sale_widgets::addPicture(taken, "Check", 0.0f, 0.0f, 90, sprite_names::kBattlePassTaken, 4);
    engine::GameObject& locked = placeObject("Locked", object, 120.0f, 0.0f);
    sale_widgets::addPicture(locked, "Lock", 0.0f, 0.0f, 80, sprite_names::kBattlePassLock, 6);
    // The state called Available shows the lock, not the button; ReadyToTake shows Get. The keys
    // come from stateName, so they match the enum's names without being typed again.
    item->stateLayout =
        &sale_widgets::addStates(object, {{std::string(stateName(BattlePassState::Available)), {&locked}},
                                          {std::string(stateName(BattlePassState::ReadyToTake)), {&get.gameObject()}},
                                          {std::string(stateName(BattlePassState::Taken)), {&taken}}});
    // 386 by 136, which leaves a rim of 7 around the shade.
    engine::GameObject& shade = placeObject("Shade", object, 0.0f, 0.0f);
    addBlock(shade, kCellWidth - 14, kCellHeight - 14, kShade, 5);
    shade.setActive(false);
    // Has no picture of its own: the Active state is simply the cell without its shade. It also
    // carries the second state layout, apart from the claim states on the cell object.
    engine::GameObject& lit = placeObject("Lit", object, 0.0f, 0.0f);
    item->activateStateLayout =
        &sale_widgets::addStates(lit, {{std::string(stateName(BattlePassActive::Active)), {&lit}},
                                       {std::string(stateName(BattlePassActive::Inactive)), {&shade}}});
    return *item;
}

BattlePassMainPopUpOneRow& buildRow(engine::GameObject& rows, std::int32_t stage, ui::ScrollView& scroll) {
    // The half row offset puts the first row's top edge at the parent's origin: stage 0 is centred
    // at -85, stage 1 at -255.
    const float y = -static_cast<float>(stage * kRowHeight) - kRowHeight / 2.0f;
    engine::GameObject& object = placeObject("Row" + std::to_string(stage), rows, 0.0f, y);
    auto* row = object.addComponent<BattlePassMainPopUpOneRow>();
    engine::GameObject& plate = placeObject("Stage", object, 0.0f, 0.0f);
    addBlock(plate, 86, 86, kStagePlate, 2);
    ui::Label& number = addLabel(placeObject("PointCount", plate, 0.0f, 0.0f), "", 44, render::Color::white(), 3);
    number.setFont(render::FontFace::Bold);
    number.setSize(86, 70);
    row->pointCount = &number;
    // Sits on the row's lower edge, so it marks the border between this stage and the next.
    engine::GameObject& separator = placeObject("Separator", object, 0.0f, -kRowHeight / 2.0f);
    addBlock(separator, kViewWidth - 20, 10, kSeparator, 3);
    row->separator = &separator;
    row->passFreeItem = &buildCell(object, "PassFree", -kCellX, kFreeCell, scroll);
    row->passRoyaleItem = &buildCell(object, "PassRoyale", kCellX, kRoyaleCell, scroll);
    return *row;
}

void buildTopRow(engine::GameObject& content, BattlePassMainPopUp& popUp) {
    popUp.timer = &sale_widgets::addTimer(content, 0.0f, kTimerY, 380);

    GGButton& ticket = addTextButton(content, "GoldenTicketButton", kTicketX, kBarRowY,
                                     {170, 130, kPlainPaper, 30, kPlainInk, kTopDepth}, "");
    engine::GameObject& ticketObject = ticket.gameObject();
    sale_widgets::addPicture(ticketObject, "Ticket", 0.0f, 0.0f, 120, sprite_names::kBattlePassTicket, kTopDepth + 1);
    engine::GameObject& ticketLock = placeObject("Locked", ticketObject, 45.0f, -35.0f);
    sale_widgets::addPicture(ticketLock, "Lock", 0.0f, 0.0f, 60, sprite_names::kBattlePassLock, kTopDepth + 2);
    // An empty object, so the Active state shows the ticket with no lock over it.
    engine::GameObject& ticketOpen = placeObject("Open", ticketObject, 0.0f, 0.0f);
    popUp.goldenTicketStateLayout =
        &sale_widgets::addStates(ticketObject, {{std::string(stateName(BattlePassActive::Active)), {&ticketOpen}},
                                                {std::string(stateName(BattlePassActive::Inactive)), {&ticketLock}}});
    popUp.goldenTicketButton = &ticket;

    // The button doubles as the bar's track. Being 20 larger than the fill each way, it leaves a
    // rim of 10 and shows through where the bar is not filled.
    GGButton& barButton = addTextButton(content, "ProgressBarButton", kBarX, kBarRowY,
                                        {kBarWidth + 20, kBarHeight + 20, kTrack, 30, kPlainInk, kTopDepth}, "");
    engine::GameObject& bar = barButton.gameObject();
    ui::Sprite& fill = addBlock(placeObject("Fill", bar, 0.0f, 0.0f), kBarWidth, kBarHeight, kFill, kTopDepth + 1);
    auto* progress = bar.addComponent<ui::ProgressBar>();
    progress->setForeground(&fill);
    popUp.progressBar = progress;
    popUp.progressBarButton = &barButton;
    ui::Label& percents = addLabel(placeObject("Percents", bar, 0.0f, 0.0f), "", 44, kPlainInk, kTopDepth + 2);
    percents.setFont(render::FontFace::Bold);
    // Narrower than the bar, 400 of 560, which keeps the text off the badge at the left end.
    percents.setSize(kBarWidth - 160, kBarHeight);
    popUp.progressBarPercentsLabel = &percents;
    // Centred on the bar's left end, x = -280. The stage number is a child of this object, so when
    // progressBarUpdateUI switches the badge off for a finished pass, the number goes with it.
    engine::GameObject& badge = placeObject("QuantityBackground", bar, -kBarWidth / 2.0f, 0.0f);
    popUp.progressBarQuantityBackground = &addBlock(badge, 100, 100, kStagePlate, kTopDepth + 2);
    ui::Label& quantity =
        addLabel(placeObject("Quantity", badge, 0.0f, 0.0f), "", 48, render::Color::white(), kTopDepth + 3);
    quantity.setFont(render::FontFace::Bold);
    quantity.setSize(100, 80);
    popUp.progressBarQuantity = &quantity;

    popUp.infoButton = &addTextButton(content, "InfoButton", kInfoX, kBarRowY,
                                      {110, 110, kPlainPaper, 60, kPlainInk, kTopDepth, true}, "i");
}

// Uses the cells' own x offset and width, so each header stands exactly over its column; change
// them together.
void buildHeaders(engine::GameObject& content, BattlePassMainPopUp& popUp) {
    engine::GameObject& headers = placeObject("Tickets", content, 0.0f, kHeadersY);
    auto* tickets = headers.addComponent<BattlePassMainPopUpTickets>();
    tickets->passFree = &addTextButton(headers, "PassFree", -kCellX, 0.0f,
                                       {kCellWidth, 90, kFreeCell, 44, kPlainInk, kTopDepth, true}, "Free");
    tickets->passRoyale = &addTextButton(headers, "PassRoyale", kCellX, 0.0f,
                                         {kCellWidth, 90, kRoyaleCell, 44, kPlainInk, kTopDepth, true}, "Royale");
    popUp.battlePassMainPopUpTickets = tickets;
}

void buildMainPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<BattlePassMainPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    buildTopRow(content, *popUp);
    buildHeaders(content, *popUp);

    // The backdrop stays while the rows scroll; a drag on it scrolls too.
    engine::GameObject& backdrop = placeObject("Backdrop", content, 0.0f, kViewY);
    // Placed beside the scroll view in the tree, not inside it, so scrolling does not move it.
    addBlock(backdrop, kViewWidth, kViewHeight, kBackdrop, 3);
    // Gives the backdrop an area that touches can hit; without it a drag between the cells would
    // find nothing to land on.
    backdrop.addComponent<ui::BoxCollider>();
    engine::GameObject& view = placeObject("ScrollView", content, 0.0f, kViewY);
    auto* panel = view.addComponent<ui::Panel>();
    // The 44 rows are 7480 high against a view of 1000, so whatever lies outside the rectangle has
    // to be cut off.
    panel->setClipping(ui::Clipping::Rect);
    panel->setClipRegion({0.0f, 0.0f}, {static_cast<float>(kViewWidth), static_cast<float>(kViewHeight)});
    auto* scroll = view.addComponent<ui::ScrollView>();
    scroll->setMovement(ui::ScrollMovement::Vertical);
    // Done here and not where the backdrop is made, because the scroll component did not exist
    // yet.
    dragScrolls(backdrop, *scroll);
    popUp->scrollView = panel;
    popUp->scroll = scroll;

    // The origin is the view's top edge, 500 above its centre, and the rows hang down from it at
    // negative y.
    engine::GameObject& rows = placeObject("Rows", view, 0.0f, kViewHeight / 2.0f);
    // Takes the count from the reward table, so a stage added there gets a row here without
    // further change.
    const std::int32_t stages = BattlePassRewardsManager::Instance().rewardQuantity;
    // Rows are appended in stage order, which makes the list index the stage that initRows
    // expects.
    for (std::int32_t stage = 0; stage < stages; ++stage)
        popUp->battlePassMainPopUpOneRows.emplace_back(&buildRow(rows, stage, *scroll));
    // A child of the root, not of the scroll view, so the rows' clipping does not cut it. It is
    // empty here, and init sets its depth.
    popUp->animalPanel = placeObject("AnimalPanel", root, 0.0f, 0.0f).addComponent<ui::Panel>();
}

}  // namespace

// Passes the builder as a function; nothing is built by this call itself.
void BattlePassMainPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildMainPopUp);
}

}  // namespace bw
