/*
 * Draws the daily rewards, the gift box animation and the achievement pictures, and adds each to a
 * sheet as a drawing that carries its pixel size. These functions receive the cell size
 * themselves: some multiply their measures by it, others open a group scaled by size / 100 and
 * then work in a 100-unit box. The two ways must not be nested, or the size is applied twice.
 * giftBox serves both the still pictures and the flipbook frames, so a change to it shows in both.
 */
#include "reward_art.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/resources/sprite_names.h"
#include "game/economy/achievements/achievement_icons.h"
#include "screens/economy/daily_bonus/screens/daily_bonus_sprites.h"

namespace bw::art {

namespace {

constexpr float kPi = 3.14159265f;

struct Point {
    float x;
    float y;
};

// A point on a circle, the angle in degrees clockwise from the top.
Point pointAt(float cx, float cy, float radius, float degrees) {
    // Sine goes to x and minus cosine to y because y grows downwards in SVG: 0 degrees gives (cx,
    // cy - radius), the top, and 90 gives (cx + radius, cy), the right side.
    const float a = degrees * kPi / 180.0f;
    return {cx + radius * std::sin(a), cy - radius * std::cos(a)};
}

std::string at(float cx, float cy, float radius, float degrees) {
    const Point p = pointAt(cx, cy, radius, degrees);
    return fmt::format("{:.2f} {:.2f}", p.x, p.y);
}

void wheel(Svg& svg, float size, const char* light, const char* dark, const char* rim) {
    const float c = size / 2.0f;
    // The rim's radius is 0.49 of the size and half its stroke adds 0.006, so the wheel fills the
    // cell but stays within the half width of 0.5. Enlarging r would cut the rim off.
    const float r = size * 0.47f;
    svg.circle(c, c, r + size * 0.02f, rim, "#5a3a10", size * 0.012f);
    for (int k = 0; k < 8; ++k) {
        const float a0 = static_cast<float>(k) * 45.0f;
        // A wedge goes from the centre to the circle at a0, along the arc to a0 + 45 and back. In
        // the flags "0 0 1" the middle 0 picks the short arc and the 1 draws it clockwise. Wedge 0
        // covers 0 to 45 degrees, so a border between two wedges, not the middle of one, stands at
        // the top.
        const std::string d = fmt::format("M{:.2f} {:.2f} L{} A{:.2f} {:.2f} 0 0 1 {} Z", c, c, at(c, c, r, a0), r, r,
                                          at(c, c, r, a0 + 45.0f));
        // Colours alternate by parity; this closes up around the circle because the number of
        // wedges is even.
        svg.path(d, k % 2 == 0 ? light : dark, "#ffffff", size * 0.008f);
    }
    for (int k = 0; k < 8; ++k) {
        // The dots use the same 45-degree steps as the wedges, so each sits on a border, slightly
        // outside the wedge circle.
        const Point dot = pointAt(c, c, r + size * 0.005f, static_cast<float>(k) * 45.0f);
        svg.circle(dot.x, dot.y, size * 0.018f, "#fff3b0", "#9a6a10", size * 0.004f);
    }
}

void pointer(Svg& svg, float size, const char* fill) {
    const float c = size / 2.0f;
    // A triangle pointing down: for a size of 100 its corners are (20, 12), (80, 12) and the tip
    // (50, 92).
    svg.path(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} Z", c - size * 0.3f, size * 0.12f,
                         c + size * 0.3f, size * 0.12f, c, size * 0.92f),
             fill, "#5a3a10", size * 0.03f);
    svg.circle(c, size * 0.2f, size * 0.12f, "#ffffff", "#5a3a10", size * 0.02f);
}

void ribbon(Svg& svg, float size, const char* fill) {
    // The numbered arguments are reused, so their order matters. For a size of 100 the outline is
    // (0, 10), (6, 50), (0, 90), (100, 90), (94, 50), (100, 10): a band with a notch in each end.
    svg.path(fmt::format("M0 {0:.1f} L{1:.1f} {2:.1f} L0 {3:.1f} L{4:.1f} {3:.1f} L{5:.1f} {2:.1f} L{4:.1f} {0:.1f} Z",
                         size * 0.1f, size * 0.06f, size * 0.5f, size * 0.9f, size, size * 0.94f),
             fill, "#7a2a10", size * 0.02f);
}

