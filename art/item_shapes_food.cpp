// The items of the fast food, pastry and vegetables chains, one drawing per name.
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "item_shapes.h"

namespace bw::art {

namespace {

// Ingredient colours that stay the same whatever the chain's palette; `kLeaf` also serves as the
// outline of the green parts.
const Rgb kLettuce{111, 207, 74};
const Rgb kLeaf{47, 122, 42};
const Rgb kCheese{255, 206, 60};
const Rgb kMeat{150, 80, 44};

// The Step is left unnamed here and in the other drawings that look the same at every level. The
// parameter itself must stay, because the function is stored as a Motif in the table of its chain.
void taco(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    std::string lettuce = moveTo(10, 78);
    for (int i = 0; i < 8; ++i) {
        const float angle = std::numbers::pi_v<float> * (1.0f - static_cast<float>(i + 1) / 8.0f);
        lettuce += quadTo(50 - 46 * std::cos(angle - 0.2f), 78 - 50 * std::sin(angle - 0.2f) - 6,
                          50 - 42 * std::cos(angle), 78 - 44 * std::sin(angle));
    }
    svg.path(lettuce + std::string(kClose), kLettuce.hex(), kLeaf.hex(), 2);
    for (int i = 0; i < 5; ++i) {
        // Five tomato pieces from 0.2 to 0.8 of a half turn, on an arc a little wider than the
        // shell's radius of 36, so they show above its edge: the middle one is at y = 36 while the
        // shell's top is at 44.
        const float angle = std::numbers::pi_v<float> * (0.2f + 0.15f * static_cast<float>(i));
        svg.circle(50 - 40 * std::cos(angle), 78 - 42 * std::sin(angle), 5, p.accent.hex(), "#8a1f16", 1);
    }
    // The ends are 72 apart, twice the radius, so the arc is an exact half circle. Changing one
    // without the other alters the shape.
    svg.path(moveTo(14, 80) + arcTo(36, false, true, 86, 80) + std::string(kClose), body(svg, p.base), dark.hex(),
             kLine);
    svg.path(moveTo(24, 78) + arcTo(26, false, true, 76, 78), "none", p.base.shade(-0.25f).hex(), 2);
    // Only the first point names std::pair; the bare braces after it take their type from that
    // one, so whichever point comes first must spell it out. The similar loops below work the same
    // way.
    for (const auto& [x, y] : {std::pair{36.0f, 62.0f}, {56.0f, 56.0f}, {64.0f, 70.0f}, {44.0f, 72.0f}})
        svg.circle(x, y, 1.8f, p.base.shade(-0.3f).hex());
    shineSpot(svg, 34, 56, 8, 3);
}

void frenchFries(Svg& svg, const Palette& p, Step) {
    static constexpr float kFries[][2] = {{-18, 10}, {-10, 2}, {-2, 8}, {6, 0}, {14, 6}, {22, 12}, {-6, 14}, {10, 14}};
    for (const auto& fry : kFries) {
        // The tilt follows the fry's sideways offset, so the fries fan out: -18 leans by -10.8 and
        // 22 by 13.2. They turn about y = 60, which the box drawn afterwards covers, so the feet
        // stay inside it. Each rotation opened here needs its `endGroup` before the next fry.
        svg.beginRotation(fry[0] * 0.6f, 50.0f + fry[0], 60.0f);
        svg.rect(46 + fry[0], 8 + fry[1], 9, 50, 2, body(svg, kCheese), "#a07a00", 2);
        svg.endGroup();
    }
    svg.path(moveTo(22, 44) + lineTo(78, 44) + lineTo(70, 92) + lineTo(30, 92) + std::string(kClose),
             body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    svg.path(moveTo(22, 44) + quadTo(50, 58, 78, 44), "none", p.accent.shade(-0.6f).hex(), 2);
    svg.path(starPath(50, 72, 9, 4, 5), kCheese.hex(), "#a07a00", 1.5f);
}

void pizza(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.path(moveTo(50, 94) + lineTo(14, 24) + quadTo(50, 8, 86, 24) + std::string(kClose), body(svg, kCheese),
             "#a07a00", kLine);
    // The crust is a thick stroke along the slice's own top curve, so its end points and control
    // point have to match those of the slice above.
    svg.path(moveTo(14, 24) + quadTo(50, 8, 86, 24), "none", p.base.hex(), 9);
    svg.path(moveTo(12, 25) + quadTo(50, 4, 88, 25), "none", dark.hex(), 2);
    for (const auto& [x, y] : {std::pair{38.0f, 34.0f}, {62.0f, 36.0f}, {48.0f, 56.0f}, {52.0f, 76.0f}})
        svg.circle(x, y, 6.5f, body(svg, p.accent), p.accent.shade(-0.5f).hex(), 1.5f);
    svg.circle(58, 62, 3, "#2f7a2a");
    svg.circle(36, 48, 3, "#2f7a2a");
}

void hotDog(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.path(moveTo(10, 54) + quadTo(10, 36, 30, 38) + lineTo(70, 38) + quadTo(90, 36, 90, 54) + std::string(kClose),
             body(svg, p.base.shade(0.15f)), dark.hex(), kLine);
    // Layered from back to front: rear bun, sausage, mustard, front bun. The front bun starts at y
    // = 60 and hides the lower part of the sausage.
    svg.rect(4, 48, 92, 16, 8, body(svg, {200, 84, 54}), "#6d1f16", kLine);
    std::string mustard = moveTo(14, 54);
    // The zigzag alternates between y = 50 and 58, staying above the front bun's edge at 60 so
    // that the whole line remains visible.
    for (int i = 0; i < 9; ++i) mustard += lineTo(20 + i * 8.0f, i % 2 == 0 ? 50.0f : 58.0f);
    svg.path(mustard, "none", "#ffd84a", 3);
    svg.path(moveTo(10, 60) + quadTo(10, 80, 30, 78) + lineTo(70, 78) + quadTo(90, 80, 90, 60) + std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    shineSpot(svg, 34, 42, 12, 2.5f);
}

void noodles(Svg& svg, const Palette& p, Step) {
    svg.line(60, 6, 44, 50, "#8a5a30", 4);
    svg.line(72, 8, 52, 50, "#8a5a30", 4);
    for (int i = 0; i < 5; ++i) {
        const float x = 24.0f + static_cast<float>(i) * 12.0f;
        // The strands start at y = 50, below the surface of the broth, whose ellipse is drawn next
        // and covers their lower ends.
        svg.path(moveTo(x, 50) + quadTo(x - 6, 40, x, 32) + quadTo(x + 6, 24, x + 2, 18), "none", "#f2d27a", 3.5f);
    }
    svg.ellipse(50, 48, 38, 8, "#f2d27a", "#a07a00", 2);
    svg.ellipse(36, 46, 8, 5, "#ffffff", "#a0a0a0", 1.5f);
    svg.circle(36, 46, 3, "#ffc430");
    // The bowl comes after the broth and the egg and cuts both off at y = 48, which leaves the far
    // half of the broth showing as the opening. The arc bends downwards, where the taco's shell
    // with the opposite flag bends upwards.
    svg.path(moveTo(10, 48) + arcTo(40, false, false, 90, 48) + std::string(kClose), body(svg, p.accent),
             p.accent.shade(-0.6f).hex(), kLine);
    svg.path(moveTo(20, 60) + quadTo(50, 70, 80, 60), "none", "#ffffff", 3, 0.8f);
    svg.rect(38, 84, 24, 8, 3, p.accent.shade(-0.3f).hex(), p.accent.shade(-0.6f).hex(), 2);
}

void grilledChicken(Svg& svg, const Palette& p, Step) {
    // The drumstick is drawn upright and tilted as a whole. Bone and knuckles come first so that
    // the meat, which ends at y = 66, covers the top of the bone at 60.
    svg.beginRotation(-35.0f, 50.0f, 50.0f);
    svg.rect(44, 60, 12, 28, 4, "#fff8e6", "#8a8070", 2.5f);
    svg.circle(44, 90, 7, "#fff8e6", "#8a8070", 2.5f);
    svg.circle(56, 90, 7, "#fff8e6", "#8a8070", 2.5f);
    svg.path(moveTo(50, 8) + quadTo(82, 10, 78, 40) + quadTo(74, 60, 56, 66) + lineTo(44, 66) + quadTo(26, 60, 22, 40) +
                 quadTo(18, 10, 50, 8) + std::string(kClose),
             body(svg, {214, 130, 50}), "#6d3a10", kLine);
    for (int i = 0; i < 3; ++i) svg.line(30, 24 + i * 12.0f, 70, 18 + i * 12.0f, "#6d3a10", 3, 0.8f);
    shineSpot(svg, 38, 20, 8, 3);
    svg.endGroup();
    // Placed after `endGroup`, so these are plain box coordinates that the tilt does not move.
    svg.circle(80, 78, 4, p.accent.hex());
}

void bagel(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    // The dough is a stroke, not a filled disc, so the hole stays open and shows what lies behind.
    // A width of 22 around radius 23 covers radii 12 to 34, which are the radii of the two
    // outlines below; the three numbers must change together.
    svg.circle(50, 54, 23, "none", p.base.hex(), 22);
    svg.circle(50, 54, 23, "none", p.base.shade(0.25f).hex(), 8, 0.6f);
    svg.circle(50, 54, 34, "none", dark.hex(), kLine);
    svg.circle(50, 54, 12, "none", dark.hex(), kLine);
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 10.0f;
        svg.ellipse(50 + 23 * std::cos(angle), 54 + 23 * std::sin(angle), 2, 1.2f, p.accent.hex());
    }
}

void baguette(Svg& svg, const Palette& p, Step) {
    svg.beginRotation(-30.0f, 50.0f, 50.0f);
    // The corner radius of 14 is half the height, which makes the ends fully round.
    svg.rect(4, 36, 92, 28, 14, body(svg, p.base), p.outline().hex(), kLine);
    for (int i = 0; i < 4; ++i) {
        const float x = 20.0f + static_cast<float>(i) * 18.0f;
        svg.path(moveTo(x, 56) + quadTo(x + 6, 46, x + 12, 42), "none", p.accent.hex(), 4);
    }
    svg.endGroup();
}

void toastBread(Svg& svg, const Palette& p, Step) {
    const std::string slice = moveTo(18, 90) + lineTo(18, 42) + quadTo(4, 14, 34, 16) + quadTo(50, 6, 66, 16) +
                              quadTo(96, 14, 82, 42) + lineTo(82, 90) + std::string(kClose);
    svg.path(slice, body(svg, p.base.shade(-0.1f)), p.outline().hex(), kLine);
    // The crumb repeats the outline of the slice about 7 units further in, and the rim left
    // uncovered is the crust. A change to the slice's shape has to be carried over here.
    svg.path(moveTo(25, 84) + lineTo(25, 44) + quadTo(14, 22, 36, 24) + quadTo(50, 16, 64, 24) +
                 quadTo(86, 22, 75, 44) + lineTo(75, 84) + std::string(kClose),
             body(svg, p.accent), "none");
    for (const auto& [x, y] : {std::pair{40.0f, 44.0f}, {58.0f, 56.0f}, {44.0f, 70.0f}})
        svg.ellipse(x, y, 2.5f, 1.5f, p.base.shade(0.2f).hex());
    svg.rect(38, 38, 24, 14, 3, "#fff2a0", "#c0a020", 1.5f);
}

void sandwich(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    // Both slices of bread are this one triangle, moved down by 8 for the rear and up by 8 for the
    // front, with the fillings drawn between the two calls.
    const auto slice = [&](float dy) {
        return moveTo(10, 76 + dy) + lineTo(90, 76 + dy) + lineTo(50, 20 + dy) + std::string(kClose);
    };
    svg.path(slice(8), body(svg, p.accent), dark.hex(), kLine);
    std::string lettuce = moveTo(12, 76);
    for (int i = 0; i < 8; ++i) lettuce += quadTo(16 + i * 10.0f, 86, 22 + i * 10.0f, 76);
    svg.path(lettuce, kLettuce.hex(), kLeaf.hex(), 2);
    svg.rect(16, 70, 68, 6, 2, kCheese.hex(), "#a07a00", 1.5f);
    // The front slice ends at y = 68, so just the lowest 2 units of this layer stay visible
    // beneath it.
    svg.rect(20, 64, 60, 6, 2, "#e2453c", "#8a1f16", 1.5f);
    svg.path(slice(-8), body(svg, p.accent), dark.hex(), kLine);
    // Traces the edge of the front slice for the crust: these are the points of slice(-8), written
    // out, and they must follow any change to the triangle or its offset.
    svg.path(moveTo(10, 68) + lineTo(90, 68) + lineTo(50, 12) + std::string(kClose), "none", p.base.hex(), 4);
}

void pretzel(Svg& svg, const Palette& p, Step) {
    const std::string knot = moveTo(30, 84) + cubicTo(2, 60, 10, 14, 40, 22) + cubicTo(62, 28, 60, 58, 50, 64) +
                             cubicTo(40, 58, 38, 28, 60, 22) + cubicTo(90, 14, 98, 60, 70, 84);
    // One path is stroked three times, widest first. The dark 15 under the 10 of the dough leaves
    // an outline of 2.5 on each side, and the thin pale stroke is the shine; in another order the
    // wide stroke would hide the others.
    svg.path(knot, "none", p.outline().hex(), 15);
    svg.path(knot, "none", p.base.hex(), 10);
    svg.path(knot, "none", p.base.shade(0.3f).hex(), 3, 0.7f);
    for (const auto& [x, y] : {std::pair{18.0f, 46.0f},
                               {34.0f, 24.0f},
                               {66.0f, 24.0f},
                               {82.0f, 46.0f},
                               {50.0f, 62.0f},
                               {28.0f, 72.0f},
                               {72.0f, 72.0f}})
        svg.rect(x - 1.5f, y - 1.5f, 3, 3, 0.5f, "#ffffff");
}

void baps(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    // Each entry holds a centre and a radius, and the crease and the flour dots are placed as
    // fractions of that radius, so a bun can be resized by its entry alone. The second bun is
    // drawn over the first.
    for (const auto& [x, y, r] : {std::tuple{34.0f, 60.0f, 24.0f}, {64.0f, 54.0f, 27.0f}}) {
        svg.ellipse(x, y, r, r * 0.85f, body(svg, p.base), dark.hex(), kLine);
        svg.path(moveTo(x - r * 0.5f, y - r * 0.2f) + quadTo(x, y - r * 0.45f, x + r * 0.5f, y - r * 0.2f), "none",
                 p.base.shade(-0.3f).hex(), 2);
        for (int i = 0; i < 4; ++i)
            svg.circle(x - r * 0.4f + i * r * 0.27f, y - r * 0.5f + (i % 2) * 3.0f, 1.5f, "#ffffff", "none", 0, 0.9f);
    }
}

void waffles(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.beginRotation(-8.0f, 50.0f, 50.0f);
    svg.rect(14, 18, 72, 68, 8, body(svg, p.base), dark.hex(), kLine);
    // Sixteen pockets: the last column ends at 20 + 49.5 + 12 = 81.5 and the last row at 24 + 46.5
    // + 11 = 81.5, both inside the waffle's edge at 86.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            svg.rect(20 + column * 16.5f, 24 + row * 15.5f, 12, 11, 2, p.base.shade(-0.25f).hex());
    // The syrup ends in two drips, each 8 wide and closed by an arc of radius 4, which makes a
    // rounded tip. It is slightly see-through, so the pockets remain visible beneath it.
    svg.path(moveTo(30, 18) + quadTo(50, 30, 70, 18) + lineTo(70, 40) + arcTo(4, false, true, 62, 40) + lineTo(62, 30) +
                 quadTo(50, 34, 40, 30) + lineTo(40, 46) + arcTo(4, false, true, 32, 46) + std::string(kClose),
             "#b5651d", "#6d3a10", 1.5f, 0.9f);
    svg.rect(44, 12, 16, 12, 2, "#fff2a0", "#c0a020", 1.5f);
    svg.endGroup();
}

void cracker(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.beginRotation(10.0f, 50.0f, 50.0f);
    svg.rect(16, 16, 68, 68, 5, body(svg, p.base.shade(0.1f)), dark.hex(), kLine);
    svg.rect(22, 22, 56, 56, 3, "none", p.base.shade(-0.2f).hex(), 1.5f);
    // Holes at 32, 50 and 68 both ways, so the grid is centred on the point about which the
    // cracker is turned.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            svg.circle(32 + column * 18.0f, 32 + row * 18.0f, 2.5f, p.base.shade(-0.4f).hex());
    svg.endGroup();
}

void fortuneCookie(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.path(
        moveTo(10, 62) + quadTo(24, 18, 50, 40) + quadTo(76, 18, 90, 62) + quadTo(50, 80, 10, 62) + std::string(kClose),
        body(svg, p.base), dark.hex(), kLine);
    svg.path(moveTo(50, 40) + quadTo(46, 56, 50, 70), "none", p.base.shade(-0.35f).hex(), 2.5f);
    // The paper slip is drawn after the cookie and its fold, so it covers the fold's lower end and
    // seems to stick out of it.
    svg.path(moveTo(50, 60) + lineTo(92, 74) + lineTo(89, 82) + lineTo(48, 68) + std::string(kClose), "#ffffff",
             "#8a8070", 1.5f);
    svg.line(58, 66, 84, 75, "#e2453c", 1.5f);
    shineSpot(svg, 28, 44, 8, 3);
}

// The palette is unnamed because the cucumber uses fixed greens and ignores the chain's colours.
void cucumber(Svg& svg, const Palette&, Step) {
    const Rgb green{60, 150, 60};
    svg.beginRotation(-35.0f, 50.0f, 50.0f);
    svg.rect(10, 36, 80, 28, 14, body(svg, green), "#1f5a1c", kLine);
    for (int i = 0; i < 7; ++i) svg.circle(20 + i * 10.0f, 44 + (i % 2) * 10.0f, 1.6f, "#d8f5b0");
    svg.line(20, 42, 70, 42, green.shade(0.4f).hex(), 2, 0.7f);
    svg.rect(86, 46, 8, 6, 2, "#8a6a30");
    svg.endGroup();
}

void corn(Svg& svg, const Palette& p, Step) {
    svg.ellipse(50, 44, 17, 36, body(svg, kCheese), "#a07a00", kLine);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 3; ++column)
            svg.circle(42 + column * 8.0f, 18 + row * 7.5f, 2.6f, kCheese.shade(0.35f).hex(), "#c09a20", 1);
    // One leaf drawn twice, mirrored about x = 50 by the sign of `side`: its tip is at x = 28,
    // then at 72. The leaves come last so that they wrap the foot of the cob.
    for (const float side : {-1.0f, 1.0f})
        svg.path(moveTo(50, 92) + quadTo(50 + side * 32, 76, 50 + side * 22, 30) + quadTo(50 + side * 14, 62, 50, 70) +
                     std::string(kClose),
                 body(svg, p.accent), kLeaf.hex(), 2.5f);
}

void eggplant(Svg& svg, const Palette& p, Step) {
    const Rgb purple{120, 60, 150};
    svg.path(moveTo(44, 22) + quadTo(26, 30, 22, 60) + quadTo(22, 92, 50, 92) + quadTo(80, 92, 76, 62) +
                 quadTo(72, 36, 58, 22) + std::string(kClose),
             body(svg, purple), "#3a1a50", kLine);
    // The star is centred at x = 51, the middle of the body's flat top between 44 and 58, and
    // hides that edge.
    svg.path(starPath(51, 24, 16, 6, 5, 90.0f), body(svg, p.accent), kLeaf.hex(), 2);
    svg.rect(48, 8, 6, 14, 2, kLeaf.hex());
    shineSpot(svg, 36, 56, 5, 14);
}

void pepper(Svg& svg, const Palette& p, Step) {
    const Rgb orange{245, 150, 40};
    svg.path(moveTo(50, 28) + quadTo(20, 18, 18, 48) + quadTo(18, 80, 36, 90) + quadTo(50, 82, 64, 90) +
                 quadTo(82, 80, 82, 48) + quadTo(80, 18, 50, 28) + std::string(kClose),
             body(svg, orange), "#8a4a10", kLine);
    svg.path(moveTo(50, 34) + quadTo(44, 60, 50, 84), "none", orange.shade(-0.3f).hex(), 2);
    // The green cap covers the dip where the two shoulders meet, and the stem drawn next grows out
    // of it.
    svg.path(moveTo(36, 28) + quadTo(50, 36, 64, 28) + quadTo(50, 22, 36, 28) + std::string(kClose), p.accent.hex(),
             kLeaf.hex(), 2);
    svg.path(moveTo(50, 28) + quadTo(50, 14, 60, 8), "none", kLeaf.hex(), 5);
    shineSpot(svg, 32, 46, 5, 12);
}

void cabbage(Svg& svg, const Palette& p, Step) {
    const Rgb green{140, 210, 90};
    svg.circle(50, 56, 36, body(svg, green), kLeaf.hex(), kLine);
    // This path and its partner below are left open. An SVG fill closes the shape by itself but
    // the stroke does not, so the inner edge of each leaf has no outline and blends into the head.
    svg.path(moveTo(16, 58) + quadTo(30, 26, 56, 22) + quadTo(40, 40, 36, 70), body(svg, green.shade(-0.1f)),
             kLeaf.hex(), 2.5f);
    svg.path(moveTo(84, 58) + quadTo(72, 28, 46, 22) + quadTo(62, 40, 66, 72), body(svg, green.shade(-0.15f)),
             kLeaf.hex(), 2.5f);
    svg.circle(50, 46, 14, body(svg, p.accent.shade(0.3f)), kLeaf.hex(), 2);
    for (const float side : {-1.0f, 1.0f})
        svg.path(moveTo(50, 86) + quadTo(50 + side * 10, 70, 50 + side * 26, 66), "none", "#e8f8d0", 2);
}

}  // namespace

// The burger gets taller with the level. It stands outside the anonymous namespace, as do the
// croissant and the tomato, because item_shapes.h declares them for use elsewhere.
void burger(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int layers = grow(step, 1, 4);
    svg.path(moveTo(18, 78) + lineTo(82, 78) + quadTo(82, 90, 70, 90) + lineTo(30, 90) + quadTo(18, 90, 18, 78) +
                 std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    // `y` is the top of the stack so far, and the lettuce, the upper bun and its seeds are all
    // placed from it. Each filling lifts it by 9: one leaves it at 67, four at 40. The upper bun
    // rises 40 above that, so four layers already reach the top of the box at 0.
    float y = 76.0f;
    // One colour per layer from the bottom up, indexed directly, so the upper bound of 4 given to
    // `grow` must not exceed its length.
    static const Rgb kFillings[] = {kMeat, kCheese, {226, 69, 60}, kMeat};
    for (int i = 0; i < layers; ++i) {
        // Each filling is 10 high but the stack rises by 9, so neighbours overlap by one unit and
        // leave no gap.
        svg.rect(16, y - 9, 68, 10, 5, kFillings[i].hex(), kFillings[i].shade(-0.5f).hex(), 2);
        y -= 9.0f;
    }
    std::string lettuce = moveTo(14, y + 2);
    for (int i = 0; i < 8; ++i) lettuce += quadTo(18 + i * 9.0f, y - 6, 22 + i * 9.0f, y + 2);
    svg.path(lettuce + std::string(kClose), kLettuce.hex(), kLeaf.hex(), 2);
    // Drawn over the lettuce, which it hides above `y`; the points between the waves, at y + 2,
    // stick out below the bun.
    svg.path(moveTo(18, y) + quadTo(18, y - 40, 50, y - 40) + quadTo(82, y - 40, 82, y) + std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    for (int i = 0; i < 5; ++i) svg.ellipse(34 + i * 8.0f, y - 24 + (i % 2) * 6.0f, 2.2f, 1.3f, "#fff4d6");
    shineSpot(svg, 38, y - 30, 10, 3);
}

void croissant(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    constexpr int kSegments = 7;
    for (int i = 0; i < kSegments; ++i) {
        // Spreads the segments evenly from 0.1 to 0.9 of a half turn. Dividing by kSegments - 1
        // puts the last one exactly at the end, so the count must be at least 2.
        const float angle =
            std::numbers::pi_v<float> * (0.1f + 0.8f * static_cast<float>(i) / static_cast<float>(kSegments - 1));
        const float x = 50.0f - 34.0f * std::cos(angle);
        const float y = 70.0f - 32.0f * std::sin(angle);
        // The sine makes the middle thickest: segment 3 has size 20 at (50, 38), while the end
        // ones have about 13.8 near y = 60. Each segment overlaps the one to its left.
        const float size = 11.0f + 9.0f * std::sin(angle);
        svg.ellipse(x, y, size, size * 0.8f, body(svg, i % 2 == 0 ? p.base : p.base.shade(-0.1f)), dark.hex(), 2.5f);
    }
}

void tomato(Svg& svg, const Palette& p, Step) {
    svg.circle(48, 58, 30, body(svg, p.base), p.outline().hex(), kLine);
    // The leaves sit on the upper edge of the fruit, whose top is at y = 28, and the stem is drawn
    // over them.
    svg.path(starPath(48, 32, 14, 5, 5), body(svg, p.accent), kLeaf.hex(), 2);
    svg.rect(46, 16, 4, 14, 2, kLeaf.hex());
    shineSpot(svg, 36, 46, 8, 5);
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The keys are compared exactly: a display name with other capitals or spacing is a
// different key.
const NamedMotifs& fastFoodShapes() {
    static const NamedMotifs shapes{
        {"Taco", taco},
        {"French Fries", frenchFries},
        {"Pizza", pizza},
        {"Hot Dog", hotDog},
        {"Burger", burger},
        {"Noodles", noodles},
        {"Grilled Chicken", grilledChicken},
    };
    return shapes;
}

// Built once, like the fast food table. A new pastry needs both its drawing function above and an
// entry here under its display name.
const NamedMotifs& pastryShapes() {
    static const NamedMotifs shapes{
        {"Croissant", croissant}, {"Bagel", bagel},
        {"Baguette", baguette},   {"Toast Bread", toastBread},
        {"Sandwich", sandwich},   {"Pretzel", pretzel},
        {"Baps", baps},           {"Waffles", waffles},
        {"Cracker", cracker},     {"Fortune Cookie", fortuneCookie},
    };
    return shapes;
}

// Built once as well. The map sorts its entries by name, so the order written here does not give
// an item's level.
const NamedMotifs& vegetablesShapes() {
    static const NamedMotifs shapes{
        {"Tomato", tomato},     {"Cucumber", cucumber}, {"Corn", corn},
        {"Eggplant", eggplant}, {"Pepper", pepper},     {"Cabbage", cabbage},
    };
    return shapes;
}

}  // namespace bw::art
