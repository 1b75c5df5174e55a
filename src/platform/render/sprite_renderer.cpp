#include "platform/render/sprite_renderer.h"

#include <algorithm>

namespace bw::render {
namespace {

std::vector<SpriteRenderer*>& renderers() {
    static std::vector<SpriteRenderer*> list;  // Registry of the live renderers; each leaves at destruction.
    return list;
}

}  // namespace

SpriteRenderer::SpriteRenderer() {
    renderers().push_back(this);
}

SpriteRenderer::~SpriteRenderer() {
    std::erase(renderers(), this);
}

const std::vector<SpriteRenderer*>& SpriteRenderer::all() {
    return renderers();
}

}  // namespace bw::render
