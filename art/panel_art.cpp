#include "panel_art.h"

#include <string>

#include "core/resources/sprite_names.h"
#include "svg.h"

namespace bw::art {

namespace {

void coins(Svg& svg) {
    svg.ellipse(50, 60, 34, 14, "#b07a18", "#7a520c", 2);
    svg.circle(50, 46, 34, svg.radialGradient({255, 232, 140}, {232, 170, 40}), "#9a6a10", 3);
    svg.circle(50, 46, 24, "none", "#fff0b0", 3, 0.8f);
    svg.rect(46, 32, 8, 28, 3, "#b07a18");
}

void energy(Svg& svg) {
    svg.circle(50, 50, 44, svg.radialGradient({200, 250, 190}, {70, 180, 80}), "#2e7a34", 3);
    svg.path("M56 12 L28 56 L48 56 L42 88 L72 42 L52 42 Z", "#fff7b0", "#c89a10", 2.5f);
}

void experience(Svg& svg) {
    svg.circle(50, 50, 44, svg.radialGradient({200, 220, 255}, {70, 120, 220}), "#2a4a9a", 3);
    svg.path("M50 16 L59 40 L84 40 L64 55 L72 80 L50 65 L28 80 L36 55 L16 40 L41 40 Z", "#fff3b8", "#c89a10", 2.5f);
}

void crystals(Svg& svg) {
    svg.path("M30 20 L70 20 L88 42 L50 88 L12 42 Z", svg.linearGradient({250, 190, 255}, {170, 70, 200}), "#6a2a8a", 3);
    svg.path("M12 42 L88 42 M30 20 L40 42 L50 88 L60 42 L70 20", "none", "#f6dcff", 2, 0.8f);
}

}  // namespace

void addPanelIcons(AtlasSheet& sheet, int cellSize) {
    const float scale = static_cast<float>(cellSize) / 100.0f;
    const auto add = [&sheet, scale](std::string_view name, void (*draw)(Svg&)) {
        sheet.add(std::string(name), [scale, draw](Svg& svg) {
            svg.beginGroup(0, 0, scale);
            draw(svg);
            svg.endGroup();
        });
    };
    add(sprite_names::kPanelCoins, coins);
    add(sprite_names::kPanelEnergy, energy);
    add(sprite_names::kPanelExperience, experience);
    add(sprite_names::kPanelCrystals, crystals);
}

}  // namespace bw::art
