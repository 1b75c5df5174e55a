#include <gtest/gtest.h>

#include "shell/widgets/widget_style.h"

namespace bw::widget_style {
namespace {

// Reference values of the relative-luminance contrast: the extremes, and mid greys on white either side of 4.5.
TEST(WidgetStyleTest, ContrastRatioFollowsRelativeLuminance) {
    struct Case {
        render::Color first;
        render::Color second;
        float ratio;
    };
    for (const Case& c : {Case{render::Color::black(), render::Color::white(), 21.0f},
                          Case{render::Color::white(), render::Color::black(), 21.0f},
                          Case{render::Color::fromBytes(90, 90, 90), render::Color::fromBytes(90, 90, 90), 1.0f},
                          Case{render::Color::fromBytes(118, 118, 118), render::Color::white(), 4.54f},
                          Case{render::Color::fromBytes(119, 119, 119), render::Color::white(), 4.48f},
                          Case{render::Color::fromBytes(255, 0, 0), render::Color::white(), 4.0f}}) {
        EXPECT_NEAR(contrastRatio(c.first, c.second), c.ratio, 0.01f);
    }
}

// Text of the style stays readable on the face each widget draws it on.
TEST(WidgetStyleTest, EveryTextOfTheStyleHasAtLeastTheLeastContrastOnItsFace) {
    ASSERT_FALSE(textOnFaces().empty());
    for (const TextOnFace& pair : textOnFaces()) {
        EXPECT_GE(contrastRatio(pair.text, pair.face), kMinimumTextContrast) << pair.widgets;
    }
}

}  // namespace
}  // namespace bw::widget_style
