#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/widgets/state_layout.h"

#include <string_view>

namespace bw {

enum class PromoType { Standard = 0, Quillfen = 1 };
std::string_view stateName(PromoType type);

// The town's promo button picture: Quillfen's face while its promotion is on offer, else the maker's games.
class CrossPromoIcon : public engine::Component {
public:
    static bool isQuillfenPromoActive();

    engine::Ref<StateLayout> promoIconLayout;

protected:
    void onEnable() override;
};

}  // namespace bw
