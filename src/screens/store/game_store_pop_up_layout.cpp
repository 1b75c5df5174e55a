/*
 * Builds the store's object tree in code and fills the public refs of GameStorePopUp as it goes.
 * registerScene hands buildGameStorePopUp to the scene manager; that function adds the pop-up
 * component first, then the frame, the backdrop and the scroll, and passes the pop-up to the
 * section builders so that they can store their widgets in it. Texts that depend on game data,
 * such as the refresh price, the required level and the countdowns, start empty here. The flash
 * sale and the video section both hold two alternative subtrees in the same place, told apart by
 * StateLayout variants.
 */
#include <string>

#include "core/resources/sprite_names.h"
#include "core/subjects/root_subject_context.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_scroll_view.h"
#include "platform/ui/panel.h"
#include "screens/economy/rewards/daily_rewarded_video_coins_button.h"
#include "screens/economy/sales/backward_timer.h"
#include "screens/store/crystals_pop_up_one_row.h"
#include "screens/store/daily_deals_in_shop.h"
#include "screens/store/game_store_pop_up.h"
#include "screens/store/store_parts.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/rewarded_video_button.h"
#include "shell/widgets/state_layout.h"
#include "shell/widgets/widget_style.h"

// The store's screen: a big frame whose content is one vertical scroll of four sections.
namespace bw {

namespace {

using namespace store_parts;

constexpr int kViewWidth = 1000;
constexpr int kViewHeight = 1330;
// Shared by the backdrop and the scroll view, which must cover the same area: with a height of
// 1330 both reach from -740 to 590 in the content's space.
constexpr float kViewY = -75.0f;
constexpr int kSectionWidth = 960;
constexpr render::Color kSectionBack = widget_style::kStoreSection;
constexpr render::Color kInk = widget_style::kStoreInk;
// Three steps of 320 fill the section width of 960 exactly, so a wider step needs a wider section.
constexpr float kPackStepX = 320.0f;
constexpr float kPackStepY = 350.0f;
// Two rows 350 apart take 700, which leaves 40 to spare; a third row would need a larger value
// here.
constexpr int kPacksHeight = 740;
// The title, timer, grid and refresh button are placed from half of this height, so a change moves
// them with the section's edges. With 1190 the grid starts at y 485 and the button's top edge is
// at -477, which leaves 962 for the slots.
constexpr int kFlashSaleHeight = 1190;
constexpr int kVideoHeight = 230;

// Puts the packs in a grid of three columns and two rows around the section's centre. Pack 0 lands
// at (-320, 175), pack 2 at (320, 175) and pack 3 at (-320, -175). Every index from 3 up goes to
// the lower row, so the grid has room for six. The rows are stored in loop order, so
// crystalsRows[i] belongs to entry i of OfferCrystals_BigPurchases.
void buildPacks(engine::GameObject& sections, GameStorePopUp& popUp) {
    engine::GameObject& packs = placeObject("CrystalPacks", sections, 0.0f, 0.0f);
    addSprite(packs, "", kSectionWidth, kPacksHeight, kSectionBack, 0);
    for (int i = 0; i < static_cast<int>(PaymentsManager::OfferCrystals_BigPurchases.size()); ++i) {
        const float x = static_cast<float>(i % 3 - 1) * kPackStepX;
        const float y = (i < 3 ? 0.5f : -0.5f) * kPackStepY;
        CrystalsPopUpOneRow& row = CrystalsPopUpOneRow::create(packs, "Pack" + std::to_string(i));
        row.gameObject().transform().setLocalPosition({x, y, 0.0f});
        popUp.crystalsRows.emplace_back(&row);
    }
}

// The title hangs directly on the section and so shows in both states, while everything else sits
// under Unlocked or Locked. Coordinates are relative to the section's centre: top is 595, which
// puts the title and the timer at y 540.
void buildFlashSale(engine::GameObject& sections, GameStorePopUp& popUp) {
    engine::GameObject& sale = placeObject("FlashSale", sections, 0.0f, 0.0f);
    addSprite(sale, "", kSectionWidth, kFlashSaleHeight, kSectionBack, 0);
    const float top = kFlashSaleHeight / 2.0f;
    addBoldLabel(placeObject("Title", sale, -170.0f, top - 55.0f), Translation::_("Flash Sale"), 560, 52, kInk);

    engine::GameObject& unlocked = placeObject("Unlocked", sale, 0.0f, 0.0f);
    ui::Label& timer =
        addBoldLabel(placeObject("Timer", unlocked, 300.0f, top - 55.0f), "", 300, 40, widget_style::kCountdownInk);
    auto* countdown = timer.gameObject().addComponent<BackwardTimer>();
    countdown->timerLabel = timer.gameObject().addComponent<CandyLabel>();
    popUp.flashSaleTimer = countdown;

    // The table is left without slots here. Its x of -465 is 15 in from the section's left edge at
    // -480.
    engine::GameObject& grid = placeObject("Grid", unlocked, -465.0f, top - 110.0f);
    auto* slots = grid.addComponent<ui::Table>();
    slots->setColumns(3);
    slots->setPadding({5.0f, 5.0f});
    popUp.flashSaleTable = slots;

    engine::GameObject& refresh = placeObject("Refresh", unlocked, 0.0f, -top + 70.0f);
    ui::Sprite& face =
        widget_style::addFrame(refresh, sprite_names::kButtonFrame, 420, 96, widget_style::kBlueButton, 4);
    refresh.addComponent<ui::Button>();
    auto* button = refresh.addComponent<CandyButton>();
    button->buttonStyle = CandyButton::Style::TitleOnly;
    // This is the untranslated key, paired with translateLabel, whereas the label below is created
    // with text that is already translated.
    button->labelText = "Refresh";
    button->translateLabel = true;
    button->background = &face;
    button->label = &addBoldLabel(placeObject("Label", refresh, -60.0f, 0.0f), Translation::_("Refresh"), 250, 40,
                                  render::Color::white());
    addSprite(placeObject("Crystal", refresh, 110.0f, 0.0f), sprite_names::kPanelCrystals, 56, 56,
              render::Color::white(), 5);
    popUp.refreshSalePrice =
        &addBoldLabel(placeObject("Price", refresh, 170.0f, 0.0f), "", 80, 40, render::Color::white());
    popUp.refreshSale = button;

    engine::GameObject& locked = placeObject("Locked", sale, 0.0f, 0.0f);
    engine::GameObject& badge = placeObject("Level", locked, 0.0f, 120.0f);
    addSprite(badge, "", 200, 200, render::Color::fromBytes(240, 200, 90), 2);
    popUp.flashSaleExperienceLevel = &addBoldLabel(placeObject("Label", badge, 0.0f, 0.0f), "", 180, 100, kInk);
    ui::Label& description = addBoldLabel(placeObject("Description", locked, 0.0f, -100.0f), "", 760, 44, kInk);
    // Keeps the width of 760 but gives the 44-high text room for about three lines, since 3 x 44
    // is 132.
    description.setSize(760, 140);
    popUp.flashSaleRequiredDescription = &description;

    // The variant ids come from stateName, so whoever switches the state must use the same
    // function to get a matching string. The variants are assigned before rebuildCache() runs;
    // keep that order when adding one.
    auto* states = sale.addComponent<StateLayout>();
    StateLayoutVariant closed;
    closed.id = std::string(stateName(GameStorePopUp::FlashSaleState::Locked));
    closed.visibleNodes.push_back({&locked});
    StateLayoutVariant open;
    open.id = std::string(stateName(GameStorePopUp::FlashSaleState::Unlocked));
    open.visibleNodes.push_back({&unlocked});
    states->variants = {std::move(closed), std::move(open)};
    states->rebuildCache();
    popUp.flashSaleLayout = states;
}

// Watch and Wait are frames of the same size at the same spot, so switching between them does not
// shift the layout. The section's logic lives in DailyRewardedVideoCoinsButton, which receives the
// button, the countdown and the state layout built here.
void buildVideo(engine::GameObject& sections, GameStorePopUp& popUp) {
    engine::GameObject& video = placeObject("CoinsForVideo", sections, 0.0f, 0.0f);
    addSprite(video, "", kSectionWidth, kVideoHeight, kSectionBack, 0);
    auto* button = video.addComponent<DailyRewardedVideoCoinsButton>();

    engine::GameObject& watch = placeObject("Watch", video, 0.0f, 0.0f);
    widget_style::addFrame(watch, sprite_names::kButtonFrame, 620, 130, widget_style::kPurpleButton, 3);
    watch.addComponent<ui::Button>();
    button->watchVideoButton = watch.addComponent<GGButton>();
    // Dereferences watchVideoButton, so the GGButton has to be assigned before this.
    button->rewardedVideoButton = &RewardedVideoButton::attach(*button->watchVideoButton);
    addSprite(placeObject("Coins", watch, -240.0f, 0.0f), sprite_names::kPanelCoins, 80, 80, render::Color::white(), 4);
    addBoldLabel(placeObject("Label", watch, 40.0f, 0.0f), Translation::_("Watch a video for free coins"), 480, 38,
                 render::Color::white());

    engine::GameObject& wait = placeObject("Wait", video, 0.0f, 0.0f);
    widget_style::addFrame(wait, sprite_names::kButtonFrame, 620, 130, widget_style::kGreyButton, 3);
    addBoldLabel(placeObject("Label", wait, 0.0f, 25.0f), Translation::_("Next free coins in"), 560, 36,
                 render::Color::white());
    ui::Label& timer = addBoldLabel(placeObject("Timer", wait, 0.0f, -28.0f), "", 400, 40, render::Color::white());
    auto* countdown = timer.gameObject().addComponent<BackwardTimer>();
    countdown->timerLabel = timer.gameObject().addComponent<CandyLabel>();
    button->timer = countdown;

    auto* states = video.addComponent<StateLayout>();
    using State = DailyRewardedVideoCoinsButton::RewardedVideoState;
    StateLayoutVariant available;
    available.id = std::string(stateName(State::Available));
    available.visibleNodes.push_back({&watch});
    StateLayoutVariant waiting;
    waiting.id = std::string(stateName(State::Wait));
    waiting.visibleNodes.push_back({&wait});
    states->variants = {std::move(available), std::move(waiting)};
    states->rebuildCache();
    button->rewardedVideoState = states;
    popUp.coinsForRewardedVideo = button;
}

// The pop-up component comes first because buildPopUpFrame and the section builders take it by
// reference and the latter write their widgets into it.
void buildGameStorePopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<GameStorePopUp>();
    popUp->context = root.addComponent<RootSubjectContext>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);

