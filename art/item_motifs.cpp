/*
 * Draws the pictures of whole item chains as layers of simple shapes added to the caller's Svg, so
 * the order of the calls is the stacking order and a later shape covers an earlier one. A motif
 * takes its colours from the Palette and turns the Step into a number of flowers, coins, blocks or
 * floors. Small helpers supply the counts, gradient fills and highlights. Several counts also
 * index fixed tables of positions or colours, so the upper bound given to `grow` and the size of
 * its table must change together.
 */
#include "item_motifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace bw::art {

// Rounds to the nearest whole number, halves away from zero: level 2 of 5 is progress 0.5, so
// grow(step, 1, 6) gives 1 + lround(2.5) = 4. A chain of one level has progress 1 and gets `high`.
// The result stays within the bounds only while the level lies in 0 to levels - 1, which the table
// lookups below count on.
int grow(Step step, int low, int high) {
    return low + static_cast<int>(std::lround(step.progress() * static_cast<float>(high - low)));
}

void shineSpot(Svg& svg, float x, float y, float rx, float ry) {
    svg.ellipse(x, y, rx, ry, "#ffffff", "none", 0, 0.55f);
}

std::string body(Svg& svg, Rgb colour) {
    return svg.linearGradient(colour.shade(0.35f), colour.shade(-0.12f));
}

void sparkles(Svg& svg, Step step) {
    static constexpr float kSpots[][2] = {{14, 18}, {86, 16}, {88, 70}, {12, 64}, {50, 8}, {30, 90}};
    // Integer division rounds down: level 3 of 8 gives 18 / 8 = 2 sparkles, and level 0 gives
    // none. The cap keeps the index inside the six spots. A chain of one level gets no sparkles,
    // though `grow` would give it the full count.
    const int count = step.levels > 1 ? std::min(6, step.level * 6 / step.levels) : 0;
    for (int i = 0; i < count; ++i) {
        const float size = 4.0f + static_cast<float>(i % 3);
        svg.path(starPath(kSpots[i][0], kSpots[i][1], size, size * 0.35f, 4), "#fff6b0", "#e0a800", 1.0f);
    }
}

void flowerbedMotif(Svg& svg, const Palette& p, Step step) {
    const int flowers = grow(step, 1, 6);
    static constexpr float kPlaces[][2] = {{50, 34}, {30, 42}, {70, 42}, {40, 24}, {60, 24}, {50, 14}};
    for (int i = 0; i < flowers; ++i) {
        const float x = kPlaces[i][0];
        const float y = kPlaces[i][1];
        // Every stem runs to the same point at y = 64, which the pot's rim (y 56 to 66), drawn
        // later, hides.
        svg.line(x, y, 50, 64, "#2f7a2a", 3);
        const Rgb petal = i % 2 == 0 ? p.accent : p.accent.shade(0.35f);
        svg.path(starPath(x, y, 11, 6, 5, static_cast<float>(i) * 17.0f), petal.hex(), petal.shade(-0.5f).hex(), 2);
        svg.circle(x, y, 3.5f, "#ffd84a", "#a07a00", 1);
    }
    svg.path(moveTo(30, 56) + quadTo(40, 48, 50, 56) + quadTo(60, 48, 70, 56) + std::string(kClose), "#49b83f",
             "#2f7a2a", 2);
    svg.path(moveTo(20, 60) + lineTo(80, 60) + lineTo(72, 90) + lineTo(28, 90) + std::string(kClose), body(svg, p.base),
             p.outline().hex(), kLine);
    svg.rect(18, 56, 64, 10, 4, p.base.shade(0.15f).hex(), p.outline().hex(), kLine);
    shineSpot(svg, 36, 72, 6, 10);
}

void coinMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int coins = grow(step, 1, 4);
    // Counts down so that coin 0, the front one, is drawn last and lies on top. Odd coins shift
    // right and even ones left, and the last term of y keeps the pile centred: four coins run from
    // y = 59 up to 41, a single one sits at 50.
    for (int i = coins - 1; i >= 0; --i) {
        const float x = 50.0f + (i % 2 == 0 ? -1.0f : 1.0f) * static_cast<float>(i) * 7.0f;
        const float y = 50.0f - static_cast<float>(i) * 6.0f + static_cast<float>(coins - 1) * 3.0f;
        svg.circle(x, y, 26, body(svg, p.base), dark.hex(), kLine);
        svg.circle(x, y, 18, "none", p.base.shade(-0.3f).hex(), 2.5f);
        svg.path(starPath(x, y, 10, 4.5f, 5), p.base.shade(0.45f).hex(), dark.hex(), 1.5f);
    }
    shineSpot(svg, 40, 38, 8, 4);
}

void energyMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int rings = grow(step, 0, 3);
    for (int i = 0; i < rings; ++i)
        svg.circle(50, 50, 30.0f + static_cast<float>(i) * 6.0f, "none", p.accent.hex(), 2.5f,
                   0.8f - static_cast<float>(i) * 0.2f);
    // Drawn after the rings and before the bolt, whose tips at y = 14 and 86 reach past the disc.
    svg.circle(50, 50, 28, svg.radialGradient(p.accent.shade(0.6f), p.accent), p.accent.shade(-0.5f).hex(), kLine);
    svg.path(moveTo(56, 14) + lineTo(30, 54) + lineTo(48, 54) + lineTo(42, 86) + lineTo(70, 44) + lineTo(52, 44) +
                 lineTo(60, 14) + std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
}

void xpMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int rays = grow(step, 0, 8);
    for (int i = 0; i < rays; ++i) {
        // The spacing is an eighth of a turn whatever the count, so a lower level fills only part
        // of the circle instead of spreading its rays out.
        const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 8.0f;
        svg.line(50 + 30 * std::cos(angle), 52 + 30 * std::sin(angle), 50 + 42 * std::cos(angle),
                 52 + 42 * std::sin(angle), p.accent.hex(), 3.5f);
    }
    svg.path(starPath(50, 52, 34, 15, 5), body(svg, p.base), dark.hex(), kLine);
    svg.text(50, 60, 18, "#ffffff", "XP", dark.hex(), 3);
}

void toyPileMotif(Svg& svg, const Palette& p, Step step) {
    static const Rgb kBlocks[] = {{255, 127, 176}, {79, 179, 255}, {255, 210, 60}, {120, 210, 110}, {180, 120, 230}};
    const int blocks = grow(step, 3, 6);
    // The x is a block's centre and the y its top edge. The order matters: a block comes after the
    // two it rests on, so every count from 3 to 6 leaves a pile with nothing floating. Rows are 26
    // apart, the height of a block.
    static constexpr float kPlaces[][2] = {{18, 62}, {50, 62}, {34, 36}, {82, 62}, {66, 36}, {50, 10}};
    for (int i = 0; i < blocks; ++i) {
        const Rgb c = kBlocks[i % 5];
        svg.rect(kPlaces[i][0] - 14, kPlaces[i][1], 28, 26, 4, body(svg, c), c.shade(-0.6f).hex(), kLine);
        svg.text(kPlaces[i][0], kPlaces[i][1] + 19, 15, "#ffffff", std::string(1, static_cast<char>('A' + i)),
                 c.shade(-0.6f).hex(), 2.5f);
    }
    svg.path(moveTo(8, 90) + lineTo(92, 90), "none", p.outline().hex(), 3);
}

