/*
 * Builds the event's goals, bar and prize preview in code and fills them later. The bar's create
 * makes a progress bar with two goals, and its init copies the bank's state from PiggyEventManager
 * into them. A goal and a preview each switch between two plates through a StateLayout. The
 * preview is registered as a template: an instance starts with its icons hidden,
 * initPrizeInfoWidget turns a prize into items and shows them, and hide ends the instance.
 */
#include "events/piggy/screens/piggy_event_widgets.h"

#include <set>
#include <string>

#include "core/resources/sprite_names.h"
#include "core/time/numbers_format.h"
#include "events/piggy/piggy_event_manager.h"
#include "game/board/model/merge_produced_items.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "platform/ui/button.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace {

constexpr int kBarWidth = 760;
constexpr int kBarHeight = 48;
constexpr int kGoalSize = 120;
constexpr int kIconSize = 170;
const render::Color kBarBack = render::Color::fromBytes(226, 212, 196);
const render::Color kBarFill = render::Color::fromBytes(232, 120, 160);
const render::Color kGoalPlate = render::Color::fromBytes(255, 236, 242);
const render::Color kAchievedPlate = render::Color::fromBytes(150, 210, 120);
const render::Color kPreviewPlate = render::Color::fromBytes(255, 250, 240);

}  // namespace

// The goal's layout registers its states under these names, so the two must stay distinct. A value
// other than Achieved reads as ToAchieve.
std::string_view stateName(PiggyEventGoal::EventGoalState state) {
    return state == PiggyEventGoal::EventGoalState::Achieved ? "Achieved" : "ToAchieve";
}

std::string_view stateName(PiggyPrizeInfoWidget::PrizesView view) {
    return view == PiggyPrizeInfoWidget::PrizesView::Two ? "Two" : "One";
}

void PiggyEventGoal::changeGoalState(bool claimed) {
    if (StateLayout* layout = eventGoalStateLayout.get())
        layout->setState(claimed ? EventGoalState::Achieved : EventGoalState::ToAchieve);
}

// Measured on the ToAchieve plate, which create stores in `widget`, so it gives back the size
// passed there: 60 for the bar's goals. It is 0 when the object or its sprite is missing.
int PiggyEventGoal::getIconSize() const {
    const engine::GameObject* object = widget.get();
    const ui::Sprite* plate = object ? object->getComponent<ui::Sprite>() : nullptr;
    return plate ? plate->width() : 0;
}

PiggyEventGoal& PiggyEventGoal::create(engine::GameObject& parent, float x, float y, int size, std::string_view picture,
                                       std::string_view caption, bool withButton) {
    engine::GameObject& root = placeObject("Goal", parent, x, y);
    auto* goal = root.addComponent<PiggyEventGoal>();
    engine::GameObject& toAchieve = placeObject("ToAchieve", root, 0.0f, 0.0f);
    addBlock(toAchieve, size, size, kGoalPlate, 3);
    engine::GameObject& achieved = placeObject("Achieved", root, 0.0f, 0.0f);
    addBlock(achieved, size, size, kAchievedPlate, 3);
    goal->widget = &toAchieve;
    // The picture hangs under the root and is listed in neither state below, so one picture serves
    // both plates. It is 20 smaller than the plate, which leaves a rim of 10 on each side.
    engine::GameObject& pictureObject = placeObject("Picture", root, 0.0f, 0.0f);
    goal->itemSprite = &addBlock(pictureObject, size - 20, size - 20, render::Color::white(), 4);
    if (!picture.empty()) goal->itemSprite->setSprite(std::string(picture));
    // The caption's centre lies 30 beyond the plate's edge, and the preview's place 150 beyond the
    // opposite edge. For a size of 60 that is -60 and 180.
    ui::Label& label = addLabel(placeObject("Caption", root, 0.0f, -size / 2.0f - 30.0f), caption, 36, kPlainInk, 4);
    label.setSize(size + 60, 48);
    label.setFont(render::FontFace::Bold);
    goal->infoWidgetPlace = &placeObject("InfoPlace", root, 0.0f, size / 2.0f + 150.0f);
    // The picture itself takes the clicks. Without the flag `button` stays empty, so its users
    // must test it first.
    if (withButton) {
        pictureObject.addComponent<ui::Button>();
        goal->button = pictureObject.addComponent<GGButton>();
    }
    goal->eventGoalStateLayout =
        &addStateLayout(root, {showingState(stateName(EventGoalState::ToAchieve), {&toAchieve}),
                               showingState(stateName(EventGoalState::Achieved), {&achieved})});
    // Needs the layout assigned just above; before that the call would do nothing. A new goal thus
    // starts as still to reach.
    goal->changeGoalState(false);
    return *goal;
}

