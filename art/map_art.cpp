/*
 * Draws the map's ground tiles, plants, buildings and props, and registers each with a MapAtlas
 * under a "map/" name. For each picture addMapPictures picks an IsoBox, and add takes the
 * picture's size from it and wraps the drawing in a callback with its own copy of the box. The
 * drawing functions place shapes in box units through at, polygon and block, then add small
 * details directly in pixels. SVG has no depth test, so the order of calls decides what covers
 * what: far parts go first. Scattered details come from fixed seeds.
 */
#include "map_art.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace bw::art {
namespace {

// These two set the projection, a view turned 45 degrees and looking down at 30. Ground distances
// shrink by 1/sqrt(2) across the picture and by half of that up it, and heights shrink by cos 30.
constexpr float kSqrt2 = 1.41421356f;
constexpr float kCos30 = 0.8660254f;

// A position in picture pixels, as returned by IsoBox::at. Positions in box units are passed as
// separate numbers, which helps keep the two apart.
struct Point {
    float x, y;
};

// One iso box and the picture around it: box-relative iso points (a, b, c) from the centre, in units, map to
// picture pixels with y down. x runs up and to the right, z up and to the left, y up.
class IsoBox {
public:
    // The picture is the projected outline of the box rounded up to even pixels, plus 8, which
    // leaves at least 4 on each side for strokes. For a 1 x 0.1 x 1 tile that outline is about
    // 1.41 units wide and 0.79 high.
    IsoBox(float sx, float sy, float sz) : sx_(sx), sy_(sy), sz_(sz) {
        width_ = evenCeil(kMapPixelsPerUnit * (sx + sz) / kSqrt2) + 8;
        height_ = evenCeil(kMapPixelsPerUnit * ((sx + sz) / (2 * kSqrt2) + kCos30 * sy)) + 8;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    float sx() const { return sx_; }
    float sy() const { return sy_; }
    float sz() const { return sz_; }

    // The box centre lands in the middle of the picture. Raising a moves a point right and up,
    // raising c moves it left and up, so a point with a smaller a + c is nearer the viewer: (-0.5,
    // 0, -0.5) is the front corner of a unit tile and (0.5, 0, 0.5) the back one. Nothing is
    // clipped to the box here.
    Point at(float a, float b, float c) const {
        return {static_cast<float>(width_) / 2 + kMapPixelsPerUnit * (a - c) / kSqrt2,
                static_cast<float>(height_) / 2 - kMapPixelsPerUnit * (kCos30 * b + (a + c) / (2 * kSqrt2))};
    }
    // A closed polygon through iso points.
    std::string polygon(const std::vector<std::array<float, 3>>& points) const {
        // Joins the points in the order given and closes the shape. An empty list yields only the
        // close command.
        std::string d;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point p = at(points[i][0], points[i][1], points[i][2]);
            d += i == 0 ? moveTo(p.x, p.y) : lineTo(p.x, p.y);
        }
        return d + std::string(kClose);
    }

