/*
 * Defines where each board piece lies in its cell and in the atlas. Every accessor builds its
 * pieces through TablePiece::make on the first call and keeps them in a function-local static, so
 * the returned references and the addresses of the pieces stay valid while the program runs. The
 * groups are filled by position, so the order of the initializers must match the order of the
 * struct's fields.
 */
#include "board_scene/rendering/table_textures.h"

namespace bw {

// The atlas rectangle is the cell rectangle moved by whole atlas cells. AngleTopLeft at column 4,
// row 3 gives x 400 to 444 and y 356 to 400.
TablePiece TablePiece::make(std::string name, PieceRect cellRect, int column, int row, bool withOnes) {
    TablePiece piece{std::move(name), cellRect};
    piece.x0 = cellRect.x + static_cast<float>(TableTextures::Cell * column);
    piece.y0 = cellRect.y + static_cast<float>(TableTextures::Cell * row);
    piece.x1 = piece.x0 + cellRect.width;
    piece.y1 = piece.y0 + cellRect.height;
    // Only the texture rectangle shrinks; cellRect stays whole, so a full cell still covers 100
    // pixels while sampling 98. For ActiveEven that is x 201 to 299 and y 101 to 199, which keeps
    // texture filtering from blending in the neighbouring atlas cells.
    if (withOnes) {
        piece.x0 += 1.0f;
        piece.y0 += 1.0f;
        piece.x1 -= 1.0f;
        piece.y1 -= 1.0f;
    }
    return piece;
}

const TablePiece& TableTextures::ActiveOdd() {
    static const TablePiece piece = TablePiece::make("ActiveOdd", FullCell, 1, 1, true);
    return piece;
}

const TablePiece& TableTextures::ActiveEven() {
    static const TablePiece piece = TablePiece::make("ActiveEven", FullCell, 2, 1, true);
    return piece;
}

const TablePiece& TableTextures::TutorialFill() {
    static const TablePiece piece = TablePiece::make("TutorialFill", FullCell, 0, 0, true);
    return piece;
}

// Each strip lies on the side opposite its letter: N covers y 0 to 44, the bottom of the cell, and
// W covers x 56 to 100, the right. The 12 pixels across are what two 44-pixel corners leave of a
// 100-pixel side.
const EdgePieces& TableTextures::topBorder() {
    static const EdgePieces pieces{TablePiece::make("topBorder.N", {44, 0, 12, 44}, 2, 2),
                                   TablePiece::make("topBorder.E", {0, 44, 44, 12}, 2, 2),
                                   TablePiece::make("topBorder.W", {56, 44, 44, 12}, 2, 2),
                                   TablePiece::make("topBorder.S", {44, 56, 12, 44}, 2, 2)};
    return pieces;
}

// Here the letters match the corner of the cell, unlike topBorder. Both groups read atlas cell (2,
// 2) and together fill it except for the 12 x 12 square in the middle.
const CornerPieces& TableTextures::innerBorder() {
    static const CornerPieces pieces{TablePiece::make("innerBorder.NE", AngleTopRight, 2, 2),
                                     TablePiece::make("innerBorder.WN", AngleTopLeft, 2, 2),
                                     TablePiece::make("innerBorder.ES", AngleBottomRight, 2, 2),
                                     TablePiece::make("innerBorder.SW", AngleBottomLeft, 2, 2)};
    return pieces;
}

// Each piece comes from a corner cell of the atlas and is the quarter facing the atlas centre: NE
// is the bottom-left part of cell (4, 4), x and y 400 to 444.
const CornerPieces& TableTextures::outerAngle() {
    static const CornerPieces pieces{TablePiece::make("outerAngle.NE", AngleBottomLeft, 4, 4),
                                     TablePiece::make("outerAngle.WN", AngleBottomRight, 0, 4),
                                     TablePiece::make("outerAngle.ES", AngleTopLeft, 4, 0),
                                     TablePiece::make("outerAngle.SW", AngleTopRight, 0, 0)};
    return pieces;
}

// The order of the letters matters. The first names the atlas edge and the second the end of it,
// so NE is in the top row at column 3, while EN is in the right column at row 3.
const SidePieces& TableTextures::aBorder() {
    static const SidePieces pieces{
        TablePiece::make("aBorder.NE", AngleBottomRight, 3, 4), TablePiece::make("aBorder.EN", AngleTopLeft, 4, 3),
        TablePiece::make("aBorder.WN", AngleTopRight, 0, 3),    TablePiece::make("aBorder.NW", AngleBottomLeft, 1, 4),
        TablePiece::make("aBorder.ES", AngleBottomLeft, 4, 1),  TablePiece::make("aBorder.SE", AngleTopRight, 3, 0),
        TablePiece::make("aBorder.SW", AngleTopLeft, 1, 0),     TablePiece::make("aBorder.WS", AngleBottomRight, 0, 1)};
    return pieces;
}

// Uses the same cell rectangles as aBorder, but reads the middle cell of each atlas edge, so two
// pieces share one cell: NE takes x 256 to 300 and NW x 200 to 244 of cell (2, 4). A change to a
// rectangle here usually belongs in aBorder too.
const SidePieces& TableTextures::sBorder() {
    static const SidePieces pieces{
        TablePiece::make("sBorder.NE", AngleBottomRight, 2, 4), TablePiece::make("sBorder.EN", AngleTopLeft, 4, 2),
        TablePiece::make("sBorder.WN", AngleTopRight, 0, 2),    TablePiece::make("sBorder.NW", AngleBottomLeft, 2, 4),
        TablePiece::make("sBorder.ES", AngleBottomLeft, 4, 2),  TablePiece::make("sBorder.SE", AngleTopRight, 2, 0),
        TablePiece::make("sBorder.SW", AngleTopLeft, 2, 0),     TablePiece::make("sBorder.WS", AngleBottomRight, 0, 2)};
    return pieces;
}

}  // namespace bw
