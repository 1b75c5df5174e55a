#include "board_art.h"

#include <cstdint>
#include <string>
#include <vector>

#include "atlas_sheet.h"
#include "svg.h"

namespace bw::art {

namespace {

constexpr float kAtlas = 500.0f;
constexpr float kCell = 100.0f;

// A rectangle inside one atlas cell, x and y from the cell's lower-left corner.
struct Region {
    float x, y, width, height;
};
constexpr Region kFull{0, 0, 100, 100};
constexpr Region kTopLeft{0, 56, 44, 44};
constexpr Region kTopRight{56, 56, 44, 44};
constexpr Region kBottomRight{56, 0, 44, 44};
constexpr Region kBottomLeft{0, 0, 44, 44};

struct Neighbour {
    int dx, dy;  // dy upwards
};

// One frame piece: the atlas cell it sits in, where in the cell, and the neighbours drawn as open cells.
struct FramePiece {
    int column, row;
    Region region;
    std::vector<Neighbour> open;
};

constexpr Neighbour kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};
constexpr Neighbour kUpLeft{-1, 1}, kUpRight{1, 1}, kDownLeft{-1, -1}, kDownRight{1, -1};

// The pieces as the board background picks them: the frame of a hidden cell next to open ones.
const std::vector<FramePiece>& framePieces() {
    static const std::vector<FramePiece> pieces{
        {2, 2, {44, 0, 12, 44}, {kDown}},            // topBorder.N
        {2, 2, {0, 44, 44, 12}, {kLeft}},            // topBorder.E
        {2, 2, {56, 44, 44, 12}, {kRight}},          // topBorder.W
        {2, 2, {44, 56, 12, 44}, {kUp}},             // topBorder.S
        {2, 2, kTopRight, {kUp, kRight}},            // innerBorder.NE
        {2, 2, kTopLeft, {kUp, kLeft}},              // innerBorder.WN
        {2, 2, kBottomRight, {kDown, kRight}},       // innerBorder.ES
        {2, 2, kBottomLeft, {kDown, kLeft}},         // innerBorder.SW
        {4, 4, kBottomLeft, {kDownLeft}},            // outerAngle.NE
        {0, 4, kBottomRight, {kDownRight}},          // outerAngle.WN
        {4, 0, kTopLeft, {kUpLeft}},                 // outerAngle.ES
        {0, 0, kTopRight, {kUpRight}},               // outerAngle.SW
        {3, 4, kBottomRight, {kDown}},               // aBorder.NE
        {0, 1, kBottomRight, {kRight}},              // aBorder.WS
        {0, 3, kTopRight, {kRight}},                 // aBorder.WN
        {3, 0, kTopRight, {kUp}},                    // aBorder.SE
        {4, 1, kBottomLeft, {kLeft}},                // aBorder.ES
        {1, 4, kBottomLeft, {kDown}},                // aBorder.NW
        {4, 3, kTopLeft, {kLeft}},                   // aBorder.EN
        {1, 0, kTopLeft, {kUp}},                     // aBorder.SW
        {2, 4, kBottomRight, {kDown, kDownRight}},   // sBorder.NE
        {0, 2, kBottomRight, {kRight, kDownRight}},  // sBorder.WS
        {0, 2, kTopRight, {kRight, kUpRight}},       // sBorder.WN
        {2, 0, kTopRight, {kUp, kUpRight}},          // sBorder.SE
        {4, 2, kBottomLeft, {kLeft, kDownLeft}},     // sBorder.ES
        {2, 4, kBottomLeft, {kDown, kDownLeft}},     // sBorder.NW
        {4, 2, kTopLeft, {kLeft, kUpLeft}},          // sBorder.EN
        {2, 0, kTopLeft, {kUp, kUpLeft}},            // sBorder.SW
    };
    return pieces;
}

// SVG coordinates (y down) of a point given in an atlas cell's own coordinates (y up).
float svgX(int column, float x) {
    return static_cast<float>(column) * kCell + x;
}
float svgY(int row, float y) {
    return kAtlas - static_cast<float>(row) * kCell - y;
}

// Rings of a frame around an open cell, outermost first: how far each grows past the cell and its colour. Flat,
// opaque rings meet without a seam wherever pieces of neighbouring cells join or overlap by a pixel.
struct FrameRing {
    float grow;
    const char* fill;
};
constexpr FrameRing kFrameRings[] = {
    {28, "#34261a"}, {24, "#5b3920"}, {22, "#d6a066"}, {18, "#bf8549"}, {13, "#a36b37"}, {7, "#7a4e2a"}, {4, "#f3e3c0"},
};

void frameRect(Svg& svg, const FramePiece& piece, const Neighbour& n, float grow, const char* fill) {
    const float x = svgX(piece.column, static_cast<float>(n.dx) * kCell) - grow;
    const float y = svgY(piece.row, static_cast<float>(n.dy + 1) * kCell) - grow;
    svg.rect(x, y, kCell + grow * 2, kCell + grow * 2, grow, fill);
}

void drawFramePiece(Svg& svg, const FramePiece& piece) {
    const Region& r = piece.region;
    svg.beginClip(svg.clipRect(svgX(piece.column, r.x), svgY(piece.row, r.y + r.height), r.width, r.height));
    for (const FrameRing& ring : kFrameRings)
        for (const Neighbour& n : piece.open) frameRect(svg, piece, n, ring.grow, ring.fill);
    svg.endGroup();
}

void drawTile(Svg& svg, int column, int row, Rgb colour) {
    const float x = svgX(column, 0);
    const float y = svgY(row, kCell);
    svg.rect(x, y, kCell, kCell, 0, colour.hex());
    svg.rect(x + 6, y + 6, kCell - 12, kCell - 12, 10, svg.linearGradient(colour.shade(0.25f), colour.shade(-0.04f)));
    svg.rect(x + 6, y + 6, kCell - 12, kCell - 12, 10, "none", colour.shade(-0.12f).hex(), 1.5f);
}

// The cells' two colours: ActiveOdd and ActiveEven.
std::string tilesSvg(Rgb odd, Rgb even) {
    Svg svg(500, 500);
    drawTile(svg, 1, 1, odd);
    drawTile(svg, 2, 1, even);
    for (const FramePiece& piece : framePieces()) drawFramePiece(svg, piece);
    return svg.finish();
}

std::string maskSvg() {
    Svg svg(500, 500);
    svg.rect(svgX(0, 0), svgY(0, kCell), kCell, kCell, 0, "#0a0a1e", "none", 0, 0.7f);
    return svg.finish();
}

std::string backgroundSvg() {
    Svg svg(540, 960);
    svg.rect(0, 0, 540, 960, 0, svg.linearGradient({142, 206, 120}, {76, 150, 80}));
    // Tufts of grass and flowers on a fixed pseudo-random pattern.
    std::uint32_t seed = 12345u;
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < 90; ++i) {
        const float x = next(540);
        const float y = next(960);
        svg.path(moveTo(x - 6, y) + quadTo(x - 4, y - 10, x - 1, y - 14) + lineTo(x, y) +
                     quadTo(x + 3, y - 12, x + 7, y - 11) + lineTo(x + 6, y) + std::string(kClose),
                 "#3f8a3a", "none", 0, 0.5f);
        if (i % 6 == 0) {
            svg.circle(x + 10, y - 6, 4, i % 12 == 0 ? "#ffffff" : "#ffd84a", "none", 0, 0.85f);
            svg.circle(x + 10, y - 6, 1.5f, "#e8a000");
        }
    }
    svg.rect(0, 0, 540, 960, 0, svg.radialGradient({255, 255, 255}, {0, 0, 0}, 0.10f, 0.18f));
    return svg.finish();
}

}  // namespace

void writeBoardArt(const std::filesystem::path& folder) {
    writeText(folder / "tiles.svg", tilesSvg({246, 234, 204}, {228, 210, 170}));
    // The Paris trip's board: lavender and pale blue cells.
    writeText(folder / "tiles_paris.svg", tilesSvg({232, 226, 246}, {206, 218, 240}));
    writeText(folder / "mask.svg", maskSvg());
    writeText(folder / "background_main.svg", backgroundSvg());
}

}  // namespace bw::art
