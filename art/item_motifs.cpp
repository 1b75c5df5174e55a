#include "item_motifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace bw::art {

namespace {

constexpr float kLine = 3.0f;

// A count that grows with the step, from `low` at the first level to `high` at the last.
int grow(Step step, int low, int high) {
    return low + static_cast<int>(std::lround(step.progress() * static_cast<float>(high - low)));
}

void shineSpot(Svg& svg, float x, float y, float rx, float ry) {
    svg.ellipse(x, y, rx, ry, "#ffffff", "none", 0, 0.55f);
}

}  // namespace

std::string body(Svg& svg, Rgb colour) {
    return svg.linearGradient(colour.shade(0.35f), colour.shade(-0.12f));
}

void sparkles(Svg& svg, Step step) {
    static constexpr float kSpots[][2] = {{14, 18}, {86, 16}, {88, 70}, {12, 64}, {50, 8}, {30, 90}};
    const int count = step.levels > 1 ? std::min(6, step.level * 6 / step.levels) : 0;
    for (int i = 0; i < count; ++i) {
        const float size = 4.0f + static_cast<float>(i % 3);
        svg.path(starPath(kSpots[i][0], kSpots[i][1], size, size * 0.35f, 4), "#fff6b0", "#e0a800", 1.0f);
    }
}

void toolMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int bands = grow(step, 1, 4);
    svg.beginRotation(-35.0f, 50.0f, 50.0f);
    if (step.level >= step.levels / 2) {
        // A crossed wrench behind the hammer.
        svg.beginRotation(70.0f, 50.0f, 50.0f);
        svg.rect(44, 26, 12, 56, 5, body(svg, p.base.shade(0.2f)), dark.hex(), kLine);
        svg.path(moveTo(38, 30) + lineTo(38, 14) + lineTo(46, 18) + lineTo(46, 26) + lineTo(54, 26) + lineTo(54, 18) +
                     lineTo(62, 14) + lineTo(62, 30) + lineTo(50, 36) + std::string(kClose),
                 body(svg, p.base.shade(0.2f)), dark.hex(), kLine);
        svg.endGroup();
    }
    svg.rect(44, 38, 12, 50, 5, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    for (int i = 0; i < bands; ++i) svg.rect(44, 74 - i * 8.0f, 12, 3, 1, p.accent.shade(-0.35f).hex());
    svg.rect(26, 16, 48, 24, 6, body(svg, p.base), dark.hex(), kLine);
    svg.rect(22, 18, 8, 20, 3, p.base.shade(-0.2f).hex(), dark.hex(), kLine);
    shineSpot(svg, 44, 22, 14, 3);
    svg.endGroup();
}

void toyMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const std::string fur = body(svg, p.base);
    svg.circle(26, 28, 12, fur, dark.hex(), kLine);
    svg.circle(74, 28, 12, fur, dark.hex(), kLine);
    svg.circle(26, 28, 6, p.accent.hex());
    svg.circle(74, 28, 6, p.accent.hex());
    svg.circle(50, 54, 32, fur, dark.hex(), kLine);
    svg.ellipse(50, 64, 14, 10, p.accent.shade(0.4f).hex(), dark.hex(), 2);
    svg.ellipse(50, 59, 5, 3.5f, dark.hex());
    svg.circle(38, 48, 4, dark.hex());
    svg.circle(62, 48, 4, dark.hex());
    svg.circle(39, 47, 1.4f, "#ffffff");
    svg.circle(63, 47, 1.4f, "#ffffff");
    shineSpot(svg, 38, 32, 10, 4);
    if (step.level >= 2) {  // a bow tie
        svg.path(moveTo(50, 86) + lineTo(36, 80) + lineTo(36, 94) + std::string(kClose) + moveTo(50, 86) +
                     lineTo(64, 80) + lineTo(64, 94) + std::string(kClose),
                 "#4fb3ff", "#1d5d8c", 2);
        svg.circle(50, 87, 3.5f, "#1d5d8c");
    }
    if (step.level >= 4) {  // a crown
        svg.path(moveTo(36, 26) + lineTo(36, 12) + lineTo(43, 19) + lineTo(50, 8) + lineTo(57, 19) + lineTo(64, 12) +
                     lineTo(64, 26) + std::string(kClose),
                 body(svg, {255, 210, 60}), "#a07000", 2.5f);
    }
}

