#include "atlas_sheet.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace bw::art {

AtlasSheet::AtlasSheet(std::string name, int cellSize, int columns)
    : name_(std::move(name)), cellSize_(cellSize), columns_(columns) {}

void AtlasSheet::add(std::string spriteName, Drawing draw) {
    entries_.push_back({std::move(spriteName), std::move(draw)});
}

void AtlasSheet::addScaled(std::string spriteName, void (*draw)(Svg&)) {
    const float scale = static_cast<float>(cellSize_) / 100.0f;
    add(std::move(spriteName), [scale, draw](Svg& svg) {
        svg.beginGroup(0, 0, scale);
        draw(svg);
        svg.endGroup();
    });
}

void AtlasSheet::write(const std::filesystem::path& folder) const {
    const int pitch = cellSize_ + kPadding * 2;
    const int rows = (static_cast<int>(entries_.size()) + columns_ - 1) / columns_;
    Svg svg(pitch * columns_, pitch * std::max(rows, 1));
    std::string manifest = fmt::format("# {}: drawn by the art program, do not edit\n", name_);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const int x = static_cast<int>(i) % columns_ * pitch + kPadding;
        const int y = static_cast<int>(i) / columns_ * pitch + kPadding;
        svg.beginGroup(static_cast<float>(x), static_cast<float>(y));
        svg.beginClip(svg.clipRect(0.0f, 0.0f, static_cast<float>(cellSize_), static_cast<float>(cellSize_)));
        entries_[i].draw(svg);
        svg.endGroup();
        svg.endGroup();
        manifest += fmt::format("{} {} {} {} {}\n", entries_[i].spriteName, x, y, cellSize_, cellSize_);
    }
    writeText(folder / (name_ + ".svg"), svg.finish());
    writeText(folder / (name_ + ".atlas"), manifest);
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace bw::art
