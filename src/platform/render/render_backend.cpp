/*
 * Holds the default SDL work of a back end: clearing, reading pixels back and drawing triangles.
 * Geometry goes to the software path or, merged into one call, to SDL_RenderGeometry.
 */
#include "platform/render/render_backend.h"

namespace bw::render {

PixelSize RenderBackend::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(sdlRenderer(), &size.width, &size.height);
    return size;
}

bool RenderBackend::drawsInSoftware() {
    if (!software_) {
        SDL_RendererInfo info{};
        // Asked once and then remembered. A failed query counts as not software, and that answer
        // is kept too.
        software_ = SDL_GetRendererInfo(sdlRenderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    return *software_;
}

bool RenderBackend::readPixels(void* pixels, int pitch) {
    return SDL_RenderReadPixels(sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels, pitch) == 0;
}

void RenderBackend::clear(SDL_Color colour) {
    SDL_SetRenderDrawColor(sdlRenderer(), colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(sdlRenderer());
}

void RenderBackend::drawGeometry(SDL_Texture* texture, std::span<const GeometryPart> parts) {
    if (parts.empty()) return;
    if (drawsInSoftware()) {
        softwareGeometry_.draw(sdlRenderer(), texture, parts);
        return;
    }
    // A single part is drawn straight from the caller's memory, with nothing copied.
    const GeometryPart& head = parts.front();
    const SDL_Vertex* vertices = head.vertices.data();
    std::size_t vertexCount = head.vertices.size();
    const int* indices = head.indices.data();
    std::size_t indexCount = head.indices.size();
    if (parts.size() > 1) {
        // Parts whose vertices follow each other draw from where they are; others are gathered.
        bool adjacent = true;
        for (std::size_t i = 1; i < parts.size() && adjacent; ++i) {
            adjacent = parts[i].vertices.data() == parts[i - 1].vertices.data() + parts[i - 1].vertices.size();
        }
        gatheredVertices_.clear();
        gatheredIndices_.clear();
        int base = 0;
        for (const GeometryPart& part : parts) {
            if (!adjacent)
                gatheredVertices_.insert(gatheredVertices_.end(), part.vertices.begin(), part.vertices.end());
            // Indices count from their own part's first vertex, so they are always rebuilt for the
            // joined list: two quads with {0,1,2,0,2,3} become that and {4,5,6,4,6,7}.
            for (const int index : part.indices) gatheredIndices_.push_back(base + index);
            base += static_cast<int>(part.vertices.size());
        }
        if (!adjacent) vertices = gatheredVertices_.data();
        // base has now counted the vertices of all parts, and adjacent parts can be read as one
        // array from head's first vertex.
        vertexCount = static_cast<std::size_t>(base);
        indices = gatheredIndices_.data();
        indexCount = gatheredIndices_.size();
    }
    SDL_RenderGeometry(sdlRenderer(), texture, vertices, static_cast<int>(vertexCount), indices,
                       static_cast<int>(indexCount));
}

}  // namespace bw::render