    // The three visible faces of a box inside this one: x from x0 to x1 and so on.
    void block(Svg& svg, float x0, float x1, float y0, float y1, float z0, float z1, Rgb colour) const {
        // The viewer sees the sides at x0 and z0 and the top at y1, so each lower bound must
        // really be the smaller one, or hidden faces would be drawn. The x0 side keeps the plain
        // colour, the z0 side is darker and the top lighter, which gives all blocks the same
        // light. Blocks do not sort themselves; callers draw the farther ones first.
        const std::string outline = colour.shade(-0.55f).hex();
        svg.path(polygon({{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}), colour.hex(), outline, 1.0f);
        svg.path(polygon({{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}}), colour.shade(-0.2f).hex(), outline,
                 1.0f);
        svg.path(polygon({{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}), colour.shade(0.25f).hex(), outline,
                 1.0f);
    }
    void wholeBlock(Svg& svg, Rgb colour) const {
        block(svg, -sx_ / 2, sx_ / 2, -sy_ / 2, sy_ / 2, -sz_ / 2, sz_ / 2, colour);
    }

private:
    // Rounds up to a whole number and then to an even one: 90.2 becomes 91 and then 92, while 90
    // stays 90. The integer division does the second step, so it must not become a float one. An
    // even size puts the picture's centre on a whole pixel.
    static int evenCeil(float value) { return (static_cast<int>(std::ceil(value)) + 1) / 2 * 2; }

    float sx_, sy_, sz_;
    int width_ = 0;
    int height_ = 0;
};

// A small fixed sequence of numbers in 0..1 from a seed, so that scattered details repeat exactly.
class Scatter {
public:
    // The large multiplier spreads neighbouring seeds such as 1 and 2 far apart at the start.
    // Unsigned arithmetic wraps by definition, so overflow is harmless here.
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        // Takes bits 8 to 23, because the lowest bits of such a generator repeat after short
        // periods. Dividing by 65535 makes both 0 and 1 possible results.
        return static_cast<float>((state_ >> 8) & 0xffff) / 65535.0f;
    }

private:
    std::uint32_t state_;
};

using Draw = std::function<void(Svg&, const IsoBox&)>;

// The callback captures box and draw by value, so it stays usable after the local boxes in
// addMapPictures are gone. The picture's size is fixed here, from the box, before anything is
// drawn.
void add(MapAtlas& atlas, const std::string& name, IsoBox box, Draw draw) {
    atlas.add("map/" + name, box.width(), box.height(), [box, draw](Svg& svg) { draw(svg, box); });
}

// Covers the whole box with ground and scatters seven specks on its top face. The spread of 0.8 is
// in units, not a share of the box: it keeps specks within 0.4 of the centre, which leaves a
// border of 0.1 on a 1 x 1 tile.
void tile(Svg& svg, const IsoBox& box, Rgb ground, Rgb speck, std::uint32_t seed) {
    const float h = box.sy() / 2;
    box.wholeBlock(svg, ground);
    Scatter scatter(seed);
    for (int i = 0; i < 7; ++i) {
        const Point p = box.at((scatter.next() - 0.5f) * 0.8f, h, (scatter.next() - 0.5f) * 0.8f);
        svg.ellipse(p.x, p.y, 3.0f + 3.0f * scatter.next(), 1.8f, speck.hex(), "none", 0.0f, 0.8f);
    }
}

// A grass tile with a sand strip 0.6 wide. The strip runs to both x edges, so neighbouring path
// tiles join along x.
void pathTile(Svg& svg, const IsoBox& box, bool corner) {
    tile(svg, box, {120, 176, 84}, {96, 150, 64}, 3);
    const float h = box.sy() / 2;
    const Rgb sand{226, 204, 150};
    svg.path(box.polygon({{-0.5f, h, -0.3f}, {0.5f, h, -0.3f}, {0.5f, h, 0.3f}, {-0.5f, h, 0.3f}}), sand.hex());
    // Despite its name, the flag adds a full second strip along z, which makes a crossing and not
    // a bend. Neither strip has an outline, so they merge without a seam.
    if (corner)
        svg.path(box.polygon({{-0.3f, h, -0.5f}, {0.3f, h, -0.5f}, {0.3f, h, 0.5f}, {-0.3f, h, 0.5f}}), sand.hex());
    Scatter scatter(corner ? 11 : 7);
    for (int i = 0; i < 6; ++i) {
        // Pebbles stay within 0.45 along x and 0.25 along z, inside the strip's half width of 0.3.
        // The seed differs between the two tiles, so their pebbles do not match.
        const Point p = box.at((scatter.next() - 0.5f) * 0.9f, h, (scatter.next() - 0.5f) * 0.5f);
        svg.ellipse(p.x, p.y, 4.0f, 2.2f, "#bfa576", "#9c845a", 0.6f);
    }
}

void fence(Svg& svg, const IsoBox& box, Rgb wood) {
    // The longer side of the box decides the direction, so one function serves fence_x and
    // fence_z. Equal sides count as running along z.
    const bool alongX = box.sx() > box.sz();
    const float length = alongX ? box.sx() : box.sz();
    const float y0 = -box.sy() / 2;
    // Describes a part by its position along the fence, its height range and its half thickness,
    // and swaps the axes as needed. The posts' half thickness of 0.05 fills the box depth of 0.1
    // used for fences.
    const auto piece = [&](float from, float to, float bottom, float top, float thick) {
        if (alongX) {
            box.block(svg, from, to, bottom, top, -thick, thick, wood);
        } else {
            box.block(svg, -thick, thick, bottom, top, from, to, wood);
        }
    };
    // Back post first, so the nearer parts overlap it.
    piece(length / 2 - 0.1f, length / 2, y0, -y0, 0.05f);
    // The rails span the full length, so they meet those of the next panel. They are thinner than
    // the posts, and the near post drawn last covers their front ends.
    piece(-length / 2, length / 2, y0 + 0.18f, y0 + 0.26f, 0.03f);
    piece(-length / 2, length / 2, y0 + 0.34f, y0 + 0.42f, 0.03f);
    piece(-length / 2, -length / 2 + 0.1f, y0, -y0, 0.05f);
}

void tree(Svg& svg, const IsoBox& box, Rgb leaves, bool pine) {
    const float y0 = -box.sy() / 2;
    box.block(svg, -0.08f, 0.08f, y0, y0 + 0.6f, -0.08f, 0.08f, {122, 84, 52});
    if (pine) {
        // Three tiers from bottom to top, each painted over the one below. Bases rise by 0.3 while
        // each tier is 0.55 tall, so they overlap by 0.25, and the last tip is at 0.45 + 0.6 +
        // 0.55 = 1.6 above the ground, exactly the height of the tree box.
        for (int i = 0; i < 3; ++i) {
            const float base = y0 + 0.45f + 0.3f * static_cast<float>(i);
            const float r = 0.4f - 0.1f * static_cast<float>(i);
            const Point l = box.at(-r, base, r);
            const Point rr = box.at(r, base, -r);
            const Point top = box.at(0, base + 0.55f, 0);
            const Point front = box.at(-r, base, -r);
            // Only the left, front and right corners of the square base are joined to the tip; the
            // back corner lies behind the tier.
            svg.path(moveTo(l.x, l.y) + lineTo(front.x, front.y) + lineTo(rr.x, rr.y) + lineTo(top.x, top.y) +
                         std::string(kClose),
                     leaves.shade(-0.1f * static_cast<float>(i)).hex(), leaves.shade(-0.5f).hex(), 1.0f);
        }
        return;
    }
    const Point centre = box.at(0, y0 + 1.05f, 0);
    // The round crown is sized in pixels from 0.36 units, not from the box, so a smaller box would
    // not shrink it. The two flat circles on top suggest clumps of leaves, darker low left and
    // lighter high right.
    const float radius = kMapPixelsPerUnit * 0.36f;
    svg.circle(centre.x, centre.y, radius, svg.radialGradient(leaves.shade(0.3f), leaves.shade(-0.3f)),
               leaves.shade(-0.5f).hex(), 1.2f);
    svg.circle(centre.x - radius * 0.45f, centre.y + radius * 0.25f, radius * 0.55f, leaves.hex(), "none");
    svg.circle(centre.x + radius * 0.35f, centre.y - radius * 0.3f, radius * 0.4f, leaves.shade(0.2f).hex(), "none");
}

void mound(Svg& svg, const IsoBox& box, Rgb green, const std::vector<Rgb>& blossoms, std::uint32_t seed) {
    const float y0 = -box.sy() / 2;
    const Point base = box.at(0, y0 + box.sy() * 0.35f, 0);
    // Nine tenths of half the box's projected width, so the mound keeps clear of the picture's
    // sides.
    const float rx = kMapPixelsPerUnit * (box.sx() + box.sz()) / (2 * kSqrt2) * 0.9f;
    svg.ellipse(base.x, base.y, rx, rx * 0.6f, svg.radialGradient(green.shade(0.25f), green.shade(-0.25f)),
                green.shade(-0.5f).hex(), 1.0f);
    Scatter scatter(seed);
    // Four blossoms per colour, taken in turn. With no colours the limit is 0, so the modulo below
    // never divides by zero; the bush relies on this.
    for (std::size_t i = 0; i < blossoms.size() * 4; ++i) {
        const float x = base.x + (scatter.next() - 0.5f) * rx * 1.4f;
        // Subtracting 0.6 instead of 0.5 shifts blossoms upwards: they range from 0.42 of rx above
        // the centre to 0.28 below it.
        const float y = base.y + (scatter.next() - 0.6f) * rx * 0.7f;
        const Rgb colour = blossoms[i % blossoms.size()];
        svg.circle(x, y, 4.5f, colour.hex(), colour.shade(-0.4f).hex(), 0.8f);
        svg.circle(x, y, 1.6f, "#fff6c8", "none");
    }
}

// Builds walls up to 55 percent of the box height, then openings, then the roof. The worn flag
// darkens walls and roof, changes door and window colours, adds a crack and leaves out the tile
// rows, so one function gives both states of a shed, kiosk or gazebo.
void house(Svg& svg, const IsoBox& box, Rgb walls, Rgb roof, bool worn) {
    const float hx = box.sx() / 2, hz = box.sz() / 2, y0 = -box.sy() / 2;
    const float eaves = y0 + box.sy() * 0.55f;
    box.block(svg, -hx, hx, y0, eaves, -hz, hz, worn ? walls.shade(-0.35f) : walls);
    // The door and two windows on the front faces.
    const Rgb dark = worn ? Rgb{70, 64, 60} : Rgb{92, 62, 44};
    // The door lies on the low x side with a fixed size of 0.4 by 0.5 units, so it does not shrink
    // with the house. The window on the low z side scales in width with the box but not in height.
    svg.path(box.polygon({{-hx, y0, -0.2f}, {-hx, y0, 0.2f}, {-hx, y0 + 0.5f, 0.2f}, {-hx, y0 + 0.5f, -0.2f}}),
             dark.hex());
    svg.path(box.polygon({{-0.5f * hx, y0 + 0.35f, -hz},
                          {0.1f * hx, y0 + 0.35f, -hz},
                          {0.1f * hx, y0 + 0.6f, -hz},
                          {-0.5f * hx, y0 + 0.6f, -hz}}),
             worn ? "#5a6068" : "#bfe3f2", "#ffffff", 1.0f);
    if (worn) {
        svg.line(box.at(hx * 0.4f, eaves, -hz).x, box.at(hx * 0.4f, eaves, -hz).y, box.at(hx * 0.2f, y0 + 0.2f, -hz).x,
                 box.at(hx * 0.2f, y0 + 0.2f, -hz).y, "#3a3430", 1.5f);
    }
    // A gable roof with its ridge along x.
    const float top = box.sy() / 2;
    const Rgb tiles = worn ? roof.shade(-0.45f) : roof;
    // Only the slope facing the viewer is drawn, from the eaves at -hz up to the ridge at z 0,
    // followed by the triangular gable on the low x side. The gable takes the wall colour, so it
    // reads as part of the wall.
    svg.path(box.polygon({{-hx, eaves, -hz}, {hx, eaves, -hz}, {hx, top, 0}, {-hx, top, 0}}), tiles.hex(),
             tiles.shade(-0.5f).hex(), 1.0f);
    svg.path(box.polygon({{-hx, eaves, -hz}, {-hx, top, 0}, {-hx, eaves, hz}}),
             (worn ? walls.shade(-0.45f) : walls).hex(), walls.shade(-0.6f).hex(), 1.0f);
    if (!worn) {
        for (int i = 1; i < 4; ++i) {
            // Rows at a quarter, half and three quarters of the slope. Height and z move together:
            // at t 0.5 the row is halfway up and at -hz / 2, so it stays on the roof plane.
            const float t = static_cast<float>(i) / 4;
            const Point a = box.at(-hx, eaves + (top - eaves) * t, -hz * (1 - t));
            const Point b = box.at(hx, eaves + (top - eaves) * t, -hz * (1 - t));
            svg.line(a.x, a.y, b.x, b.y, tiles.shade(-0.3f).hex(), 1.0f);
        }
    }
}

void bench(Svg& svg, const IsoBox& box, bool fixed) {
    const Rgb wood = fixed ? Rgb{196, 128, 64} : Rgb{128, 112, 96};
    const float hx = box.sx() / 2, hz = box.sz() / 2, y0 = -box.sy() / 2;
    // The back rest sits at the far z side and is drawn first, then the legs, then the seat, which
    // covers the leg tops because it starts 0.02 below them.
    box.block(svg, -hx, hx, y0 + 0.3f, y0 + 0.36f, hz - 0.1f, hz, wood);
    box.block(svg, -hx, hx, y0 + 0.42f, y0 + 0.5f, hz - 0.1f, hz, wood);
    box.block(svg, -hx + 0.05f, -hx + 0.12f, y0, y0 + 0.22f, -hz, hz, {70, 70, 76});
    box.block(svg, hx - 0.12f, hx - 0.05f, y0, y0 + 0.22f, -hz, hz, {70, 70, 76});
    // An unrepaired seat stops at 0.3 of the half length: on a bench 1 unit long it runs from -0.5
    // to 0.15 and leaves the right part open.
    box.block(svg, -hx, fixed ? hx : hx * 0.3f, y0 + 0.2f, y0 + 0.26f, -hz, hz, wood);
}

// A soil bed with weeds for variant 0 or flowers for variants 1 to 3. Nothing checks the range,
// and another value would index past kBeds.
void garden(Svg& svg, const IsoBox& box, int variant) {
    const float hx = box.sx() / 2, hz = box.sz() / 2, y0 = -box.sy() / 2;
    box.block(svg, -hx, hx, y0, y0 + 0.15f, -hz, hz, {118, 84, 54});
    if (variant == 0) {
        Scatter scatter(5);
        for (int i = 0; i < 9; ++i) {
            const Point p = box.at((scatter.next() - 0.5f) * box.sx(), y0 + 0.15f, (scatter.next() - 0.5f) * box.sz());
            svg.path(moveTo(p.x - 5, p.y) + lineTo(p.x, p.y - 10) + lineTo(p.x + 5, p.y), "#8a9a5a", "#5d6a3a", 1.0f);
        }
        // Variant 0 must leave here, since variant - 1 below would wrap to a huge index.
        return;
    }
    static const std::vector<std::vector<Rgb>> kBeds{
        {{230, 70, 80}, {250, 200, 60}}, {{120, 110, 230}, {240, 240, 250}}, {{250, 140, 40}, {240, 90, 170}}};
    const std::vector<Rgb>& colours = kBeds[static_cast<std::size_t>(variant - 1)];
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Plants stand in the middle of a 3 x 3 grid of cells: on a bed 2 units wide the
            // centres are at -0.67, 0 and 0.67.
            const float a = -hx + box.sx() * (static_cast<float>(row) + 0.5f) / 3;
            const float c = -hz + box.sz() * (static_cast<float>(col) + 0.5f) / 3;
            const Point p = box.at(a, y0 + 0.2f, c);
            svg.ellipse(p.x, p.y, 14, 8, "#4f8f3c", "#2f5f24", 1.0f);
            // Row plus column alternates the bed's two colours like a chessboard.
            const Rgb flower = colours[static_cast<std::size_t>(row + col) % colours.size()];
            svg.circle(p.x - 4, p.y - 4, 4.5f, flower.hex(), flower.shade(-0.4f).hex(), 0.8f);
            svg.circle(p.x + 5, p.y - 2, 4.0f, flower.shade(0.2f).hex(), "none");
        }
    }
}

