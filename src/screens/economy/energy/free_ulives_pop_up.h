#pragma once

#include <cstdint>

#include "core/callbacks/callback_types.h"
#include "shell/popups/message_pop_up.h"

namespace bw {

// The message of free unlimited lives for some hours; closing it or its button runs `on_close`.
namespace FreeUlivesPopUp {

inline constexpr const char* kDesign = "FreeUlivesPopUp";

MessagePopUp::Params params(std::int32_t hours, CallbackVoid on_close);
void create(GameScene* parent, std::int32_t hours, CallbackVoid on_close,
            PopUp::Callback<MessagePopUp> callback = nullptr);

}  // namespace FreeUlivesPopUp
}  // namespace bw
