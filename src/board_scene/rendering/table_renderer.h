#pragma once

#include <cstdint>
#include <vector>

#include "board_scene/rendering/table_textures.h"
#include "core/utils/point.h"
#include "core/utils/vector2.h"
#include "game/board/model/generic_table.h"
#include "platform/engine/vector3.h"
#include "platform/render/color.h"
#include "platform/ui/mesh_widget.h"

namespace bw {

// A textured widget that draws one whole texture, sized pixel-perfect: the texture's own size with each side
// rounded up to an even number. Its fill is a mesh of quads that a derived widget replaces.
class TableRendererBase : public ui::MeshWidget {
public:
    // The mesh's origin is the board's lower-left corner.
    TableRendererBase() { setPivot(ui::Pivot::BottomLeft); }
    void makePixelPerfect(int textureWidth, int textureHeight);

protected:
    void start() override;
};

// The board's background mesh (checkered cells and their frame), or the dark mask of a board tutorial with
// holes over the cells the player may use. Built once; every later draw repeats the same quads.
class TableRenderer : public TableRendererBase {
public:
    // Builds the board background; nothing without a table.
    void createNormalTable(const ITable* newTable, std::int32_t cellWidth, bool holes_inside);
    // Builds a tutorial mask: darkens the whole background but the open cells inside the board.
    void createInvertedTable(const ITable* newTable, std::int32_t cellWidth, const std::vector<Point>& show_points,
                             const ui::Widget& scene_background, const ui::Widget& tableRendererWidget);

    TableTextures tableTextures;

    const std::vector<engine::Vector3>& precalculatedVerts() const { return precalculatedVerts_; }
    const std::vector<Vector2>& precalculatedUvs() const { return precalculatedUvs_; }
    const std::vector<render::Color>& precalculatedColors() const { return precalculatedColors_; }
    // The pieces in the order their quads were added.
    const std::vector<const TablePiece*>& pieces() const { return pieces_; }
    Vector2 backgroundOffset() const { return backgroundOffset_; }
    std::int32_t cellWidth() const { return cellWidth_; }

private:
    void addQuad(const TablePiece& piece, Point position);
    void addFillerQuad(const TablePiece& piece, float x0, float y0, float x1, float y1);
    void append(const TablePiece& piece, float x0, float y0, float x1, float y1);
    void addFrame(Point position);
    // Hands the precalculated lists to the mesh, UVs turned to count rows from the top.
    void publish();

    std::vector<engine::Vector3> precalculatedVerts_;
    std::vector<Vector2> precalculatedUvs_;
    std::vector<render::Color> precalculatedColors_;
    std::vector<const TablePiece*> pieces_;
    Vector2 backgroundOffset_;
    std::int32_t cellWidth_ = 0;
    const ITable* table_ = nullptr;
};

}  // namespace bw
