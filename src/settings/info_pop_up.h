#pragma once

#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"

namespace bw {

class CandyButton;
class CandyLabel;

// The About window: the legal pages, the game version and the player's id.
class InfoPopUp : public PopUp {
public:
    static constexpr const char* kScene = "InfoPopUp";

    static void createPopUp(GameScene* parent, Callback<InfoPopUp> callback = nullptr);

    // The player-id label is hidden when the player has no display id.
    void init();

    engine::Ref<CandyLabel> labelRightReserved;
    engine::Ref<CandyLabel> labelGameVersion;
    engine::Ref<CandyLabel> labelPlayerID;
    engine::Ref<CandyButton> privacyPolicyButton;
    engine::Ref<CandyButton> termsOfUseButton;
};

}  // namespace bw
