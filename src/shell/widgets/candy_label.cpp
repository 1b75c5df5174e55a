/*
 * Finds the toolkit label on demand, passes text and colours to it, and maps colour names to fixed
 * bytes. prepareLabel and setText share hasAssigned_: if setText comes first, the configured text
 * is not shown on creation. The palette lookups are static and touch no label.
 */
#include "shell/widgets/candy_label.h"

#include "core/translation/translation.h"
#include "platform/ui/label.h"

#include <array>

namespace bw {

namespace {

struct PaletteEntry {
    CandyLabel::LabelColor name;
    render::Rgba8 color;
};

using LabelColor = CandyLabel::LabelColor;

// Holds each LabelColor except CustomColor. The size must not be below the number of rows; one
// above it would compile and leave zeroed rows, named PopUpLabelColor, which the lookup never
// reaches because the first match wins.
constexpr std::array<PaletteEntry, 26> kPalette{{
    {LabelColor::PopUpLabelColor, {102, 118, 133, 255}},
    {LabelColor::SceneLabelColor, {255, 255, 255, 255}},
    {LabelColor::PopUpHighlightColor, {76, 88, 102, 255}},
    {LabelColor::PopUpLightColor, {246, 251, 42, 255}},
    {LabelColor::CoinsPopUpColorHelper, {0, 83, 128, 255}},
    {LabelColor::CoinsPopUpColor, {253, 6, 187, 255}},
    {LabelColor::ColorWin, {0, 134, 0, 255}},
    {LabelColor::ColorLose, {197, 0, 105, 255}},
    {LabelColor::ScorePanelColor, {253, 249, 202, 255}},
    {LabelColor::ScorePanel_ScoreColor, {156, 12, 8, 255}},
    {LabelColor::OpenLevelLight, {3, 120, 152, 255}},
    {LabelColor::OpenLevelDark, {0, 151, 192, 255}},
    {LabelColor::OpenLevelMeLight, {229, 27, 135, 255}},
    {LabelColor::OpeneLevelMeDark, {197, 0, 105, 255}},
    {LabelColor::CandyLabelCoins, {255, 255, 255, 255}},
    {LabelColor::CandyLabelStars, {255, 207, 0, 255}},
    {LabelColor::Dialog_HeroName, {255, 255, 255, 255}},
    {LabelColor::Dialog_Text, {255, 255, 255, 255}},
    {LabelColor::Dialog_Skip, {207, 177, 97, 255}},
    {LabelColor::PlayButtonColor, {255, 255, 255, 255}},
    {LabelColor::RightPanelColor, {204, 89, 17, 255}},
    {LabelColor::BlueColor, {0, 118, 199, 255}},
    {LabelColor::TaskProgressColor, {95, 151, 44, 255}},
    {LabelColor::DarkBrownColor, {124, 30, 40, 244}},
    {LabelColor::CrystalColor, {70, 181, 211, 255}},
    {LabelColor::EditNameLabel, {138, 73, 33, 255}},
}};

constexpr render::Rgba8 kWhite{255, 255, 255, 255};

render::Color toColor(render::Rgba8 bytes) {
    return render::Color::fromBytes(bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace

std::optional<render::Rgba8> CandyLabel::getColor(LabelColor labelColor) {
    if (labelColor == LabelColor::CustomColor) return std::nullopt;
    for (const PaletteEntry& entry : kPalette) {
        if (entry.name == labelColor) return entry.color;
    }
    // Reached for a number cast to LabelColor that has no row, such as 999.
    return kWhite;
}

render::Color CandyLabel::getColorNotNull(LabelColor labelColor) {
    // Only CustomColor yields no entry, so the fallback serves it alone.
    return toColor(getColor(labelColor).value_or(kWhite));
}

ui::Label* CandyLabel::uilabel() {
    // A label found or set is kept; a failed search is repeated at the next call.
    if (!label_) label_ = getComponent<ui::Label>();
    return label_.get();
}

std::string CandyLabel::text() {
    ui::Label* toolkitLabel = uilabel();
    return toolkitLabel ? toolkitLabel->text() : std::string();
}

void CandyLabel::setText(std::string_view value) {
    if (ui::Label* toolkitLabel = uilabel()) toolkitLabel->setText(value);
    // Set even when no label was found, so a later prepareLabel leaves the configured text out.
    hasAssigned_ = true;
}

void CandyLabel::prepareLabel() {
    if (hasAssigned_) return;
    hasAssigned_ = true;
    if (ui::Label* toolkitLabel = uilabel()) {
        toolkitLabel->setText(translateLabel ? Translation::_(labelText) : labelText);
    }
}

void CandyLabel::setColor(render::Color color) {
    // The label no longer follows the palette; this is recorded even without a toolkit label.
    labelColor = LabelColor::CustomColor;
    if (ui::Label* toolkitLabel = uilabel()) toolkitLabel->setColor(color);
}

void CandyLabel::setEffectColor(render::Color color) {
    if (ui::Label* toolkitLabel = uilabel()) toolkitLabel->setEffectColor(color);
}

}  // namespace bw