void scaffold(Svg& svg, const IsoBox& box) {
    const float hx = box.sx() / 2, hz = box.sz() / 2, y0 = -box.sy() / 2, y1 = box.sy() / 2;
    const Rgb pole{170, 150, 120};
    for (const float a : {-hx, hx}) {
        for (const float c : {-hz, hz}) {
            // Leaves out the pole at the far corner, so three remain. The top rails below also run
            // only along the two near sides.
            if (a > 0 && c > 0) continue;
            box.block(svg, a - 0.04f, a + 0.04f, y0, y1, c - 0.04f, c + 0.04f, pole);
        }
    }
    box.block(svg, -hx, hx, y1 - 0.1f, y1 - 0.04f, -hz - 0.04f, -hz + 0.04f, pole);
    box.block(svg, -hx - 0.04f, -hx + 0.04f, y1 - 0.1f, y1 - 0.04f, -hz, hz, pole);
    // The brace crosses the low z side from the bottom of the front corner to the top of the right
    // one.
    const Point a = box.at(-hx, y0, -hz), b = box.at(hx, y1, -hz);
    svg.line(a.x, a.y, b.x, b.y, pole.shade(-0.3f).hex(), 2.0f);
}

// One frame of a four-step loop. Basin, water and spout are the same in all frames; only the jets
// and drops depend on frame.
void fountain(Svg& svg, const IsoBox& box, int frame) {
    const float hx = box.sx() / 2, hz = box.sz() / 2, y0 = -box.sy() / 2;
    const Rgb stone{180, 182, 190};
    box.block(svg, -hx, hx, y0, y0 + 0.3f, -hz, hz, stone);
    // The water is a flat shape level with the basin's top and inset by 0.1, which leaves a stone
    // rim around it.
    svg.path(box.polygon({{-hx + 0.1f, y0 + 0.3f, -hz + 0.1f},
                          {hx - 0.1f, y0 + 0.3f, -hz + 0.1f},
                          {hx - 0.1f, y0 + 0.3f, hz - 0.1f},
                          {-hx + 0.1f, y0 + 0.3f, hz - 0.1f}}),
             "#5fb4e6", "#3a7fb0", 1.0f);
    box.block(svg, -0.1f, 0.1f, y0 + 0.3f, y0 + 0.7f, -0.1f, 0.1f, stone);
    const Point spout = box.at(0, y0 + 0.72f, 0);
    // Lifts the jets' control points by 4 pixels per frame. A quadratic curve follows its control
    // point by half at its middle, so the water there rises about 2.
    const float lift = 4.0f * static_cast<float>(frame);
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        svg.path(
            moveTo(spout.x, spout.y) + quadTo(spout.x + s * 30, spout.y - 30 - lift, spout.x + s * 52, spout.y + 34),
            "none", "#d8f0ff", 3.0f, 0.9f);
    }
    for (int i = 0; i < 4; ++i) {
        // Each drop moves one phase further per frame and starts again after four: drop 3 has
        // phase 3 in frame 0 and phase 0 in frame 1. A higher phase means 7 pixels lower and 0.2
        // fainter, down to an opacity of 0.4.
        const float phase = static_cast<float>((i + frame) % 4);
        svg.circle(spout.x + (static_cast<float>(i) - 1.5f) * 20, spout.y + 10 + phase * 7, 2.5f, "#ffffff", "none",
                   0.0f, 1.0f - phase * 0.2f);
    }
}

