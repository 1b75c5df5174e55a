#pragma once

#include <cstdint>

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

class GGButton;
class UTweenManager;
class UTweenable;

// A fold-out panel of buttons with an open and a close button and a leave button. It starts closed; blocking
// counts, and the open button is usable only while nothing blocks it.
class SettingsPanel : public engine::Component {
public:
    static constexpr float kDelaySeconds = 0.3f;
    static constexpr float kScaleSeconds = 0.4f;

    void showOpenSettingPanel();
    void hideSettingsPanel();
    void blockPanel();
    void unBlockPanel();
    // True unblocks once, false blocks once.
    void setIsEnabled(bool enabled);

    bool opened() const { return isOpened; }
    std::int32_t blockCount() const { return blocked; }

    SignalVoid signalLeaveLevelClick;
    engine::Ref<UTweenable> hiddenPart;
    engine::Ref<GGButton> closeButton;
    engine::Ref<GGButton> openButton;
    engine::Ref<GGButton> quitButton;
    engine::Ref<UTweenable> openButtonTweenable;
    engine::Ref<UTweenManager> tween;

protected:
    void start() override;

private:
    void setButtonsEnabled(bool enabled);

    std::int32_t blocked = 0;
    bool isOpened = false;
};

}  // namespace bw
