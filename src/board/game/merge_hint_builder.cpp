/*
 * Finds two cells with the same item that the player could merge. The add methods sort points by
 * item id into two lists: A for pieces that can be moved, B for cells a piece can be moved onto.
 * getHint then picks an id that has a possible pair, takes the best placed A point and looks for
 * its nearest partner in B. The lists must be filled before a hint is asked for.
 */
#include "board/game/merge_hint_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/utils/u_random.h"

namespace bw {

namespace {

float distance(Point a, Point b) {
    return std::hypot(static_cast<float>(a.x - b.x), static_cast<float>(a.y - b.y));
}

}  // namespace

// A movable piece can play either part, so it goes into both lists. Its own point is therefore
// also among its B points, and the searches below must skip it.
void MergeHintBuilder::addMoveAblePoint(Point point, const MergeItem& item) {
    appendPoint(pointACandidates_, point, item);
    appendPoint(pointBCandidates_, point, item);
}

// A blocked item can receive a matching piece but cannot be moved, so it is a B point only.
void MergeHintBuilder::addBlockedPoint(Point point, const MergeItem& item) {
    appendPoint(pointBCandidates_, point, item);
}

// The ids keep the order in which they were first added; a known id gets the point appended to its
// entry.
void MergeHintBuilder::appendPoint(Candidates& dictionary, Point point, const MergeItem& item) {
    const std::string id = item.serializeId();
    const auto found =
        std::find_if(dictionary.begin(), dictionary.end(), [&](const auto& entry) { return entry.first == id; });
    if (found == dictionary.end())
        dictionary.emplace_back(id, std::vector<Point>{point});
    else
        found->second.push_back(point);
}

const std::vector<Point>* MergeHintBuilder::pointsOf(const Candidates& dictionary, const std::string& id) {
    const auto found =
        std::find_if(dictionary.begin(), dictionary.end(), [&](const auto& entry) { return entry.first == id; });
    return found == dictionary.end() ? nullptr : &found->second;
}

// No preference matches everything.
bool MergeHintBuilder::matchesPreference(const std::vector<Point>& points, std::optional<Point> preference) {
    return !preference || std::find(points.begin(), points.end(), *preference) != points.end();
}

bool MergeHintBuilder::matchesItemIdPreference(const std::string& itemId,
                                               const std::optional<std::string>& preferredId) {
    return !preferredId || itemId == *preferredId;
}

std::optional<HintPair> MergeHintBuilder::getHint(std::optional<Point> pointAPreference,
                                                  std::optional<Point> pointBPreference,
                                                  const std::optional<std::string>& itemIdPreference) const {
    std::vector<std::string> keys;
    for (const auto& [id, bPoints] : pointBCandidates_) {
        // One B point is not enough, since it may be the A piece itself. Two blocked items alone
        // do not qualify either, because their id has no entry in A.
        if (bPoints.size() > 1 && pointsOf(pointACandidates_, id) && matchesPreference(bPoints, pointBPreference) &&
            matchesItemIdPreference(id, itemIdPreference)) {
            keys.push_back(id);
        }
    }
    if (keys.empty()) return std::nullopt;
    // The choice is random among ids, not points: an id with ten points is no likelier than one
    // with two.
    const std::string& key = URandom::getArrayRandomElement(keys);
    const std::vector<Point>& aPoints = *pointsOf(pointACandidates_, key);
    const std::vector<Point>& bPoints = *pointsOf(pointBCandidates_, key);
    const Point a = getNearestPoint(aPoints, bPoints);
    if (pointAPreference && pointBPreference) {
        if (matchesPreference(aPoints, pointAPreference) && matchesPreference(bPoints, pointBPreference)) {
            return HintPair{*pointAPreference, *pointBPreference};
        }
        return std::nullopt;
    }
    std::vector<Point> byDistance = bPoints;
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [a](Point x, Point y) { return distance(a, x) < distance(a, y); });
    // The A point sorts first with distance 0 when it is in B, so it is passed over. With A at
    // (5,0) and B holding (0,0), (5,0) and (6,0), the partner is (6,0).
    const auto b = std::find_if(byDistance.begin(), byDistance.end(), [a](Point p) { return p != a; });
    if (b == byDistance.end()) return std::nullopt;
    return HintPair{a, *b};
}

// Gives the A point whose closest other B point is nearest. aPoints must not be empty. For A
// points (0,0) and (5,0) with (6,0) also in B, the closest distances are 5 and 1, so (5,0) wins;
// on a tie the earlier point stays.
Point MergeHintBuilder::getNearestPoint(const std::vector<Point>& aPoints, const std::vector<Point>& bPoints) {
    Point nearest = aPoints.front();
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Point p : aPoints) {
        float closest = std::numeric_limits<float>::max();
        for (const Point q : bPoints) {
            if (q != p) closest = std::min(closest, distance(p, q));
        }
        if (closest < nearestDistance) {
            nearest = p;
            nearestDistance = closest;
        }
    }
    return nearest;
}

// Looks among movable pieces only and gives the first one added; an item present only as blocked
// gives none.
std::optional<Point> MergeHintBuilder::getPointWithItem(const MergeItem& item) const {
    const std::vector<Point>* points = pointsOf(pointACandidates_, item.serializeId());
    if (!points || points->empty()) return std::nullopt;
    return points->front();
}

}  // namespace bw
