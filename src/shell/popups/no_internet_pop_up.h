#pragma once

#include "core/callbacks/callback_types.h"
#include "shell/popups/message_pop_up.h"

namespace bw {

// The network-error message, design "NoInternetPopUp".
class NoInternetPopUp {
public:
    static constexpr const char* kDesign = "NoInternetPopUp";

    // Title "Error", button "Retry" (translated); the button retries, closing does `on_close`.
    static void createWithRetry(GameScene* parent, CallbackVoid on_retry, CallbackVoid on_close,
                                PopUp::Callback<MessagePopUp> callback = nullptr);
    // Title "Error", button "OK" (translated); both the button and closing do `on_close`.
    static void createWithCancel(GameScene* parent, CallbackVoid on_close,
                                 PopUp::Callback<MessagePopUp> callback = nullptr);
};

// The work-in-progress message, design "InWorkPopUp": title "In process" (translated); the button and
// closing both do `on_close`.
class InWorkPopUp {
public:
    static constexpr const char* kDesign = "InWorkPopUp";

    static void create(GameScene* parent, CallbackVoid on_close, PopUp::Callback<MessagePopUp> callback = nullptr);
};

}  // namespace bw