void flowerbedMotif(Svg& svg, const Palette& p, Step step) {
    const int flowers = grow(step, 1, 6);
    static constexpr float kPlaces[][2] = {{50, 34}, {30, 42}, {70, 42}, {40, 24}, {60, 24}, {50, 14}};
    for (int i = 0; i < flowers; ++i) {
        const float x = kPlaces[i][0];
        const float y = kPlaces[i][1];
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

void paintMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int drips = grow(step, 1, 5);
    svg.path(moveTo(22, 30) + lineTo(78, 30) + lineTo(72, 88) + lineTo(28, 88) + std::string(kClose),
             body(svg, {210, 215, 225}), "#555b66", kLine);
    svg.ellipse(50, 30, 28, 9, p.base.hex(), dark.hex(), kLine);
    for (int i = 0; i < drips; ++i) {
        const float x = 28.0f + static_cast<float>(i) * 11.0f;
        const float length = 12.0f + static_cast<float>((i * 7) % 5) * 5.0f;
        svg.path(moveTo(x - 4, 32) + lineTo(x - 4, 32 + length) + arcTo(4, false, false, x + 4, 32 + length) +
                     lineTo(x + 4, 32) + std::string(kClose),
                 p.base.hex(), dark.hex(), 1.5f);
    }
    svg.path(moveTo(26, 30) + quadTo(50, 0, 74, 30), "none", "#555b66", 3);
    shineSpot(svg, 36, 60, 4, 14);
    if (step.level >= 3) {  // a brush leaning in
        svg.beginRotation(30.0f, 70.0f, 40.0f);
        svg.rect(66, 4, 8, 34, 3, body(svg, p.accent), p.accent.shade(-0.6f).hex(), 2);
        svg.rect(63, 36, 14, 8, 2, "#c0c4cc", "#555b66", 2);
        svg.path(moveTo(63, 44) + lineTo(77, 44) + lineTo(74, 56) + lineTo(66, 56) + std::string(kClose), p.base.hex(),
                 dark.hex(), 2);
        svg.endGroup();
    }
}

void furnitureMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const std::string wood = body(svg, p.base);
    const bool wide = step.level >= step.levels / 2;
    const float left = wide ? 12.0f : 24.0f;
    const float right = wide ? 88.0f : 76.0f;
    svg.rect(left + 6, 18, right - left - 12, 40, 8, wood, dark.hex(), kLine);
    svg.rect(left + 2, 84, 6, 10, 2, dark.hex());
    svg.rect(right - 8, 84, 6, 10, 2, dark.hex());
    svg.rect(left, 54, right - left, 30, 7, svg.linearGradient(p.accent.shade(0.3f), p.accent.shade(-0.1f)),
             p.accent.shade(-0.6f).hex(), kLine);
    svg.rect(left - 4, 44, 14, 38, 6, wood, dark.hex(), kLine);
    svg.rect(right - 10, 44, 14, 38, 6, wood, dark.hex(), kLine);
    const int buttons = grow(step, 0, 4);
    for (int i = 0; i < buttons; ++i)
        svg.circle(left + 18 + static_cast<float>(i) * (right - left - 36) / std::max(1, buttons - 1), 34, 2.5f,
                   dark.hex());
    shineSpot(svg, left + 22, 24, 12, 3);
}

void planksMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    if (step.level == 0) {  // a log
        svg.rect(14, 36, 64, 30, 14, body(svg, p.base), dark.hex(), kLine);
        svg.ellipse(78, 51, 12, 15, p.accent.hex(), dark.hex(), kLine);
        svg.ellipse(78, 51, 6, 8, "none", p.accent.shade(-0.4f).hex(), 2);
        svg.line(24, 46, 60, 46, p.base.shade(-0.3f).hex(), 2);
        svg.line(30, 56, 66, 56, p.base.shade(-0.3f).hex(), 2);
        return;
    }
    const int planks = std::min(6, 1 + step.level);
    const float height = 12.0f;
    const float top = 50.0f - static_cast<float>(planks) * height * 0.5f;
    for (int i = 0; i < planks; ++i) {
        const float y = top + static_cast<float>(i) * height;
        const float shift = (i % 2 == 0) ? 0.0f : 6.0f;
        svg.rect(14 + shift, y, 66, height - 1, 3, body(svg, i % 2 == 0 ? p.base : p.base.shade(0.12f)), dark.hex(),
                 2.5f);
        svg.line(22 + shift, y + 5, 44 + shift, y + 5, p.base.shade(-0.3f).hex(), 1.5f);
        svg.circle(66 + shift, y + 5.5f, 1.8f, dark.hex());
    }
    if (step.level >= 3) {  // a binding rope
        svg.rect(40, top - 3, 6, static_cast<float>(planks) * height + 5, 2, "#c0392b", "#6d1f16", 1.5f);
    }
}

void clothesMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const std::string shirt = moveTo(36, 16) + quadTo(50, 26, 64, 16) + lineTo(88, 30) + lineTo(78, 46) +
                              lineTo(70, 42) + lineTo(70, 88) + lineTo(30, 88) + lineTo(30, 42) + lineTo(22, 46) +
                              lineTo(12, 30) + std::string(kClose);
    svg.path(shirt, body(svg, p.base), dark.hex(), kLine);
    const int stripes = grow(step, 0, 3);
    for (int i = 0; i < stripes; ++i)
        svg.rect(30, 52 + static_cast<float>(i) * 11, 40, 5, 1, p.accent.hex(), "none", 0, 0.9f);
    svg.path(moveTo(40, 18) + quadTo(50, 30, 60, 18), "none", p.accent.shade(-0.3f).hex(), 3);
    if (step.level >= 4) svg.path(starPath(50, 42, 9, 4, 5), "#ffe066", "#a07a00", 1.5f);
    shineSpot(svg, 40, 30, 8, 3);
}

void fastFoodMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int layers = grow(step, 1, 4);
    svg.path(moveTo(18, 78) + lineTo(82, 78) + quadTo(82, 90, 70, 90) + lineTo(30, 90) + quadTo(18, 90, 18, 78) +
                 std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    float y = 76.0f;
    static const Rgb kFillings[] = {{120, 66, 36}, {255, 206, 60}, {226, 69, 60}, {120, 66, 36}};
    for (int i = 0; i < layers; ++i) {
        svg.rect(16, y - 9, 68, 10, 5, kFillings[i].hex(), kFillings[i].shade(-0.5f).hex(), 2);
        y -= 9.0f;
    }
    std::string lettuce = moveTo(14, y + 2);
    for (int i = 0; i < 8; ++i) lettuce += quadTo(18 + i * 9.0f, y - 6, 22 + i * 9.0f, y + 2);
    svg.path(lettuce + std::string(kClose), "#6fcf4a", "#2f7a2a", 2);
    svg.path(moveTo(18, y) + quadTo(18, y - 40, 50, y - 40) + quadTo(82, y - 40, 82, y) + std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    for (int i = 0; i < 5; ++i) svg.ellipse(34 + i * 8.0f, y - 24 + (i % 2) * 6.0f, 2.2f, 1.3f, "#fff4d6");
    shineSpot(svg, 38, y - 30, 10, 3);
}

void pastryMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int segments = grow(step, 5, 8);
    for (int i = 0; i < segments; ++i) {
        const float angle =
            std::numbers::pi_v<float> * (0.1f + 0.8f * static_cast<float>(i) / static_cast<float>(segments - 1));
        const float x = 50.0f - 34.0f * std::cos(angle);
        const float y = 70.0f - 32.0f * std::sin(angle);
        const float size = 11.0f + 9.0f * std::sin(angle);
        svg.ellipse(x, y, size, size * 0.8f, body(svg, i % 2 == 0 ? p.base : p.base.shade(-0.1f)), dark.hex(), 2.5f);
    }
    if (step.level >= 2) {  // glaze
        svg.path(moveTo(30, 50) + quadTo(50, 30, 70, 50), "none", "#fff8e6", 4, 0.9f);
    }
    if (step.level >= 5) {
        for (int i = 0; i < 6; ++i)
            svg.rect(32 + i * 6.0f, 40 + (i % 3) * 3.0f, 3, 1.6f, 0.8f, i % 2 == 0 ? "#e84393" : "#4fb3ff");
    }
}

void vegetablesMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    if (step.level >= 2) {  // a carrot behind
        svg.beginRotation(30.0f, 70.0f, 50.0f);
        svg.path(moveTo(62, 22) + lineTo(78, 22) + lineTo(70, 86) + std::string(kClose), body(svg, {245, 140, 40}),
                 "#8a4a10", 2.5f);
        svg.path(moveTo(70, 22) + lineTo(62, 8) + moveTo(70, 22) + lineTo(70, 6) + moveTo(70, 22) + lineTo(78, 8),
                 "none", "#2f7a2a", 3);
        svg.endGroup();
    }
    if (step.level >= 4) {  // a cabbage leaf at the side
        svg.circle(26, 70, 16, body(svg, {140, 210, 90}), "#2f7a2a", 2.5f);
        svg.path(moveTo(18, 64) + quadTo(26, 74, 34, 64), "none", "#2f7a2a", 2);
    }
    svg.circle(48, 58, 28, body(svg, p.base), dark.hex(), kLine);
    svg.path(starPath(48, 32, 14, 5, 5), "#49b83f", "#2f7a2a", 2);
    svg.rect(46, 18, 4, 12, 2, "#2f7a2a");
    shineSpot(svg, 38, 48, 8, 5);
}

void coinMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int coins = grow(step, 1, 4);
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
    svg.circle(50, 50, 28, svg.radialGradient(p.accent.shade(0.6f), p.accent), p.accent.shade(-0.5f).hex(), kLine);
    svg.path(moveTo(56, 14) + lineTo(30, 54) + lineTo(48, 54) + lineTo(42, 86) + lineTo(70, 44) + lineTo(52, 44) +
                 lineTo(60, 14) + std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
}

void xpMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int rays = grow(step, 0, 8);
    for (int i = 0; i < rays; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 8.0f;
        svg.line(50 + 30 * std::cos(angle), 52 + 30 * std::sin(angle), 50 + 42 * std::cos(angle),
                 52 + 42 * std::sin(angle), p.accent.hex(), 3.5f);
    }
    svg.path(starPath(50, 52, 34, 15, 5), body(svg, p.base), dark.hex(), kLine);
    svg.text(50, 60, 18, "#ffffff", "XP", dark.hex(), 3);
}

void crystalMotif(Svg& svg, const Palette& p, Step step) {
    const auto gem = [&](float cx, float cy, float s) {
        const Rgb dark = p.outline();
        svg.path(moveTo(cx - 16 * s, cy - 8 * s) + lineTo(cx - 8 * s, cy - 18 * s) + lineTo(cx + 8 * s, cy - 18 * s) +
                     lineTo(cx + 16 * s, cy - 8 * s) + lineTo(cx, cy + 20 * s) + std::string(kClose),
                 body(svg, p.base), dark.hex(), kLine);
        svg.path(moveTo(cx - 16 * s, cy - 8 * s) + lineTo(cx + 16 * s, cy - 8 * s) + moveTo(cx - 6 * s, cy - 8 * s) +
                     lineTo(cx, cy + 20 * s) + lineTo(cx + 6 * s, cy - 8 * s),
                 "none", p.base.shade(-0.35f).hex(), 1.5f);
        svg.path(moveTo(cx - 8 * s, cy - 16 * s) + lineTo(cx - 3 * s, cy - 10 * s) + lineTo(cx - 12 * s, cy - 9 * s) +
                     std::string(kClose),
                 "#ffffff", "none", 0, 0.7f);
    };
    const int gems = grow(step, 1, 3);
    if (gems >= 3) gem(26, 62, 0.8f);
    if (gems >= 2) gem(74, 62, 0.8f);
    gem(50, 48, step.level == 0 ? 1.2f : 1.5f);
}

void toyPileMotif(Svg& svg, const Palette& p, Step step) {
    static const Rgb kBlocks[] = {{255, 127, 176}, {79, 179, 255}, {255, 210, 60}, {120, 210, 110}, {180, 120, 230}};
    const int blocks = grow(step, 3, 6);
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
    const int floors = step.level >= step.levels - 2 ? 2 : 1;
    const float wallTop = floors == 2 ? 40.0f : 48.0f;
    svg.rect(18, wallTop, 64, 90 - wallTop, 3, body(svg, {250, 240, 220}), "#6b5a45", kLine);
    svg.path(roofPath, body(svg, p.base), dark.hex(), kLine);
    svg.rect(42, 68, 16, 22, 3, body(svg, p.accent.shade(-0.2f)), p.accent.shade(-0.6f).hex(), 2.5f);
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
    const int stripes = 5;
    for (int i = 0; i < stripes; ++i)
        svg.rect(18 + i * 12.8f, 50, 12.8f, 8, 0, i % 2 == 0 ? p.accent.hex() : "#ffffff", p.outline().hex(), 1);
    svg.circle(50, 34, 7, "#ffffff", p.outline().hex(), 2);
    svg.circle(50, 34, 3, p.base.hex());
}

