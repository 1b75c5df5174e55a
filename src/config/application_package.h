#pragma once

#include <string>

namespace bw {

// An application's identifiers in the stores.
struct ApplicationPackage {
    // The URL scheme that opens the application on iOS.
    std::string iosSchema;
    std::string androidPackage;
    // The numeric App Store id, as text.
    std::string iosAppStoreId;
    // An app link on the social network.
    std::string fbLink;

    friend bool operator==(const ApplicationPackage&, const ApplicationPackage&) = default;
};

}  // namespace bw