// The gift box tilted by `tilt` degrees about its foot; `open` lifts and turns its lid (0: closed with its bow,
// 1: open with the glow).
void giftBox(Svg& svg, float size, float open, float tilt = 0.0f) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    // The pivot (50, 92) is the middle of the box's bottom edge (44 + 48), so the foot stays in
    // place while the top swings.
    svg.beginRotation(tilt, 50, 92);
    svg.rect(16, 44, 68, 48, 6, svg.linearGradient({255, 140, 150}, {200, 60, 80}), "#7a1a2a", 3);
    svg.rect(44, 44, 12, 48, 0, "#ffe070");
    // Any value above 0 takes this branch, so the bow and the lid's ribbon vanish with the first
    // opening frame rather than fading.
    if (open > 0.0f) {
        // The lid turns about a point near its left end while its top rises: at 0.5 it is turned
        // by 9 degrees and starts at y 27. Its rotation is closed before the glow, which therefore
        // follows the box's tilt but not the lid's.
        svg.beginRotation(-18 * open, 20, 36);
        svg.rect(10, 30 - 6 * open, 80, 18, 5, svg.linearGradient({255, 160, 170}, {220, 80, 100}), "#7a1a2a", 3);
        svg.endGroup();
        svg.circle(50, 30, 10, "#fff6b0", "none", 0, 0.9f * open);
    } else {
        svg.rect(10, 30, 80, 18, 5, svg.linearGradient({255, 160, 170}, {220, 80, 100}), "#7a1a2a", 3);
        svg.rect(44, 30, 12, 18, 0, "#ffe070");
        svg.path("M50 30 C38 10 24 16 34 28 Z M50 30 C62 10 76 16 66 28 Z", "#ffe070", "#b08010", 2);
    }
    // Two groups are still open here, the tilt and the scale, and each needs its own end.
    svg.endGroup();
    svg.endGroup();
}

void check(Svg& svg, float size) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    svg.circle(50, 50, 44, svg.radialGradient({190, 240, 170}, {70, 170, 70}), "#2e7a34", 4);
    svg.path("M28 52 L44 68 L74 34", "none", "#ffffff", 11);
    svg.endGroup();
}

void stoneCat(Svg& svg, float size) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    // Painted from the ground up: shadow, plinth, body, head, then the face, so each part covers
    // the edge of the one it rests on.
    svg.ellipse(50, 90, 36, 7, "#8a8478", "none", 0, 0.6f);
    svg.rect(22, 74, 56, 14, 3, "#a8a294", "#5e5a52", 2);
    svg.ellipse(50, 58, 22, 20, svg.linearGradient({200, 196, 186}, {140, 136, 126}), "#5e5a52", 2);
    svg.circle(50, 32, 15, svg.radialGradient({210, 206, 196}, {150, 146, 136}), "#5e5a52", 2);
    svg.path("M37 26 L38 12 L47 21 Z M63 26 L62 12 L53 21 Z", "#b8b4a8", "#5e5a52", 2);
    svg.circle(44, 31, 2.5f, "#3a3a3a");
    svg.circle(56, 31, 2.5f, "#3a3a3a");
    svg.path("M47 37 L50 40 L53 37", "none", "#3a3a3a", 1.5f);
    svg.path("M72 64 C86 58 84 44 78 42", "none", "#8a8478", 5);
    svg.endGroup();
}

void hub(Svg& svg, float size) {
    const float c = size / 2.0f;
    svg.circle(c, c, size * 0.45f, svg.radialGradient({255, 236, 150}, {230, 160, 40}), "#7a520c", size * 0.04f);
    svg.circle(c, c, size * 0.3f, "none", "#fff3b0", size * 0.04f, 0.8f);
}

