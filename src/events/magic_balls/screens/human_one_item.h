#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "events/magic_balls/magic_balls_places.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace engine {
class ObjectTemplates;
}

// One row of the league: place, avatar, name, level and balls, with its prize badge and its look.
class HumanOneItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "HumanOneItem";
    static constexpr int kWidth = 920;
    static constexpr int kHeight = 100;

    engine::Ref<ui::Label> rateNumber;
    engine::Ref<ui::Sprite> avatar;
    engine::Ref<ui::Label> playerName;
    engine::Ref<ui::Label> playerLevel;
    engine::Ref<ui::Label> itemsCollected;
    engine::Ref<StateLayout> prizeTypeLayout;
    engine::Ref<StateLayout> playerTypeLayout;

    static void registerTemplate(engine::ObjectTemplates& templates);
    // A row built in place under `parent` at (x, y), as the template builds it.
    static HumanOneItem& create(engine::GameObject& parent, float x, float y);

    void init(std::int32_t place, std::string_view avatarSprite, const std::string& name, const std::string& level,
              const std::string& balls, PrizeType prizeType, PlayerType playerType);
};

// The avatar picture of an avatar index: the shared icons' avatar there, the first one when it is out of range.
std::string avatarSprite(std::int32_t index);

}  // namespace bw
