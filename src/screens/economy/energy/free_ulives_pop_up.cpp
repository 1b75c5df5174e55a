/*
 * Opens the message pop-up for a bonus of free unlimited lives: params turns the hour count into
 * translated singular or plural texts, and create hands them with kDesign to MessagePopUp.
 */
#include "screens/economy/energy/free_ulives_pop_up.h"

#include <string>

#include "core/translation/translation.h"

namespace bw {

MessagePopUp::Params FreeUlivesPopUp::params(std::int32_t hours, CallbackVoid on_close) {
    MessagePopUp::Params message;
    message.title = Translation::_("Bonus");
    const std::string count = std::to_string(hours);
    if (hours > 1) {
        message.secondaryMessage = count + " " + Translation::_("hours");
        message.message =
            Translation::_("Congratulations! You get free unlimited lives for {count} hours", {{"count", count}});
    } else {
        message.secondaryMessage = count + " " + Translation::_("hour");
        message.message = Translation::_("Congratulations! You get free unlimited lives for 1 hour");
    }
    // Closing and the button share one handler. It is copied here first and moved on the next
    // line, since on_close can't be relied on after the move.
    message.onClose = on_close;
    message.onButtonClick = std::move(on_close);
    return message;
}

void FreeUlivesPopUp::create(GameScene* parent, std::int32_t hours, CallbackVoid on_close,
                             PopUp::Callback<MessagePopUp> callback) {
    MessagePopUp::createPopUp(parent, kDesign, params(hours, std::move(on_close)), std::move(callback), false);
}

}  // namespace bw
