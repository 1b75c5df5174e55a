// The Paris trip's items: one drawing per chain, richer higher up the chain.
#include <string>

#include "item_shapes.h"

namespace bw::art {

void plane(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    // The outline runs from the nose at (50, 14) down the right side to the tail and back up the
    // left. Each left point mirrors a right one as 100 - x, such as (90, 60) and (10, 60), so a
    // change on one side needs its twin.
    svg.path(moveTo(50, 14) + quadTo(58, 14, 58, 30) + lineTo(58, 42) + lineTo(90, 60) + lineTo(90, 68) +
                 lineTo(58, 58) + lineTo(56, 78) + lineTo(68, 86) + lineTo(68, 92) + lineTo(50, 88) + lineTo(32, 92) +
                 lineTo(32, 86) + lineTo(44, 78) + lineTo(42, 58) + lineTo(10, 68) + lineTo(10, 60) + lineTo(42, 42) +
                 lineTo(42, 30) + quadTo(42, 14, 50, 14) + std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    // The windows run down the body from the nose, at y 28, 37 and 46 when there are three.
    for (int i = 0; i < grow(step, 1, 3); ++i)
        svg.circle(50, 28 + static_cast<float>(i) * 9, 2.6f, p.accent.hex(), dark.hex(), 1);
    shineSpot(svg, 46, 30, 3, 8);
}

void suitcase(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    // An open, unfilled line whose feet stop on the case's top edge at y 30; the case is painted
    // over their ends.
    svg.path(moveTo(38, 30) + lineTo(38, 20) + quadTo(38, 16, 42, 16) + lineTo(58, 16) + quadTo(62, 16, 62, 20) +
                 lineTo(62, 30),
             "none", dark.hex(), 5);
    svg.rect(16, 30, 68, 54, 8, body(svg, p.base), dark.hex(), kLine);
    // The straps start at x 28 and 64, each 8 wide, so a pair leaves 12 units free on both sides.
    // A single strap is always the left one.
    for (int i = 0; i < grow(step, 1, 2); ++i)
        svg.rect(28 + static_cast<float>(i) * 36, 30, 8, 54, 1, p.accent.hex(), dark.hex(), 1.5f);
    shineSpot(svg, 30, 40, 8, 3);
}

void tower(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    // The curve between the feet forms the arch. Its control point is at y 72, but the arch itself
    // rises only to y 82, halfway up from the feet at 92.
    svg.path(moveTo(50, 8) + lineTo(56, 40) + lineTo(64, 62) + lineTo(80, 92) + lineTo(62, 92) +
                 quadTo(50, 72, 38, 92) + lineTo(20, 92) + lineTo(36, 62) + lineTo(44, 40) + std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    svg.rect(38, 58, 24, 6, 1, p.accent.hex(), dark.hex(), 1.5f);
    svg.rect(42, 38, 16, 5, 1, p.accent.hex(), dark.hex(), 1.5f);
    // The light at the top is missing at level 0.
    if (step.level > 0) svg.circle(50, 8, 4, "#fff3a0", dark.hex(), 1.5f);
}

void passport(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    svg.rect(24, 14, 52, 72, 6, body(svg, p.base), dark.hex(), kLine);
    svg.circle(50, 44, 14, "none", p.accent.hex(), 3);
    svg.line(36, 44, 64, 44, p.accent.hex(), 2);
    // Up to three text bars at y 62, 67 and 72, all below the emblem, which ends at about y 58.
    for (int i = 0; i < grow(step, 1, 3); ++i)
        svg.rect(34, 66 + static_cast<float>(i) * 5 - 4, 32, 3, 1, p.accent.hex());
}

void macaron(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int layers = grow(step, 1, 3);
    // Goes from the top of the stack down, so each lower macaron is painted over the bottom of the
    // one above. With three layers y is 30, then 48, then 66.
    for (int i = layers - 1; i >= 0; --i) {
        const float y = 66 - static_cast<float>(i) * 18;
        svg.ellipse(50, y + 6, 34, 12, body(svg, p.base), dark.hex(), kLine);
        svg.rect(18, y - 2, 64, 8, 4, p.accent.hex(), dark.hex(), 1.5f);
        svg.ellipse(50, y - 6, 34, 12, body(svg, p.base.shade(0.1f)), dark.hex(), kLine);
    }
    // Follows the top shell as the stack grows: its centre is at y 60 for one layer and 24 for
    // three.
    shineSpot(svg, 40, 60 - static_cast<float>(layers - 1) * 18, 8, 3);
}

void beret(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    svg.ellipse(50, 56, 40, 22, body(svg, p.base), dark.hex(), kLine);
    svg.rect(30, 66, 40, 10, 4, p.accent.hex(), dark.hex(), 2);
    svg.path(moveTo(50, 34) + lineTo(54, 24), "none", dark.hex(), 4);
    // The star appears from level 3 on.
    if (step.level > 2) svg.path(starPath(70, 48, 8, 4, 5), "#ffd84a", dark.hex(), 1.5f);
    shineSpot(svg, 38, 48, 10, 4);
}

void filmCamera(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    svg.circle(34, 30, 14, body(svg, p.accent), dark.hex(), kLine);
    svg.circle(62, 30, 14, body(svg, p.accent), dark.hex(), kLine);
    svg.rect(18, 44, 56, 36, 6, body(svg, p.base), dark.hex(), kLine);
    // The lens hood flares from 16 units high at the body's edge to 32 at its open end.
    svg.path(moveTo(74, 54) + lineTo(90, 46) + lineTo(90, 78) + lineTo(74, 70) + std::string(kClose), p.base.hex(),
             dark.hex(), kLine);
    if (step.level > 0) svg.circle(30, 56, 4, "#ff5050");
}

}  // namespace bw::art
