#pragma once

#include <string_view>

namespace bw {

// Marks an English wording that is translated only when shown (item names, for example): gives it unchanged.
class LazyTranslation {
public:
    static constexpr std::string_view _(std::string_view text) { return text; }
};

}  // namespace bw
