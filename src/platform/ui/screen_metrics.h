#pragma once

#include "platform/render/geometry.h"
#include "platform/render/render_backend.h"

namespace bw::ui {

// The UI is laid out for a portrait design size and fitted to the screen's width.
inline constexpr int kDesignWidth = 1080;
inline constexpr int kDesignHeight = 1920;

struct UiScale {
    float pixelsPerUnit = 1.0f;        // screen pixels per UI unit
    int activeHeight = kDesignHeight;  // the screen's height in UI units
};

// Fits the design width to the screen's width; a screen without area keeps the design size.
UiScale fitToWidth(render::PixelSize screen);

// The part of the screen (pixels, y down) where the UI's content goes: the whole screen, narrowed to a width
// of at most half the height and kept centred.
render::RectF safeArea(render::PixelSize screen);

}  // namespace bw::ui