namespace {

// A little house: walls, a roof and a door, the chain's colours; `roof` draws the roof over the walls.
void building(Svg& svg, const Palette& p, Step step, const std::string& roofPath) {
    const Rgb dark = p.outline();
    // The last two levels get a second floor: levels 8 and 9 in a chain of ten. A chain of one or
    // two levels has it from the start.
    const int floors = step.level >= step.levels - 2 ? 2 : 1;
    const float wallTop = floors == 2 ? 40.0f : 48.0f;
    svg.rect(18, wallTop, 64, 90 - wallTop, 3, body(svg, {250, 240, 220}), "#6b5a45", kLine);
    svg.path(roofPath, body(svg, p.base), dark.hex(), kLine);
    svg.rect(42, 68, 16, 22, 3, body(svg, p.accent.shade(-0.2f)), p.accent.shade(-0.6f).hex(), 2.5f);
    // The windows come after the roof because the upper row starts at y = 46, above the lower edge
    // of the shop's roof at 50.
    svg.rect(24, 62, 14, 12, 2, "#bfe6ff", "#6b5a45", 2);
    svg.rect(62, 62, 14, 12, 2, "#bfe6ff", "#6b5a45", 2);
    if (floors == 2) {
        svg.rect(30, 46, 12, 10, 2, "#bfe6ff", "#6b5a45", 2);
        svg.rect(58, 46, 12, 10, 2, "#bfe6ff", "#6b5a45", 2);
    }
}

}  // namespace

void shopMotif(Svg& svg, const Palette& p, Step step) {
    building(svg, p, step, moveTo(10, 50) + lineTo(50, 14) + lineTo(90, 50) + std::string(kClose));
    // Five stripes of 12.8 make 64, the width of the walls; another count needs another stripe
    // width.
    const int stripes = 5;
    for (int i = 0; i < stripes; ++i)
        svg.rect(18 + i * 12.8f, 50, 12.8f, 8, 0, i % 2 == 0 ? p.accent.hex() : "#ffffff", p.outline().hex(), 1);
    svg.circle(50, 34, 7, "#ffffff", p.outline().hex(), 2);
    svg.circle(50, 34, 3, p.base.hex());
}

void toolboxMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int tools = grow(step, 1, 4);
    for (int i = 0; i < tools; ++i) {
        const float x = 30.0f + static_cast<float>(i) * 13.0f;
        // The tools reach down to y = 52 or 58, behind the box that is drawn later from y = 40, so
        // they seem to stand in it.
        svg.rect(x, 22 + (i % 2) * 6.0f, 7, 30, 3, i % 2 == 0 ? "#c0c4cc" : "#f5a623", "#444444", 2);
    }
    svg.path(moveTo(36, 40) + lineTo(36, 28) + lineTo(64, 28) + lineTo(64, 40), "none", dark.hex(), 5);
    svg.rect(12, 40, 76, 48, 6, body(svg, p.base), dark.hex(), kLine);
    svg.rect(12, 52, 76, 6, 0, p.base.shade(-0.25f).hex(), dark.hex(), 2);
    svg.rect(44, 50, 12, 10, 2, "#ffd84a", "#8a6a00", 2);
    svg.rect(20, 66, 60, 14, 3, "none", p.base.shade(0.3f).hex(), 2);
}

void crateMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int heap = grow(step, 2, 5);
    // Indexed by the heap count without a modulo, so it needs at least as many colours as the
    // upper bound of 5 above.
    static const Rgb kVeg[] = {{226, 69, 60}, {245, 140, 40}, {120, 200, 80}, {150, 80, 170}, {255, 206, 60}};
    for (int i = 0; i < heap; ++i)
        svg.circle(24 + i * 13.0f, 46 - (i % 2) * 6.0f, 11, body(svg, kVeg[i]), kVeg[i].shade(-0.6f).hex(), 2.5f);
    svg.rect(12, 48, 76, 42, 4, body(svg, p.base), dark.hex(), kLine);
    for (int i = 0; i < 3; ++i) svg.rect(12, 54 + i * 12.0f, 76, 5, 1, p.base.shade(-0.25f).hex());
    svg.rect(40, 60, 20, 14, 2, "#ffffff", dark.hex(), 2);
    svg.circle(50, 67, 4, p.accent.hex());
}

}  // namespace bw::art
