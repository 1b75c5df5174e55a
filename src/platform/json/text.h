#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace bw::json {

// A key or a text value: its own copy of the characters (short ones kept inline), or a view of characters that
// outlive it, as the text of the parsed document that holds it.
class Text {
public:
    Text() noexcept : form_(0) {}
    explicit Text(std::string_view value);
    static Text borrowed(std::string_view value) noexcept {
        Text text;
        text.far_ = {value.data(), value.size()};
        text.form_ = kBorrowed;
        return text;
    }

    Text(Text&& other) noexcept { take(other); }
    Text& operator=(Text&& other) noexcept;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { release(); }

    std::string_view view() const noexcept {
        return form_ <= kInlineCapacity ? std::string_view(inline_, form_) : std::string_view(far_.data, far_.size);
    }
    operator std::string_view() const noexcept { return view(); }
    const char* data() const noexcept { return view().data(); }
    std::size_t size() const noexcept { return view().size(); }
    std::string str() const { return std::string(view()); }

    friend bool operator==(const Text& text, std::string_view other) noexcept { return text.view() == other; }

private:
    static constexpr unsigned char kInlineCapacity = 22;
    static constexpr unsigned char kBorrowed = kInlineCapacity + 1;
    static constexpr unsigned char kOwned = kInlineCapacity + 2;

    void take(Text& other) noexcept {
        form_ = other.form_;
        if (form_ <= kInlineCapacity) {
            std::memcpy(inline_, other.inline_, form_);
        } else {
            far_ = other.far_;
        }
        other.form_ = 0;
    }
    void release() noexcept {
        if (form_ == kOwned) delete[] far_.data;
        form_ = 0;
    }

    struct Far {
        const char* data;
        std::size_t size;
    };
    union {
        char inline_[kInlineCapacity + 1];
        Far far_;
    };
    // The inline length, kBorrowed or kOwned.
    unsigned char form_;
};

}  // namespace bw::json
