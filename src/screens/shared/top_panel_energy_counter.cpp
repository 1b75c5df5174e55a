/*
 * Rebuilds a plain counter plate into one with two nested switches. The outer layout, on the
 * plate, swaps the Limited and Unlimited objects; the inner one, on Limited, shows the count with
 * or without its timer. The EnergyQuantityAutoUpdate on the plate holds both layouts and the
 * labels.
 */
#include "screens/shared/top_panel_energy_counter.h"

#include "platform/engine/game_object.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace {

using TimerState = EnergyQuantityAutoUpdate::TimerState;
using EnergyState = EnergyQuantityAutoUpdate::EnergyState;

// With the timer shown the count moves up 15 and the timer sits 24 below the centre, 39 apart;
// without it the count returns to 0.
constexpr float kCountWithTimerY = 15.0f;
constexpr float kTimerY = -24.0f;
constexpr int kTimerFontSize = 24;
const render::Color kTimerInk = render::Color::fromBytes(96, 76, 60);

// The variant's id is the name of the state. The count's x is read here and stored, so the count
// must already have its final x when the variants are built.
StateLayoutVariant shownAt(TimerState state, engine::GameObject& count, float countY, engine::GameObject* timer) {
    StateLayoutVariant variant;
    variant.id = std::string(stateName(state));
    StateLayoutNode countNode;
    countNode.transform = &count;
    countNode.changePosition = true;
    countNode.localPosition = {count.transform().localPosition().x, countY, 0.0f};
    variant.visibleNodes.push_back(countNode);
    if (timer) {
        StateLayoutNode timerNode;
        timerNode.transform = timer;
        variant.visibleNodes.push_back(timerNode);
    }
    return variant;
}

StateLayoutVariant shown(EnergyState state, engine::GameObject& object) {
    StateLayoutVariant variant;
    variant.id = std::string(stateName(state));
    StateLayoutNode node;
    node.transform = &object;
    variant.visibleNodes.push_back(node);
    return variant;
}

}  // namespace

// `count` must have a parent, which is taken as the plate and dereferenced unchecked.
EnergyQuantityAutoUpdate& attachEnergyCounter(ui::Label& count, const std::string& pieceTemplate) {
    engine::GameObject& countObject = count.gameObject();
    engine::GameObject& plate = *countObject.parent();
    // Read before the count changes parent. Limited sits at the plate's origin, so the same x
    // serves the timer below it and the Unlimited object beside it.
    const float x = countObject.transform().localPosition().x;

    // The count and its timer switch together with the unlimited period's countdown.
    engine::GameObject& limited = placeObject("Limited", plate, 0.0f, 0.0f);
    countObject.setParent(&limited);
    engine::GameObject& timer = placeObject("Timer", limited, x, kTimerY);
    ui::Label& timerLabel = addLabel(timer, "", kTimerFontSize, kTimerInk, 3);
    timerLabel.setSize(count.width(), kTimerFontSize + 8);

    // A sibling of Limited, not a child, so that hiding one leaves the other on show.
    engine::GameObject& unlimited = placeObject("Unlimited", plate, x, 0.0f);
    ui::Label& unlimitedLabel = addLabel(unlimited, "", 30, count.color(), 3);
    unlimitedLabel.setSize(count.width(), 44);
    auto* candy = unlimited.addComponent<CandyLabel>();
    candy->setLabel(&unlimitedLabel);
    auto* countdown = unlimited.addComponent<BackwardTimer>();
    countdown->timerLabel = candy;

    // Placed on the plate because the state layout switches both Limited and Unlimited, and the
    // counter has to outlast either being hidden.
    auto* counter = plate.addComponent<EnergyQuantityAutoUpdate>();
    counter->countLabel = &count;
    counter->timerLabel = &timerLabel;
    counter->unlimitedEnergyTimer = countdown;
    counter->pieceTemplate = pieceTemplate;
    auto* timerLayout = limited.addComponent<StateLayout>();
    timerLayout->variants = {shownAt(TimerState::WithTimer, countObject, kCountWithTimerY, &timer),
                             shownAt(TimerState::WithoutTimer, countObject, 0.0f, nullptr)};
    // The variants are assigned first, so that the cache is built from them.
    timerLayout->rebuildCache();
    counter->timerLayout = timerLayout;
    auto* stateLayout = plate.addComponent<StateLayout>();
    stateLayout->variants = {shown(EnergyState::Limited, limited), shown(EnergyState::Unlimited, unlimited)};
    stateLayout->rebuildCache();
    counter->energyStateLayout = stateLayout;
    return *counter;
}

}  // namespace bw
