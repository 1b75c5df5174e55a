#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "board_scene/scene/merge_level_scene.h"
#include "game/board/model/merge_table.h"
#include "support/board/tables_fixture.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

namespace bw::test {

// The board scene opened through the scene manager, so that it is the active scene that pop-ups open over,
// for a logged-in client of a local game server with the board services and item discovery.
class LiveBoardScene : public ::testing::Test {
protected:
    LiveBoardScene();
    ~LiveBoardScene() override;

    static MergeCellContentPtr item(std::string_view groupId, std::int32_t level);
    // Logs in, makes `board` the main board and opens the scene on it; false when it did not start.
    bool openBoard(const MergeTable& board);
    // Steps until `popUp` is set by its opener, then until it takes clicks.
    template <typename T>
    T* waitOpened(T*& popUp) {
        loop.stepUntil([&] { return popUp != nullptr; });
        if (popUp != nullptr) loop.stepUntil([&] { return popUp->canAcceptClicks(); });
        return popUp;
    }
    // The newest pop-up of class T opened over the scene, while it exists.
    template <typename T>
    T* lastOpened() const {
        for (auto it = openedPopUps.rbegin(); it != openedPopUps.rend(); ++it) {
            if (auto* popUp = dynamic_cast<T*>(it->get())) return popUp;
        }
        return nullptr;
    }
    // The text of the newest toast, empty when none shows.
    std::string lastToast() const;
    std::int32_t boardCount(const std::string& serializeId) const;
    // A touch on the cell's centre, as a tap on the board, then a few frames.
    void tapCell(Point cell);
    BlockingLayerType layerAt(Point cell) const;
    MergeInfoPanelView& infoPanel() const { return *scene->mergeAnimation->mergeInfoPanel; }
    std::int32_t crystals() const;
    void setCrystals(std::int32_t amount);

    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server{std::nullopt, 0, test::developmentServer};
    test::ClientHarness client{loop, server.baseUrl()};
    BoardServicesScope boards{client.queue};
    MergeLevelScene* scene = nullptr;
    std::vector<engine::Ref<PopUp>> openedPopUps;

private:
    static void dropManagers();
};

}  // namespace bw::test
