#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/utils/vector2.h"
#include "game/board/game/board_view_api.h"

namespace bw {

enum class TutorialHintPosition : std::int32_t { Top = 0, Center = 1, Bottom = 2, UpperEdge = 3, Default = 1000 };

enum class TutorialTextBlockDesign : std::int32_t {
    WithContinueButton = 0,
    NoContinueButton = 1,
    WithContinueButtonRight = 2,
    NoContinueButtonRight = 3,
};

// The pointer of one overlay step, in the content layer's local space.
struct TutorialArrowConfig {
    TutorialArrowType type = TutorialArrowType::Arrow;
    float arrowAngle = 0.0f;
    float arrowSize = 50.0f;
    Vector2 arrowPosition;
    bool moveArrow = false;
    Vector2 moveToPosition;
};

// The settings of one overlay step; made fresh for each step.
struct TutorialConfig {
    TutorialConfig();

    bool animateContinueButton = false;
    bool flipTutorialImage = false;
    TutorialHintPosition hintPosition = TutorialHintPosition::Default;
    // A world y for the guide's block; wins over hintPosition.
    std::optional<float> customGirlY;
    // A tap anywhere on the content layer presses continue.
    bool skipOnBlackOverlayClick = false;
    TutorialTextBlockDesign textBlockDesign = TutorialTextBlockDesign::WithContinueButton;
    std::optional<TutorialArrowConfig> tutorialArrow;
    bool showSkip = true;
    std::string skipButtonText;
    std::int32_t additionalDepth = 0;
};

}  // namespace bw
