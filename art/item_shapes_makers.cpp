// The producers whose levels have names of their own, and the crystal pieces.
#include <cmath>
#include <string>
#include <utility>

#include "item_shapes.h"

namespace bw::art {

namespace {

// Draws the items of the furniture, clothes and food producers, and the crystals, as SVG shapes
// painted from back to front. Some drawings grow with Step by adding boxes, lights, stars, a tire
// or more gems; the rest look the same at any step. The whole and half crystals and the crystal
// group share gem, which scales one set of proportions around a centre. The four table functions
// at the end tie names to these drawings and return references to tables built on first use.
const Rgb kCardboard{205, 160, 105};

void furnitureParts(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    // The rotation applies to what is drawn until endGroup, so each begin needs its own end;
    // without the first, the second plank would be turned by both angles. The planks tilt by -18
    // and 22 degrees around (50, 50) and so cross.
    svg.beginRotation(-18.0f, 50.0f, 50.0f);
    svg.rect(10, 52, 76, 14, 3, body(svg, p.base.shade(0.2f)), dark.hex(), 2.5f);
    svg.endGroup();
    svg.beginRotation(22.0f, 50.0f, 50.0f);
    svg.rect(14, 40, 76, 14, 3, body(svg, p.base), dark.hex(), 2.5f);
    svg.endGroup();
    svg.rect(60, 14, 10, 40, 4, body(svg, p.base.shade(-0.1f)), dark.hex(), 2.5f);
    svg.ellipse(65, 14, 5, 2.5f, p.base.shade(0.3f).hex(), dark.hex(), 1.5f);
    // Spelling out std::pair in the first element lets the compiler deduce the list's type; the
    // bare braces after it could not do so alone. Each pair is the tip of a screw, with the shaft
    // and head drawn upwards from it.
    for (const auto& [x, y] : {std::pair{24.0f, 78.0f}, {40.0f, 84.0f}, {78.0f, 76.0f}}) {
        svg.rect(x - 1.5f, y - 10, 3, 10, 1, kSteel.hex(), "#555b66", 1);
        svg.circle(x, y - 11, 3.5f, kSteel.hex(), "#555b66", 1.2f);
    }
    svg.circle(30, 24, 8, p.accent.hex(), p.accent.shade(-0.6f).hex(), 2);
    svg.circle(30, 24, 3, "#ffffff");
}

void furnitureBox(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = kCardboard.shade(-0.6f);
    const int boxes = grow(step, 1, 3);
    // Draws a box whose front has its top left corner at (x, y). The lid is a slanted strip that
    // rises by 22% of the height and shifts right by 12% of the width: for the large box, 66 by
    // 36, about 7.9 both ways. The tape takes the middle 16% of the front, from 42% to 58%.
    const auto box = [&](float x, float y, float w, float h) {
        svg.path(moveTo(x, y) + lineTo(x + w * 0.12f, y - h * 0.22f) + lineTo(x + w * 1.12f, y - h * 0.22f) +
                     lineTo(x + w, y) + std::string(kClose),
                 kCardboard.shade(0.2f).hex(), dark.hex(), 2);
        svg.rect(x, y, w, h, 2, body(svg, kCardboard), dark.hex(), 2.5f);
        svg.rect(x + w * 0.42f, y, w * 0.16f, h, 0, "#e8d8a8", dark.hex(), 1);
    };
    // The rear boxes go first so that the large one overlaps their lower edges. The large one is
    // unconditional, so the picture is never empty.
    if (boxes >= 3) box(58, 30, 28, 22);
    if (boxes >= 2) box(14, 34, 30, 24);
    box(16, 56, 66, 36);
    // An armchair printed on the front.
    const std::string ink = p.base.shade(-0.2f).hex();
    svg.rect(26, 64, 20, 10, 3, ink);
    svg.rect(22, 70, 6, 12, 2, ink);
    svg.rect(44, 70, 6, 12, 2, ink);
    svg.rect(27, 75, 18, 5, 1, ink);
    svg.rect(24, 82, 3, 4, 0, ink);
    svg.rect(45, 82, 3, 4, 0, ink);
    svg.path(starPath(68, 74, 8, 3.5f, 5), p.accent.hex(), p.accent.shade(-0.6f).hex(), 1.2f);
}

void needles(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    static const Rgb kHeads[] = {{226, 69, 60}, {255, 210, 60}, {79, 179, 255}, {255, 255, 255}};
    static constexpr float kNeedles[][2] = {{-20, 30}, {-6, 20}, {8, 22}, {22, 34}};
    for (int i = 0; i < 4; ++i) {
        // The first number of a pair is the offset from the middle and also sets the lean: the top
        // moves outwards by a fifth of it. For -20 the needle runs from x 30 at the bottom to x 26
        // at the top, with its head at y 30 - 14 = 16.
        const float x = 50.0f + kNeedles[i][0];
        svg.line(x, 56, x + kNeedles[i][0] * 0.2f, kNeedles[i][1] - 14, "#8c93a0", 2);
        svg.circle(x + kNeedles[i][0] * 0.2f, kNeedles[i][1] - 14, 4, kHeads[i].hex(), kHeads[i].shade(-0.5f).hex(),
                   1.2f);
    }
    // Drawn after the needles so that it hides their lower ends at y 56 and they seem to be stuck
    // in.
    svg.ellipse(50, 62, 34, 24, body(svg, p.base), dark.hex(), kLine);
    for (const float x : {34.0f, 50.0f, 66.0f})
        svg.path(moveTo(x, 40) + quadTo(x - 4, 62, x, 84), "none", dark.hex(), 1.5f);
    svg.rect(30, 80, 40, 10, 3, body(svg, p.accent), p.outline().hex(), 2);
    shineSpot(svg, 38, 50, 8, 4);
}

void sewingTape(Svg& svg, const Palette& p, Step) {
    const Rgb tape{255, 216, 74};
    const Rgb dark{138, 106, 0};
    svg.path(moveTo(62, 70) + lineTo(92, 86) + lineTo(88, 94) + lineTo(58, 78) + std::string(kClose), tape.hex(),
             dark.hex(), 2);
    for (int i = 0; i < 4; ++i) svg.line(66 + i * 7.0f, 74 + i * 3.7f, 64 + i * 7.0f, 78 + i * 3.7f, dark.hex(), 1.2f);
    // Runs from the largest radius, 36, down to 12. Just the outermost ring is filled, so it has
    // to come first or it would paint over the smaller ones.
    for (int ring = 3; ring >= 0; --ring)
        svg.circle(46, 50, 12.0f + static_cast<float>(ring) * 8.0f, ring == 3 ? body(svg, tape) : "none", dark.hex(),
                   2);
    for (int i = 0; i < 12; ++i) {
        // 0.5236 is about pi / 6, or 30 degrees, so twelve marks go once around. They reach from
        // radius 36, the rim of the disc, out to 40.
        const float angle = static_cast<float>(i) * 0.5236f;
        svg.line(46 + 36 * std::cos(angle), 50 + 36 * std::sin(angle), 46 + 40 * std::cos(angle),
                 50 + 40 * std::sin(angle), dark.hex(), 1.2f);
    }
    svg.circle(46, 50, 10, body(svg, p.base), p.outline().hex(), 2.5f);
    svg.rect(40, 10, 12, 6, 1, kSteel.hex(), "#555b66", 1.5f);
}

void threads(Svg& svg, const Palette& p, Step) {
    // (x, y) is the middle of the spool. The thread covers 18 above and below it, and the two
    // wooden ends, 8 high each, adjoin it there.
    const auto spool = [&](float x, float y, Rgb thread) {
        svg.rect(x - 16, y - 26, 32, 8, 2, body(svg, {196, 138, 78}), "#6d4a20", 2);
        svg.rect(x - 16, y + 18, 32, 8, 2, body(svg, {196, 138, 78}), "#6d4a20", 2);
        svg.rect(x - 12, y - 18, 24, 36, 2, body(svg, thread), thread.shade(-0.6f).hex(), 2);
        for (int i = 0; i < 4; ++i)
            svg.line(x - 12, y - 12 + i * 8.0f, x + 12, y - 14 + i * 8.0f, thread.shade(-0.25f).hex(), 1.2f);
    };
    spool(34, 58, p.base);
    spool(66, 50, p.accent.shade(-0.05f));
    // The loose end has the colour of the first spool; change both together.
    svg.path(moveTo(46, 70) + quadTo(56, 90, 80, 84) + quadTo(92, 80, 88, 70), "none", p.base.hex(), 2.5f);
    svg.line(84, 54, 94, 86, "#8c93a0", 2);
}

void sewingMachine(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const std::string shell = body(svg, p.base);
    svg.rect(8, 76, 84, 14, 4, body(svg, p.base.shade(-0.3f)), dark.hex(), kLine);
    // A single outline for column, arm and head. It leaves the space between x 36 and 74 open
    // below y 34, where the cloth would pass.
    svg.path(moveTo(20, 76) + lineTo(20, 24) + quadTo(20, 16, 30, 16) + lineTo(80, 16) + quadTo(88, 16, 88, 26) +
                 lineTo(88, 44) + lineTo(74, 44) + lineTo(74, 34) + lineTo(36, 34) + lineTo(36, 76) +
                 std::string(kClose),
             shell, dark.hex(), kLine);
    svg.rect(76, 44, 8, 18, 2, body(svg, kSteel), "#555b66", 2);
    svg.line(80, 62, 80, 72, "#555b66", 2);
    svg.circle(20, 38, 10, body(svg, kSteel), "#555b66", 2.5f);
    svg.circle(20, 38, 3, "#555b66");
    svg.rect(52, 8, 8, 8, 2, "#ffffff", dark.hex(), 1.5f);
    // One to three stars along the arm, at x 46, 56 and 66.
    const int trims = grow(step, 1, 3);
    for (int i = 0; i < trims; ++i) svg.path(starPath(46 + i * 10.0f, 25, 4, 1.8f, 5), "#ffe066", "#a07a00", 1);
    svg.path(moveTo(40, 76) + lineTo(70, 76), "none", p.accent.hex(), 2);
}

void tires(Svg& svg, const Palette&, Step step) {
    const auto tire = [&](float x, float y, float r) {
        svg.circle(x, y, r, "#3a3a44", "#1a1a22", kLine);
        for (int i = 0; i < 10; ++i) {
            // 0.628 is about a tenth of a full turn, so ten tread marks, each 5 long, are spread
            // evenly around the rim.
            const float angle = static_cast<float>(i) * 0.628f;
            svg.line(x + (r - 5) * std::cos(angle), y + (r - 5) * std::sin(angle), x + r * std::cos(angle),
                     y + r * std::sin(angle), "#5a5a66", 2.5f);
        }
        svg.circle(x, y, r * 0.45f, body(svg, kSteel), "#555b66", 2);
        svg.circle(x, y, r * 0.15f, "#555b66");
    };
    // This depends on the level itself, not on the progress: the first level has one tire, later
    // ones two. The smaller tire is drawn first and so lies behind.
    if (step.level >= 1) tire(68, 38, 22);
    tire(42, 60, 30);
}

void foodTruck(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    svg.rect(6, 30, 66, 50, 5, body(svg, {250, 240, 220}), "#6b5a45", kLine);
    svg.path(moveTo(72, 44) + lineTo(86, 44) + lineTo(94, 60) + lineTo(94, 80) + lineTo(72, 80) + std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    svg.path(moveTo(76, 48) + lineTo(84, 48) + lineTo(89, 60) + lineTo(76, 60) + std::string(kClose), "#bfe6ff",
             "#4a6a8a", 2);
    svg.rect(14, 42, 44, 20, 2, "#ffe7b0", "#6b5a45", 2);
    // Five stripes 9.6 wide fill the awning from x 12 to 60. The arc's radius of 4.8 is half a
    // stripe, so each ends in a half circle; if the width changes, the radius has to follow.
    for (int i = 0; i < 5; ++i)
        svg.path(moveTo(12 + i * 9.6f, 34) + lineTo(21.6f + i * 9.6f, 34) + lineTo(21.6f + i * 9.6f, 44) +
                     arcTo(4.8f, false, true, 12 + i * 9.6f, 44) + std::string(kClose),
                 i % 2 == 0 ? p.base.hex() : "#ffffff", dark.hex(), 1.2f);
    svg.circle(28, 54, 5, p.accent.hex(), p.accent.shade(-0.5f).hex(), 1.5f);
    svg.circle(42, 54, 5, "#e8b04a", "#8a5a10", 1.5f);
    svg.rect(18, 18, 40, 12, 4, body(svg, p.accent), p.accent.shade(-0.6f).hex(), 2);
    // Up to four bulbs at x 24, 33, 42 and 51, all inside the sign, which spans 18 to 58.
    const int lights = grow(step, 1, 4);
    for (int i = 0; i < lights; ++i) svg.circle(24 + i * 9.0f, 24, 2.5f, "#ffe066");
    for (const float x : {22.0f, 80.0f}) {
        svg.circle(x, 82, 9, "#3a3a44", "#1a1a22", 2);
        svg.circle(x, 82, 3.5f, "#c0c4cc");
    }
}

// One cut gem; `half` keeps only its left half, with a jagged break.
void gem(Svg& svg, const Palette& p, float cx, float cy, float s, bool half) {
    const Rgb dark = p.outline();
    // (cx, cy) stays the centre of the whole gem in both cases, so a half reaches from cx - 16s to
    // just cx + 3s. At s = 1.6 that is 25.6 to the left but 4.8 to the right.
    if (half) {
        svg.path(moveTo(cx - 16 * s, cy - 8 * s) + lineTo(cx - 8 * s, cy - 18 * s) + lineTo(cx + 2 * s, cy - 18 * s) +
                     lineTo(cx - 2 * s, cy - 6 * s) + lineTo(cx + 3 * s, cy + 4 * s) + lineTo(cx, cy + 20 * s) +
                     std::string(kClose),
                 body(svg, p.base), dark.hex(), kLine);
    } else {
        svg.path(moveTo(cx - 16 * s, cy - 8 * s) + lineTo(cx - 8 * s, cy - 18 * s) + lineTo(cx + 8 * s, cy - 18 * s) +
                     lineTo(cx + 16 * s, cy - 8 * s) + lineTo(cx, cy + 20 * s) + std::string(kClose),
                 body(svg, p.base), dark.hex(), kLine);
        svg.path(moveTo(cx - 16 * s, cy - 8 * s) + lineTo(cx + 16 * s, cy - 8 * s) + moveTo(cx - 6 * s, cy - 8 * s) +
                     lineTo(cx, cy + 20 * s) + lineTo(cx + 6 * s, cy - 8 * s),
                 "none", p.base.shade(-0.35f).hex(), 1.5f);
    }
    // The glint lies between cx - 12s and cx - 3s, within the left half, so both forms can share
    // it.
    svg.path(moveTo(cx - 8 * s, cy - 16 * s) + lineTo(cx - 3 * s, cy - 10 * s) + lineTo(cx - 12 * s, cy - 9 * s) +
                 std::string(kClose),
             "#ffffff", "none", 0, 0.7f);
}

void crystalPiece(Svg& svg, const Palette& p, Step) {
    svg.path(moveTo(40, 24) + lineTo(62, 40) + lineTo(56, 76) + lineTo(36, 62) + std::string(kClose), body(svg, p.base),
             p.outline().hex(), kLine);
    // The ridges meet at (48, 52); the second moveTo returns there to start the branch to the
    // right.
    svg.path(moveTo(40, 24) + lineTo(48, 52) + lineTo(56, 76) + moveTo(48, 52) + lineTo(62, 40), "none",
             p.base.shade(-0.35f).hex(), 1.5f);
    svg.path(moveTo(42, 30) + lineTo(46, 46) + lineTo(39, 52) + std::string(kClose), "#ffffff", "none", 0, 0.7f);
}

void halfOfCrystal(Svg& svg, const Palette& p, Step) {
    // The centre is at x 54 rather than 50 because the half extends mostly to the left of it.
    gem(svg, p, 54, 50, 1.6f, true);
}

void crystal(Svg& svg, const Palette& p, Step) {
    gem(svg, p, 50, 48, 1.5f, false);
}

}  // namespace

// The side gems come first, so the large one in the middle overlaps their inner edges. It is also
// smaller at level 0, with scale 1.2 instead of 1.5, so the first step looks more modest.
void crystalMotif(Svg& svg, const Palette& p, Step step) {
    const int gems = grow(step, 1, 3);
    if (gems >= 3) gem(svg, p, 26, 62, 0.8f, false);
    if (gems >= 2) gem(svg, p, 74, 62, 0.8f, false);
    gem(svg, p, 50, 48, step.level == 0 ? 1.2f : 1.5f, false);
}

const NamedMotifs& furnitureCreatorShapes() {
    static const NamedMotifs shapes{{"Furniture Parts", furnitureParts}, {"Furniture Box", furnitureBox}};
    return shapes;
}

// Keys are matched by their spelling as it stands here, "Sewing santimeter" included, so a change
// has to be made wherever the name is used.
const NamedMotifs& clothesCreatorShapes() {
    static const NamedMotifs shapes{
        {"Needles", needles},
        {"Sewing santimeter", sewingTape},
        {"Threads", threads},
        {"Sewing machine", sewingMachine},
    };
    return shapes;
}

const NamedMotifs& foodCreatorShapes() {
    static const NamedMotifs shapes{{"Tires", tires}, {"Food truck", foodTruck}};
    return shapes;
}

const NamedMotifs& crystalShapes() {
    // The first three entries ignore the step; "Crystals" uses crystalMotif, whose number of gems
    // depends on it.
    static const NamedMotifs shapes{{"Crystal Piece", crystalPiece},
                                    {"Half of Crystal", halfOfCrystal},
                                    {"Crystal", crystal},
                                    {"Crystals", crystalMotif}};
    return shapes;
}

}  // namespace bw::art
