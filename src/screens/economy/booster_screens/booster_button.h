#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/callbacks/engine_event.h"
#include "game/economy/wallet/booster.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/popups/block_gui.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

class AnimationPulseBigSmall;
class BoosterButton;

using SignalBoosterButton = EngineEvent<BoosterButton*>;

// A board's booster button: the booster's icon and title, its stock on a counter badge, and a check mark that
// can take the counter's place.
class BoosterButton : public engine::Component, public IBlockableBoosterButton {
public:
    enum class BoosterMode : std::int32_t { NormalBooster = 0, Disabled = 1 };
    enum class BoosterChecked : std::int32_t { Active = 1, ActiveNotClickable = 2 };

    // Parts set with the scene; each may be missing.
    engine::Ref<StateLayout> boosterModeStateLayout;
    engine::Ref<ui::Sprite> iconSprite;
    engine::Ref<ui::Label> quantityLabel;
    engine::Ref<ui::Label> titleLabel;
    engine::Ref<engine::GameObject> checkPlace;
    engine::Ref<engine::GameObject> simpleCounterPlace;
    engine::Ref<engine::GameObject> quantityPlace;
    std::string flyingPrizeTemplate;
    engine::Ref<StateLayout> boosterCheckLayout;
    engine::Ref<GGButton> button;

    Booster booster() const { return booster_; }
    // Lays the button out again for the booster.
    void setBooster(Booster booster);
    std::int32_t quantity() const { return quantity_; }
    // Ignored while unlimited.
    void setQuantity(std::int32_t quantity);
    bool isEnabled() const { return isEnabled_; }
    // Enabled only when not blocked; clears the block.
    void setIsEnabled(bool enabled);
    bool isUnlimited() const { return isUnlimited_; }
    bool isBlocked() const { return isBlocked_; }
    bool isChecked() const { return isChecked_; }

    // Takes effect at the next setIsEnabled.
    void makeBlocked() override { isBlocked_ = true; }
    void makeUnblocked() override { isBlocked_ = false; }
    void makeUnlimited();
    void makeLimited();
    // Needs the check, counter and quantity places: the check replaces the counter and quantity when on.
    void setCheckboxChecked(bool on);
    void setCheckBoxForVideo();
    void disableBoosterButtonForVideo();
    void startButtonPulse();
    void stopButtonPulse();
    void onClick();

    std::string getIcon() const;
    int getBoosterIconWidth() const;
    SignalBoosterButton& signalOnClick() { return signalOnClick_; }

protected:
    void start() override;

private:
    void setLayout();
    AnimationPulseBigSmall& pulse();

    Booster booster_ = Booster::Breakdown;
    std::int32_t quantity_ = 0;
    bool isEnabled_ = true;
    bool isUnlimited_ = false;
    bool isBlocked_ = false;
    bool isChecked_ = false;
    bool started_ = false;
    engine::Ref<AnimationPulseBigSmall> pulse_;
    SignalBoosterButton signalOnClick_;
};

std::string_view stateName(BoosterButton::BoosterMode mode);
std::string_view stateName(BoosterButton::BoosterChecked checked);

}  // namespace bw
