/*
 * Builds a repeatable scene of overlapping sprites, text and meshes that other tests draw through
 * differently configured renderers and compare pixel by pixel. SetUp writes the sprite images;
 * drawMixedScene then queues 160 items, choosing features by the remainders of the index and
 * positions, sizes and depths from a seeded generator. It only queues: the caller flushes or draws
 * the frame.
 */
#include "mixed_scene.h"

#include <random>
#include <string>
#include <vector>

namespace bw::test {

using namespace render;

void MixedSceneTest::SetUp() {
    RenderTest::SetUp();
    Image stripes(24, 24, Rgba8{250, 250, 250, 255});
    Image dots(20, 20, Rgba8{40, 160, 60, 200});
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // Diagonal stripes, three pixels red and three nearly white. The dots image is only 20
            // pixels wide and high, so the shared loop has to guard its writes.
            if ((x + y) % 6 < 3) stripes.set(x, y, Rgba8{200, 30, 30, 255});
            if (x < 20 && y < 20 && x % 5 == 2 && y % 5 == 2) dots.set(x, y, Rgba8{255, 255, 0, 255});
        }
    }
    writeSprite("stripes", stripes);
    writeSprite("dots", dots);
}

void MixedSceneTest::drawMixedScene(Renderer& renderer) {
    // The fixed seed makes each call queue the same scene, which comparing frames relies on. All
    // values come from this one generator, so adding, removing or reordering a uniform() call
    // changes every item after it.
    std::mt19937 random(5);
    const auto uniform = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const std::vector<std::string> names{"stripes", "dots", "missing_tree", "missing_rock"};
    const std::vector<std::string> words{"Bellwick", "x12", "Lv 3", "a longer line that wraps"};
    static const std::vector<MeshVertex> fan{{{0, 0}, {0, 0}, Color::white()},
                                             {{30, 5}, {1, 0}, Color::fromBytes(255, 0, 0)},
                                             {{10, 35}, {0, 1}, Color::fromBytes(0, 0, 255).withAlpha(0.5f)}};
    for (int i = 0; i < 160; ++i) {
        // Depth and order are random, so the drawing order differs from the order of submission.
        const SortKey key{0, -uniform(0, 10), uniform(0, 3)};
        const std::optional<RectF> clip =
            i % 9 == 0 ? std::optional<RectF>(RectF{uniform(0, 100), uniform(0, 80), 90, 70}) : std::nullopt;
        // The view stays set in the renderer, so it is set for each item; otherwise those after a
        // scaled one would be scaled too.
        renderer.setView(i % 7 == 0 ? Transform2D::scaling(1.37f, 1.37f) : Transform2D::identity());
        const Vec2 at{uniform(0, 200), uniform(0, 160)};
        switch (i % 4) {
            case 0:
            case 1: {
                SpriteDraw sprite;
                sprite.sprite = i % 8 == 0 ? nullptr : renderer.sprites().sprite(names[i % names.size()]);
                sprite.position = at;
                const float side = uniform(12, 60);
                sprite.size = {side, side * uniform(0.6f, 1.4f)};
                sprite.rotationDegrees = i % 3 == 0 ? uniform(-40, 40) : 0.0f;
                sprite.color = Color::white().withAlpha(i % 5 == 0 ? 0.6f : 1.0f);
                sprite.flipX = i % 6 == 1;
                // Shows the middle half of the image's width at full height.
                if (i % 10 == 1) sprite.uv = {0.25f, 0.0f, 0.5f, 1.0f};
                sprite.key = key;
                sprite.clip = clip;
                renderer.drawSprite(sprite);
                break;
            }
            case 2: {
                TextDraw text;
                text.text = words[i % words.size()];
                text.style = {i % 3 ? FontFace::Bold : FontFace::Regular, uniform(9, 30)};
                text.position = at;
                text.pivot = {0.5f, 0.5f};
                text.rotationDegrees = i % 5 == 2 ? uniform(-30, 30) : 0.0f;
                text.maxWidth = i % 6 == 2 ? 70.0f : 0.0f;
                text.color = Color::fromBytes(static_cast<std::uint8_t>(i), 200, 90).withAlpha(0.9f);
                text.key = key;
                text.clip = clip;
                renderer.drawText(text);
                break;
            }
            default: {
                std::vector<MeshVertex> moved(fan);
                // Moves a copy, since the fan is shared by all meshes and calls.
                for (MeshVertex& vertex : moved) vertex.position = vertex.position + at;
                MeshDraw mesh;
                // Indices here leave remainder 3 by 4, so textured (3, 11, 19) and untextured (7,
                // 15, 23) meshes alternate.
                mesh.sprite = i % 8 == 3 ? renderer.sprites().sprite("dots") : nullptr;
                mesh.vertices = moved;
                mesh.key = key;
                mesh.clip = clip;
                renderer.drawMesh(mesh);
                break;
            }
        }
    }
    // Whatever the caller draws next must not depend on the view of the last item.
    renderer.setView(Transform2D::identity());
}

}  // namespace bw::test