void workshopMotif(Svg& svg, const Palette& p, Step step) {
    building(svg, p, step,
             moveTo(12, 50) + lineTo(12, 30) + lineTo(38, 16) + lineTo(38, 30) + lineTo(64, 16) + lineTo(64, 30) +
                 lineTo(88, 18) + lineTo(88, 50) + std::string(kClose));
    svg.rect(70, 6, 10, 20, 2, "#8c8c8c", "#444444", 2);
    svg.circle(50, 38, 7, "#d0d4da", "#555b66", 2);
    svg.circle(50, 38, 2.5f, "#555b66");
}

void toolboxMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int tools = grow(step, 1, 4);
    for (int i = 0; i < tools; ++i) {
        const float x = 30.0f + static_cast<float>(i) * 13.0f;
        svg.rect(x, 22 + (i % 2) * 6.0f, 7, 30, 3, i % 2 == 0 ? "#c0c4cc" : "#f5a623", "#444444", 2);
    }
    svg.path(moveTo(36, 40) + lineTo(36, 28) + lineTo(64, 28) + lineTo(64, 40), "none", dark.hex(), 5);
    svg.rect(12, 40, 76, 48, 6, body(svg, p.base), dark.hex(), kLine);
    svg.rect(12, 52, 76, 6, 0, p.base.shade(-0.25f).hex(), dark.hex(), 2);
    svg.rect(44, 50, 12, 10, 2, "#ffd84a", "#8a6a00", 2);
    svg.rect(20, 66, 60, 14, 3, "none", p.base.shade(0.3f).hex(), 2);
}

void wardrobeMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    svg.rect(22, 12, 56, 78, 5, body(svg, p.base), dark.hex(), kLine);
    svg.line(50, 16, 50, 86, dark.hex(), 2.5f);
    svg.circle(45, 50, 2.5f, "#ffd84a", "#8a6a00", 1);
    svg.circle(55, 50, 2.5f, "#ffd84a", "#8a6a00", 1);
    svg.path(moveTo(36, 30) + lineTo(42, 24) + lineTo(30, 24) + std::string(kClose) + moveTo(64, 30) + lineTo(70, 24) +
                 lineTo(58, 24) + std::string(kClose),
             "none", "#ffffff", 2);
    const int hangers = grow(step, 0, 3);
    for (int i = 0; i < hangers; ++i)
        svg.path(starPath(36 + i * 14.0f, 72, 6, 2.5f, 5), p.accent.hex(), p.accent.shade(-0.5f).hex(), 1.5f);
    svg.rect(18, 86, 64, 6, 2, dark.hex());
}

void foodStandMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    svg.rect(16, 50, 68, 38, 4, body(svg, {250, 240, 220}), "#6b5a45", kLine);
    for (int i = 0; i < 6; ++i)
        svg.path(moveTo(12 + i * 12.7f, 30) + lineTo(24.7f + i * 12.7f, 30) + lineTo(24.7f + i * 12.7f, 44) +
                     arcTo(6.35f, false, true, 12 + i * 12.7f, 44) + std::string(kClose),
                 i % 2 == 0 ? p.base.hex() : "#ffffff", dark.hex(), 1.5f);
    svg.rect(12, 22, 76, 9, 3, body(svg, p.base), dark.hex(), 2.5f);
    svg.rect(24, 58, 52, 16, 3, "#ffe7b0", "#6b5a45", 2);
    svg.circle(36, 66, 5, p.accent.hex(), p.accent.shade(-0.5f).hex(), 1.5f);
    svg.circle(50, 66, 5, "#e8b04a", "#8a5a10", 1.5f);
    if (step.level >= 2) svg.circle(64, 66, 5, p.accent.hex(), p.accent.shade(-0.5f).hex(), 1.5f);
    svg.circle(28, 90, 6, "#444444");
    svg.circle(72, 90, 6, "#444444");
}

void crateMotif(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int heap = grow(step, 2, 5);
    static const Rgb kVeg[] = {{226, 69, 60}, {245, 140, 40}, {120, 200, 80}, {150, 80, 170}, {255, 206, 60}};
    for (int i = 0; i < heap; ++i)
        svg.circle(24 + i * 13.0f, 46 - (i % 2) * 6.0f, 11, body(svg, kVeg[i]), kVeg[i].shade(-0.6f).hex(), 2.5f);
    svg.rect(12, 48, 76, 42, 4, body(svg, p.base), dark.hex(), kLine);
    for (int i = 0; i < 3; ++i) svg.rect(12, 54 + i * 12.0f, 76, 5, 1, p.base.shade(-0.25f).hex());
    svg.rect(40, 60, 20, 14, 2, "#ffffff", dark.hex(), 2);
    svg.circle(50, 67, 4, p.accent.hex());
}

}  // namespace bw::art
