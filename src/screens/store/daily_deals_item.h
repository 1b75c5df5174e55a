#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/state_layout.h"

namespace bw {

enum class DailyDealsRewardType : std::int32_t {
    Coins = 0,
    Booster = 1,
    Crystals = 2,
    Items = 3,
    Energy = 4,
    UnlimitedEnergy = 5
};
std::string_view stateName(DailyDealsRewardType type);

// One reward row of the daily deal: a picture, an amount and the row style of its reward type.
class DailyDealsItem : public engine::Component {
public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 240;

    // The row template: a new row object under the parent.
    static DailyDealsItem& create(engine::GameObject& parent, std::string_view name, float x, float y);

    void init(DailyDealsRewardType type, std::int64_t amount);
    // A booster, by its name in the booster icon storage.
    void initBooster(std::string_view boosterName, std::int64_t amount);
    // A merge item, by its board sprite.
    void initMergeItem(std::string_view itemSprite, std::int64_t amount);
    void initItem(DailyDealsRewardType type, std::int64_t amount, std::string_view icon);

    static std::string getCorrectLabelFormat(DailyDealsRewardType type, std::int64_t amount);
    // The icon of a reward type from the game's icon storages (its name while they are not loaded).
    static std::string getSprite(DailyDealsRewardType type);

    engine::Ref<CandyLabel> rewardAmountLabel;
    engine::Ref<ui::Sprite> rewardIcon;
    engine::Ref<StateLayout> rewardAmountLayout;
};

}  // namespace bw
