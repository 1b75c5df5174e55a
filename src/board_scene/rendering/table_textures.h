#pragma once

#include <string>
#include <string_view>

namespace bw {

struct PieceRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const PieceRect&) const = default;
};

// One piece of a board atlas: where it sits in a 100-pixel board cell, and where it is in the atlas (x0, y0,
// x1, y1 in atlas pixels, rows counted from the bottom).
struct TablePiece {
    std::string name;
    PieceRect cellRect;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;

    // At `cellRect` of the atlas cell (column, row); `withOnes` shrinks the texture rectangle by one pixel
    // on each side.
    static TablePiece make(std::string name, PieceRect cellRect, int column, int row, bool withOnes = false);
};

// Frame pieces around one corner or edge, named by the directions the Parts' tables use.
struct EdgePieces {
    TablePiece N, E, W, S;
};
struct CornerPieces {
    TablePiece NE, WN, ES, SW;
};
struct SidePieces {
    TablePiece NE, EN, WN, NW, ES, SE, SW, WS;
};

// The layout of the board atlases (tiles and tutorial mask): textures of 500 pixels in 5 x 5 cells of 100.
// The pieces are built on first use and shared.
class TableTextures {
public:
    static constexpr int TextureSize = 500;
    static constexpr int Cell = 100;
    static constexpr int Angle = 44;
    static constexpr float kUvScale = 0.002f;

    static constexpr PieceRect FullCell{0, 0, 100, 100};
    static constexpr PieceRect AngleTopLeft{0, 56, 44, 44};
    static constexpr PieceRect AngleTopRight{56, 56, 44, 44};
    static constexpr PieceRect AngleBottomRight{56, 0, 44, 44};
    static constexpr PieceRect AngleBottomLeft{0, 0, 44, 44};

    static const TablePiece& ActiveOdd();
    static const TablePiece& ActiveEven();
    static const TablePiece& TutorialFill();
    static const EdgePieces& topBorder();
    static const CornerPieces& innerBorder();
    static const CornerPieces& outerAngle();
    static const SidePieces& aBorder();
    static const SidePieces& sBorder();

    // The sprite names of the board's atlas and of the tutorial mask's.
    std::string tableSprite;
    std::string tutorialSprite;
};

}  // namespace bw
