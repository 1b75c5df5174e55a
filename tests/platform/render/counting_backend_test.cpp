/*
 * Runs a renderer on a backend that tallies draw calls and triangles instead of drawing, and
 * checks its tally against the renderer's own frame statistics.
 */
#include "platform/render/counting_backend.h"
#include "platform/render/renderer.h"
#include "support/render/near_color.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace bw::test {

using namespace render;

TEST(CountingBackendTest, TakesEachDrawCallsTrianglesAndDrawsNoPixel) {
    auto backend = std::make_unique<CountingBackend>(60, 40);
    // The renderer takes ownership of the backend, so this reference is taken before the move and
    // is valid only while the renderer lives.
    CountingBackend& counting = *backend;
    Renderer renderer(std::move(backend));
    renderer.setClearColor(Color::fromBytes(10, 20, 30));
    SpriteDraw quad;
    quad.position = {20, 20};
    quad.size = {30, 30};
    quad.color = Color::fromBytes(255, 0, 0);
    renderer.drawSprite(quad);
    quad.clip = RectF{0, 0, 25, 40};  // a clip of its own: a second call
    renderer.drawSprite(quad);
    const std::array vertices{MeshVertex{{40, 0}}, MeshVertex{{60, 0}}, MeshVertex{{60, 20}}};
    MeshDraw mesh;
    mesh.vertices = vertices;
    renderer.drawMesh(mesh);
    renderer.flush();

    const FrameStats stats = renderer.lastFrameStats();
    EXPECT_EQ(counting.calls(), stats.drawCalls);
    EXPECT_EQ(counting.triangles(), stats.triangles);
    // Two triangles for each of the two quads and one for the mesh.
    EXPECT_EQ(stats.triangles, 5u);
    const Image frame = renderer.readPixels();
    // The first two points lie inside the quads and the third inside the mesh. Zeros there show
    // that neither the shapes nor the clear colour were drawn.
    for (const auto [x, y] : {std::array{20, 20}, std::array{10, 10}, std::array{55, 5}}) {
        EXPECT_TRUE(nearColor(frame.at(x, y), Rgba8{0, 0, 0, 0}, 0)) << x << "," << y;
    }
}

}  // namespace bw::test
