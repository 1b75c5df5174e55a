/*
 * Opens ready-made message pop-ups by filling MessagePopUp::Params with translated texts and
 * callbacks and passing them to MessagePopUp::createPopUp under a design name. The caller gets the
 * pop-up itself through the optional last callback.
 */
#include "shell/popups/no_internet_pop_up.h"

#include "core/translation/translation.h"

namespace bw {

void NoInternetPopUp::createWithRetry(GameScene* parent, CallbackVoid on_retry, CallbackVoid on_close,
                                      PopUp::Callback<MessagePopUp> callback) {
    MessagePopUp::Params params;
    params.title = Translation::_("Error");
    params.buttonTitle = Translation::_("Retry");
    params.onClose = std::move(on_close);
    params.onButtonClick = std::move(on_retry);
    MessagePopUp::createPopUp(parent, kDesign, std::move(params), std::move(callback));
}

void NoInternetPopUp::createWithCancel(GameScene* parent, CallbackVoid on_close,
                                       PopUp::Callback<MessagePopUp> callback) {
    MessagePopUp::Params params;
    params.title = Translation::_("Error");
    params.buttonTitle = Translation::_("OK");
    // Copied here because the next line moves on_close; with a move in both places the button
    // would receive a moved-from callback.
    params.onClose = on_close;
    params.onButtonClick = std::move(on_close);
    MessagePopUp::createPopUp(parent, kDesign, std::move(params), std::move(callback));
}

void InWorkPopUp::create(GameScene* parent, CallbackVoid on_close, PopUp::Callback<MessagePopUp> callback) {
    MessagePopUp::Params params;
    params.title = Translation::_("In process");
    // A copy for closing, then the original for the button, so both ways out run the same action.
    params.onClose = on_close;
    params.onButtonClick = std::move(on_close);
    MessagePopUp::createPopUp(parent, kDesign, std::move(params), std::move(callback));
}

}  // namespace bw
