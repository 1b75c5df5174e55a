/*
 * Checks that headless backends are independent: each keeps its own size and frame, and destroying
 * one leaves the others able to draw.
 */
#include "platform/render/headless_backend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace bw::test {

using namespace render;

namespace {

void fill(HeadlessBackend& backend, Uint8 red) {
    SDL_Renderer* renderer = backend.sdlRenderer();
    SDL_SetRenderDrawColor(renderer, red, 20, 30, 255);
    SDL_RenderClear(renderer);
    backend.present();
}

// Reads a single pixel as four bytes, so the row pitch is 4. The value is only compared with other
// results of this function, never split into channels.
std::uint32_t pixelAt(const HeadlessBackend& backend, int x, int y) {
    std::uint32_t pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(backend.sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4), 0);
    return pixel;
}

}  // namespace

TEST(HeadlessBackendTest, TwoBackendsKeepTheirOwnFramesAndOneOutlivesTheOther) {
    auto first = std::make_unique<HeadlessBackend>(30, 20);
    HeadlessBackend second(7, 5);
    EXPECT_EQ(first->outputSize(), (PixelSize{30, 20}));
    EXPECT_EQ(second.outputSize(), (PixelSize{7, 5}));
    fill(*first, 200);
    fill(second, 90);
    // Read after the second backend was filled, so a shared frame would show up here as equal
    // pixels.
    const std::uint32_t firstPixel = pixelAt(*first, 29, 19);
    EXPECT_NE(firstPixel, pixelAt(second, 6, 4));
    first.reset();
    fill(second, 140);
    // A new backend filled with the same colour provides the expected value for the surviving one.
    HeadlessBackend third(7, 5);
    fill(third, 140);
    EXPECT_EQ(pixelAt(second, 3, 2), pixelAt(third, 3, 2));
}

}  // namespace bw::test
