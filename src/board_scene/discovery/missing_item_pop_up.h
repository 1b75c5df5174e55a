#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/board/model/merge_item.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;
class MergeItemPrizeViewer;
class SceneFlyAnimationViewer;
class StateLayout;

// The gift window of the town's launch: up to three items and a claim button. A claim flies the items out,
// then closes; whoever opened it grants the items when it hides.
class MissingItemPopUp : public PopUp {
public:
    static constexpr const char* kScene = "MissingItemPopUp";

    enum class PrizesLayout : std::int32_t { OnePrize = 1, TwoPrizes = 2, ThreePrizes = 3 };

    // Opens the pop-up over `parent`; once created it shows `items`, then `callback` gets it (none when the
    // open was refused or failed).
    static void createPopUp(GameScene* parent, const std::vector<MergeItemPtr>& items,
                            Callback<MissingItemPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(const std::vector<MergeItemPtr>& items);
    void onClaimClick();

    const std::vector<MergeItemPtr>& prizeItems() const { return prizeItems_; }

    engine::Ref<CandyButton> claimButton;
    std::vector<engine::Ref<MergeItemPrizeViewer>> prizeViewers;
    engine::Ref<StateLayout> prizesStateLayout;
    // The pop-up's own fly zone for the claimed items.
    engine::Ref<SceneFlyAnimationViewer> flyAnimation;

private:
    std::vector<MergeItemPtr> prizeItems_;
    bool claimed_ = false;
};

std::string_view stateName(MissingItemPopUp::PrizesLayout layout);

}  // namespace bw
