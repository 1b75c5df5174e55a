#pragma once

namespace bw {

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, -1.5 -> -2).
float roundHalfToEven(float value);

}  // namespace bw
