#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_camera.h"
#include "platform/render/world_render_system.h"
#include "support/engine_fixture.h"

#include <memory>
#include <optional>
#include <string>

namespace bw::test {

// A 64 x 64 headless screen cleared to transparent, drawn only by the world: one camera at the origin with a
// half height of 8 world units (4 pixels per unit, world (0, 0) at pixel (32, 32)).
class WorldViewTest : public test::EngineFixture {
protected:
    static constexpr int kSide = 64;

    WorldViewTest()
        : renderer_(std::make_unique<render::HeadlessBackend>(kSide, kSide), transparentClear()),
          camera(engine::GameObject::create("camera")->addComponent<render::WorldCamera>()) {
        system_.emplace(engine(), renderer_, render::WorldFrameEnd::FlushAndPresent);
        camera->setOrthographicSize(8.0f);
    }

    render::SpriteRenderer* addSprite(const std::string& name, engine::Vector3 position, render::Color color,
                                      render::Vec2 size) {
        engine::GameObject* object = engine::GameObject::create(name);
        object->transform().setLocalPosition(position);
        auto* sprite = object->addComponent<render::SpriteRenderer>();
        sprite->color = color;
        sprite->size = size;
        return sprite;
    }
    render::Rgba8 screenPixel(int x, int y) const { return renderer_.readPixels().at(x, y); }

    render::Renderer renderer_;
    // The system leaves the engine's draw phase before the engine goes.
    void TearDown() override {
        system_.reset();
        test::EngineFixture::TearDown();
    }

    std::optional<render::WorldRenderSystem> system_;
    render::WorldCamera* camera;

private:
    static render::RendererOptions transparentClear() {
        render::RendererOptions options;
        options.clearColor = render::Color::transparent();
        return options;
    }
};

}  // namespace bw::test
