/*
 * Holds the style's table of text and face colours, the contrast measure for such pairs, and the
 * builder of tinted frames. contrastRatio turns each colour into a relative luminance, for which
 * each channel is first made linear.
 */
#include "shell/widgets/widget_style.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/resources/sprite_names.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/candy_label.h"

namespace bw::widget_style {

namespace {

using LabelColor = CandyLabel::LabelColor;

// Undoes the sRGB curve for a channel from 0 to 1: a straight line near black, a power curve above
// it. A value of 0.5 becomes about 0.214.
float linearChannel(float value) {
    return value <= 0.03928f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float relativeLuminance(render::Color color) {
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126f * linearChannel(color.r) + 0.7152f * linearChannel(color.g) + 0.0722f * linearChannel(color.b);
}

}  // namespace

std::span<const TextOnFace> textOnFaces() {
    // Cache of constant data.
    const render::Color buttonText = CandyLabel::getColorNotNull(LabelColor::PlayButtonColor);
    // Built on the first call and kept for the life of the process, so the returned span stays
    // valid and the label colours are those of that first call.
    static const std::array<TextOnFace, 12> pairs{{
        {"plain screens' text and buttons", kPlainInk, kPlainPaper},
        {"plain screens' toasts", kPlainPaper, kPlainInk},
        {"pop-up text", CandyLabel::getColorNotNull(LabelColor::PopUpLabelColor), kPopUpPaper},
        {"pop-up title", CandyLabel::getColorNotNull(LabelColor::PopUpHighlightColor), kPopUpPaper},
        {"green buttons", buttonText, kGreenButton},
        {"blue buttons", buttonText, kBlueButton},
        {"purple buttons", buttonText, kPurpleButton},
        {"grey buttons", buttonText, kGreyButton},
        {"store sections' text", kStoreInk, kStoreSection},
        {"store sections' countdowns", kCountdownInk, kStoreSection},
        {"store plates' countdowns", kCountdownInk, kStorePlate},
        {"store offer badges", buttonText, kOfferBadge},
    }};
    return pairs;
}

float contrastRatio(render::Color first, render::Color second) {
    const float a = relativeLuminance(first);
    const float b = relativeLuminance(second);
    // Putting the lighter colour on top makes the order of the arguments irrelevant, and the 0.05
    // keeps the divisor above zero. Black and white give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

ui::FrameSprite& addFrame(engine::GameObject& object, std::string_view picture, int width, int height,
                          render::Color face, int depth) {
    // Adds a new frame component on each call, so call it once per frame wanted.
    auto* frame = object.addComponent<ui::FrameSprite>();
    frame->setSprite(picture);
    frame->setBorder(sprite_names::kFrameBorder);
    frame->setSize(width, height);
    frame->setColor(face);
    frame->setDepth(depth);
    return *frame;
}

}  // namespace bw::widget_style
