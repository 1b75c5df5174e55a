#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_game_services.h"
#include "game/board/game/merge_user_input.h"
#include "support/board/recording_board_view.h"

namespace bw::test {

// The game's services as a journal: energy is granted while `energy` is above 0.
class RecordingGameServices : public IMergeGameServices {
public:
    explicit RecordingGameServices(Journal& journal) : journal_(journal) {}

    bool useEnergy(std::int32_t amount, const std::optional<InGameEventInfo>&) override;
    void startNotEnoughEnergyRoute(const std::optional<InGameEventInfo>&) override {
        journal_.push_back("services.notEnoughEnergy");
    }
    void addKnownItems(const std::vector<MergeItemPtr>&) override { journal_.push_back("services.knownItems"); }
    void startMergeInfoPopUpRoute(const MergeItemPtr& item, const std::optional<InGameEventInfo>&) override {
        journal_.push_back("services.infoPopUp " + item->serializeId());
    }
    void reloadGame() override { journal_.push_back("services.reload"); }
    void logMergeItem(const MergeItem& item, const std::optional<InGameEventInfo>&) override {
        journal_.push_back("services.logMerge " + item.serializeId());
    }
    void logOpenItemInfo(const MergeItem& item, const std::optional<InGameEventInfo>&) override {
        journal_.push_back("services.logOpenItemInfo " + item.serializeId());
    }
    void logProduceItem(const MergeItem& item) override {
        journal_.push_back("services.logProduce " + item.serializeId());
    }
    IScenePrizeDestinations* activeScenePrizeDestinations() override { return nullptr; }

    std::int32_t energy = 100;

private:
    Journal& journal_;
};

// A running game on a board with the recording view, the touch path and the recording services.
class BoardGameHarness {
public:
    BoardGameHarness();
    ~BoardGameHarness();

    // As the board scene starts it: create, bind, start, track touches, initial move, tutorials.
    void start(MergeTableControllerPtr controller);

    static Vector2 centre(Point cell) { return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f}; }
    void tap(Point cell);
    void drag(Point from, Point to, SpecialDropPoint drop = SpecialDropPoint::None);
    // The item id in the running game's cell, or "" for an empty cell.
    std::string itemAt(Point cell) const;
    // The journal lines that contain `text`.
    std::vector<std::string> linesWith(const std::string& text) const;
    bool journalHas(const std::string& line) const;

    MergeGameRunner& game() { return *runner; }
    MergeMechanics& mechanics() { return runner->mergeMechanics(); }

    Journal journal;
    RecordingBoardView view{journal};
    RecordingGameServices services{journal};
    MergeUserInput input;
    std::unique_ptr<MergeGameRunner> runner;
};

}  // namespace bw::test
