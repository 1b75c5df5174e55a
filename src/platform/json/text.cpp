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

Text Text::borrowed(std::string_view value) noexcept {
    Text text;
    text.far_ = {value.data(), value.size()};
    text.form_ = kBorrowed;
    return text;
}

Text& Text::operator=(Text&& other) noexcept {
    if (this != &other) {
        release();
        take(other);
    }
    return *this;
}

void Text::take(Text& other) noexcept {
    form_ = other.form_;
    if (form_ <= kInlineCapacity) {
        std::memcpy(inline_, other.inline_, form_);
    } else {
        far_ = other.far_;
    }
    other.form_ = 0;
}

void Text::release() noexcept {
    if (form_ == kOwned) delete[] far_.data;
    form_ = 0;
}

}  // namespace bw::json
