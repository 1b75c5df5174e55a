#pragma once

#include <array>
#include <functional>

#include "board_scene/rendering/table_renderer.h"
#include "board_scene/tutorials/tutorial_config.h"
#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/dimming_layer.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"

namespace bw {

// The guide's block: the picture, the text bubble and, in some designs, the continue button.
struct TutorialGirl {
    engine::Ref<engine::GameObject> object;
    engine::Ref<ui::Label> label;
    engine::Ref<GGButton> continueButton;
    engine::Ref<ui::Sprite> heroSprite;
    engine::Ref<UTweenable> node;
};

// One tutorial step on the screen: a dimming layer with a cut-out over the host, and above it the guide with
// the text, an optional continue button, the skip button and an optional pointer. Made by createWithConfig
// and destroyed by hide.
class Tutorial : public engine::Component {
public:
    // Local y of the guide's block by hint position.
    static constexpr std::array<float, 4> GirlY = {322.0f, -32.0f, -200.0f, 145.0f};
    // Where the block stays with the default hint position.
    static constexpr float kDefaultGirlY = -560.0f;
    static constexpr float kGrowFrom = 0.02f;
    static constexpr float kGrowSeconds = 0.7f;
    static constexpr float kDimFadeSeconds = 0.15f;
    static constexpr float kDimAlpha = 0.8f;
    static constexpr int kContentDepth = 6;
    static constexpr int kDimmingDepth = 5;

    SignalVoid signalSkipTutorialClick;
    SignalVoid signalContinueTutorialClick;

    // The one way tutorials make an overlay: under `host`, whose depth is `hostDepth`.
    static Tutorial& createWithConfig(engine::GameObject& host, int hostDepth, const TutorialConfig& config);

    // The bubble's text, already translated.
    void setTutorialText(std::string_view text);
    // The cut-out in the host's local space: an ellipse of that size around the centre.
    void setClipRegion(Vector2 centre, Vector2 size);
    // Dims the screen but the open board cells instead of the cut-out, the board's allowed cells restricting
    // the taps; `board` is the board's background widget.
    TableRenderer& showBoardMask(const ITable& table, std::int32_t cellSize, const std::vector<Point>& openCells,
                                 const ui::Widget& sceneBackground, const ui::Widget& board);
    // Fades the dimming out, hides the content and destroys the overlay.
    void hide();

    engine::Ref<ui::DimmingLayer> overlay;
    engine::Ref<ui::Panel> overlayPanel;
    engine::Ref<ui::Panel> contentPanel;
    engine::Ref<engine::GameObject> girlContainer;
    TutorialGirl girl;
    engine::Ref<GGButton> skipButton;
    engine::Ref<TutorialArrowWidget> tutorialArrow;
    engine::Ref<TableRenderer> tableRenderer;
    engine::Ref<UTweenManager> tween;
    bool showTutorialArrow = false;
    bool hidden = false;

private:
    void build(const TutorialConfig& config);
    void applyConfig(const TutorialConfig& config);
    void placeSkipUnderBubble();
    void startLayers();

    engine::Ref<UTweenable> overlayNode_;
    engine::Ref<UTweenable> skipNode_;
};

// The pointer's press-and-move loop between two positions of its parent's space.
void showTutorialArrowPressAndMove(TutorialArrowWidget& arrow, Vector2 from, Vector2 to);

}  // namespace bw
