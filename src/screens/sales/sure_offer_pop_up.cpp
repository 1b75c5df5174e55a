/*
 * Wraps a message pop-up as an offer confirmation and sorts its close callback into two cases,
 * closed after opening or not opened at all, by a flag that both callbacks share.
 */
#include "screens/sales/sure_offer_pop_up.h"

#include <memory>

#include "shell/popups/message_pop_up.h"

namespace bw {

void SureOfferPopUp::create(GameScene* scene, CallbackVoid onYes, CallbackVoid onNo, std::optional<std::string> title,
                            std::optional<std::string> message, CallbackVoid notOpened) {
    // The message pop-up runs its close callback also when it cannot open.
    auto opened = std::make_shared<bool>(false);
    MessagePopUp::Params params;
    params.title = std::move(title);
    params.message = std::move(message);
    params.onYes = std::move(onYes);
    // Copied, not moved, because the close callback below needs onNo as well.
    params.onNo = onNo;
    params.onClose = [opened, onNo, notOpened = std::move(notOpened)] {
        // notOpened is chosen only if it was given and the flag is still false; either may be
        // empty, hence the check before the call.
        const CallbackVoid& next = *opened || !notOpened ? onNo : notOpened;
        if (next) next();
    };
    MessagePopUp::createPopUp(scene, kDesign, std::move(params),
                              [opened](MessagePopUp* popUp) { *opened = popUp != nullptr; });
}

}  // namespace bw
