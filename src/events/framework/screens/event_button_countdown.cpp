/*
 * Builds a countdown plate at the bottom of a town button and hands back its timer, not yet
 * started; the caller sets it going with startTimer.
 */
#include "events/framework/screens/event_button_countdown.h"

#include "platform/engine/game_object.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/candy_label.h"

namespace bw {

BackwardTimer& addEventButtonCountdown(engine::GameObject& button, int buttonSize, render::Color plate,
                                       engine::GameObject* timerHost) {
    // For a button 170 wide this gives y = -85, half the button's width below its origin.
    engine::GameObject& timerObject = placeObject("Timer", button, 0.0f, -static_cast<float>(buttonSize) / 2.0f);
    addBlock(timerObject, buttonSize + 10, 52, plate, 3);
    ui::Label& label = addLabel(placeObject("Label", timerObject, 0.0f, 0.0f), "", 34, render::Color::white(), 4);
    label.setSize(buttonSize, 48);
    label.setFont(render::FontFace::Bold);
    auto* candy = label.gameObject().addComponent<CandyLabel>();
    candy->setLabel(&label);
    // The timer can sit on another object because it is handed the label through timerLabel.
    auto* countdown = (timerHost ? *timerHost : timerObject).addComponent<BackwardTimer>();
    countdown->timerLabel = candy;
    return *countdown;
}

}  // namespace bw
