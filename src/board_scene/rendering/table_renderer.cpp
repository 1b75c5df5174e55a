#include "board_scene/rendering/table_renderer.h"

#include <algorithm>
#include <cmath>

#include "core/utils/rounding.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace bw {

namespace {

int roundUpToEven(int size) {
    return size + (size % 2);
}

// A texture coordinate with rows counted from the bottom, turned to count from the top. The flip is done in
// whole atlas pixels: 1 - v in floats lands a hair inside the row above, and SDL's software renderer, which
// cuts a quad's source rectangle down to whole pixels, then shows that row's edge as a line at piece joins.
float rowsFromTop(float v) {
    const float pixels = std::round(v / TableTextures::kUvScale);
    return (static_cast<float>(TableTextures::TextureSize) - pixels) * TableTextures::kUvScale;
}

}  // namespace

void TableRendererBase::makePixelPerfect(int textureWidth, int textureHeight) {
    setSize(roundUpToEven(textureWidth), roundUpToEven(textureHeight));
}

void TableRendererBase::start() {
    ui::MeshWidget::start();
    makePixelPerfect(TableTextures::TextureSize, TableTextures::TextureSize);
}

void TableRenderer::createNormalTable(const ITable* newTable, std::int32_t cellWidth, bool holes_inside) {
    if (!newTable) return;
    setSprite(tableTextures.tableSprite);
    table_ = newTable;
    cellWidth_ = cellWidth;
    const std::int32_t width = newTable->width();
    const std::int32_t height = newTable->height();
    for (std::int32_t i = -1; i <= width; ++i) {
        for (std::int32_t j = -1; j <= height; ++j) {
            const bool inside = i >= 0 && i < width && j >= 0 && j < height;
            if (newTable->shouldRenderCell(Point(i, j)) || (inside && !holes_inside)) {
                addQuad((i + j) % 2 == 0 ? TableTextures::ActiveOdd() : TableTextures::ActiveEven(), Point(i, j));
            } else {
                addFrame(Point(i, j));
            }
        }
    }
    publish();
}

void TableRenderer::addFrame(Point p) {
    const auto S = [this, p](int dx, int dy) { return table_->shouldRenderCell(Point(p.x + dx, p.y + dy)); };
    const bool up = S(0, 1), down = S(0, -1), right = S(1, 0), left = S(-1, 0);
    const bool ul = S(-1, 1), ur = S(1, 1), dl = S(-1, -1), dr = S(1, -1);
    const SidePieces& s = TableTextures::sBorder();
    const SidePieces& a = TableTextures::aBorder();
    const CornerPieces& inner = TableTextures::innerBorder();
    const EdgePieces& edge = TableTextures::topBorder();
    if (up) {
        addQuad(edge.S, p);
        addQuad(left ? inner.WN : (ul ? s.SW : a.SW), p);
        if (!right) addQuad(ur ? s.SE : a.SE, p);
    }
    if (left) {
        addQuad(edge.E, p);
        addQuad(down ? inner.SW : (dl ? s.ES : a.ES), p);
        if (!up) addQuad(ul ? s.EN : a.EN, p);
    }
    if (down) {
        addQuad(edge.N, p);
        addQuad(right ? inner.ES : (dr ? s.NE : a.NE), p);
        if (!left) addQuad(dl ? s.NW : a.NW, p);
    }
    if (right) {
        addQuad(edge.W, p);
        addQuad(up ? inner.NE : (ur ? s.WN : a.WN), p);
        if (!down) addQuad(dr ? s.WS : a.WS, p);
    }
    const CornerPieces& outer = TableTextures::outerAngle();
    if (dl && !down && !left) addQuad(outer.NE, p);
    if (dr && !down && !right) addQuad(outer.WN, p);
    if (ul && !up && !left) addQuad(outer.ES, p);
    if (ur && !up && !right) addQuad(outer.SW, p);
}

