// The items of the toy, furniture and clothes chains, one drawing per name.
#include <algorithm>
#include <string>

#include "item_shapes.h"

namespace bw::art {

namespace {

// Draws toys, furniture and clothes as layered SVG shapes and ties their names to the drawing
// functions. Coordinates run from about 0 to 100 on both axes, with y growing downwards. Later
// shapes paint over earlier ones, so the order of calls inside a function decides what hides what.
// Colours mix the Palette with fixed ones. Step changes the picture just in couch, bear and
// tShirt; the other drawings ignore it or pass it on, but still take it so that they fit the
// shared name tables, which the last three functions return by reference.
const Rgb kSkin{255, 222, 196};
const Rgb kLinen{250, 246, 240};

// Works from back to front: open lid, ball and block, then the front panel. The panel starts at y
// 46 and covers the lower part of the toys (the ball reaches down to 42 + 13 = 55), which makes
// them look as if they stand inside.
void toyBox(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.path(moveTo(14, 46) + lineTo(20, 18) + lineTo(84, 12) + lineTo(86, 44) + std::string(kClose),
             body(svg, p.base.shade(-0.15f)), dark.hex(), kLine);
    svg.circle(36, 42, 13, body(svg, {79, 179, 255}), "#1d5d8c", 2.5f);
    svg.path(moveTo(25, 40) + quadTo(36, 34, 47, 40), "none", "#ffffff", 2);
    svg.rect(52, 26, 22, 22, 3, body(svg, {255, 210, 60}), "#a07000", 2.5f);
    svg.text(63, 43, 15, "#ffffff", "A", "#a07000", 2);
    svg.rect(12, 46, 76, 44, 6, body(svg, p.base), dark.hex(), kLine);
    svg.rect(12, 46, 76, 8, 3, p.base.shade(0.2f).hex(), dark.hex(), 2);
    // Three stars centred at x 28, 50 and 72, so the row is symmetric about the middle of the
    // panel.
    for (int i = 0; i < 3; ++i) svg.path(starPath(28 + i * 22.0f, 72, 7, 3, 5), p.accent.hex(), dark.hex(), 1.2f);
}

// The body and mane come first, then the horn and ear, then the head, whose ellipse covers the
// lower ends of all of them. The muzzle and face details must stay last.
void unicorn(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    // One fill string serves body, ear, head and muzzle, so these parts keep the same paint.
    const std::string coat = body(svg, kLinen);
    svg.path(moveTo(32, 60) + quadTo(26, 80, 28, 94) + lineTo(64, 94) + quadTo(58, 80, 60, 66) + std::string(kClose),
             coat, dark.hex(), kLine);
    // Five mane locks step down by 14 from y 28 to 84. Even ones sit at x 28 in the base colour,
    // odd ones at x 26 in violet, which gives a slight zigzag.
    for (int i = 0; i < 5; ++i)
        svg.circle(28 - (i % 2) * 2.0f, 28 + i * 14.0f, 10, i % 2 == 0 ? p.base.hex() : "#b48cff", dark.hex(), 2);
    svg.path(moveTo(44, 30) + lineTo(52, 4) + lineTo(58, 32) + std::string(kClose), body(svg, {255, 210, 60}),
             "#a07000", 2);
    svg.line(47, 22, 56, 18, "#a07000", 1.5f);
    svg.line(46, 28, 57, 25, "#a07000", 1.5f);
    svg.path(moveTo(36, 30) + lineTo(38, 14) + lineTo(46, 28) + std::string(kClose), coat, dark.hex(), 2);
    svg.ellipse(48, 48, 22, 22, coat, dark.hex(), kLine);
    svg.ellipse(64, 64, 20, 14, coat, dark.hex(), kLine);
    svg.ellipse(66, 66, 14, 9, p.accent.hex());
    svg.circle(72, 64, 2, dark.hex());
    svg.circle(50, 42, 4, dark.hex());
    svg.circle(51, 41, 1.4f, "#ffffff");
    svg.ellipse(58, 54, 5, 3, p.base.hex(), "none", 0, 0.6f);
}

// Ear tufts and wings are drawn before the body so that its ellipse hides their inner edges: the
// left wing spans x 11 to 29 and the body begins at x 20.
void owl(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    const Rgb wing = p.base.shade(-0.2f);
    svg.path(moveTo(24, 26) + lineTo(28, 8) + lineTo(40, 22) + std::string(kClose), body(svg, p.base), dark.hex(), 2);
    svg.path(moveTo(76, 26) + lineTo(72, 8) + lineTo(60, 22) + std::string(kClose), body(svg, p.base), dark.hex(), 2);
    svg.ellipse(20, 60, 9, 20, wing.hex(), dark.hex(), 2);
    svg.ellipse(80, 60, 9, 20, wing.hex(), dark.hex(), 2);
    svg.ellipse(50, 54, 30, 36, body(svg, p.base), dark.hex(), kLine);
    svg.ellipse(50, 68, 18, 20, p.accent.hex());
    // Each feather arc is 8 wide and the next starts 8 further on, so the three join end to end
    // from x 42 to 66. Change the width and the step together.
    for (int i = 0; i < 3; ++i)
        svg.path(moveTo(42 + i * 8.0f, 64) + quadTo(46 + i * 8.0f, 70, 50 + i * 8.0f, 64), "none", p.base.hex(), 1.5f);
    // The glint is shifted to the right in both eyes rather than mirrored, so the light seems to
    // come from one side.
    for (const float x : {38.0f, 62.0f}) {
        svg.circle(x, 40, 11, "#ffffff", dark.hex(), 2.5f);
        svg.circle(x, 41, 5.5f, "#3a2a20");
        svg.circle(x + 1.5f, 39.5f, 1.8f, "#ffffff");
    }
    svg.path(moveTo(46, 50) + lineTo(54, 50) + lineTo(50, 58) + std::string(kClose), "#f5a623", "#8a4a10", 1.5f);
    // Both feet share one path; the second moveTo lifts the pen, so no line joins them.
    svg.path(moveTo(40, 88) + lineTo(44, 94) + moveTo(60, 88) + lineTo(56, 94), "none", "#f5a623", 3);
}

// The metal is a fixed colour and the palette shows up just on the trim, such as the ears, collar
// disc and mouth. Legs, tail and antenna are drawn before the plates that cover their joints.
void robotDog(Svg& svg, const Palette& p, Step) {
    const Rgb metal{208, 214, 226};
    const std::string plate = body(svg, metal);
    svg.line(48, 18, 48, 8, "#555b66", 2.5f);
    svg.circle(48, 7, 4, p.base.hex(), p.outline().hex(), 1.5f);
    for (const float x : {18.0f, 32.0f, 62.0f, 76.0f}) svg.rect(x, 72, 10, 18, 3, plate, "#555b66", 2.5f);
    svg.path(moveTo(86, 56) + quadTo(96, 48, 90, 40), "none", "#555b66", 3);
    svg.rect(16, 52, 72, 26, 10, plate, "#555b66", kLine);
    svg.circle(52, 65, 6, p.base.hex(), p.outline().hex(), 2);
    // The ears span x 14 to 42 and 54 to 82, while the head drawn next covers 24 to 72, so 10
    // units of each stick out at the sides.
    svg.rect(14, 24, 28, 8, 3, p.base.hex(), p.outline().hex(), 2);
    svg.rect(54, 24, 28, 8, 3, p.base.hex(), p.outline().hex(), 2);
    svg.rect(24, 18, 48, 36, 9, plate, "#555b66", kLine);
    svg.rect(30, 26, 36, 16, 5, "#2a3346", "#555b66", 2);
    svg.circle(40, 34, 3.5f, "#7ef0ff");
    svg.circle(56, 34, 3.5f, "#7ef0ff");
    svg.rect(40, 46, 16, 4, 2, p.base.hex());
    svg.ellipse(36, 22, 8, 2, "#ffffff", "none", 0, 0.6f);
}

// Hair bunches and arms lie under the head and dress. The fringe goes on after the head but before
// the face, so it covers the forehead and leaves the eyes free.
void doll(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    const Rgb hair{240, 190, 70};
    svg.circle(24, 36, 9, hair.hex(), hair.shade(-0.5f).hex(), 2);
    svg.circle(76, 36, 9, hair.hex(), hair.shade(-0.5f).hex(), 2);
    svg.line(32, 62, 22, 80, kSkin.shade(-0.2f).hex(), 7);
    svg.line(68, 62, 78, 80, kSkin.shade(-0.2f).hex(), 7);
    // The dress is a triangle whose tip at y 54 meets the bottom of the head circle, 36 + 18 = 54;
    // moving one without the other opens a gap at the neck.
    svg.path(moveTo(50, 54) + lineTo(74, 92) + lineTo(26, 92) + std::string(kClose), body(svg, p.base), dark.hex(),
             kLine);
    svg.path(moveTo(30, 86) + lineTo(70, 86), "none", "#ffffff", 3, 0.9f);
    svg.circle(50, 36, 18, body(svg, kSkin), "#a0705a", 2.5f);
    svg.path(moveTo(32, 34) + quadTo(34, 14, 50, 16) + quadTo(66, 14, 68, 34) + quadTo(58, 24, 50, 28) +
                 quadTo(42, 24, 32, 34) + std::string(kClose),
             body(svg, hair), hair.shade(-0.5f).hex(), 2);
    svg.circle(43, 38, 2.5f, "#3a2a20");
    svg.circle(57, 38, 2.5f, "#3a2a20");
    svg.circle(40, 44, 3, p.base.hex(), "none", 0, 0.6f);
    svg.circle(60, 44, 3, p.base.hex(), "none", 0, 0.6f);
    svg.path(moveTo(45, 46) + quadTo(50, 50, 55, 46), "none", "#a03050", 2);
    svg.path(starPath(50, 16, 6, 2.5f, 5), "#ffffff", dark.hex(), 1);
}

// The cabin is drawn before the lower body, which starts at y 48 and hides the cabin's bottom edge
// at y 50. The wheels come after the body so that they overlap its lower edge.
void car(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.path(moveTo(28, 50) + lineTo(36, 28) + lineTo(66, 28) + lineTo(76, 50) + std::string(kClose),
             body(svg, p.base.shade(-0.1f)), dark.hex(), kLine);
    svg.path(moveTo(34, 48) + lineTo(40, 33) + lineTo(49, 33) + lineTo(49, 48) + std::string(kClose), "#bfe6ff",
             "#4a6a8a", 2);
    svg.path(moveTo(54, 48) + lineTo(54, 33) + lineTo(63, 33) + lineTo(70, 48) + std::string(kClose), "#bfe6ff",
             "#4a6a8a", 2);
    svg.rect(8, 48, 84, 26, 10, body(svg, p.base), dark.hex(), kLine);
    // The headlight ends at x 92, flush with the right end of the body, and the tail light starts
    // at x 8, flush with the left, so the car faces right.
    svg.rect(84, 54, 8, 7, 3, "#ffe066", "#a07a00", 1.5f);
    svg.rect(8, 56, 6, 6, 2, "#e84343");
    svg.line(50, 52, 50, 70, dark.hex(), 1.5f);
    for (const float x : {28.0f, 72.0f}) {
        svg.circle(x, 76, 12, "#3a3a44", "#1a1a22", 2);
        svg.circle(x, 76, 5, "#c0c4cc");
    }
    shineSpot(svg, 30, 55, 14, 3);
}

// An armchair or a sofa: back, seat cushion and arms; buttons on the back.
void couch(Svg& svg, const Palette& p, Step step, bool wide) {
    const Rgb dark = p.outline();
    const std::string wood = body(svg, p.base);
    // The two widths share all code below: the sofa runs from 12 to 88, the armchair from 24 to
    // 76. The arms stick out by 4 more on each side, so the sofa really covers 8 to 92.
    const float left = wide ? 12.0f : 24.0f;
    const float right = wide ? 88.0f : 76.0f;
    svg.rect(left + 6, 18, right - left - 12, 40, 8, wood, dark.hex(), kLine);
    svg.rect(left + 2, 84, 6, 10, 2, dark.hex());
    svg.rect(right - 8, 84, 6, 10, 2, dark.hex());
    svg.rect(left, 54, right - left, 30, 7, svg.linearGradient(p.accent.shade(0.3f), p.accent.shade(-0.1f)),
             p.accent.shade(-0.6f).hex(), kLine);
    // The arms go over the back and the cushion and hide their side edges, so they have to follow
    // both.
    svg.rect(left - 4, 44, 14, 38, 6, wood, dark.hex(), kLine);
    svg.rect(right - 10, 44, 14, 38, 6, wood, dark.hex(), kLine);
    // The row of buttons grows with the step, between the bounds 1 and 4.
    const int buttons = grow(step, 1, 4);
    // Buttons spread evenly from left + 18 to right - 18. Four on a sofa land at about x 30, 43.3,
    // 56.7 and 70. With one button the divisor would be 0 and the position 0 / 0, not a number;
    // std::max raises it to 1, and the button stays at left + 18.
    for (int i = 0; i < buttons; ++i)
        svg.circle(left + 18 + static_cast<float>(i) * (right - left - 36) / std::max(1, buttons - 1), 34, 2.5f,
                   dark.hex());
    shineSpot(svg, left + 22, 24, 12, 3);
}

void sofa(Svg& svg, const Palette& p, Step step) {
    couch(svg, p, step, true);
}

// Draws two legs 7 wide, where left and right are the outer edges: the right leg starts at right -
// 7. bottom is a coordinate, not a height, and must lie below top, since the height is bottom -
// top. Callers draw the seat or table top afterwards to hide the upper ends.
void legs(Svg& svg, const Palette& p, float left, float right, float top, float bottom) {
    svg.rect(left, top, 7, bottom - top, 2, body(svg, p.base.shade(-0.1f)), p.outline().hex(), 2);
    svg.rect(right - 7, top, 7, bottom - top, 2, body(svg, p.base.shade(-0.1f)), p.outline().hex(), 2);
}

void stool(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    legs(svg, p, 26, 74, 40, 92);
    // The middle leg and the crossbar go on before the two seat ellipses, which cover the top of
    // that leg.
    svg.rect(46, 42, 8, 46, 2, body(svg, p.base.shade(-0.25f)), dark.hex(), 2);
    svg.rect(28, 68, 44, 5, 2, p.base.shade(-0.2f).hex(), dark.hex(), 1.5f);
    svg.ellipse(50, 40, 30, 9, body(svg, p.base), dark.hex(), kLine);
    svg.ellipse(50, 34, 28, 9, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    shineSpot(svg, 40, 31, 10, 2.5f);
}

// The legs start at y 58, inside the seat's range of 54 to 66, and the posts end at y 60, so the
// seat drawn last covers both sets of joints.
void chair(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    legs(svg, p, 26, 74, 58, 94);
    svg.rect(26, 8, 8, 52, 3, body(svg, p.base), dark.hex(), 2.5f);
    svg.rect(66, 8, 8, 52, 3, body(svg, p.base), dark.hex(), 2.5f);
    // The rails are 32 wide and start at x 34, which exactly fills the space between the posts,
    // from 34 to 66. Their tops lie at y 12, 25 and 38.
    for (int i = 0; i < 3; ++i) svg.rect(34, 12 + i * 13.0f, 32, 7, 2, body(svg, p.base), dark.hex(), 2);
    svg.rect(20, 54, 60, 12, 4, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
}

// The lamp comes first: its shade covers the top of the stem and the cabinet, from y 34, covers
// the stem's foot at y 36, so the lamp appears to stand behind the front edge.
void nightstand(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.rect(44, 22, 12, 14, 2, "#e8e2d0", "#6b5a45", 2);
    svg.path(moveTo(36, 24) + lineTo(42, 6) + lineTo(58, 6) + lineTo(64, 24) + std::string(kClose), body(svg, p.accent),
             p.accent.shade(-0.6f).hex(), 2.5f);
    svg.rect(26, 88, 7, 6, 1, dark.hex());
    svg.rect(67, 88, 7, 6, 1, dark.hex());
    svg.rect(20, 34, 60, 56, 5, body(svg, p.base), dark.hex(), kLine);
    for (int i = 0; i < 2; ++i) {
        svg.rect(26, 42 + i * 22.0f, 48, 18, 3, p.base.shade(0.12f).hex(), dark.hex(), 2);
        // The knob sits 9 below the top of its drawer, half of the drawer's height of 18, so the
        // two are centred at y 51 and 73.
        svg.circle(50, 51 + i * 22.0f, 3, "#ffd84a", "#8a6a00", 1.2f);
    }
}

// A side view with the headboard on the left. The mattress, pillow and blanket are stacked in that
// order, and the side rail closes the gap below the mattress at y 76.
void bed(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.rect(8, 26, 14, 66, 4, body(svg, p.base), dark.hex(), kLine);
    svg.rect(84, 58, 10, 34, 3, body(svg, p.base), dark.hex(), kLine);
    svg.rect(18, 56, 72, 20, 5, body(svg, kLinen), "#8a8070", 2.5f);
    svg.ellipse(32, 52, 12, 7, body(svg, kLinen), "#8a8070", 2);
    svg.path(moveTo(44, 50) + lineTo(88, 50) + lineTo(88, 76) + lineTo(44, 76) + quadTo(38, 62, 44, 50) +
                 std::string(kClose),
             body(svg, p.accent), p.accent.shade(-0.6f).hex(), 2.5f);
    svg.line(50, 60, 84, 60, p.accent.shade(0.3f).hex(), 2);
    svg.rect(18, 76, 72, 8, 2, p.base.shade(-0.15f).hex(), dark.hex(), 2);
}

void table(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    // The vase reaches down to y 40 and the table top starts at y 38, so the top has to be drawn
    // later to hide the vase's foot.
    svg.rect(46, 18, 8, 22, 3, "#bfe6ff", "#4a6a8a", 2);
    svg.circle(50, 14, 6, p.accent.hex(), p.accent.shade(-0.5f).hex(), 1.5f);
    legs(svg, p, 16, 84, 46, 92);
    svg.rect(22, 52, 56, 6, 2, p.base.shade(-0.2f).hex(), dark.hex(), 1.5f);
    svg.rect(8, 38, 84, 12, 4, body(svg, p.base), dark.hex(), kLine);
    shineSpot(svg, 30, 41, 14, 2);
}

void bookcase(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    static const Rgb kBooks[] = {{230, 90, 80}, {79, 179, 255}, {255, 210, 60}, {73, 184, 63}, {180, 120, 230}};
    svg.rect(18, 6, 64, 88, 4, body(svg, p.base), dark.hex(), kLine);
    // Shelf floors lie at y 34, 61 and 88. The dark recess above each is 24 high, and the board is
    // drawn after the books so that they rest on its edge.
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float floor = 34.0f + static_cast<float>(shelf) * 27.0f;
        svg.rect(24, floor - 24, 52, 24, 1, p.base.shade(-0.35f).hex());
        for (int i = 0; i < 6; ++i) {
            // Moving on by two colours per shelf keeps the rows from lining up: the first shelf
            // starts with entry 0, the second with 2, the third with 4. The modulus must equal the
            // number of entries in kBooks, or the index could leave the array.
            const Rgb c = kBooks[(i + shelf * 2) % 5];
            // Heights run from 16 to 22 and so stay below the recess's 24. On the first shelf they
            // are 16, 21, 19, 17, 22 and 20; since 5 and 7 share no factor, the six books of a
            // shelf all differ.
            const float height = 16.0f + static_cast<float>((i * 5 + shelf * 3) % 7);
            svg.rect(26 + i * 8.0f, floor - height, 7, height, 1, c.hex(), c.shade(-0.5f).hex(), 1);
        }
        svg.rect(20, floor, 60, 4, 1, p.base.shade(0.15f).hex(), dark.hex(), 1.5f);
    }
}

// A bed seen from its foot: headboard, two pillows and a blanket; the king's headboard rises to a crown.
void bedFront(Svg& svg, const Palette& p, bool king) {
    const Rgb dark = p.outline();
    // A smaller value means a taller headboard. The middle of its curved edge lies at top + 3, so
    // at y 11 for the king and y 27 for the double bed.
    const float top = king ? 8.0f : 24.0f;
    // The posts and crown belong behind the headboard, so this block has to run before the
    // headboard path: its edge at y 11 then covers the middle of the crown's base at y 12.
    if (king) {
        for (const float x : {8.0f, 86.0f}) svg.rect(x, 4, 6, 88, 2, body(svg, p.base.shade(-0.1f)), dark.hex(), 2);
        svg.path(moveTo(30, 12) + lineTo(30, 2) + lineTo(40, 8) + lineTo(50, 0) + lineTo(60, 8) + lineTo(70, 2) +
                     lineTo(70, 12) + std::string(kClose),
                 body(svg, {255, 210, 60}), "#a07000", 2);
    }
    svg.path(moveTo(12, 60) + lineTo(12, top + 14) + quadTo(50, top - 8, 88, top + 14) + lineTo(88, 60) +
                 std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    svg.ellipse(34, 52, 14, 8, body(svg, kLinen), "#8a8070", 2);
    svg.ellipse(66, 52, 14, 8, body(svg, kLinen), "#8a8070", 2);
    svg.rect(10, 58, 80, 26, 6, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    // The turned-down sheet has the same corner and width as the blanket and must follow it to
    // show on its upper edge.
    svg.rect(10, 58, 80, 8, 3, kLinen.hex(), "#8a8070", 2);
    svg.rect(14, 84, 7, 8, 1, dark.hex());
    svg.rect(79, 84, 7, 8, 1, dark.hex());
}

void doubleBed(Svg& svg, const Palette& p, Step) {
    bedFront(svg, p, false);
}

void kingBed(Svg& svg, const Palette& p, Step) {
    bedFront(svg, p, true);
}

// The sole starts at y 70 and covers the bottom edge of the upper at y 72, so it is drawn second;
// the laces and stripes then lie on top.
void sneakers(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.path(moveTo(10, 72) + lineTo(14, 42) + quadTo(30, 38, 40, 46) + lineTo(62, 56) + quadTo(90, 60, 92, 72) +
                 std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    svg.rect(8, 70, 86, 14, 6, body(svg, kLinen), "#8a8070", kLine);
    svg.line(12, 77, 90, 77, p.accent.shade(-0.3f).hex(), 1.5f);
    // Each lace moves 7 right and 3 down, close to the slope of the upper's edge from (40, 46) to
    // (62, 56), so the laces follow the instep.
    for (int i = 0; i < 3; ++i) svg.line(30 + i * 7.0f, 46 + i * 3.0f, 38 + i * 7.0f, 52 + i * 3.0f, "#ffffff", 2.5f);
    svg.path(moveTo(50, 66) + quadTo(64, 58, 76, 66), "none", p.accent.hex(), 3);
    svg.rect(12, 40, 10, 8, 3, p.accent.hex(), dark.hex(), 1.5f);
}

void skirt(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.path(moveTo(30, 26) + lineTo(70, 26) + lineTo(88, 84) + quadTo(50, 92, 12, 84) + std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    for (int i = 0; i < 4; ++i) {
        // Despite its name this is an x coordinate: the upper end of a pleat. The upper ends are 8
        // apart (38 to 62) and the lower ends 20 apart (20 to 80), so the pleats fan out with the
        // cloth.
        const float top = 38.0f + static_cast<float>(i) * 8.0f;
        svg.line(top, 30, 20.0f + static_cast<float>(i) * 20.0f, 86, dark.shade(0.3f).hex(), 1.5f);
    }
    svg.path(moveTo(14, 80) + quadTo(50, 88, 86, 80), "none", p.accent.hex(), 3);
    svg.rect(28, 18, 44, 10, 3, body(svg, p.base.shade(-0.2f)), dark.hex(), 2.5f);
    svg.rect(46, 19, 8, 8, 1, "#ffd84a", "#8a6a00", 1.2f);
}

// The hood goes behind the body. Torso and sleeves are a single outline that turns in at (76, 48)
// and (24, 48), which forms the armpits without separate sleeve shapes.
void hoodie(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.ellipse(50, 22, 20, 14, p.base.shade(-0.25f).hex(), dark.hex(), kLine);
    svg.path(moveTo(32, 24) + lineTo(68, 24) + lineTo(90, 36) + lineTo(94, 82) + lineTo(82, 84) + lineTo(76, 48) +
                 lineTo(72, 90) + lineTo(28, 90) + lineTo(24, 48) + lineTo(18, 84) + lineTo(6, 82) + lineTo(10, 36) +
                 std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    svg.path(moveTo(38, 24) + quadTo(50, 40, 62, 24), "none", dark.hex(), 2.5f);
    svg.line(44, 32, 42, 50, p.accent.hex(), 2);
    svg.line(56, 32, 58, 50, p.accent.hex(), 2);
    svg.path(moveTo(34, 66) + lineTo(66, 66) + lineTo(70, 82) + lineTo(30, 82) + std::string(kClose),
             p.base.shade(-0.12f).hex(), dark.hex(), 2);
    svg.rect(28, 86, 44, 5, 1, p.base.shade(-0.3f).hex());
}

// The outline is derived from the darkened denim rather than from the palette's own outline, so
// seams and cloth change together when the base colour does.
void jeans(Svg& svg, const Palette& p, Step) {
    const Rgb denim = p.base.shade(-0.15f);
    const Rgb dark = denim.shade(-0.6f);
    svg.path(moveTo(26, 16) + lineTo(74, 16) + lineTo(80, 92) + lineTo(56, 92) + lineTo(50, 44) + lineTo(44, 92) +
                 lineTo(20, 92) + std::string(kClose),
             body(svg, denim), dark.hex(), kLine);
    svg.rect(26, 14, 48, 9, 2, denim.shade(-0.15f).hex(), dark.hex(), 2.5f);
    svg.circle(50, 18.5f, 2.5f, "#ffd84a", "#8a6a00", 1);
    svg.line(50, 23, 50, 40, dark.hex(), 1.5f);
    // The two pocket curves mirror each other about x 50: 30 and 70, 32 and 68, 42 and 58. Edit
    // them as a pair.
    svg.path(moveTo(30, 24) + quadTo(32, 34, 42, 32), "none", p.accent.hex(), 1.5f);
    svg.path(moveTo(70, 24) + quadTo(68, 34, 58, 32), "none", p.accent.hex(), 1.5f);
    svg.line(24, 84, 44, 84, p.accent.hex(), 1.5f);
    svg.line(56, 84, 77, 84, p.accent.hex(), 1.5f);
}

void dress(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.path(moveTo(36, 10) + lineTo(40, 10) + lineTo(44, 22) + lineTo(56, 22) + lineTo(60, 10) + lineTo(64, 10) +
                 lineTo(66, 44) + lineTo(90, 88) + quadTo(50, 98, 10, 88) + lineTo(34, 44) + std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    svg.rect(32, 42, 36, 7, 2, p.accent.hex(), dark.hex(), 2);
    // The star's centre at y 45.5 is the middle of the belt, 42 + 7 / 2.
    svg.path(starPath(50, 45.5f, 6, 2.5f, 5), "#ffd84a", "#8a6a00", 1);
    // Five dots at x 22 to 78, every second one 4 lower, so they zigzag along the hem.
    for (int i = 0; i < 5; ++i) svg.circle(22 + i * 14.0f, 80 + (i % 2) * 4.0f, 2.5f, p.accent.hex());
    svg.path(moveTo(14, 86) + quadTo(50, 96, 86, 86), "none", p.accent.hex(), 2.5f);
}

// The visor is drawn before the dome, which covers the edge where they meet. The seams start at
// (50, 22), and the button follows them to hide that point.
void cap(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.path(moveTo(46, 66) + quadTo(80, 58, 96, 72) + quadTo(80, 80, 46, 76) + std::string(kClose),
             body(svg, p.base.shade(-0.2f)), dark.hex(), kLine);
    svg.path(
        moveTo(12, 70) + quadTo(10, 24, 50, 22) + quadTo(82, 24, 80, 66) + quadTo(46, 60, 12, 70) + std::string(kClose),
        body(svg, p.base), dark.hex(), kLine);
    svg.path(moveTo(50, 22) + quadTo(44, 44, 46, 64), "none", dark.shade(0.3f).hex(), 1.5f);
    svg.path(moveTo(50, 22) + quadTo(64, 42, 66, 62), "none", dark.shade(0.3f).hex(), 1.5f);
    svg.ellipse(50, 21, 6, 3, p.accent.hex(), dark.hex(), 1.5f);
    svg.path(starPath(32, 48, 8, 3.5f, 5), p.accent.hex(), dark.hex(), 1.2f);
    shineSpot(svg, 30, 34, 8, 3);
}

}  // namespace

// Stands outside the unnamed namespace, so unlike the other toys it has external linkage. The head
// is always drawn in full; the later steps add ornaments on top of it.
void bear(Svg& svg, const Palette& p, Step step) {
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
    // The ornaments add up: from half of the chain on there is a bow tie, and at full progress
    // both the tie and the crown.
    if (step.progress() >= 0.5f) {  // a bow tie
        // Two closed triangles in one path, meeting at (50, 86). The knot comes afterwards to
        // cover the point where they touch.
        svg.path(moveTo(50, 86) + lineTo(36, 80) + lineTo(36, 94) + std::string(kClose) + moveTo(50, 86) +
                     lineTo(64, 80) + lineTo(64, 94) + std::string(kClose),
                 "#4fb3ff", "#1d5d8c", 2);
        svg.circle(50, 87, 3.5f, "#1d5d8c");
    }
    // A progress even slightly below 1 gives no crown, so the last step has to reach the full
    // value.
    if (step.progress() >= 1.0f) {  // a crown at the top of the chain
        svg.path(moveTo(36, 26) + lineTo(36, 12) + lineTo(43, 19) + lineTo(50, 8) + lineTo(57, 19) + lineTo(64, 12) +
                     lineTo(64, 26) + std::string(kClose),
                 body(svg, {255, 210, 60}), "#a07000", 2.5f);
    }
}

void armchair(Svg& svg, const Palette& p, Step step) {
    couch(svg, p, step, false);
}

void tShirt(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    // One continuous outline, starting at the left of the collar and running clockwise through
    // sleeve, hem and sleeve. The torso lies between x 30 and 70, which the stripes rely on.
    const std::string shirt = moveTo(36, 16) + quadTo(50, 26, 64, 16) + lineTo(88, 30) + lineTo(78, 46) +
                              lineTo(70, 42) + lineTo(70, 88) + lineTo(30, 88) + lineTo(30, 42) + lineTo(22, 46) +
                              lineTo(12, 30) + std::string(kClose);
    svg.path(shirt, body(svg, p.base), dark.hex(), kLine);
    // The lower bound is 0, so a shirt may have no stripes. Three of them start at y 52, 63 and
    // 74, and the last ends at y 79, above the hem at 88.
    const int stripes = grow(step, 0, 3);
    for (int i = 0; i < stripes; ++i)
        svg.rect(30, 52 + static_cast<float>(i) * 11, 40, 5, 1, p.accent.hex(), "none", 0, 0.9f);
    svg.path(moveTo(40, 18) + quadTo(50, 30, 60, 18), "none", p.accent.shade(-0.3f).hex(), 3);
    shineSpot(svg, 40, 30, 8, 3);
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. C++ makes this initialisation safe when several threads call at once. A new toy
// needs its function and an entry here.
const NamedMotifs& toyShapes() {
    static const NamedMotifs shapes{
        {"Toy box", toyBox}, {"Unicorn", unicorn}, {"Owl", owl},   {"Robot dog", robotDog},
        {"Doll", doll},      {"Car", car},         {"Bear", bear},
    };
    return shapes;
}

// The keys have to be spelled like the item names, capitals included: "King Bed" has two, while
// "Toy box" in the toy table has one.
const NamedMotifs& furnitureShapes() {
    static const NamedMotifs shapes{
        {"Stool", stool},           {"Chair", chair}, {"Armchair", armchair},
        {"Nightstand", nightstand}, {"Bed", bed},     {"Table", table},
        {"Bookcase", bookcase},     {"Sofa", sofa},   {"Double Bed", doubleBed},
        {"King Bed", kingBed},
    };
    return shapes;
}

const NamedMotifs& clothesShapes() {
    static const NamedMotifs shapes{
        {"T-Shirt", tShirt}, {"Sneakers", sneakers}, {"Skirt", skirt}, {"Hoodie", hoodie},
        {"Jeans", jeans},    {"Dress", dress},       {"Cap", cap},
    };
    return shapes;
}

}  // namespace bw::art
