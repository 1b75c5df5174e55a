#include "map_atlas.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "atlas_sheet.h"

namespace bw::art {

MapAtlas::MapAtlas(std::string name, int sheetWidth) : name_(std::move(name)), sheetWidth_(sheetWidth) {}

void MapAtlas::add(std::string spriteName, int width, int height, Drawing draw) {
    const int pitch = width + kPadding * 2;
    if (pitch > sheetWidth_) throw std::runtime_error(spriteName + " is wider than the sheet");
    if (shelfX_ + pitch > sheetWidth_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    entries_.push_back({std::move(spriteName), shelfX_ + kPadding, shelfY_ + kPadding, width, height, std::move(draw)});
    shelfX_ += pitch;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding * 2);
}

void MapAtlas::write(const std::filesystem::path& folder) const {
    Svg svg(sheetWidth_, std::max(shelfY_ + shelfHeight_, 1));
    std::string manifest = fmt::format("# {}: drawn by the art program, do not edit\n", name_);
    for (const Entry& entry : entries_) {
        svg.beginGroup(static_cast<float>(entry.x), static_cast<float>(entry.y));
        svg.beginClip(svg.clipRect(0.0f, 0.0f, static_cast<float>(entry.width), static_cast<float>(entry.height)));
        entry.draw(svg);
        svg.endGroup();
        svg.endGroup();
        manifest += fmt::format("{} {} {} {} {}\n", entry.spriteName, entry.x, entry.y, entry.width, entry.height);
    }
    writeText(folder / (name_ + ".svg"), svg.finish());
    writeText(folder / (name_ + ".atlas"), manifest);
}

}  // namespace bw::art
