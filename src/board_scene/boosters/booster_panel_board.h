#pragma once

#include <optional>
#include <string>

#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/booster.h"
#include "game/economy/wallet/booster_manager.h"
#include "platform/engine/vector3.h"

namespace bw {

namespace engine {
class GameObject;
}

class MergeGameRunner;

// The running board as the booster panel sees it.
class IBoosterPanelBoard : public IBoosterBoard {
public:
    // The serialize id of the selected cell's item, or none without a selected item.
    virtual std::optional<std::string> selectedItemId() const = 0;
    // Where the selected item's widget is, or none without one.
    virtual std::optional<engine::Vector3> selectedItemPosition() const = 0;
    // The object whose input a booster flight holds back, or none.
    virtual engine::GameObject* viewObject() const = 0;
    virtual std::optional<InGameEventInfo> currentEvent() const = 0;
    // Applies the booster to the selected cell.
    virtual void useBooster(Booster booster, engine::Vector3 buttonPosition) = 0;
};

// A board game runner's board; the runner must outlive it.
class RunnerBoosterPanelBoard final : public IBoosterPanelBoard {
public:
    explicit RunnerBoosterPanelBoard(MergeGameRunner& runner) : runner_(runner) {}

    std::int32_t emptyCellsCount() const override;
    void showMessage(const std::string& text) override;
    std::optional<std::string> selectedItemId() const override;
    std::optional<engine::Vector3> selectedItemPosition() const override;
    engine::GameObject* viewObject() const override;
    std::optional<InGameEventInfo> currentEvent() const override;
    // Breakdown and Supercharger go to the mechanics; other boosters are ignored.
    void useBooster(Booster booster, engine::Vector3 buttonPosition) override;

private:
    MergeGameRunner& runner_;
};

}  // namespace bw
