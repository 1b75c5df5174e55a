#pragma once

#include "platform/render/sdl_handles.h"
#include "platform/render/software_geometry.h"
#include "platform/render/worker_team.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace bw::render {

// Draws a frame onto a surface in horizontal bands at once, one thread each. Draw calls meant for the surface
// are recorded as the renderer that draws on it receives them (its viewport, clip and blending at that moment)
// and painted together by paint(): each band has a software renderer of its own over its rows of the surface
// and draws what touches them, with the same calls, so the pixels are those of one renderer drawing it all.
// A band draws with copies of the textures, made in its renderer from the drawing renderer's on first use and
// again after they change (textureChanged); copies not used for a while are let go. SDL scales a picture that
// reaches past its surface whole before it cuts it, so a band would scale all of one that crosses its edges:
// the band keeps the rows it needs of such a scaled picture while frames go on drawing it.
class BandedPainter {
public:
    // `frame` must outlive the painter and keep its pixels where they are; `renderer` draws on it.
    BandedPainter(SDL_Renderer* renderer, SDL_Surface* frame, std::size_t bands);
    ~BandedPainter();
    BandedPainter(const BandedPainter&) = delete;
    BandedPainter& operator=(const BandedPainter&) = delete;

    std::size_t bandCount() const { return bands_.size(); }
    // Bytes held in texture copies.
    std::size_t copiedBytes() const;

    void recordClear(SDL_Color colour);
    void recordGeometry(SDL_Texture* texture, std::span<const GeometryPart> parts);
    bool hasRecorded() const { return !commands_.empty(); }
    // Draws what was recorded. The vertices recorded must still be there.
    void paint();
    // Copies the frame into `pixels` as SDL_PIXELFORMAT_RGBA32 rows `pitch` bytes apart, a band on each thread.
    bool readFrame(void* pixels, int pitch);
    // The pixels of `texture` changed: copies are made again before they are drawn.
    void textureChanged(SDL_Texture* texture);

private:
    struct Source;
    struct Band;
    struct Part {
        GeometryPart geometry;
        int top = 0;
        int bottom = 0;
    };
    struct Command {
        SDL_Texture* texture = nullptr;
        bool clear = false;
        SDL_Color colour{};
        SDL_Rect viewport{};
        std::optional<SDL_Rect> clip;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::size_t firstPart = 0;
        std::size_t partCount = 0;
        int top = 0;
        int bottom = 0;
        Source* source = nullptr;
    };

    Source& sourceOf(SDL_Texture* texture);
    bool copyStretched(Band& band, const Command& command, SDL_Texture* copy, const SDL_Rect& source,
                       const SDL_FRect& target, SDL_Color tint);
    void readBack(Source& source, SDL_Texture* texture);
    void paintBand(Band& band);
    SDL_Texture* copyFor(Band& band, const Command& command);
    void forgetUnused();

    SDL_Renderer* renderer_;
    SDL_Surface* frame_;
    std::vector<std::unique_ptr<Band>> bands_;
    WorkerTeam team_;
    std::vector<Command> commands_;
    std::vector<Part> parts_;
    std::unordered_map<SDL_Texture*, std::unique_ptr<Source>> sources_;
    std::uint64_t lastVersion_ = 0;
    std::uint64_t paints_ = 0;
};

}  // namespace bw::render