void cloud(Svg& svg, const IsoBox& box) {
    const Point c = box.at(0, 0, 0);
    // Puff positions and radii are in sevenths of the picture's width. The widest reach is 2.3 +
    // 0.9 = 3.2 to the right, within the half width of 3.5.
    const float r = static_cast<float>(box.width()) / 7;
    const float puffs[][3] = {{-2.0f, 0.6f, 1.0f}, {-1.0f, -0.1f, 1.3f}, {0.3f, -0.5f, 1.5f}, {1.6f, 0.0f, 1.2f},
                              {2.3f, 0.7f, 0.9f},  {-0.8f, 0.9f, 1.1f},  {0.9f, 0.9f, 1.1f}};
    // All grey puffs go first, then the white ones, 5 pixels higher and 8 percent smaller, so a
    // grey rim is left along the underside. In a single loop, later grey puffs would cover earlier
    // white ones.
    for (const auto& puff : puffs) svg.circle(c.x + puff[0] * r, c.y + puff[1] * r, puff[2] * r, "#c9d6e6", "none");
    for (const auto& puff : puffs)
        svg.circle(c.x + puff[0] * r, c.y + puff[1] * r - 5, puff[2] * r * 0.92f,
                   svg.radialGradient({255, 255, 255}, {226, 234, 244}), "none");
}

