#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "town/map/camera/iso_input.h"
#include "town/map/data/ser_camera_border_info.h"

namespace bw {

// A camera border marker of a map tree; its object's IsoTransform places the border line.
class CameraBorderMarker : public engine::Component {
public:
    CameraBorder side = CameraBorder::Top;
    std::int32_t minDay = 0;
};

// Gives the scene's map input the borders of the markers under its own object when the scene plays.
class CameraBorderDebug : public engine::Component {
public:
    // The story day the borders are shown for: every border whose first day is not later applies.
    static constexpr int kShownDay = 100;

    engine::Ref<IsoInput> input;

    // One border per active marker under `parent` whose object has an IsoTransform, in tree order.
    static std::vector<SerCameraBorderInfo> readCameraBorder(const engine::GameObject& parent);

protected:
    void start() override;
};

}  // namespace bw
