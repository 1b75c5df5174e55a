#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/board/tables/table_cloud_info.h"

namespace bw {

class MergeGameRunner;

// Keeps the drawn clouds of a running board in step with the board's cloud locks.
class MergeCloudsLogic {
public:
    explicit MergeCloudsLogic(MergeGameRunner& gameRunner) : gameRunner_(gameRunner) {}

    // Takes the clouds and follows the locks within the view's subscription context.
    void onGameStart();
    const TableCloudInfo* getCloudInfo(const std::string& id) const;
    // Unlocks only once the lock's level is reached; the lock's change then removes the cloud.
    void unlockCloud(const TableCloudInfo& cloudInfo);
    void refreshReadyToBeUnlockedClouds(const std::vector<std::string>& cloudIds);
    void refreshClouds(const std::vector<std::string>& lockedIds);

    const std::set<std::string>& renderedClouds() const { return renderedClouds_; }

private:
    MergeGameRunner& gameRunner_;
    std::vector<TableCloudInfo> cloudInfos_;
    std::set<std::string> renderedClouds_;
};

}  // namespace bw