void TableRenderer::createInvertedTable(const ITable* newTable, std::int32_t cellWidth,
                                        const std::vector<Point>& show_points, const ui::Widget& scene_background,
                                        const ui::Widget& tableRendererWidget) {
    if (!newTable) return;
    setSprite(tableTextures.tutorialSprite);
    table_ = newTable;
    cellWidth_ = cellWidth;

    const engine::AffineTransform toLocal = transform().worldToLocal();
    const engine::Vector3 corner = tableRendererWidget.worldCorners()[0];
    const engine::Vector3 origin = toLocal.apply({});
    const engine::Vector3 direction = toLocal.apply(corner);
    backgroundOffset_ = Vector2{direction.x - origin.x + static_cast<float>(scene_background.width()) * 0.5f,
                                direction.y - origin.y + static_cast<float>(scene_background.height()) * 0.5f};

    const std::int32_t width = newTable->width();
    const std::int32_t height = newTable->height();
    for (std::int32_t i = 0; i < width; ++i) {
        for (std::int32_t j = 0; j < height; ++j) {
            const bool open = std::find(show_points.begin(), show_points.end(), Point(i, j)) != show_points.end();
            if (!open) addQuad(TableTextures::TutorialFill(), Point(i, j));
        }
    }
    const float ox = backgroundOffset_.x;
    const float oy = backgroundOffset_.y;
    const auto w = static_cast<float>(cellWidth * width);
    const auto h = static_cast<float>(cellWidth * height);
    const auto W = static_cast<float>(scene_background.width());
    const auto H = static_cast<float>(scene_background.height());
    const TablePiece& fill = TableTextures::TutorialFill();
    addFillerQuad(fill, 0, 0, ox, H);
    addFillerQuad(fill, ox, 0, ox + w, oy);
    addFillerQuad(fill, ox, oy + h, ox + w, H);
    addFillerQuad(fill, ox + w, 0, W, H);
    publish();
}

void TableRenderer::addQuad(const TablePiece& piece, Point position) {
    const float a = static_cast<float>(cellWidth_) / 100.0f;
    const float x0 = roundHalfToEven(static_cast<float>(position.x * cellWidth_) + a * piece.cellRect.x);
    const float y0 = roundHalfToEven(static_cast<float>(position.y * cellWidth_) + a * piece.cellRect.y);
    const float x1 = roundHalfToEven(x0 + a * piece.cellRect.width);
    const float y1 = roundHalfToEven(y0 + a * piece.cellRect.height);
    append(piece, x0 + backgroundOffset_.x, y0 + backgroundOffset_.y, x1 + backgroundOffset_.x,
           y1 + backgroundOffset_.y);
}

void TableRenderer::addFillerQuad(const TablePiece& piece, float x0, float y0, float x1, float y1) {
    append(piece, x0, y0, x1, y1);
}

void TableRenderer::append(const TablePiece& piece, float x0, float y0, float x1, float y1) {
    const float s0 = piece.x0 * TableTextures::kUvScale;
    const float t0 = piece.y0 * TableTextures::kUvScale;
    const float s1 = piece.x1 * TableTextures::kUvScale;
    const float t1 = piece.y1 * TableTextures::kUvScale;
    for (const auto& [x, y] : {std::pair{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}})
        precalculatedVerts_.push_back({x, y, 0.0f});
    for (const Vector2& uv : {Vector2{s0, t0}, Vector2{s0, t1}, Vector2{s1, t1}, Vector2{s1, t0}})
        precalculatedUvs_.push_back(uv);
    for (int i = 0; i < 4; ++i) precalculatedColors_.push_back(color());
    pieces_.push_back(&piece);
}

void TableRenderer::publish() {
    std::vector<ui::MeshQuad> quads(precalculatedVerts_.size() / 4);
    for (std::size_t q = 0; q < quads.size(); ++q) {
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const std::size_t i = q * 4 + corner;
            quads[q].corners[corner] = {precalculatedVerts_[i].x, precalculatedVerts_[i].y};
            quads[q].uvs[corner] = {precalculatedUvs_[i].x, rowsFromTop(precalculatedUvs_[i].y)};
            quads[q].colors[corner] = precalculatedColors_[i];
        }
    }
    setQuads(std::move(quads));
}

}  // namespace bw
