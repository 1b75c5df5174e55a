#pragma once

#include "platform/render/color.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace bw::render {

// Pixels in memory, rows top to bottom, four bytes r, g, b, a each.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    Rgba8 at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Rgba8 pixel) { pixels_[index(x, y)] = pixel; }
    Rgba8* data() { return pixels_.data(); }
    const Rgba8* data() const { return pixels_.data(); }

    // Both log a line and answer false / nothing when the file cannot be written or read.
    bool savePng(const std::filesystem::path& path) const;
    static std::optional<Image> loadPng(const std::filesystem::path& path);

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace bw::render
