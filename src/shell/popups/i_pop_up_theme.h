#pragma once

#include <string>

#include "platform/render/color.h"

namespace bw {

// The look a screen gives the pop-ups opened on it.
class IPopUpTheme {
public:
    virtual ~IPopUpTheme() = default;
    // Sprite names; empty: the theme has none.
    virtual std::string popUpBackground() const = 0;
    virtual std::string popUpCloseButton() const = 0;
    virtual render::Color popUpTitleColor() const = 0;
};

}  // namespace bw
