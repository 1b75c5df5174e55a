/*
 * Paints the small interface pictures as vector shapes and registers them with an atlas sheet
 * under their sprite names. Every picture is a stateless function that draws in a box of 100 by
 * 100 units and never learns the pixel size, which is left to addScaled. addPanelIcons is the one
 * entry point and pairs each function with its name. Within a function the call order is the paint
 * order, so backing shapes come first and highlights last.
 */
#include "panel_art.h"

#include <string>

#include "core/resources/sprite_names.h"
#include "svg.h"

namespace bw::art {

namespace {

void coins(Svg& svg) {
    // At y 60 the coin's disc reaches about 31 units to each side and this ellipse 34, so just a
    // thin brown edge shows once the disc covers it.
    svg.ellipse(50, 60, 34, 14, "#b07a18", "#7a520c", 2);
    svg.circle(50, 46, 34, svg.radialGradient({255, 232, 140}, {232, 170, 40}), "#9a6a10", 3);
    svg.circle(50, 46, 24, "none", "#fff0b0", 3, 0.8f);
    svg.rect(46, 32, 8, 28, 3, "#b07a18");
}

void energy(Svg& svg) {
    // Radius 44 plus half of the 3-unit stroke reaches 45.5 units from the centre, which keeps the
    // rim inside the box.
    svg.circle(50, 50, 44, svg.radialGradient({200, 250, 190}, {70, 180, 80}), "#2e7a34", 3);
    svg.path("M56 12 L28 56 L48 56 L42 88 L72 42 L52 42 Z", "#fff7b0", "#c89a10", 2.5f);
}

void experience(Svg& svg) {
    svg.circle(50, 50, 44, svg.radialGradient({200, 220, 255}, {70, 120, 220}), "#2a4a9a", 3);
    svg.path("M50 16 L59 40 L84 40 L64 55 L72 80 L50 65 L28 80 L36 55 L16 40 L41 40 Z", "#fff3b8", "#c89a10", 2.5f);
}

void crystals(Svg& svg) {
    svg.path("M30 20 L70 20 L88 42 L50 88 L12 42 Z", svg.linearGradient({250, 190, 255}, {170, 70, 200}), "#6a2a8a", 3);
    // The first line crosses the gem at its widest row, the second runs from one top corner to the
    // tip and back to the other. Both reuse corners of the outline above, so the two paths must
    // change together.
    svg.path("M12 42 L88 42 M30 20 L40 42 L50 88 L60 42 L70 20", "none", "#f6dcff", 2, 0.8f);
}

void breakdown(Svg& svg) {
    svg.circle(50, 50, 44, svg.radialGradient({255, 214, 170}, {230, 120, 50}), "#8a4214", 3);
    svg.path("M50 14 L42 38 L56 50 L44 86", "none", "#fff4e0", 6);
    svg.circle(26, 70, 9, "#fff4e0", "#8a4214", 2);
    svg.circle(74, 70, 9, "#fff4e0", "#8a4214", 2);
}

void supercharger(Svg& svg) {
    svg.circle(50, 50, 44, svg.radialGradient({255, 250, 190}, {240, 190, 40}), "#9a6a10", 3);
    svg.path("M40 14 L20 54 L36 54 L30 86 L54 44 L38 44 Z", "#ffffff", "#9a6a10", 2);
    // The same bolt moved 28 units right (40 becomes 68, 20 becomes 48); edit both or they stop
    // matching.
    svg.path("M68 14 L48 54 L64 54 L58 86 L82 44 L66 44 Z", "#ffffff", "#9a6a10", 2);
}

void duplicate(Svg& svg) {
    svg.circle(50, 50, 44, svg.radialGradient({200, 245, 250}, {60, 170, 190}), "#1f6a7a", 3);
    svg.rect(22, 22, 38, 38, 6, "#e8fbff");
    svg.rect(40, 40, 38, 38, 6, "#ffffff");
}

void purchaseSuccess(Svg& svg) {
    svg.circle(50, 50, 44, svg.radialGradient({190, 240, 170}, {70, 170, 70}), "#2e7a34", 3);
    // The tick is an open path, so its fill must be "none": SVG would otherwise fill the triangle
    // between its ends.
    svg.path("M28 52 L44 68 L74 34", "none", "#ffffff", 10);
}

void purchaseFailure(Svg& svg) {
    svg.circle(50, 50, 44, svg.radialGradient({255, 190, 180}, {210, 70, 60}), "#8a2a20", 3);
    svg.path("M32 32 L68 68 M68 32 L32 68", "none", "#ffffff", 10);
}

// A pointing hand whose fingertip is the picture's top-left corner, where the tutorials point.
void tutorialHand(Svg& svg) {
    const char* skin = "#ffdcbc";
    const char* outline = "#9a5a36";
    svg.path("M10 18 C6 12 12 6 18 10 L58 42 L44 58 Z", skin, outline, 3);
    svg.path(
        "M44 40 C50 30 66 30 74 38 L88 54 C94 62 92 76 84 84 L76 90 C66 96 52 94 46 86 L34 68 C30 60 34 52 40 50 Z",
        skin, outline, 3);
    svg.path("M56 44 L66 36 M62 52 L74 44 M66 60 L80 52", "none", outline, 2.5f);
    svg.path("M72 84 L86 98 L98 86 L84 72 Z", "#ffffff", outline, 3);
}

// A heap of coins: three stacked coins, the front one facing the player.
void coinsPack(Svg& svg) {
    for (const float x : {30.0f, 70.0f}) {
        svg.ellipse(x, 70, 22, 9, "#b07a18", "#7a520c", 2);
        svg.ellipse(x, 64, 22, 9, svg.linearGradient({255, 226, 120}, {226, 160, 36}), "#7a520c", 2);
    }
    svg.circle(50, 46, 30, svg.radialGradient({255, 232, 140}, {232, 170, 40}), "#9a6a10", 3);
    svg.circle(50, 46, 21, "none", "#fff0b0", 3, 0.8f);
    svg.rect(46, 34, 8, 24, 3, "#b07a18");
}

// The energy bolt over the sign of infinity.
void unlimitedEnergy(Svg& svg) {
    svg.circle(50, 50, 44, svg.radialGradient({200, 250, 190}, {70, 180, 80}), "#2e7a34", 3);
    // This bolt ends at y 66, not 88 as in the plain energy icon, to leave room for the sign
    // below.
    svg.path("M54 12 L32 44 L46 44 L40 66 L64 34 L50 34 Z", "#fff7b0", "#c89a10", 2.5f);
    svg.path("M28 76 C28 66 42 66 50 76 C58 86 72 86 72 76 C72 66 58 66 50 76 C42 86 28 86 28 76 Z", "none", "#fff7b0",
             5);
}

}  // namespace

void addPanelIcons(AtlasSheet& sheet) {
    // A plain function pointer is enough because the drawings capture nothing; a lambda with
    // captures would not convert to it.
    const auto add = [&sheet](std::string_view name, void (*draw)(Svg&)) { sheet.addScaled(std::string(name), draw); };
    add(sprite_names::kPanelCoins, coins);
    add(sprite_names::kPanelEnergy, energy);
    add(sprite_names::kPanelExperience, experience);
    add(sprite_names::kPanelCrystals, crystals);
    add(sprite_names::kBoosterBreakdown, breakdown);
    add(sprite_names::kBoosterSupercharger, supercharger);
    add(sprite_names::kBoosterDuplicate, duplicate);
    add(sprite_names::kPurchaseSuccess, purchaseSuccess);
    add(sprite_names::kPurchaseFailure, purchaseFailure);
    add(sprite_names::kTutorialHand, tutorialHand);
    add(sprite_names::kCoinsPack, coinsPack);
    add(sprite_names::kUnlimitedEnergy, unlimitedEnergy);
}

}  // namespace bw::art