// Draws the same post and head in both states, so only the head's colour and the glow change when
// the lamp is switched.
void lamp(Svg& svg, const IsoBox& box, bool lit) {
    const float y0 = -box.sy() / 2, y1 = box.sy() / 2;
    box.block(svg, -0.04f, 0.04f, y0, y1 - 0.25f, -0.04f, 0.04f, {60, 64, 72});
    box.block(svg, -0.1f, 0.1f, y1 - 0.25f, y1 - 0.05f, -0.1f, 0.1f, lit ? Rgb{255, 222, 120} : Rgb{110, 110, 100});
    if (lit) {
        const Point glow = box.at(0, y1 - 0.15f, 0);
        // Both gradient colours are equal; only the opacity falls, from 0.7 to 0, so the glow
        // fades out without a visible edge. Its centre is the middle of the lamp head.
        svg.circle(glow.x, glow.y, 18, svg.radialGradient({255, 240, 170}, {255, 240, 170}, 0.7f, 0.0f), "none");
    }
}

void well(Svg& svg, const IsoBox& box, bool fixed) {
    const float hx = box.sx() / 2, hz = box.sz() / 2, y0 = -box.sy() / 2;
    box.block(svg, -hx, hx, y0, y0 + 0.4f, -hz, hz, fixed ? Rgb{170, 160, 150} : Rgb{120, 112, 104});
    svg.path(box.polygon({{-hx + 0.1f, y0 + 0.4f, -hz + 0.1f},
                          {hx - 0.1f, y0 + 0.4f, -hz + 0.1f},
                          {hx - 0.1f, y0 + 0.4f, hz - 0.1f},
                          {-hx + 0.1f, y0 + 0.4f, hz - 0.1f}}),
             fixed ? "#3f86c0" : "#2b2b2b");
    // The old well ends here with a dark opening. The new one goes on with two posts and the near
    // slope of a roof, drawn last because it covers the post tops.
    if (!fixed) return;
    box.block(svg, -hx, -hx + 0.08f, y0 + 0.4f, y0 + 1.0f, -0.04f, 0.04f, {130, 90, 56});
    box.block(svg, hx - 0.08f, hx, y0 + 0.4f, y0 + 1.0f, -0.04f, 0.04f, {130, 90, 56});
    svg.path(
        box.polygon({{-hx, y0 + 0.95f, -0.35f}, {hx, y0 + 0.95f, -0.35f}, {hx, y0 + 1.15f, 0}, {-hx, y0 + 1.15f, 0}}),
        "#b04a3a", "#6a2a20", 1.0f);
}

void pond(Svg& svg, const IsoBox& box, bool fixed) {
    const float hx = box.sx() / 2, hz = box.sz() / 2, y0 = -box.sy() / 2;
    box.block(svg, -hx, hx, y0, y0 + 0.1f, -hz, hz, {120, 176, 84});
    const Point c = box.at(0, y0 + 0.1f, 0);
    const float rx = kMapPixelsPerUnit * (box.sx() + box.sz()) / (2 * kSqrt2) * 0.75f;
    // A circle on the ground seen from 30 degrees appears half as high as it is wide, hence rx *
    // 0.5. The radius is three quarters of the projected half width, so grass remains around the
    // water.
    svg.ellipse(c.x, c.y, rx, rx * 0.5f, fixed ? "#5fb4e6" : "#7a8a5a", fixed ? "#3a7fb0" : "#5a6a3a", 2.0f);
    if (fixed) {
        svg.ellipse(c.x - rx * 0.3f, c.y, 9, 5, "#4f9f3c", "#2f6f24", 1.0f);
        svg.circle(c.x - rx * 0.3f, c.y - 2, 3, "#f4a0c8", "none");
        svg.ellipse(c.x + rx * 0.35f, c.y + 6, 8, 4, "#4f9f3c", "#2f6f24", 1.0f);
    }
}