// Reads the manager once and does not follow later changes, so it must be called again after the
// bank's coins change. Missing parts are skipped.
void PiggyEventBar::init() {
    const PiggyEventManager& piggy = PiggyEventManager::Instance();
    if (ui::ProgressBar* bar = progressRunner.get()) bar->setValue(piggy.getPiggyEventProgress());
    const bool enough = piggy.hasEnoughPiggyCoins();
    if (PiggyEventGoal* goal = minGoal.get()) goal->changeGoalState(enough);
    // The full goal also asks for the minimum, so it can't show as achieved while the lower goal
    // does not.
    if (PiggyEventGoal* goal = maxGoal.get()) goal->changeGoalState(enough && piggy.hasMaximumPiggyCoins());
}

PiggyEventBar& PiggyEventBar::create(engine::GameObject& parent, float x, float y) {
    engine::GameObject& root = placeObject("PiggyEventBar", parent, x, y);
    addBlock(root, kBarWidth, kBarHeight, kBarBack, 2);
    ui::Sprite& fill = addBlock(placeObject("Fill", root, 0.0f, 0.0f), kBarWidth, kBarHeight, kBarFill, 3);
    auto* bar = root.addComponent<PiggyEventBar>();
    bar->progressRunner = root.addComponent<ui::ProgressBar>();
    bar->progressRunner->setForeground(&fill);
    // The casts keep the fraction: 120 / 200 in whole numbers would be 0. As 0.6 it puts the lower
    // goal at (0.6 - 0.5) * 760 = 76 from the bar's centre, while the full goal sits at the right
    // end, 380.
    const float min = static_cast<float>(PiggyEventManager::PIGGY_BANK_MIN_CRYSTALS) /
                      static_cast<float>(PiggyEventManager::PIGGY_BANK_MAX_CRYSTALS);
    bar->minGoal =
        &PiggyEventGoal::create(root, (min - 0.5f) * kBarWidth, 0.0f, kGoalSize / 2, "",
                                NumbersFormat::formatLongNumber(PiggyEventManager::PIGGY_BANK_MIN_CRYSTALS), false);
    bar->maxGoal =
        &PiggyEventGoal::create(root, kBarWidth / 2.0f, 0.0f, kGoalSize / 2, "",
                                NumbersFormat::formatLongNumber(PiggyEventManager::PIGGY_BANK_MAX_CRYSTALS), false);
    return *bar;
}

// A null item gives an empty list, and so does a producer without fixed items; neither falls back
// to the item itself.
std::vector<MergeItemPtr> PiggyPrizeInfoWidget::itemsShownFor(const MergeItemPtr& item) {
    if (!item) return {};
    if (!item->producedItems) return {item};
    std::vector<MergeItemPtr> shown;
    // Shared by all sub-producers, so a group met in one is skipped in the next. If the first
    // gives A1, A2, B1 and the second B2, C1, the result is A1, B1, C1.
    std::set<std::string> groupsMet;
    const auto& producers = item->producedItems->getFixedItems();
    if (!producers) return shown;
    for (const std::shared_ptr<MergeProducedItems>& producer : *producers) {
        if (!producer) continue;
        for (const MergeItemPtr& made : producer->getProducedItems()) {
            if (made && groupsMet.insert(made->groupId).second) shown.push_back(made);
        }
    }
    return shown;
}

