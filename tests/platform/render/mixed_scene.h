#pragma once

#include "render_fixture.h"

namespace bw::test {

// Many overlapping items of every kind in a shuffled depth order: images (some rotated, flipped or showing
// part of the image), placeholders with their labels, plain quads, text (rotated, wrapped, under a scaled
// view), meshes and clipped items, drawn from the sprites SetUp writes.
class MixedSceneTest : public RenderTest {
protected:
    void SetUp() override;
    static void drawMixedScene(render::Renderer& renderer);
};

}  // namespace bw::test
