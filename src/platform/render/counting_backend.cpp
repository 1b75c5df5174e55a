/*
 * Tallies draw calls and their triangles, counting three indices to a triangle.
 */
#include "platform/render/counting_backend.h"

namespace bw::render {

void CountingBackend::drawGeometry(SDL_Texture*, std::span<const GeometryPart> parts) {
    ++calls_;
    for (const GeometryPart& part : parts) triangles_ += part.indices.size() / 3;
}

}  // namespace bw::render
