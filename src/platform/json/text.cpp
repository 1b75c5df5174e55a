/*
 * Constructs a Text by copying, inline up to 22 characters and otherwise into an owned heap array,
 * and move-assigns it by handing over that storage.
 */
#include "platform/json/text.h"

#include <cstring>

namespace bw::json {

Text::Text(std::string_view value) {
    if (value.size() <= kInlineCapacity) {
        std::memcpy(inline_, value.data(), value.size());
        form_ = static_cast<unsigned char>(value.size());
        return;
    }
    char* copy = new char[value.size()];
    std::memcpy(copy, value.data(), value.size());
    far_ = {copy, value.size()};
    form_ = kOwned;
}

Text& Text::operator=(Text&& other) noexcept {
    // Releasing first on self-assignment would lose the text.
    if (this != &other) {
        release();
        take(other);
    }
    return *this;
}

}  // namespace bw::json