void jackpot(Svg& svg, float size) {
    // The ribbon works in pixels, so it must come before the scaled group opens; inside it the
    // size would count twice.
    ribbon(svg, size, "#e0a020");
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    for (int i = 0; i < 3; ++i) {
        const float x = 30.0f + static_cast<float>(i) * 20.0f;
        // The ten corners are offsets from the star's centre line x, which is 30, 50 or 70. The
        // side points reach 12 units out, so neighbours overlap by 4 and the later star lies on
        // top.
        svg.path(fmt::format(
                     "M{0:.1f} 34 L{1:.1f} 46 L{2:.1f} 46 L{3:.1f} 54 L{4:.1f} 66 L{0:.1f} 58 L{5:.1f} 66 L{6:.1f} 54 "
                     "L{7:.1f} 46 L{8:.1f} 46 Z",
                     x, x + 3, x + 12, x + 5, x + 8, x - 8, x - 5, x - 12, x - 3),
                 "#fff6c0", "#9a6a10", 1.5f);
    }
    svg.endGroup();
}

void video(Svg& svg, float size) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    svg.rect(10, 24, 62, 52, 10, "#ffffff", "#6a3a9a", 4);
    svg.path("M72 42 L92 28 L92 72 L72 58 Z", "#ffffff", "#6a3a9a", 4);
    svg.path("M32 38 L52 50 L32 62 Z", "#6a3a9a");
    svg.endGroup();
}

void badge(Svg& svg, float size, Rgb light, Rgb dark, const std::string& mark) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    // The tails come first so that the medal, drawn next, hides their upper ends.
    svg.path("M30 64 L22 96 L38 88 L46 98 L50 70 Z M70 64 L78 96 L62 88 L54 98 L50 70 Z", "#c84040", "#7a1a1a", 2);
    svg.circle(50, 44, 36, svg.radialGradient({255, 244, 200}, {230, 180, 60}), "#8a5a10", 4);
    svg.circle(50, 44, 28, svg.radialGradient(light, dark), "#ffffff", 3);
    svg.text(50, 54, 28, "#ffffff", mark, "#5a3a10", 1.5f);
    svg.endGroup();
}

void question(Svg& svg, float size) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    svg.circle(50, 50, 42, "#d8d0c4", "#9a9084", 4);
    svg.text(50, 66, 52, "#8a8074", "?");
    svg.endGroup();
}

void panel(Svg& svg, float size, const char* fill, const char* stroke) {
    // Half of the stroke is 0.015 of the size, less than the 0.02 inset, so the border is not cut
    // by the cell's edge.
    svg.rect(size * 0.02f, size * 0.02f, size * 0.96f, size * 0.96f, size * 0.08f, fill, stroke, size * 0.03f);
}

}  // namespace

void addDailyRewardPictures(AtlasSheet& sheet, int cellSize) {
    const auto size = static_cast<float>(cellSize);
    const auto add = [&sheet](std::string_view name, AtlasSheet::Drawing draw) {
        sheet.add(std::string(name), std::move(draw));
    };
    // The size is captured by value, so a drawing does not depend on this function's locals.
    add(daily_bonus_sprites::kWheel, [size](Svg& svg) { wheel(svg, size, "#ffe9a8", "#ff9c6a", "#e0a020"); });
    add(daily_bonus_sprites::kWheelPremium, [size](Svg& svg) { wheel(svg, size, "#e6c8ff", "#8a5ae0", "#5a3aa0"); });
    add(daily_bonus_sprites::kSpinner, [size](Svg& svg) { pointer(svg, size, "#e84a3a"); });
    add(daily_bonus_sprites::kSpinnerPremium, [size](Svg& svg) { pointer(svg, size, "#8a4ae0"); });
    add(daily_bonus_sprites::kRibbon, [size](Svg& svg) { ribbon(svg, size, "#e84a3a"); });
    add(daily_bonus_sprites::kRibbonPremium, [size](Svg& svg) { ribbon(svg, size, "#8a4ae0"); });
    add(daily_bonus_sprites::kHub, [size](Svg& svg) { hub(svg, size); });
    add(daily_bonus_sprites::kJackpot, [size](Svg& svg) { jackpot(svg, size); });
    add(daily_bonus_sprites::kVideo, [size](Svg& svg) { video(svg, size); });
    add("daily_bonus/gift_box", [size](Svg& svg) { giftBox(svg, size, 0.0f); });
    add("daily_bonus/gift_box_open", [size](Svg& svg) { giftBox(svg, size, 1.0f); });
    add("daily_bonus/check", [size](Svg& svg) { check(svg, size); });
    add("daily_bonus/stone_cat", [size](Svg& svg) { stoneCat(svg, size); });
}

