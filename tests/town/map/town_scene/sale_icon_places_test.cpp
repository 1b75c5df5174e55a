/*
 * Checks how a limited number of icon places is shared out among sales: update() takes the running
 * sales and returns just the new placements, and release() frees a place by hand.
 */
#include <gtest/gtest.h>

#include "town/map/town_scene/sale_icon_places.h"

namespace bw {
namespace {

TEST(SaleIconPlaces, ASaleKeepsItsOnePlaceAcrossRuns) {
    SaleIconPlaces places(3);
    ASSERT_EQ(places.update({"starter"}).size(), 1u);
    EXPECT_TRUE(places.update({"starter"}).empty());
    EXPECT_EQ(places.placeOf("starter"), 0u);
    EXPECT_FALSE(places.holders()[1].has_value());
}

TEST(SaleIconPlaces, MoreSalesThanPlacesLeaveTheRestWithoutIcon) {
    SaleIconPlaces places(2);
    const auto placed = places.update({"a", "b", "c"});
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1].place, 1u);
    EXPECT_FALSE(places.placeOf("c").has_value());
    // "c" still waits, but both places are held, so a repeated update places nothing.
    EXPECT_TRUE(places.update({"a", "b", "c"}).empty());
    EXPECT_TRUE(SaleIconPlaces(0).update({"a"}).empty());
}

TEST(SaleIconPlaces, AFinishedSaleFreesItsPlaceForTheNextOne) {
    SaleIconPlaces places(2);
    places.update({"a", "b"});
    EXPECT_EQ(places.release("a"), 0u);
    EXPECT_FALSE(places.release("a").has_value());
    const auto placed = places.update({"b", "c"});
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].saleId, "c");
    EXPECT_EQ(placed[0].place, 0u);
    // "b" is missing from this list, so update() itself frees place 1 without a release().
    places.update({"c"});
    EXPECT_FALSE(places.holders()[1].has_value());
}

}  // namespace
}  // namespace bw
