#pragma once

#include <optional>
#include <string>

#include "core/callbacks/callback_types.h"

namespace bw {

class GameScene;

// The yes-or-no confirmation of an offer; its close counts as no. When it cannot open, notOpened runs (onNo
// when none is given).
class SureOfferPopUp {
public:
    static constexpr const char* kDesign = "SureOfferPopUp";

    static void create(GameScene* scene, CallbackVoid onYes, CallbackVoid onNo, std::optional<std::string> title,
                       std::optional<std::string> message, CallbackVoid notOpened = nullptr);
};

}  // namespace bw