void addGiftBoxFrames(AtlasSheet& sheet, int cellSize) {
    const auto size = static_cast<float>(cellSize);
    const sprite_names::Flipbook book = sprite_names::kGiftBoxOpening;
    // An odd count gives its extra frame to the lid: 9 frames split into 4 that shake and 5 that
    // open.
    const int shaking = book.frames / 2;
    for (int frame = 0; frame < book.frames; ++frame) {
        // Two wobbles, then the lid lifts.
        const float wobble = static_cast<float>(frame) / static_cast<float>(shaking);
        // The sine runs through two full turns and starts at 0, so the first frame shows the box
        // upright. With 8 shaking frames the tilts are 0, 8, 0, -8 and again the same; with 4 each
        // sample would hit a zero and the box would stand still.
        const float tilt = frame < shaking ? 8.0f * std::sin(wobble * 4.0f * kPi) : 0.0f;
        // The + 1 makes the first lifting frame already ajar and the last one exactly 1: with 16
        // frames, frame 8 gives 1/8 and frame 15 gives 8/8.
        const float open = frame < shaking
                               ? 0.0f
                               : static_cast<float>(frame - shaking + 1) / static_cast<float>(book.frames - shaking);
        sheet.add(sprite_names::flipbookFrame(book.clip, frame),
                  [size, open, tilt](Svg& svg) { giftBox(svg, size, open, tilt); });
    }
}

void addAchievementIcons(AtlasSheet& sheet, int cellSize) {
    const auto size = static_cast<float>(cellSize);
    struct Badge {
        const char* name;
        Rgb light;
        Rgb dark;
        const char* mark;
    };
    const Badge badges[] = {
        {"achievement-pass-level-50", {138, 208, 255}, {42, 112, 192}, "50"},
        {"achievement-add-3-friends", {168, 240, 160}, {58, 154, 64}, "3"},
        {"achievement-visit-5-friends", {255, 208, 138}, {192, 112, 32}, "5"},
        {"achievement-lose-level-15times-inrow", {255, 154, 154}, {176, 48, 48}, "15"},
        {"achievement-open-game-7-days-in-row", {208, 168, 255}, {106, 58, 176}, "7"},
        {"achievement-open-kitchen-location", {255, 224, 138}, {176, 128, 16}, "K"},
        {"achievement-launch-game-100-times", {138, 255, 224}, {32, 160, 128}, "100"},
        {"achievement-open-piggy-1-time", {255, 176, 216}, {192, 64, 128}, "1"},
        {"achievement-win-level8-granny-kitchen", {255, 200, 154}, {176, 96, 32}, "8"},
    };
    for (const Badge& b : badges) {
        // badge takes a std::string, so the text is converted once here and copied into the
        // drawing; b is captured as a copy too, since the reference ends with the loop step.
        const std::string mark = b.mark;
        sheet.add(achievement_icons::icon(b.name),
                  [size, b, mark](Svg& svg) { badge(svg, size, b.light, b.dark, mark); });
    }
    sheet.add(std::string(achievement_icons::kQuestionMark), [size](Svg& svg) { question(svg, size); });
    sheet.add(std::string(achievement_icons::kPanelActive),
              [size](Svg& svg) { panel(svg, size, "#fff4d8", "#c89a50"); });
    sheet.add(std::string(achievement_icons::kPanelInactive),
              [size](Svg& svg) { panel(svg, size, "#ece6dc", "#b4aa9c"); });
}

}  // namespace bw::art
