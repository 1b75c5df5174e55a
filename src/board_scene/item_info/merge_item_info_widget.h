#pragma once

#include <string_view>
#include <vector>

#include "board_scene/item_info/merge_info_blocks.h"
#include "board_scene/item_info/merge_item_info_button.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/color.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/state_layout.h"

namespace bw {

enum class HasNextItemMode { HasNext = 1, NoNext = 2 };
enum class IsCreator { Creator = 1, Item = 2 };
enum class IsActiveItem { Active = 1, Passive = 2 };
enum class HasInfo { Info = 1, NoInfo = 2 };
enum class KnowItem { IsKnown = 1, NotKnown = 2 };

std::string_view stateName(HasNextItemMode mode);
std::string_view stateName(IsCreator mode);
std::string_view stateName(IsActiveItem mode);
std::string_view stateName(HasInfo mode);
std::string_view stateName(KnowItem mode);

// One item of the info pop-up: its picture (a silhouette while only its level below is known), its level in
// the chain, an arrow to the next level and an info button.
class MergeItemInfoWidget : public engine::Component {
public:
    using DisplayConfig = MergeItemInfoDisplayConfig;

    static constexpr int kWidth = 184;
    static constexpr int kHeight = 200;
    // The faint grey of an item whose level below is known.
    static constexpr render::Color kSilhouette = render::Color::fromBytes(87, 87, 87, 50);

    engine::Ref<ui::Sprite> iconSprite;
    engine::Ref<ui::Label> labelNumber;
    engine::Ref<MergeItemInfoButton> infoButton;
    engine::Ref<StateLayout> stateLayoutHasNextItem;
    engine::Ref<StateLayout> stateLayoutIsCreator;
    engine::Ref<StateLayout> stateLayoutIsActive;
    engine::Ref<StateLayout> stateLayoutHasInfo;
    engine::Ref<StateLayout> stateLayoutKnownItem;

    static MergeItemInfoWidget& create(engine::GameObject& parent, int index);

    void init(const DisplayConfig& config);
    void setIsCreatorLayout(bool isCreator);
    void setIsActiveLayout(bool isActive);
    void setIsNeedToShowInfoLayout(bool showInfo);
    void setHasNextItemLayout(const std::vector<MergeItemPtr>& chain, std::string_view serializeId,
                              bool isLastIndexInRow, MergeInfoBlockType type);
    void setIconSprite(std::string_view sprite);
    void setLevelNumber(std::int32_t level, MergeInfoBlockType type);
    void setKnownState(KnownItemState state);

    const MergeItemPtr& item() const { return item_; }

private:
    MergeItemPtr item_;
};

}  // namespace bw