    // The backdrop stays while the content scrolls; a drag on it scrolls too.
    engine::GameObject& backdrop = placeObject("Backdrop", *frame.content, 0.0f, kViewY);
    // Above the frame, which would take its touches.
    addSprite(backdrop, "", kViewWidth, kViewHeight, render::Color::fromBytes(236, 214, 176), 3);
    backdrop.addComponent<ui::BoxCollider>();
    auto* backdropDrag = backdrop.addComponent<ui::DragScrollView>();
    engine::GameObject& view = placeObject("ScrollView", *frame.content, 0.0f, kViewY);
    auto* panel = view.addComponent<ui::Panel>();
    // Cuts the sections off at the view's rectangle. Their heights of 740, 1190 and 230 already
    // add up to 2160 without the daily deal, against 1330 visible.
    panel->setClipping(ui::Clipping::Rect);
    panel->setClipRegion({0.0f, 0.0f}, {static_cast<float>(kViewWidth), static_cast<float>(kViewHeight)});
    auto* scroll = view.addComponent<ui::ScrollView>();
    scroll->setMovement(ui::ScrollMovement::Vertical);
    popUp->scrollView = scroll;
    // The link is made only now because the scroll view did not exist yet when the backdrop got
    // its drag component.
    backdropDrag->setScrollView(scroll);

    // The origin is the view's top edge (y 665) and the left edge of a centred section (x -480),
    // which leaves a margin of 20 on either side of the 1000 wide view. The sections are created
    // at (0, 0) because placing them in one column is the table's work.
    engine::GameObject& sections = placeObject("Sections", view, -kSectionWidth / 2.0f, kViewHeight / 2.0f);
    auto* table = sections.addComponent<ui::Table>();
    table->setColumns(1);
    table->setPadding({0.0f, 10.0f});
    popUp->table = table;
    buildPacks(sections, *popUp);
    popUp->dailyDeals = &DailyDealsInShop::create(sections, "DailyDeals");
    buildFlashSale(sections, *popUp);
    buildVideo(sections, *popUp);

    // A child of the root and not of the scroll view, so what is put here is neither clipped to
    // the view's rectangle nor moved by scrolling.
    engine::GameObject& animations = placeObject("Animations", root, 0.0f, 0.0f);
    popUp->animationPanel = animations.addComponent<ui::Panel>();
}

}  // namespace

// Passes the builder itself, not a finished tree. The builder is local to this source, so this
// registration is how it becomes reachable by the scene name.
void GameStorePopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildGameStorePopUp);
}

}  // namespace bw
