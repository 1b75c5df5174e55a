/*
 * Declares a pop-up whose widgets are public references, set by the scene builder and read later
 * by init. ObjectsContainer groups the widgets of one pack type, and container finds a group by
 * its packType, not by its place in packObjects. The badge and the state layout exist once for all
 * types.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/economy/sales/backward_timer.h"
#include "screens/sales/offer_pop_up.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace engine {
class SceneManager;
}

class BonusGift;
class CandyButton;

// The starter-pack family's offer: one container per pack type with the pack's crystals, energy, chests,
// countdown and buy button, and the pack's value badge.
class StarterPackPopUp : public OfferPopUp {
public:
    static constexpr const char* kScene = "StarterPackPopUp";
    // A new type needs a name in stateName, an entry in the scene builder and a branch in
    // packTypeOf, which otherwise answers Super.
    enum class StarterPackType : std::int32_t { Simple = 0, Super = 1, UltimateValueDeal = 2 };

    class ObjectsContainer : public engine::Component {
    public:
        StarterPackType packType = StarterPackType::Simple;
        engine::Ref<ui::Label> crystalsLabel;
        // Kept because this picture changes between unlimited and counted energy; the other rows'
        // icons stay as built.
        engine::Ref<ui::Sprite> energyIcon;
        engine::Ref<ui::Label> energyLabel;
        // Empty for the Simple type, which is built without this row.
        engine::Ref<ui::Label> chestsLabel;
        engine::Ref<BackwardTimer> timer;
        engine::Ref<CandyButton> buyButton;
    };

    std::vector<engine::Ref<ObjectsContainer>> packObjects;
    engine::Ref<ui::Label> valueLabel;
    engine::Ref<StateLayout> typeLayout;

    static void showPopUp(GameScene* parent, const SalePtr& sale, OfferPopUpCallbacks callbacks);
    static void registerScene(engine::SceneManager& scenes);
    // The pack type of a sale id.
    static StarterPackType packTypeOf(std::string_view saleId);

    void init(const SalePtr& shown);
    bool doNotStartOnInvalidTime() const override { return true; }
    // Null when no live container has the type, so callers must check.
    ObjectsContainer* container(StarterPackType type) const;

private:
    void showContents(ObjectsContainer& box);
    void showGift(ObjectsContainer& box, const BonusGift& gift, std::int32_t dollarPrice);
};

std::string_view stateName(StarterPackPopUp::StarterPackType type);

}  // namespace bw