void PiggyPrizeInfoWidget::initPrizeInfoWidget(const std::vector<MergeItemQuantity>& prize, std::int32_t index) {
    prizeIndex = index;
    prizesCount = 0;
    std::size_t icon = 0;
    for (const MergeItemQuantity& quantity : prize) {
        for (const MergeItemPtr& shown : itemsShownFor(quantity.item())) {
            // Leaves only the inner loop. Later prize entries still come round but stop here at
            // once, so surplus items are dropped.
            if (icon >= prizeIcons.size()) break;
            ui::Sprite* sprite = prizeIcons[icon++].get();
            // An empty slot is used up without being counted: prizesCount is the number of icons
            // really filled, not of items in the prize.
            if (!sprite) continue;
            sprite->setSprite(sprite_names::item(shown->groupId, shown->level));
            // Only the lowest energy item gets the smaller icon, 148 instead of 170; energy of a
            // higher level keeps the common size.
            const bool energy = shown->mergeConsumableType == MergeConsumableType::Energy && shown->level == 0;
            const int size = energy ? energyIconSize : kIconSize;
            sprite->setSize(size, size);
            sprite->gameObject().setActive(true);
            ++prizesCount;
        }
    }
    // Two icons stand 90 either side of the centre: half of one width, 170, plus the gap of 10. In
    // the template's pair a count of 2 means that both slots were filled, so both can be
    // dereferenced.
    if (prizesCount == 2) {
        const float half = (kIconSize + 10.0f) / 2.0f;
        prizeIcons[0]->gameObject().transform().setLocalPosition({-half, 0.0f, 0.0f});
        prizeIcons[1]->gameObject().transform().setLocalPosition({half, 0.0f, 0.0f});
    }
    // The plate follows the count of filled icons. With none filled the layout is left as it is.
    if (StateLayout* layout = prizesViewLayout.get()) {
        if (prizesCount == 1) layout->setState(PrizesView::One);
        if (prizesCount == 2) layout->setState(PrizesView::Two);
    }
}

// Destroys the object rather than switching it off, so showing the preview again takes a new
// instance.
void PiggyPrizeInfoWidget::hide() {
    engine::destroy(&gameObject());
}

void PiggyPrizeInfoWidget::registerTemplate(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kTemplate, [](engine::TemplateInstance& instance) {
        engine::GameObject& root = *instance.root;
        auto* widget = root.addComponent<PiggyPrizeInfoWidget>();
        engine::GameObject& one = placeObject("One", root, 0.0f, 0.0f);
        addBlock(one, kIconSize + 40, kIconSize + 40, kPreviewPlate, 6);
        engine::GameObject& two = placeObject("Two", root, 0.0f, 0.0f);
        // Two icons and their gap take 350 of this plate's 400, which leaves 25 at each side.
        addBlock(two, 2 * kIconSize + 60, kIconSize + 40, kPreviewPlate, 6);
        for (int i = 0; i < 2; ++i) {
            ui::Sprite& icon =
                addBlock(placeObject("Icon", root, 0.0f, 0.0f), kIconSize, kIconSize, render::Color::white(), 7);
            // Stays off until initPrizeInfoWidget gives it a picture, so an unfilled icon doesn't
            // show as a white square.
            icon.gameObject().setActive(false);
            widget->prizeIcons.emplace_back(&icon);
        }
        // Must follow the loop, since the states point at the icons made there. The first icon
        // belongs to both states, the second only to Two.
        widget->prizesViewLayout = &addStateLayout(
            root, {showingState(stateName(PrizesView::One), {&one, &widget->prizeIcons[0]->gameObject()}),
                   showingState(stateName(PrizesView::Two),
                                {&two, &widget->prizeIcons[0]->gameObject(), &widget->prizeIcons[1]->gameObject()})});
    });
}

}  // namespace bw