void sign(Svg& svg, const IsoBox& box) {
    const float y0 = -box.sy() / 2;
    box.block(svg, -0.04f, 0.04f, y0, y0 + 0.6f, -0.04f, 0.04f, {130, 90, 56});
    // The board lies at z -0.05, just in front of the post's face at -0.04, and is painted after
    // it.
    svg.path(box.polygon({{-0.3f, y0 + 0.45f, -0.05f},
                          {0.3f, y0 + 0.45f, -0.05f},
                          {0.3f, y0 + 0.8f, -0.05f},
                          {-0.3f, y0 + 0.8f, -0.05f}}),
             "#f2c94c", "#7a5a10", 1.5f);
    const Point mark = box.at(0, y0 + 0.62f, -0.05f);
    // SVG text stands on its baseline by default, so it is moved down 6 pixels to look centred on
    // the mark.
    svg.text(mark.x, mark.y + 6, 18, "#3a2a10", "!");
}

// The stone cat on its plinth: weathered and cracked, or restored with a gold collar.
void stoneCat(Svg& svg, const IsoBox& box, bool restored) {
    const float hx = box.sx() / 2, hz = box.sz() / 2, y0 = -box.sy() / 2;
    const Rgb stone = restored ? Rgb{214, 208, 196} : Rgb{132, 136, 124};
    box.block(svg, -hx, hx, y0, y0 + 0.3f, -hz, hz, restored ? Rgb{196, 186, 170} : Rgb{116, 118, 108});
    const std::string fill = stone.hex(), outline = stone.shade(-0.5f).hex();
    const Point body = box.at(0, y0 + 0.52f, 0);
    svg.ellipse(body.x, body.y, 20, 24, fill, outline, 1.5f);
    const Point head = box.at(0, y0 + 0.86f, 0);
    // Side -1 gives the left ear and 1 its mirror image. Ears come before the head so that its
    // circle hides their bases; the old statue keeps only the left one.
    const auto ear = [&](float side) {
        svg.path(moveTo(head.x + side * 6, head.y - 11) + lineTo(head.x + side * 17, head.y - 26) +
                     lineTo(head.x + side * 17, head.y - 6) + std::string(kClose),
                 fill, outline, 1.5f);
    };
    ear(-1.0f);
    if (restored) ear(1.0f);
    svg.circle(head.x, head.y, 16, fill, outline, 1.5f);
    // The tail: a quadratic curve written out by hand in path syntax. It is left open and
    // unfilled, and bends outwards to the right of the body.
    svg.path(moveTo(body.x + 18, body.y + 14) + " Q " +
                 fmt::format("{} {} {} {}", body.x + 36, body.y, body.x + 30, body.y - 22),
             "none", outline, 4.0f);
    svg.circle(head.x - 6, head.y - 2, 2.2f, restored ? "#3a6a3a" : "#55584e", "none");
    svg.circle(head.x + 6, head.y - 2, 2.2f, restored ? "#3a6a3a" : "#55584e", "none");
    if (restored) {
        svg.ellipse(head.x, head.y + 14, 12, 3.5f, "#e0b030", "#8a6a10", 1.0f);
        svg.circle(head.x, head.y + 18, 3.5f, "#f2d060", "#8a6a10", 1.0f);
        // The restored cat is finished here; the crack and the moss patches below belong to the
        // old one only.
        return;
    }
    svg.path(moveTo(body.x - 4, body.y - 20) + lineTo(body.x + 3, body.y - 6) + lineTo(body.x - 3, body.y + 4) +
                 lineTo(body.x + 5, body.y + 18),
             "none", "#4a4c44", 1.5f);
    svg.ellipse(body.x - 10, body.y + 18, 10, 4, "#6f8f48", "none", 0.0f, 0.9f);
    svg.ellipse(head.x + 9, head.y - 10, 6, 3, "#6f8f48", "none", 0.0f, 0.9f);
}

// Granny's cake on its stand: the grow-up event's nest.
void cakeNest(Svg& svg, const IsoBox& box) {
    // Uses hx for depth as well as width, so the box must be as deep as it is wide.
    const float hx = box.sx() / 2, y0 = -box.sy() / 2, y1 = box.sy() / 2;
    box.block(svg, -0.08f, 0.08f, y0, y0 + 0.35f, -0.08f, 0.08f, {150, 110, 80});
    box.block(svg, -hx, hx, y0 + 0.35f, y0 + 0.42f, -hx, hx, {235, 225, 210});
    // Tiers are stacked from the bottom up, each drawn over the top of the last. The upper tier is
    // inset 0.1 more on every side, which leaves a ledge of the lower one showing.
    box.block(svg, -hx + 0.08f, hx - 0.08f, y0 + 0.42f, y1 - 0.25f, -hx + 0.08f, hx - 0.08f, {240, 170, 190});
    box.block(svg, -hx + 0.18f, hx - 0.18f, y1 - 0.25f, y1 - 0.1f, -hx + 0.18f, hx - 0.18f, {255, 240, 245});
    const Point top = box.at(0, y1 - 0.05f, 0);
    svg.circle(top.x, top.y, 7, "#e83a3a", "#8a1a1a", 1.5f);
}

