#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/point.h"
#include "game/board/model/merge_item.h"

namespace bw {

using HintPair = std::pair<Point, Point>;

// The cells that could take part in a merge, collected by the board status pass, and the choice of one pair.
class MergeHintBuilder {
public:
    // The points of one item kind, by its serialize id, in the order added.
    struct Candidate {
        std::string id;
        // The id's parts, so that a lookup by item makes no id.
        std::size_t groupIdLength = 0;
        std::int32_t level = 0;
        std::vector<Point> points;

        bool isOf(const MergeItem& item) const;
    };
    // In the order first added.
    using Candidates = std::vector<Candidate>;

    // A movable item that no task asks for: it can be dragged and can receive a drag.
    void addMoveAblePoint(Point point, const MergeItem& item);
    // A webbed item that can still be merged with: it can only receive a drag.
    void addBlockedPoint(Point point, const MergeItem& item);
    static void appendPoint(Candidates& dictionary, Point point, const MergeItem& item);

    // A pair of one id, chosen at random among the ids with a pair that match the preferences; none without.
    std::optional<HintPair> getHint(std::optional<Point> pointAPreference = std::nullopt,
                                    std::optional<Point> pointBPreference = std::nullopt,
                                    const std::optional<std::string>& itemIdPreference = std::nullopt) const;
    // The point of aPoints (not empty) nearest to another point of bPoints; the first of equals.
    static Point getNearestPoint(const std::vector<Point>& aPoints, const std::vector<Point>& bPoints);
    std::optional<Point> getPointWithItem(const MergeItem& item) const;
    static bool matchesPreference(const std::vector<Point>& points, std::optional<Point> preference);
    static bool matchesItemIdPreference(const std::string& itemId, const std::optional<std::string>& preferredId);

private:
    static const std::vector<Point>* pointsOf(const Candidates& dictionary, const std::string& id);

    Candidates pointACandidates_;
    Candidates pointBCandidates_;
};

}  // namespace bw
