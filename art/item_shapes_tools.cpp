// The items of the tool, paint and planks chains, one drawing per name.
#include <algorithm>
#include <cmath>
#include <string>

#include "item_shapes.h"

namespace bw::art {

namespace {

// Wood colour for the parts that keep the same look under every palette: the handle of ax, and the
// handle and head of woodenHammer.
const Rgb kWood{196, 138, 78};

// Drawn upright, tip at y 2 and handle end at y 92, then the whole group is turned about the
// centre of the 100-unit picture. Coordinates inside the group are therefore those of the upright
// tool.
void screwdriver(Svg& svg, const Palette& p, Step) {
    svg.beginRotation(-35.0f, 50.0f, 50.0f);
    svg.rect(47, 8, 6, 40, 2, body(svg, kSteel), p.outline().hex(), 2);
    svg.path(moveTo(47, 8) + lineTo(50, 2) + lineTo(53, 8) + std::string(kClose), kSteel.hex(), p.outline().hex(), 2);
    // The collar spans y 44 to 52, hiding the gap between the shaft, which ends at 48, and the
    // handle, which starts at 50. It has to follow the shaft, while the handle then covers its
    // lower edge.
    svg.rect(44, 44, 12, 8, 2, p.base.hex(), p.outline().hex(), 2);
    svg.rect(40, 50, 20, 42, 8, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    for (int i = 0; i < 3; ++i) svg.line(45 + i * 5.0f, 58, 45 + i * 5.0f, 84, p.accent.shade(-0.35f).hex(), 2);
    shineSpot(svg, 44, 60, 2, 10);
    svg.endGroup();
}

// Each pass draws one handle and one jaw, turned in opposite directions about the shared pivot
// (50, 46), so the two halves cross there like a real hinge. Moving the pivot means changing both
// rotations and both rivet circles.
void pliers(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    for (const float side : {-1.0f, 1.0f}) {
        svg.beginRotation(side * 16.0f, 50.0f, 46.0f);
        svg.rect(44, 46, 12, 46, 6, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
        svg.endGroup();
        svg.beginRotation(-side * 9.0f, 50.0f, 46.0f);
        // The curve's control point at y 6 only pulls the tip: the jaw itself peaks at y 11,
        // halfway between 6 and the end points at 16.
        svg.path(moveTo(46, 48) + lineTo(45, 16) + quadTo(50, 6, 55, 16) + lineTo(54, 48) + std::string(kClose),
                 body(svg, p.base), dark.hex(), kLine);
        svg.endGroup();
    }
    // The rivet comes after both halves so that it covers the place where they cross.
    svg.circle(50, 46, 6, body(svg, kSteel), dark.hex(), 2.5f);
    svg.circle(50, 46, 2, dark.hex());
}

void stationeryKnife(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.beginRotation(-35.0f, 50.0f, 50.0f);
    svg.path(moveTo(42, 40) + lineTo(42, 14) + lineTo(58, 4) + lineTo(58, 40) + std::string(kClose), body(svg, kSteel),
             dark.hex(), 2.5f);
    // The score lines slant up to the right, at left heights 34, 26 and 18. The last one ends at y
    // 10 on the right, still below the blade's corner at y 4.
    for (int i = 0; i < 3; ++i) svg.line(42, 34 - i * 8.0f, 58, 26 - i * 8.0f, dark.shade(0.3f).hex(), 1.5f);
    // The handle starts at y 38, two units above the blade's lower end, so the blade seems to
    // slide out of it. The slider and its ridges are painted on top of the handle afterwards.
    svg.rect(38, 38, 24, 54, 6, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    svg.rect(46, 48, 8, 16, 3, p.base.hex(), dark.hex(), 2);
    for (int i = 0; i < 3; ++i) svg.line(47, 52 + i * 4.0f, 53, 52 + i * 4.0f, dark.hex(), 1);
    shineSpot(svg, 43, 70, 2, 14);
    svg.endGroup();
}

// The blade is one outline: along the back, down the heel at x 72, then back to the toe through
// nine teeth, closed by the short toe edge. The grip is painted last, over the heel.
void saw(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    std::string blade = moveTo(10, 40) + lineTo(72, 30) + lineTo(72, 64);
    for (int i = 0; i < 9; ++i) {
        // Each tooth is 6.8 wide and sits 1.2 higher than the one before. Tooth 0 goes from x 72
        // through its point (68.6, 68) to (65.2, 64); tooth 8 ends at (10.8, 54.4), just short of
        // the toe at x 10. A tenth tooth would overshoot the toe, so the count and the width must
        // change together.
        const float x = 72.0f - static_cast<float>(i) * 6.8f;
        blade += lineTo(x - 3.4f, 68.0f - static_cast<float>(i) * 1.2f) + lineTo(x - 6.8f, 64.0f - i * 1.2f);
    }
    svg.path(blade + std::string(kClose), body(svg, kSteel), dark.hex(), 2.5f);
    svg.line(18, 46, 64, 40, "#ffffff", 2, 0.6f);
    svg.path(moveTo(66, 26) + lineTo(90, 22) + quadTo(96, 46, 88, 70) + lineTo(66, 70) + std::string(kClose),
             body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    // The finger hole is a pale ellipse painted on the grip, not a cut-out, so it keeps this
    // colour on any background.
    svg.ellipse(80, 46, 5, 12, "#fffaf0", p.accent.shade(-0.6f).hex(), 2);
}

// Takes only its two bands from the palette; the handle and head use kWood.
void woodenHammer(Svg& svg, const Palette& p, Step) {
    const Rgb dark = kWood.shade(-0.6f);
    svg.beginRotation(-30.0f, 50.0f, 50.0f);
    svg.rect(45, 36, 10, 58, 4, body(svg, kWood.shade(0.15f)), dark.hex(), kLine);
    svg.rect(18, 12, 64, 30, 12, body(svg, kWood), dark.hex(), kLine);
    // Each x is the left edge of a band 5 wide. Bands at 28 to 33 and 67 to 72 leave 10 units at
    // either end of the head, which runs from 18 to 82.
    for (const float x : {28.0f, 67.0f}) svg.rect(x, 12, 5, 30, 1, body(svg, p.base), p.outline().hex(), 1.5f);
    svg.ellipse(20, 27, 4, 13, kWood.shade(0.3f).hex(), dark.hex(), 2);
    shineSpot(svg, 46, 18, 12, 3);
    svg.endGroup();
}

// Works from back to front: the tape strip with its marks and hook, then the case over the strip's
// first ten units, so the strip appears to come out of the case.
void tapeMeasure(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.rect(58, 60, 36, 12, 1, body(svg, {255, 216, 74}), "#8a6a00", 2);
    // Even marks are long and odd ones short. The marks at x 62 and 67.5 disappear under the case,
    // whose edge is at 68, which leaves four showing.
    for (int i = 0; i < 6; ++i) svg.line(62 + i * 5.5f, 60, 62 + i * 5.5f, i % 2 == 0 ? 67.0f : 64.0f, "#5a4000", 1.2f);
    svg.rect(91, 56, 5, 20, 1, kSteel.hex(), dark.hex(), 1.5f);
    svg.rect(12, 28, 56, 56, 16, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    svg.circle(40, 56, 15, body(svg, p.base), dark.hex(), 2.5f);
    svg.circle(40, 56, 5, kSteel.hex(), dark.hex(), 1.5f);
    svg.rect(26, 22, 20, 8, 3, p.base.hex(), dark.hex(), 2);
    shineSpot(svg, 26, 38, 8, 3);
}

void ax(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.beginRotation(25.0f, 50.0f, 50.0f);
    svg.rect(46, 14, 9, 80, 4, body(svg, kWood), kWood.shade(-0.6f).hex(), kLine);
    // The head's straight side is at x 48, inside the handle's width, and the collar drawn below
    // covers that joint. The white highlight repeats the bowed cutting edge slightly inset, so the
    // two curves should be changed together.
    svg.path(moveTo(48, 18) + lineTo(24, 12) + quadTo(10, 30, 22, 52) + lineTo(48, 38) + std::string(kClose),
             body(svg, p.base), dark.hex(), kLine);
    svg.path(moveTo(22, 14) + quadTo(12, 30, 22, 50), "none", "#ffffff", 2.5f, 0.8f);
    svg.rect(44, 16, 13, 24, 3, p.base.shade(-0.2f).hex(), dark.hex(), 2);
    svg.endGroup();
}

// Unlike hammer, this one has a cap on both ends of the head and ignores the step. The handle
// begins at y 30 under a head that reaches y 38, so no gap shows when the group is turned.
void bigHammer(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.beginRotation(-30.0f, 50.0f, 50.0f);
    svg.rect(45, 30, 10, 64, 4, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    svg.rect(45, 78, 10, 14, 3, p.accent.shade(-0.35f).hex());
    svg.rect(14, 8, 72, 30, 5, body(svg, p.base), dark.hex(), kLine);
    svg.rect(10, 12, 8, 22, 2, p.base.shade(-0.25f).hex(), dark.hex(), kLine);
    svg.rect(82, 12, 8, 22, 2, p.base.shade(-0.25f).hex(), dark.hex(), kLine);
    shineSpot(svg, 44, 15, 22, 3);
    svg.endGroup();
}

// Drawn without rotation, from bit to chuck to handle, with the body over them. The body covers
// the chuck's first units and the top of the handle, so it must stay after both.
void handDrill(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.rect(78, 36, 18, 6, 1, body(svg, kSteel), dark.hex(), 1.5f);
    svg.rect(68, 30, 12, 18, 3, body(svg, p.base), dark.hex(), 2.5f);
    svg.rect(40, 46, 20, 40, 7, body(svg, p.accent.shade(-0.15f)), p.accent.shade(-0.6f).hex(), kLine);
    svg.rect(14, 24, 58, 28, 12, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    // The trigger starts exactly at the body's lower edge, y 52, and is painted after the handle
    // because it overlaps the handle's front edge at x 60.
    svg.rect(56, 52, 5, 10, 2, dark.hex());
    svg.rect(34, 80, 32, 12, 3, body(svg, p.base), dark.hex(), 2.5f);
    for (int i = 0; i < 3; ++i) svg.line(22 + i * 6.0f, 32, 22 + i * 6.0f, 44, p.accent.shade(-0.4f).hex(), 2);
    shineSpot(svg, 46, 29, 16, 3);
}

void spiritLevel(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.beginRotation(-15.0f, 50.0f, 50.0f);
    svg.rect(6, 38, 88, 24, 5, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    svg.rect(6, 38, 10, 24, 3, p.base.hex(), dark.hex(), 2);
    svg.rect(84, 38, 10, 24, 3, p.base.hex(), dark.hex(), 2);
    svg.rect(38, 43, 24, 14, 6, "#c8f57a", "#4a7a10", 2);
    // The bubble is centred at x 52 and reaches 57, so the gauge mark at 56 crosses it. Both marks
    // are drawn after the bubble to stay visible over it.
    svg.ellipse(52, 50, 5, 3.5f, "#ffffff", "none", 0, 0.9f);
    svg.line(44, 43, 44, 57, "#4a7a10", 1.2f);
    svg.line(56, 43, 56, 57, "#4a7a10", 1.2f);
    for (const float x : {26.0f, 74.0f}) svg.circle(x, 50, 5, "#c8f57a", "#4a7a10", 1.5f);
    svg.endGroup();
}

void angleGrinder(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.circle(70, 66, 24, body(svg, kSteel), dark.hex(), 2.5f);
    svg.circle(70, 66, 6, p.base.hex(), dark.hex(), 2);
    // The guard is a half ring: an outer arc of radius 26 across 52 units, a step inwards, and an
    // arc of radius 20 back across 40. Each radius is half its chord, which makes exact
    // semicircles, and the flipped flag on the second arc brings it back over the same side. The
    // disc's radius of 24 falls between the two, so its rim is covered there.
    svg.path(moveTo(44, 66) + arcTo(26, false, true, 96, 66) + lineTo(90, 66) + arcTo(20, false, false, 50, 66) +
                 std::string(kClose),
             body(svg, p.base), dark.hex(), 2.5f);
    svg.rect(58, 30, 22, 34, 6, body(svg, p.base), dark.hex(), kLine);
    svg.rect(8, 34, 56, 26, 12, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    for (int i = 0; i < 3; ++i) svg.line(16 + i * 6.0f, 40, 16 + i * 6.0f, 54, p.accent.shade(-0.4f).hex(), 2);
    svg.rect(40, 56, 9, 26, 4, dark.hex());
    shineSpot(svg, 36, 39, 16, 3);
}

void brush(Svg& svg, const Palette& p, Step) {
    svg.beginRotation(30.0f, 50.0f, 50.0f);
    svg.rect(43, 6, 14, 46, 6, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    // The metal band covers the handle's lower end at y 52 and stops at y 62, exactly where the
    // bristles begin.
    svg.rect(39, 50, 22, 12, 2, body(svg, kSteel), "#555b66", 2.5f);
    svg.path(moveTo(39, 62) + lineTo(61, 62) + lineTo(59, 86) + quadTo(50, 96, 41, 86) + std::string(kClose),
             body(svg, p.base), p.outline().hex(), 2.5f);
    svg.line(46, 66, 46, 84, p.base.shade(0.4f).hex(), 1.5f);
    svg.line(54, 66, 54, 84, p.base.shade(0.4f).hex(), 1.5f);
    shineSpot(svg, 47, 18, 2, 10);
    svg.endGroup();
}

void closedJar(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    // The wire's feet at y 26 lie inside the lid ellipse, which spans y 20 to 36. Drawing the lid
    // later hides them, so the wire seems to be fixed beneath it.
    svg.path(moveTo(30, 26) + quadTo(50, 2, 70, 26), "none", "#555b66", 3);
    svg.rect(22, 28, 56, 62, 6, body(svg, {210, 215, 225}), "#555b66", kLine);
    svg.rect(22, 46, 56, 26, 0, body(svg, p.base), dark.hex(), 2);
    // A drop made of two mirrored curves. Their control points are 8 units from the axis, but a
    // quadratic curve gets only halfway there, so the drop is 8 wide in all.
    svg.path(moveTo(50, 50) + quadTo(58, 60, 50, 68) + quadTo(42, 60, 50, 50) + std::string(kClose), p.accent.hex(),
             p.accent.shade(-0.5f).hex(), 1.5f);
    svg.ellipse(50, 28, 30, 8, body(svg, p.base.shade(0.2f)), dark.hex(), kLine);
    svg.ellipse(50, 27, 20, 4, "none", dark.shade(0.3f).hex(), 1.5f);
    shineSpot(svg, 32, 70, 3, 10);
}

void roller(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    // An open line for the wire frame, painted first so that both of its ends vanish: the lower
    // one into the handle, the upper one under the sleeve's end.
    svg.path(moveTo(82, 30) + lineTo(88, 30) + lineTo(88, 52) + lineTo(56, 60) + lineTo(56, 68), "none", "#555b66", 4);
    svg.rect(50, 64, 12, 30, 5, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    svg.rect(10, 16, 72, 28, 12, body(svg, p.base), dark.hex(), kLine);
    svg.ellipse(80, 30, 4, 13, p.base.shade(0.3f).hex(), dark.hex(), 2);
    // Levels up to 2 give one drip, level 3 gives two, and level 4 and above give three.
    const int drips = std::clamp(step.level - 1, 1, 3);
    // Each drip is 6 wide and closes with a half circle of radius 3. They start at x 20, 36 and 52
    // and run straight for 10, 13 and 16 units. Starting at y 42, inside the sleeve that ends at
    // 44, joins them to the paint above.
    for (int i = 0; i < drips; ++i)
        svg.path(moveTo(20 + i * 16.0f, 42) + lineTo(20 + i * 16.0f, 52 + i * 3.0f) +
                     arcTo(3, false, false, 26 + i * 16.0f, 52 + i * 3.0f) + lineTo(26 + i * 16.0f, 42) +
                     std::string(kClose),
                 p.base.hex(), dark.hex(), 1.5f);
    shineSpot(svg, 36, 22, 20, 3);
}

void tape(Svg& svg, const Palette& p, Step) {
    const Rgb paper = p.accent.shade(0.35f);
    // The loose end goes first so that the roll covers its root.
    svg.path(moveTo(70, 78) + lineTo(94, 88) + lineTo(90, 96) + lineTo(64, 86) + std::string(kClose), paper.hex(),
             p.accent.shade(-0.5f).hex(), 2);
    svg.circle(46, 52, 36, body(svg, paper), p.accent.shade(-0.5f).hex(), kLine);
    svg.circle(46, 52, 26, "none", p.accent.shade(-0.15f).hex(), 2);
    svg.circle(46, 52, 16, "#ffffff", p.outline().hex(), kLine);
    svg.circle(46, 52, 16, "none", p.base.hex(), 4, 0.8f);
    shineSpot(svg, 30, 34, 10, 4);
}

// The blades are turned about the pivot, while the handles are mirrored by plain offsets. Two
// separate loops put both handles above both blades; a single loop would lay the second blade over
// the first handle.
void scissors(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    for (const float side : {-1.0f, 1.0f}) {
        svg.beginRotation(side * 18.0f, 50.0f, 52.0f);
        svg.path(moveTo(46, 54) + lineTo(47, 12) + quadTo(50, 4, 53, 12) + lineTo(54, 54) + std::string(kClose),
                 body(svg, kSteel), "#555b66", 2.5f);
        svg.endGroup();
    }
    for (const float side : {-1.0f, 1.0f}) {
        svg.line(50, 52, 50 + side * 14.0f, 70, p.base.hex(), 7);
        svg.circle(50 + side * 18.0f, 78, 11, "none", p.base.hex(), 7);
        // The ring is a stroke 7 wide centred on radius 11, so it reaches 11 + 3.5 = 14.5, and
        // this thin circle outlines exactly that outer edge. A change to the ring's width or
        // radius has to be carried over here.
        svg.circle(50 + side * 18.0f, 78, 14.5f, "none", dark.hex(), 1.5f);
    }
    svg.circle(50, 52, 4, "#ffd84a", "#8a6a00", 1.5f);
}

void spray(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    // Six droplets in three columns and two rows. The division i / 3 has to stay an integer one to
    // give the row: droplet 4 is in column 1, row 1, at (82, 27). The extra 2 per column tilts the
    // rows.
    for (int i = 0; i < 6; ++i)
        svg.circle(74 + (i % 3) * 8.0f, 16 + (i / 3) * 9.0f + (i % 3) * 2.0f, 2.5f, p.base.shade(0.3f).hex());
    svg.rect(56, 18, 12, 7, 2, "#555b66");
    svg.rect(38, 16, 22, 18, 4, body(svg, kSteel), "#555b66", 2.5f);
    svg.rect(30, 30, 38, 62, 10, body(svg, p.base), dark.hex(), kLine);
    svg.rect(30, 50, 38, 18, 0, p.accent.hex(), p.accent.shade(-0.5f).hex(), 2);
    // The star is centred on the label, which spans x 30 to 68 and y 50 to 68.
    svg.path(starPath(49, 59, 7, 3, 5), "#ffffff");
    shineSpot(svg, 38, 44, 3, 8);
}

void gloves(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    // One paint shared by fingers, thumb and palm, so the parts match without preparing the same
    // fill for each of them.
    const std::string glove = body(svg, p.base);
    svg.beginRotation(-12.0f, 50.0f, 50.0f);
    // The finger tops follow the distance from the middle of the hand: 17.5, 12.5, 12.5 and 17.5.
    // Their lower ends reach y 50 or more, where the palm, drawn later, hides them.
    for (int i = 0; i < 4; ++i)
        svg.rect(30 + i * 10.0f, 10 + std::abs(1.5f - static_cast<float>(i)) * 5.0f, 10, 40, 5, glove, dark.hex(),
                 2.5f);
    // This rotation is nested, so the thumb gets its own turn as well as the whole glove's. It
    // must be closed before the palm is drawn, or the palm would turn with it.
    svg.beginRotation(-40.0f, 30.0f, 56.0f);
    svg.rect(18, 40, 11, 28, 5, glove, dark.hex(), 2.5f);
    svg.endGroup();
    svg.rect(28, 36, 44, 42, 12, glove, dark.hex(), kLine);
    svg.rect(28, 74, 44, 18, 4, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    svg.line(30, 80, 70, 80, p.accent.shade(-0.35f).hex(), 2);
    shineSpot(svg, 40, 48, 8, 4);
    svg.endGroup();
}

void ladder(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.accent.shade(-0.6f);
    // Rungs widen by 3.2 on each side for every 15 units down, a slope of about 0.213, which is
    // the tangent of the rails' 12 degrees. If the rail angle changes, this step has to change
    // with it.
    for (int i = 0; i < 5; ++i) {
        const float y = 22.0f + static_cast<float>(i) * 15.0f;
        const float spread = 7.0f + static_cast<float>(i) * 3.2f;
        svg.rect(50 - spread, y, spread * 2, 6, 2, body(svg, kSteel), "#555b66", 2);
    }
    svg.beginRotation(12.0f, 40.0f, 10.0f);
    svg.rect(36, 8, 9, 86, 4, body(svg, p.accent), dark.hex(), kLine);
    svg.endGroup();
    svg.beginRotation(-12.0f, 60.0f, 10.0f);
    svg.rect(55, 8, 9, 86, 4, body(svg, p.accent), dark.hex(), kLine);
    svg.endGroup();
    svg.rect(34, 6, 32, 10, 3, body(svg, p.base), p.outline().hex(), 2.5f);
    svg.path(moveTo(42, 16) + lineTo(42, 24) + arcTo(3, false, false, 48, 24) + lineTo(48, 16) + std::string(kClose),
             p.base.hex(), p.outline().hex(), 1.5f);
}

void logPiece(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.rect(10, 34, 70, 34, 16, body(svg, p.base), dark.hex(), kLine);
    // The cut end's vertical radius of 17 is half of the log's height of 34, and both are centred
    // on y 51, so its rim meets the bark edges without a step.
    svg.ellipse(80, 51, 13, 17, p.accent.hex(), dark.hex(), kLine);
    svg.ellipse(80, 51, 7, 9, "none", p.accent.shade(-0.4f).hex(), 2);
    svg.circle(80, 51, 2, p.accent.shade(-0.4f).hex());
    svg.line(20, 45, 58, 45, p.base.shade(-0.3f).hex(), 2);
    svg.line(28, 57, 66, 57, p.base.shade(-0.3f).hex(), 2);
    svg.path(moveTo(40, 34) + lineTo(36, 24) + lineTo(46, 30), "none", "#49b83f", 3);
}

void plank(Svg& svg, const Palette& p, Step) {
    const Rgb dark = p.outline();
    svg.beginRotation(-20.0f, 50.0f, 50.0f);
    svg.rect(6, 40, 88, 20, 3, body(svg, p.base), dark.hex(), kLine);
    svg.line(14, 47, 44, 47, p.base.shade(-0.3f).hex(), 1.8f);
    // A knot in the grain: two curves bent up and down from the same end points. The path returns
    // to its start by itself and needs no close command.
    svg.path(moveTo(52, 53) + quadTo(62, 48, 72, 53) + quadTo(62, 58, 52, 53), "none", p.base.shade(-0.3f).hex(), 1.8f);
    svg.circle(86, 50, 2, dark.hex());
    svg.circle(14, 50, 2, dark.hex());
    svg.endGroup();
}

}  // namespace

void hammer(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    // The number of grip bands grows with the step. They are stacked upwards from y 74 in steps of
    // 8, so a fourth sits at y 50, and a fifth at 42 would almost touch the head's edge at 40.
    const int bands = grow(step, 1, 4);
    svg.beginRotation(-35.0f, 50.0f, 50.0f);
    svg.rect(44, 38, 12, 50, 5, body(svg, p.accent), p.accent.shade(-0.6f).hex(), kLine);
    for (int i = 0; i < bands; ++i) svg.rect(44, 74 - i * 8.0f, 12, 3, 1, p.accent.shade(-0.35f).hex());
    // The head is painted after the handle, whose top at y 38 it covers, and the striking face
    // then overlaps the head's left end.
    svg.rect(26, 16, 48, 24, 6, body(svg, p.base), dark.hex(), kLine);
    svg.rect(22, 18, 8, 20, 3, p.base.shade(-0.2f).hex(), dark.hex(), kLine);
    shineSpot(svg, 44, 22, 14, 3);
    svg.endGroup();
}

void openedJar(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    const int drips = grow(step, 1, 5);
    svg.path(moveTo(22, 30) + lineTo(78, 30) + lineTo(72, 88) + lineTo(28, 88) + std::string(kClose),
             body(svg, {210, 215, 225}), "#555b66", kLine);
    svg.ellipse(50, 30, 28, 9, p.base.hex(), dark.hex(), kLine);
    for (int i = 0; i < drips; ++i) {
        const float x = 28.0f + static_cast<float>(i) * 11.0f;
        // Multiplying by 7 modulo 5 shuffles the lengths without random numbers: five drips get
        // 12, 22, 32, 17 and 27. With x running from 28 to 72 and a half width of 4, they stay
        // within the rim's 22 to 78.
        const float length = 12.0f + static_cast<float>((i * 7) % 5) * 5.0f;
        svg.path(moveTo(x - 4, 32) + lineTo(x - 4, 32 + length) + arcTo(4, false, false, x + 4, 32 + length) +
                     lineTo(x + 4, 32) + std::string(kClose),
                 p.base.hex(), dark.hex(), 1.5f);
    }
    svg.path(moveTo(26, 30) + quadTo(50, 0, 74, 30), "none", "#555b66", 3);
    shineSpot(svg, 36, 60, 4, 14);
}

void planks(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    // Levels up to 2 show three boards, level 3 four, level 4 five, and level 5 and above six.
    const int count = std::clamp(1 + step.level, 3, 6);
    const float height = 12.0f;
    // Centres the stack on y 50 whatever its size: three boards start at y 32, six at y 14.
    const float top = 50.0f - static_cast<float>(count) * height * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float y = top + static_cast<float>(i) * height;
        // Odd boards move 6 units to the right and are a little lighter, so neighbours stay
        // distinct; the one unit taken off the height below leaves a gap between them.
        const float shift = (i % 2 == 0) ? 0.0f : 6.0f;
        svg.rect(14 + shift, y, 66, height - 1, 3, body(svg, i % 2 == 0 ? p.base : p.base.shade(0.12f)), dark.hex(),
                 2.5f);
        svg.line(22 + shift, y + 5, 44 + shift, y + 5, p.base.shade(-0.3f).hex(), 1.5f);
        svg.circle(66 + shift, y + 5.5f, 1.8f, dark.hex());
    }
    if (count >= 4) {  // a binding rope
        // From level 3 on. With four boards the stack starts at y 26 and its last board ends at
        // 73, while the rope runs from 23 to 76, so it sticks out by 3 at both ends and seems to
        // wrap around.
        svg.rect(40, top - 3, 6, static_cast<float>(count) * height + 5, 2, "#c0392b", "#6d1f16", 1.5f);
    }
}

const NamedMotifs& toolShapes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The text key pairs an item with its drawing, not the function's name: "Level" leads
    // to spiritLevel.
    static const NamedMotifs shapes{
        {"Screwdriver", screwdriver},
        {"Hammer", hammer},
        {"Pliers", pliers},
        {"Stationery knife", stationeryKnife},
        {"Saw", saw},
        {"Wooden hammer", woodenHammer},
        {"Tape measure", tapeMeasure},
        {"Ax", ax},
        {"Big hammer", bigHammer},
        {"Hand drill", handDrill},
        {"Level", spiritLevel},
        {"Angle grinder", angleGrinder},
    };
    return shapes;
}

const NamedMotifs& paintShapes() {
    // Key spelling is not uniform across the tables: "Closed Jar" has two capitals here, while
    // toolShapes has "Stationery knife". Copy an item's name as it stands when adding one.
    static const NamedMotifs shapes{
        {"Brush", brush},   {"Closed Jar", closedJar}, {"Opened Jar", openedJar}, {"Roller", roller},
        {"Tape", tape},     {"Scissors", scissors},    {"Spray", spray},          {"Gloves", gloves},
        {"Ladder", ladder},
    };
    return shapes;
}

const NamedMotifs& planksShapes() {
    // The same build-once table as in toolShapes. Of these three, only planks changes with the
    // step.
    static const NamedMotifs shapes{{"Log", logPiece}, {"Plank", plank}, {"Planks", planks}};
    return shapes;
}

}  // namespace bw::art