// The billboard on two posts: a play sign among stars.
void billboard(Svg& svg, const IsoBox& box) {
    const float hx = box.sx() / 2, y0 = -box.sy() / 2, y1 = box.sy() / 2;
    const Rgb wood{130, 90, 56};
    box.block(svg, -hx + 0.1f, -hx + 0.18f, y0, y1 - 0.5f, -0.04f, 0.04f, wood);
    box.block(svg, hx - 0.18f, hx - 0.1f, y0, y1 - 0.5f, -0.04f, 0.04f, wood);
    box.block(svg, -hx, hx, y1 - 0.85f, y1, -0.06f, 0.06f, {70, 120, 190});
    // The pale sheet is at z -0.065, a hair in front of the board's face at -0.06, with an even
    // margin of 0.07 all around. The disc and stars use the same depth.
    svg.path(box.polygon({{-hx + 0.07f, y1 - 0.78f, -0.065f},
                          {hx - 0.07f, y1 - 0.78f, -0.065f},
                          {hx - 0.07f, y1 - 0.07f, -0.065f},
                          {-hx + 0.07f, y1 - 0.07f, -0.065f}}),
             "#f6f0dc", "#2f4f80", 1.5f);
    const Point mid = box.at(0, y1 - 0.43f, -0.065f);
    svg.circle(mid.x, mid.y, 17, "#e8534a", "#8a2a20", 1.5f);
    svg.path(
        moveTo(mid.x - 5, mid.y - 9) + lineTo(mid.x + 9, mid.y) + lineTo(mid.x - 5, mid.y + 9) + std::string(kClose),
        "#ffffff");
    for (const float side : {-1.0f, 1.0f}) {
        const Point star = box.at(side * (hx - 0.22f), y1 - 0.3f, -0.065f);
        svg.text(star.x, star.y + 6, 18, "#e0a020", "*");
    }
}

}  // namespace

