#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/color.h"
#include "platform/ui/label.h"

#include <optional>
#include <string>
#include <string_view>

namespace bw {

// The game's styled label over a toolkit label (the one set, else the one on its object), with the fixed palette
// of label colours. When created it shows its configured text (translated when asked), unless code has set a
// text before.
class CandyLabel : public engine::Component {
public:
    enum class LabelColor : int {
        PopUpLabelColor = 0,
        SceneLabelColor = 1,
        PopUpHighlightColor = 2,
        PopUpLightColor = 3,
        CoinsPopUpColorHelper = 4,
        CoinsPopUpColor = 5,
        ColorWin = 6,
        ColorLose = 7,
        ScorePanelColor = 100,
        ScorePanel_ScoreColor = 101,
        OpenLevelLight = 150,
        OpenLevelDark = 151,
        OpenLevelMeLight = 152,
        OpeneLevelMeDark = 153,
        CandyLabelCoins = 160,
        CandyLabelStars = 170,
        Dialog_HeroName = 301,
        Dialog_Text = 302,
        Dialog_Skip = 303,
        PlayButtonColor = 400,
        RightPanelColor = 450,
        BlueColor = 500,
        TaskProgressColor = 550,
        DarkBrownColor = 575,
        CrystalColor = 600,
        EditNameLabel = 625,
        CustomColor = 10000,
    };

    // The palette entry: none for CustomColor (the label keeps its own colour), white for a number not in it.
    static std::optional<render::Rgba8> getColor(LabelColor labelColor);
    // The palette entry as a colour; white for CustomColor.
    static render::Color getColorNotNull(LabelColor labelColor);

    std::string text();
    void setText(std::string_view value);
    const std::string& getLabelText() const { return labelText; }
    ui::Label* uilabel();
    void setLabel(ui::Label* toolkitLabel) { label_ = toolkitLabel; }

    // The label's colour becomes `color` and labelColor CustomColor.
    void setColor(render::Color color);
    void setEffectColor(render::Color color);

    LabelColor labelColor = LabelColor::PopUpLabelColor;
    std::string labelText = "Label";
    int labelMaxFontSize = 30;
    bool translateLabel = false;

protected:
    void awake() override { prepareLabel(); }

private:
    void prepareLabel();

    engine::Ref<ui::Label> label_;
    bool hasAssigned_ = false;
};

}  // namespace bw
