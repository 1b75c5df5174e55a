/*
 * Checks the colour palette of the label component and how it passes text and colour to the
 * toolkit label beside it. The palette tests call static lookups and need no engine. The others
 * configure an inactive label and then activate it, which is when the authored text is translated,
 * if asked, and shown. A text set by code beforehand takes precedence.
 */
#include "platform/ui/label.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/shell_ui_test.h"
#include "translated_texts.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

using LabelColor = CandyLabel::LabelColor;

// One palette name with the bytes expected for it, alpha included.
struct PaletteCase {
    LabelColor name;
    render::Rgba8 color;
};

class PaletteTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteTest, EachNameHasItsColour) {
    // The lookup returns an optional, so this comparison also fails when the name has no entry.
    EXPECT_EQ(CandyLabel::getColor(GetParam().name), GetParam().color);
    const render::Rgba8 bytes = GetParam().color;
    // The second lookup returns a render::Color, so the expected bytes are converted before
    // comparing.
    EXPECT_EQ(CandyLabel::getColorNotNull(GetParam().name),
              render::Color::fromBytes(bytes.r, bytes.g, bytes.b, bytes.a));
}

// Names may share a colour, as ColorLose and OpeneLevelMeDark do, and DarkBrownColor is slightly
// transparent with its alpha of 244. The value cast from 42 must read opaque white from both
// lookups, unlike CustomColor, for which getColor returns nothing.
INSTANTIATE_TEST_SUITE_P(Palette, PaletteTest,
                         ::testing::Values(PaletteCase{LabelColor::PopUpLabelColor, {102, 118, 133, 255}},
                                           PaletteCase{LabelColor::PopUpLightColor, {246, 251, 42, 255}},
                                           PaletteCase{LabelColor::ColorLose, {197, 0, 105, 255}},
                                           PaletteCase{LabelColor::ScorePanel_ScoreColor, {156, 12, 8, 255}},
                                           PaletteCase{LabelColor::OpeneLevelMeDark, {197, 0, 105, 255}},
                                           PaletteCase{LabelColor::CandyLabelStars, {255, 207, 0, 255}},
                                           PaletteCase{LabelColor::Dialog_Skip, {207, 177, 97, 255}},
                                           PaletteCase{LabelColor::DarkBrownColor, {124, 30, 40, 244}},
                                           PaletteCase{LabelColor::EditNameLabel, {138, 73, 33, 255}},
                                           PaletteCase{static_cast<LabelColor>(42), {255, 255, 255, 255}}));

TEST(PaletteCustomTest, TheCustomColourHasNoEntryAndReadsWhiteWhereOneIsNeeded) {
    // A custom colour lives on the label itself, so the palette has none to give and callers that
    // need one get white.
    EXPECT_FALSE(CandyLabel::getColor(LabelColor::CustomColor).has_value());
    EXPECT_EQ(CandyLabel::getColorNotNull(LabelColor::CustomColor), render::Color::white());
}

class CandyLabelTest : public ShellUiTest {
protected:
    // A label made as a template makes it: configured first, created afterwards.
    CandyLabel& makeLabel(const std::function<void(CandyLabel&, ui::Label&)>& configure) {
        engine::GameObject& object = child("label");
        // Activation is when the component reads its authored text and translate flag, so both
        // must be set by then.
        object.setActive(false);
        auto* toolkitLabel = object.addComponent<ui::Label>();
        auto* label = object.addComponent<CandyLabel>();
        configure(*label, *toolkitLabel);
        object.setActive(true);
        return *label;
    }
};

TEST_F(CandyLabelTest, ShowsItsConfiguredTextWhenCreated) {
    CandyLabel& label = makeLabel([](CandyLabel& candy, ui::Label&) { candy.labelText = "Collect"; });
    EXPECT_EQ(label.text(), "Collect");
    EXPECT_EQ(label.getLabelText(), "Collect");
}

TEST_F(CandyLabelTest, AConfiguredTextIsTranslatedWhenAsked) {
    // Must be installed before the label is activated, since the text is looked up at that moment.
    const TranslatedTexts german;
    CandyLabel& translated = makeLabel([](CandyLabel& candy, ui::Label&) {
        candy.labelText = "Collect";
        candy.translateLabel = true;
    });
    EXPECT_EQ(translated.text(), "Sammeln");
    // Without the flag the same text stays as authored, even with a German table installed.
    CandyLabel& plain = makeLabel([](CandyLabel& candy, ui::Label&) { candy.labelText = "Collect"; });
    EXPECT_EQ(plain.text(), "Collect");
}

TEST_F(CandyLabelTest, ATextSetByCodeBeforeCreationStays) {
    CandyLabel& label = makeLabel([](CandyLabel& candy, ui::Label&) {
        candy.labelText = "Collect";
        // Marks the text as set by code, which keeps activation from replacing it with "Collect".
        candy.setText("12 coins");
    });
    EXPECT_EQ(label.text(), "12 coins");
}

TEST_F(CandyLabelTest, SettingAColourMakesItCustom) {
    CandyLabel& label = makeLabel([](CandyLabel& candy, ui::Label&) { candy.labelColor = LabelColor::ColorWin; });
    label.setColor(render::Color::fromBytes(1, 2, 3));
    // The name no longer matches a palette entry once a colour is given directly, so ColorWin must
    // not remain.
    EXPECT_EQ(label.labelColor, LabelColor::CustomColor);
    EXPECT_EQ(label.uilabel()->color(), render::Color::fromBytes(1, 2, 3));
    label.setEffectColor(render::Color::fromBytes(9, 9, 9));
    EXPECT_EQ(label.uilabel()->effectColor(), render::Color::fromBytes(9, 9, 9));
}

}  // namespace
}  // namespace bw::test
