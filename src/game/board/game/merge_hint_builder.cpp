/*
 * Collects board points by item kind and picks a pair of them to suggest as a merge. Points that
 * can be moved go into both candidate lists, blocked ones only into the B list, so a hint always
 * starts from a movable item. All points have to be added before getHint is asked, as it only
 * reads the lists. It chooses a kind at random, then a close pair within that kind.
 */
#include "game/board/game/merge_hint_builder.h"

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

void MergeHintBuilder::addMoveAblePoint(Point point, const MergeItem& item) {
    appendPoint(pointACandidates_, point, item);
    appendPoint(pointBCandidates_, point, item);
}

void MergeHintBuilder::addBlockedPoint(Point point, const MergeItem& item) {
    appendPoint(pointBCandidates_, point, item);
}

// Compares the parts of the id, so that the item need not be serialized for every candidate. The
// length check separates groups that share a prefix: an id of group "abc" also starts with "ab",
// but 3 is not 2. This relies on serialized ids beginning with the group id.
bool MergeHintBuilder::Candidate::isOf(const MergeItem& item) const {
    return level == item.level && groupIdLength == item.groupId.size() && id.starts_with(item.groupId);
}

void MergeHintBuilder::appendPoint(Candidates& dictionary, Point point, const MergeItem& item) {
    const auto found = std::find_if(dictionary.begin(), dictionary.end(),
                                    [&](const Candidate& candidate) { return candidate.isOf(item); });
    if (found == dictionary.end()) {
        Candidate& added = dictionary.emplace_back(Candidate{item.serializeId(), item.groupId.size(), item.level, {}});
        // A board holds a few of a kind: one allocation takes them all.
        added.points.reserve(8);
        added.points.push_back(point);
    } else {
        found->points.push_back(point);
    }
}

const std::vector<Point>* MergeHintBuilder::pointsOf(const Candidates& dictionary, const std::string& id) {
    const auto found = std::find_if(dictionary.begin(), dictionary.end(),
                                    [&](const Candidate& candidate) { return candidate.id == id; });
    return found == dictionary.end() ? nullptr : &found->points;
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
    for (const Candidate& candidate : pointBCandidates_) {
        // A movable item is its own entry in the B list, so one B point alone is no pair. One
        // movable and one blocked item of a kind give two B points and one A point and pass; two
        // blocked ones have no A point and are left out.
        if (candidate.points.size() > 1 && pointsOf(pointACandidates_, candidate.id) &&
            matchesPreference(candidate.points, pointBPreference) &&
            matchesItemIdPreference(candidate.id, itemIdPreference)) {
            keys.push_back(candidate.id);
        }
    }
    if (keys.empty()) return std::nullopt;
    const std::string& key = URandom::getArrayRandomElement(keys);
    // Both lookups succeed, since a key is kept only when its id is in both lists.
    const std::vector<Point>& aPoints = *pointsOf(pointACandidates_, key);
    const std::vector<Point>& bPoints = *pointsOf(pointBCandidates_, key);
    const Point a = getNearestPoint(aPoints, bPoints);
    // With both points preferred, the answer is exactly that pair or nothing; the distance search
    // plays no part.
    if (pointAPreference && pointBPreference) {
        if (matchesPreference(aPoints, pointAPreference) && matchesPreference(bPoints, pointBPreference)) {
            return HintPair{*pointAPreference, *pointBPreference};
        }
        return std::nullopt;
    }
    std::vector<Point> byDistance = bPoints;
    // The stable sort keeps points at equal distance in the order they were added.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [a](Point x, Point y) { return distance(a, x) < distance(a, y); });
    // A movable point is also in the B list at distance 0 from itself, so it sorts first and has
    // to be skipped.
    const auto b = std::find_if(byDistance.begin(), byDistance.end(), [a](Point p) { return p != a; });
    if (b == byDistance.end()) return std::nullopt;
    return HintPair{a, *b};
}

// Returns the A point whose closest other B point is nearest. With A points (0,0) and (5,0) and B
// points (0,0), (5,0) and (6,0), the closest distances are 5 and 1, so (5,0) wins and getHint
// pairs it with (6,0). On a tie the earlier point stays. aPoints must not be empty.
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

// Searches only the movable points and returns the first one added; an item present only as
// blocked gives none.
std::optional<Point> MergeHintBuilder::getPointWithItem(const MergeItem& item) const {
    const std::vector<Point>* points = pointsOf(pointACandidates_, item.serializeId());
    if (!points || points->empty()) return std::nullopt;
    return points->front();
}

}  // namespace bw
