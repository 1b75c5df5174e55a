#include "platform/render/render_backend.h"

namespace bw::render {

PixelSize RenderBackend::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(sdlRenderer(), &size.width, &size.height);
    return size;
}

}  // namespace bw::render
