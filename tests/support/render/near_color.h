#pragma once

#include "platform/render/color.h"

#include <gtest/gtest.h>

namespace bw::test {

// Every channel within `tolerance` of the expected one, to allow for rounding in blending and scaling.
::testing::AssertionResult nearColor(render::Rgba8 actual, render::Rgba8 expected, int tolerance = 3);

}  // namespace bw::test
