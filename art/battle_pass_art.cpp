/*
 * Draws the battle pass's reward pictures and cell marks from plain vector shapes and queues them
 * on a sheet. The drawing functions keep no state and take nothing but the Svg, because addScaled
 * accepts bare function pointers and does the scaling itself. Nothing is painted during
 * registration: AtlasSheet::write runs the queued drawings later, in the order they were added.
 * Within a drawing, later shapes cover earlier ones, so the order of calls matters.
 */
#include "battle_pass_art.h"

#include <string>

#include "core/resources/battle_pass_sprite_names.h"

namespace bw::art {

namespace {

// Each drawing paints in a 100 x 100 cell, y down.

void superBooster(Svg& svg) {
    svg.circle(50, 50, 42, svg.radialGradient({210, 170, 255}, {110, 60, 200}), "#3e1a7a", 4);
    svg.path("M56 14 L30 56 L48 56 L42 86 L70 42 L52 42 Z", "#ffe070", "#a07010", 3);
}

void stripes(Svg& svg) {
    svg.rect(14, 30, 72, 40, 18, svg.linearGradient({255, 190, 200}, {230, 90, 120}), "#7a1a2a", 4);
    // The bars start at x = 26, 41, 56 and 71 and lean 8 to the right, so the last ends at 79,
    // inside the body's right edge at 86.
    for (int i = 0; i < 4; ++i) {
        const float x = 26.0f + static_cast<float>(i) * 15.0f;
        svg.line(x, 32, x + 8, 68, "#ffffff", 6);
    }
}

void bomb(Svg& svg) {
    svg.circle(46, 58, 32, svg.radialGradient({120, 130, 150}, {30, 34, 44}), "#101218", 4);
    svg.circle(36, 48, 8, "#ffffff", "none", 0, 0.5f);
    svg.rect(56, 20, 16, 14, 3, "#6a6e78", "#101218", 3);
    svg.path("M68 20 Q74 6 86 10", "none", "#8a5a20", 4);
    svg.circle(87, 10, 6, "#ffb030", "#e05010", 2);
}

void bombStripe(Svg& svg) {
    // The plain bomb goes first so that the bands lie on it. The farthest band end, (44, 86), is
    // about 28 from the body's centre; half the stroke makes that 31.6, just inside the radius of
    // 32.
    bomb(svg);
    svg.line(28, 44, 60, 80, "#ff5a7a", 7);
    svg.line(20, 60, 44, 86, "#ff5a7a", 7);
}

void movesFive(Svg& svg) {
    svg.circle(50, 50, 42, svg.radialGradient({170, 230, 255}, {40, 130, 210}), "#1a4a7a", 4);
    svg.text(50, 66, 44, "#ffffff", "+5", "#1a4a7a", 3);
}

void chest(Svg& svg) {
    svg.rect(14, 44, 72, 42, 6, svg.linearGradient({200, 130, 70}, {140, 80, 40}), "#5a3010", 4);
    svg.path("M14 46 Q14 18 50 18 Q86 18 86 46 Z", svg.linearGradient({220, 150, 80}, {170, 100, 50}), "#5a3010", 4);
    svg.rect(14, 42, 72, 8, 0, "#ffd050", "#a07010", 2);
    svg.rect(42, 40, 16, 20, 3, "#ffd050", "#a07010", 3);
}

void mysteryBox(Svg& svg) {
    svg.rect(16, 26, 68, 62, 8, svg.linearGradient({120, 220, 200}, {30, 150, 140}), "#0e5a50", 4);
    svg.rect(10, 18, 80, 18, 6, svg.linearGradient({150, 240, 220}, {50, 180, 160}), "#0e5a50", 4);
    svg.text(50, 78, 42, "#ffffff", "?", "#0e5a50", 3);
}

void newPet(Svg& svg) {
    svg.circle(24, 26, 12, "#8a8a92", "#3a3a40", 3);
    svg.circle(76, 26, 12, "#8a8a92", "#3a3a40", 3);
    svg.ellipse(50, 56, 38, 34, svg.radialGradient({190, 190, 198}, {120, 120, 128}), "#3a3a40", 4);
    svg.path("M16 52 Q50 32 84 52 Q70 68 50 58 Q30 68 16 52 Z", "#3a3a40");
    svg.circle(36, 52, 6, "#ffffff");
    svg.circle(64, 52, 6, "#ffffff");
    svg.circle(36, 52, 3, "#101010");
    svg.circle(64, 52, 3, "#101010");
    svg.ellipse(50, 70, 7, 5, "#202024");
}

void coins(Svg& svg) {
    // Painted from the bottom up at y = 72, 58 and 44, each coin covering part of the one below;
    // the paler top coin continues the step of 14 at y = 30.
    for (int i = 0; i < 3; ++i) {
        const float y = 72.0f - static_cast<float>(i) * 14.0f;
        svg.ellipse(50, y, 32, 12, svg.linearGradient({255, 226, 110}, {220, 160, 30}), "#8a5a00", 3);
    }
    svg.ellipse(50, 30, 32, 12, "#ffe680", "#8a5a00", 3);
    svg.text(50, 36, 16, "#a06a00", "$");
}

void ticket(Svg& svg) {
    // Each notch joins two points 16 apart with an arc of radius 8, an exact half circle, and the
    // sweep flag 0 turns it into the ticket.
    svg.path("M8 28 H92 V42 A8 8 0 0 0 92 58 V72 H8 V58 A8 8 0 0 0 8 42 Z",
             svg.linearGradient({255, 230, 120}, {230, 170, 40}), "#8a5a00", 4);
    svg.line(66, 30, 66, 70, "#8a5a00", 2);
    svg.path(starPath(38, 50, 16, 7, 5), "#ffffff", "#8a5a00", 2);
}

void taken(Svg& svg) {
    svg.circle(50, 50, 42, svg.radialGradient({190, 240, 170}, {70, 170, 70}), "#2e7a34", 4);
    svg.path("M28 52 L44 68 L74 34", "none", "#ffffff", 11);
}

void lock(Svg& svg) {
    // The shackle's ends reach y = 46 and the body, painted afterwards from y = 44, hides them.
    svg.path("M32 46 V32 A18 18 0 0 1 68 32 V46", "none", "#6a6e78", 9);
    svg.rect(22, 44, 56, 44, 8, svg.linearGradient({150, 156, 168}, {90, 96, 108}), "#30343c", 4);
    svg.circle(50, 62, 6, "#30343c");
    svg.rect(47, 62, 6, 14, 2, "#30343c");
}

}  // namespace

// The order of the calls fixes each picture's place in the grid. Names go into a manifest
// separated by spaces, so they must not contain any.
void addBattlePassPictures(AtlasSheet& sheet) {
    using sprite_names::battlePassReward;
    sheet.addScaled(battlePassReward("Start_Super"), superBooster);
    sheet.addScaled(battlePassReward("Stripes"), stripes);
    sheet.addScaled(battlePassReward("Start_BombStripe"), bombStripe);
    sheet.addScaled(battlePassReward("Start_Moves5"), movesFive);
    sheet.addScaled(battlePassReward("Bomb"), bomb);
    sheet.addScaled(battlePassReward("Chest"), chest);
    sheet.addScaled(battlePassReward("MysteryBox"), mysteryBox);
    sheet.addScaled(battlePassReward("NewPet"), newPet);
    sheet.addScaled(battlePassReward("Coins"), coins);
    sheet.addScaled(std::string(sprite_names::kBattlePassTicket), ticket);
    sheet.addScaled(std::string(sprite_names::kBattlePassTaken), taken);
    sheet.addScaled(std::string(sprite_names::kBattlePassLock), lock);
}

}  // namespace bw::art
