#pragma once

#include <cstdint>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

class GGButton;
class TutorialArrowWidget;

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The town's button that opens the merge board: shows the player's level, with an arrow at the first levels.
class PlayButton : public engine::Component {
public:
    // The arrow shows below this level.
    static constexpr std::int32_t kArrowBelowLevel = 4;

    // Shows the level and the arrow for it; the start does this with the player's level.
    void showLevel(std::int32_t level);
    // Raises signalOnLevelClick with the level, runs and clears the hook, hides the arrow.
    void onClick();
    void showArrow();
    void hideArrow();
    void showGrowUpEventIcon();
    void hideGrowUpEventIcon();

    SignalInt& signalOnLevelClick() { return signalOnLevelClick_; }
    std::int32_t id() const { return id_; }

    engine::Ref<ui::Label> labelLevelNumber;
    engine::Ref<GGButton> button;
    engine::Ref<TutorialArrowWidget> arrow;
    engine::Ref<ui::Sprite> growUpEventIcon;
    CallbackVoid hookOnClick;

protected:
    void start() override;

private:
    // A level gained while the town shows (a story task's level-up claim) updates the label at once.
    void followLevel();
    void setLevelNumber(std::int32_t level);

    SignalInt signalOnLevelClick_;
    std::int32_t id_ = 0;
    bool wired_ = false;
};

}  // namespace bw
