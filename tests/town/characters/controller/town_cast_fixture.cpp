/*
 * Prepares the town's characters, configuration and pictures for tests and clears them away
 * afterwards. The constructor replaces the drawing systems and installs the characters before a
 * test opens the town. The helpers use the renderer and input, so they need an open town.
 */
#include "town/characters/controller/town_cast_fixture.h"

#include "platform/anim/skeleton_file.h"
#include "platform/engine/object_templates.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/render/world_render_system.h"
#include "platform/ui/ui_system.h"
#include "town/characters/cast/alice_hero3d.h"
#include "town/characters/controller/town_characters.h"
#include "town/characters/walk/walk_controller.h"
#include "town/map/camera/iso_input.h"
#include "town/map/iso/isometric.h"
#include "town/map/map_config.h"

namespace bw::test {

TownCastFixture::TownCastFixture() {
    // The puppets' atlases lie under data/skeletons, beside the map's under data/art.
    uiSystem.reset();
    // The interface and world drawing were built on the old renderer, so both go before it is
    // replaced and are rebuilt on the new one.
    worldDrawing.reset();
    render::RendererOptions options;
    options.spriteRoot = "data";
    options.clearColor = render::Color::fromBytes(30, 40, 50);
    pictures = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(kWidth, kHeight),
                                                  std::move(options));
    worldDrawing = std::make_unique<render::WorldRenderSystem>(loop.engine, *pictures);
    uiSystem = std::make_unique<ui::UiSystem>(loop.engine, *pictures);
    anim::SkeletonFiles::instance().clear();
    AliceHero3D::resetWelcomeForNewRun();
    TownCharacters::install();
    MapConfig::registerTemplates(loop.engine.templates());
    config = loop.engine.templates().instantiate(MapConfig::kTemplate)->root;
    loop.step();
}

TownCastFixture::~TownCastFixture() {
    // The puppets go before their skeleton files.
    if (renderer) renderer->destroyHeroes();
    // Runs a frame after destroyHeroes so that the puppets are gone before the skeleton files are
    // cleared.
    loop.step();
    MapConfig::setHeroesContent({});
    anim::SkeletonFiles::instance().clear();
}

GraphVertexPtr TownCastFixture::trackVertex(const std::string& trackId) const {
    return renderer->world->graph->getVertexByTrackId(trackId);
}

bool TownCastFixture::stepFramesUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each frame, so no frame runs if it already holds, and once
    // more at the end to count the last frame.
    for (int frame = 0; frame < maxFrames && !done(); ++frame) step();
    return done();
}

void TownCastFixture::lookAt(Hero3D& hero) {
    input->setZoomLevel(1.0f, false);
    input->setCameraPosition(Isometric::IsoToScreen(hero.walkContorller->position()), false);
    step(2);
}

}  // namespace bw::test
