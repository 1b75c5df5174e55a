#pragma once

#include "config/application_package.h"
#include "core/json/json_object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// One of the maker's other games as the promotion catalogue describes it.
struct PromoGame {
    ApplicationPackage package;
    std::string title;
    std::string description;
    std::string smallIcon;
    std::string bigIcon;
    std::string customId;

    // Reads a game record; the description in `languageCode` replaces the plain one when the record has it.
    static PromoGame fromJSON(const JSONObject& record, const std::optional<std::string>& languageCode);
};

using PromoGamePtr = std::shared_ptr<const PromoGame>;

}  // namespace bw
