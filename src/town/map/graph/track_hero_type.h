#pragma once

namespace bw {

// The kind of walker a vertex of the walking graph serves.
enum class TrackHeroType : int { Other = 0, MainHero = 1, Granny = 2, Grandpa = 3, OrdersCar = 4 };

}  // namespace bw
