/*
 * Gathers picture names from a folder tree into one set, so a name found both as an image file and
 * as an atlas frame appears once.
 */
#include "support/render/drawn_pictures.h"

#include <fstream>
#include <sstream>

#include "platform/render/atlas_manifest.h"

namespace bw::test {

std::set<std::string> drawnPictures(const std::filesystem::path& dataRoot) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataRoot)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".png") {
            // The name is relative to the data folder with forward slashes and without its last
            // extension: ui/button.png gives "ui/button".
            names.insert(path.lexically_relative(dataRoot).replace_extension().generic_string());
        } else if (path.extension() == ".atlas") {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // Frame names are taken as the manifest gives them, without the manifest's folder.
            for (const render::AtlasFrame& frame : render::parseAtlasManifest(text.str()).frames)
                names.insert(frame.name);
        }
    }
    return names;
}

}  // namespace bw::test