// Pictures that show two states of one thing, such as shed_old and shed_new, are given the same
// box. Both then have the same size and centre, so one can replace the other without a jump; keep
// the boxes shared when changing a size.
void addMapPictures(MapAtlas& atlas) {
    const IsoBox flat(1.0f, 0.1f, 1.0f);
    add(atlas, "tile_grass", flat, [](Svg& svg, const IsoBox& box) {
        tile(svg, box, {120, 176, 84}, {96, 150, 64}, 1);
    });
    add(atlas, "tile_meadow", flat, [](Svg& svg, const IsoBox& box) {
        tile(svg, box, {132, 186, 90}, {232, 232, 140}, 2);
    });
    add(atlas, "tile_path", flat, [](Svg& svg, const IsoBox& box) { pathTile(svg, box, false); });
    add(atlas, "tile_path_cross", flat, [](Svg& svg, const IsoBox& box) { pathTile(svg, box, true); });
    add(atlas, "tile_plaza", flat, [](Svg& svg, const IsoBox& box) {
        tile(svg, box, {200, 196, 186}, {170, 166, 158}, 4);
    });
    add(atlas, "fence_x", IsoBox(1.0f, 0.5f, 0.1f), [](Svg& svg, const IsoBox& box) {
        fence(svg, box, {204, 170, 120});
    });
    // The same fence with x and z sizes swapped, which is all that fence needs to turn it.
    add(atlas, "fence_z", IsoBox(0.1f, 0.5f, 1.0f), [](Svg& svg, const IsoBox& box) {
        fence(svg, box, {204, 170, 120});
    });
    add(atlas, "fence_x_new", IsoBox(1.0f, 0.5f, 0.1f), [](Svg& svg, const IsoBox& box) {
        fence(svg, box, {245, 245, 240});
    });
    add(atlas, "fence_x_old", IsoBox(1.0f, 0.5f, 0.1f), [](Svg& svg, const IsoBox& box) {
        fence(svg, box, {120, 104, 90});
    });
    const IsoBox treeBox(0.8f, 1.6f, 0.8f);
    add(atlas, "tree_round", treeBox, [](Svg& svg, const IsoBox& box) { tree(svg, box, {84, 160, 70}, false); });
    add(atlas, "tree_pine", treeBox, [](Svg& svg, const IsoBox& box) { tree(svg, box, {52, 128, 84}, true); });
    const IsoBox small(0.6f, 0.4f, 0.6f);
    add(atlas, "flowers_red", small, [](Svg& svg, const IsoBox& box) {
        mound(svg, box, {90, 160, 70}, {{226, 60, 70}, {250, 210, 80}}, 6);
    });
    add(atlas, "flowers_blue", small, [](Svg& svg, const IsoBox& box) {
        mound(svg, box, {90, 160, 70}, {{110, 120, 230}, {250, 250, 250}}, 8);
    });
    add(atlas, "bush", IsoBox(0.8f, 0.6f, 0.8f), [](Svg& svg, const IsoBox& box) {
        // The empty blossom list leaves a plain green mound; the seed then has no effect.
        mound(svg, box, {70, 140, 60}, {}, 9);
    });
    const IsoBox houseBox(2.0f, 1.8f, 2.0f);
    add(atlas, "house_red", houseBox, [](Svg& svg, const IsoBox& box) {
        house(svg, box, {236, 214, 180}, {196, 70, 56}, false);
    });
    add(atlas, "house_blue", houseBox, [](Svg& svg, const IsoBox& box) {
        house(svg, box, {214, 228, 236}, {70, 104, 170}, false);
    });
    add(atlas, "house_yellow", houseBox, [](Svg& svg, const IsoBox& box) {
        house(svg, box, {246, 226, 150}, {120, 90, 64}, false);
    });
    // The town scene's first houses.
    add(atlas, "house_bakery", houseBox, [](Svg& svg, const IsoBox& box) {
        house(svg, box, {244, 220, 196}, {176, 96, 60}, false);
    });
    add(atlas, "house_mill", houseBox, [](Svg& svg, const IsoBox& box) {
        house(svg, box, {226, 226, 214}, {96, 112, 128}, false);
    });
    add(atlas, "house_inn", houseBox, [](Svg& svg, const IsoBox& box) {
        house(svg, box, {230, 200, 160}, {60, 120, 90}, false);
    });
    const IsoBox shedBox(1.4f, 1.3f, 1.4f);
    add(atlas, "shed_old", shedBox, [](Svg& svg, const IsoBox& box) {
        house(svg, box, {190, 160, 120}, {140, 110, 80}, true);
    });
    add(atlas, "shed_new", shedBox, [](Svg& svg, const IsoBox& box) {
        house(svg, box, {200, 120, 90}, {90, 120, 90}, false);
    });
    add(atlas, "kiosk_old", shedBox, [](Svg& svg, const IsoBox& box) {
        house(svg, box, {200, 200, 190}, {150, 150, 150}, true);
    });
    add(atlas, "kiosk_new", shedBox, [](Svg& svg, const IsoBox& box) {
        house(svg, box, {250, 240, 220}, {230, 110, 150}, false);
    });
    add(atlas, "gazebo_old", shedBox, [](Svg& svg, const IsoBox& box) {
        house(svg, box, {180, 170, 150}, {120, 120, 110}, true);
    });
    add(atlas, "gazebo_new", shedBox, [](Svg& svg, const IsoBox& box) {
        house(svg, box, {255, 250, 240}, {80, 150, 140}, false);
    });
    const IsoBox benchBox(1.0f, 0.5f, 0.4f);
    add(atlas, "bench_old", benchBox, [](Svg& svg, const IsoBox& box) { bench(svg, box, false); });
    add(atlas, "bench_fixed", benchBox, [](Svg& svg, const IsoBox& box) { bench(svg, box, true); });
    const IsoBox gardenBox(2.0f, 0.4f, 2.0f);
    for (int variant = 0; variant <= 3; ++variant) {
        // Variant 0 is named "garden_empty", the others "garden_1" to "garden_3". The lambda below
        // captures variant by value, because the loop variable is gone by the time a stored
        // callback may run.
        add(atlas, variant == 0 ? "garden_empty" : fmt::format("garden_{}", variant), gardenBox,
            [variant](Svg& svg, const IsoBox& box) { garden(svg, box, variant); });
    }
    add(atlas, "scaffold", IsoBox(2.0f, 1.2f, 2.0f), [](Svg& svg, const IsoBox& box) { scaffold(svg, box); });
    const IsoBox fountainBox(1.5f, 1.0f, 1.5f);
    // Four frames, to match the modulo 4 in fountain. Changing the number here alone would break
    // the loop of the drops.
    for (int frame = 0; frame < 4; ++frame) {
        add(atlas, fmt::format("fountain_{}", frame), fountainBox,
            [frame](Svg& svg, const IsoBox& box) { fountain(svg, box, frame); });
    }
    // The cloud is not built from blocks, so this box only sets the picture's size, and through
    // its width the size of the puffs.
    add(atlas, "cloud", IsoBox(4.0f, 1.5f, 4.0f), [](Svg& svg, const IsoBox& box) { cloud(svg, box); });
    const IsoBox lampBox(0.3f, 1.5f, 0.3f);
    add(atlas, "lamp_off", lampBox, [](Svg& svg, const IsoBox& box) { lamp(svg, box, false); });
    add(atlas, "lamp_on", lampBox, [](Svg& svg, const IsoBox& box) { lamp(svg, box, true); });
    const IsoBox wellBox(0.9f, 1.2f, 0.9f);
    add(atlas, "well_old", wellBox, [](Svg& svg, const IsoBox& box) { well(svg, box, false); });
    add(atlas, "well_new", wellBox, [](Svg& svg, const IsoBox& box) { well(svg, box, true); });
    const IsoBox pondBox(2.0f, 0.2f, 2.0f);
    add(atlas, "pond_old", pondBox, [](Svg& svg, const IsoBox& box) { pond(svg, box, false); });
    add(atlas, "pond_new", pondBox, [](Svg& svg, const IsoBox& box) { pond(svg, box, true); });
    add(atlas, "sign_works", IsoBox(0.6f, 0.9f, 0.2f), [](Svg& svg, const IsoBox& box) { sign(svg, box); });
    const IsoBox catBox(0.7f, 1.1f, 0.7f);
    add(atlas, "stone_cat_old", catBox, [](Svg& svg, const IsoBox& box) { stoneCat(svg, box, false); });
    add(atlas, "stone_cat_restored", catBox, [](Svg& svg, const IsoBox& box) { stoneCat(svg, box, true); });
    add(atlas, "billboard", IsoBox(1.4f, 1.6f, 0.2f), [](Svg& svg, const IsoBox& box) { billboard(svg, box); });
    add(atlas, "cake_nest", IsoBox(0.9f, 1.0f, 0.9f), [](Svg& svg, const IsoBox& box) { cakeNest(svg, box); });
}

}  // namespace bw::art
