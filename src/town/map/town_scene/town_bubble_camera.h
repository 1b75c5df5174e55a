#pragma once

#include "game/story/dialogues/dialog_map_seams.h"
#include "platform/engine/ref.h"

namespace bw {

class IsoInput;
namespace engine {
class GameObject;
}

// The map camera as a speech bubble sees it: map positions (world positions of map objects, already in the map's
// screen space) in the local units of the bubble's layer, for the camera's place and zoom of the moment; the
// origin when the camera or the layer's UI root is missing.
class TownBubbleCamera : public IDialogBubbleCamera {
public:
    TownBubbleCamera(IsoInput& input, engine::GameObject& layer);

    engine::Vector3 convertMapToScreenCoordinates(const engine::Vector3& mapPosition) const override;
    float getCameraZoom() const override;

private:
    engine::Ref<IsoInput> input_;
    engine::Ref<engine::GameObject> layer_;
};

}  // namespace bw
